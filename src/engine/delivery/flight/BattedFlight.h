#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

namespace engine
{

/// What the batted flight needs to know of its delivery.
struct BattedBallConditions
{
    PitchType pitchType = PitchType::Grass;
    model::HandDominance batterHand = model::HandDominance::R;
    /// The keeper misses a bye, however near it passes.
    bool isBye = false;
    /// False for a ball that was not hit, which has its path already.
    bool calculateTrajectory = true;
    bool movePlayers = true;
    /// The fielders are obstacles, and the best interception of the whole path counts, not the first.
    bool playerCollisions = false;
    /// Every fielder's record, and `endFielderPositions`, end where the whole chase leaves them. Without it, when
    /// somebody takes the ball, a fielder who could not have taken it keeps the record he came with, unless he might
    /// be the backup: the decision reads nothing else of him, and the chase is done sooner.
    bool settleEveryone = true;
};

/// Flies the batted ball and has the fielding side chase it, until someone can take it, it stops, or it leaves the
/// field. Fills in the record and moves the players, of whom the last two are the keeper and the bowler.
/// Returns the ball's `ball_distance01`: how far out it ended, as the squared ratio to the field's radius.
float CalculateBattingBallData(Batting_BallTrajectoryData& trajectory, std::span<BallStatePlayerData> fieldingPlayers,
                               const BattedBallConditions& conditions);

}
