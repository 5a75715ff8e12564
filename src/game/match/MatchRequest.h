#pragma once

#include "model/competitions/MatchData.h"
#include "model/design/MatchMode.h"
#include "platform/core/DateTime.h"

#include <functional>
#include <memory>

namespace engine
{
class SimData;
}

namespace model
{
class Team;
}

namespace game
{

using SimDataPtr = std::shared_ptr<engine::SimData>;
/// Gets null when the match could not be had.
using SimDataHandler = std::function<void(SimDataPtr)>;

enum class MatchLoadType
{
    /// From its save file when there is one that can be used, and else anew.
    Any,
    CreateOnly,
    SaveFileOnly,
};

/// Asks for one of the user's fixtures as a match that can be played.
struct MatchRequest
{
    model::MatchData matchData;
    DateTime startTime = {};
    MatchLoadType loadType = MatchLoadType::Any;
    model::MatchMode matchMode = model::MatchMode::Live;
    /// Plays a saved match up to the ball that it had reached, and a new one up to the present.
    bool simulate = false;
    /// Without one, the fixture's opponent is loaded.
    std::shared_ptr<model::Team> opponent = {};
};

}
