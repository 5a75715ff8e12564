#pragma once

#include "model/criteria/CriteriaContext.h"

namespace engine
{

class SimData;

/// The model's criteria names, and those that read a match: its sides, players, overs and balls. The names that need a
/// running match fail in a context without one. Higher layers copy the table and register theirs in the copy.
const model::CriteriaResolvers& EngineCriteria();

/// Asks about one match, as at its start time. The user's club is the match's copy of it, or none when the computer
/// runs both sides.
model::CriteriaContext CriteriaContextOf(const SimData& match);

}
