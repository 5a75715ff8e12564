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

/// How much of an unhit ball's flight is worked out at once.
enum class BallEnding
{
    /// The ball is flown on to rest, for the flight's end position, time and bounces.
    Found,
    /// The flight is flown only as far as it is walked. A match's decision reads neither the end position nor the
    /// bounces of an unhit ball, and the chase sets its time and bounces by the samples that it keeps.
    LeftOpen,
};

/// For a ball that is not hit: trims the bowled path, and returns the rest of it as the batted flight.
Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled, BallEnding ending = BallEnding::Found);

}
