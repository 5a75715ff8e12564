#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

// A throw has arrived when it is within the keeper's reach of its target, whichever end it is aimed at.
// Both functions take the fielding side's list for that, and throw `std::invalid_argument` when it has no keeper.

namespace engine
{

/// The seconds until a throw arrives or, failing that, passes nearest to its target. The stumps are not in its way.
Fix CalculateBallTrajectoryTime(const BallTrajectoryData& trajectory, PitchType pitchType,
                                std::span<const BallStatePlayerData> fieldingPlayers);

/// Flies the throw that is shown, until it arrives, stops or leaves the field.
void CalculateFieldingBallData(Fielding_BallTrajectoryData& trajectory, PitchType pitchType,
                               std::span<const BallStatePlayerData> fieldingPlayers);

/// From half-way, the bowler's end.
FixVector3 GetClosestStumpsPosition(const FixVector3& position);

}
