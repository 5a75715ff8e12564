#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

// A throw has arrived when it is within the keeper's reach of its target, whichever end it is aimed at.
// Both functions take the fielding side's list for that, and throw `std::invalid_argument` when it has no keeper.

namespace engine
{

/// The seconds until a throw arrives or, failing that, passes nearest to its target. The stumps are not in its way.
/// Given the flight that is shown, `ThrowShown`, it reads the time off that one as far as it meets no stumps, since
/// until then the two are one, and flies the throw again only for the rest.
Fix CalculateBallTrajectoryTime(const BallTrajectoryData& trajectory, PitchType pitchType,
                                std::span<const BallStatePlayerData> fieldingPlayers, const BallPath* shown = nullptr);

/// The flight of the throw that is shown, with the stumps in its way.
BallPath ThrowShown(const BallTrajectoryData& trajectory, PitchType pitchType);

/// Flies the throw that is shown, until it arrives, stops or leaves the field. A flight of it from `ThrowShown`, for
/// the same target, is taken on rather than flown again.
void CalculateFieldingBallData(Fielding_BallTrajectoryData& trajectory, PitchType pitchType,
                               std::span<const BallStatePlayerData> fieldingPlayers,
                               std::optional<BallPath> shown = std::nullopt);

/// From half-way, the bowler's end.
FixVector3 GetClosestStumpsPosition(const FixVector3& position);

}
