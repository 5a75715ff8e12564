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
    /// The end position and the bounces are left to the chase, which keeps what flying the ball on to rest from as far
    /// as it chased it needs, and so does not fly that stretch twice: they are found only when they are read.
    LeftOpen,
};

/// For a ball that is not hit: trims the bowled path, and returns the rest of it as the batted flight.
Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled, BallEnding ending = BallEnding::Found);

/// Flies an unhit ball that the batter passed on to rest, from as far as its path has been flown, for the flight's end
/// position, time and bounces: all that it does when nobody stops it.
void FindBallEnding(Batting_BallTrajectoryData& rest);

}
