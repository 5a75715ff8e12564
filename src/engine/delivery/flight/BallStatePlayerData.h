#pragma once

#include "engine/match/MatchVocabulary.h"
#include "foundation/fixed/FixVector.h"
#include "foundation/fixed/LazyRoot.h"

#include <optional>

namespace engine
{

/// One player during one delivery: where he starts, and how far he has got in chasing the ball.
struct BallStatePlayerData
{
    FixVector3 startPosition;
    FixVector3 position;
    /// The point of the ball's path that he last ran towards.
    FixVector3 closest_position;
    FixVector3 velocity;
    /// Over the ground to the ball, before his last step.
    std::optional<LazyRoot> current_distance;
    /// His place among his team's players.
    int playerIndex = -1;
    /// How far he may stray from his start, when there is a limit.
    std::optional<Fix> maxRadius;
    Fix runSpeed;
    Fix catchRange;
    PlayerType playerType = PlayerType::Fielder;
};

}
