#pragma once

#include "model/competitions/MatchHistoryEntry.h"

namespace engine
{

class SimData;

/// The account of a match that is posted to the backend. It may be asked for at any point of the match.
model::MatchHistoryEntry BuildMatchHistoryEntry(const SimData& match);

}
