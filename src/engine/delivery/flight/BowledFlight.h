#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

namespace engine
{

/// Flies the bowled ball as its record aims it. The batter's body is in the way of an LBW or a leg bye, and the
/// striker's stumps are in the way of anything but a bye; the record's `legBye` and `bye` say which it is.
void CalculateBowlerBallData(Bowling_BallTrajectoryData& trajectory, PitchType pitchType, LBWType lbwType,
                             const FixVector3& batsmanPosition);

/// Ends the bowled path at the sample nearest to its target.
void TrimBowlingBallTrajectory(Bowling_BallTrajectoryData& trajectory);

/// For a ball that is not hit: trims the bowled path, and returns the rest of it as the batted flight.
Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled);

}
