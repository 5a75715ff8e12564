#pragma once

#include "backend/Refusal.h"
#include "model/design/MatchMode.h"
#include "platform/core/DateTime.h"

#include <memory>

// A posted match is paid only when the engine, given the same fixture, sides and orders, plays it out as posted.

namespace contract
{
struct RequestOnMatchEnd;
}

namespace model
{
struct MatchData;
struct SaveData;
}

namespace backend
{

class Career;

/// The user's records with the side that the fixture began with in their place, where the backend kept one: the side
/// that the client plays the match with, however the records have changed since.
std::shared_ptr<model::SaveData> RecordsAtStartOf(Career& career, const model::MatchData& fixture,
                                                  model::MatchMode mode);

/// Plays the posted match of the user's fixture again, with the user's side and orders as posted where the rules
/// allow them, and the opponent as the backend has it. Says why the match cannot be taken as posted.
Refusal CheckReplay(Career& career, const contract::RequestOnMatchEnd& request, const model::MatchData& fixture,
                    model::MatchMode mode, DateTime startTime);

}
