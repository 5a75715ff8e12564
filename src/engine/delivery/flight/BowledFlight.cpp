#include "engine/delivery/flight/BowledFlight.h"

#include "engine/delivery/physics/BallLaunch.h"
#include "engine/match/SimUtility.h"
#include "foundation/util/Debug.h"

namespace engine
{
namespace
{

constexpr std::string_view kBallStoppedShortOfBatter = "WTF";

int FindSampleNearestToBatter(const BallPath& path, const FixVector3& batter)
{
    int nearest = 0;
    Fix nearestSquared = Fix::MaxValue;
    for (int index = 0; path.Has(index); ++index)
    {
        const FixVector3 position = path[index].position;
        if (const Fix squared = SimUtility::StraightLineDistanceSquared(position, batter); squared < nearestSquared)
        {
            nearestSquared = squared;
            nearest = index;
        }
        if (SimUtility::IsBallOutOfBounds(position) || position.x > batter.x)
            break;
    }
    return nearest;
}

}

void CalculateBowlerBallData(Bowling_BallTrajectoryData& trajectory, PitchType pitchType, LBWType lbwType,
                             const FixVector3& batsmanPosition)
{
    using enum BallCollisionOptions::StumpCollision;
    BallCollisionOptions options{.stumpCollision = trajectory.bye == ByeType::Bye ? Disabled : OnlyBattingSide,
                                 .playerCollisionsEnabled = true};
    if (lbwType == LBWType::LBW || trajectory.legBye == LegByeType::LegBye)
        options.playerCollisionPositions = {batsmanPosition};

    const FixVector3 velocity = BallLaunch::CalculateBallVelocity(trajectory.startPosition, trajectory.endPosition,
                                                                  trajectory.bounces, trajectory.firstBounceNormalized,
                                                                  trajectory.peakHeight, trajectory.spinStrength);
    trajectory.ballPath = BallPath(pitchType, trajectory.startPosition, velocity, std::move(options));
}

void TrimBowlingBallTrajectory(Bowling_BallTrajectoryData& trajectory)
{
    const int nearest = FindSampleNearestToBatter(trajectory.ballPath, trajectory.endPosition);
    if (!trajectory.ballPath.Has(nearest + 1))
        Debug::Log(kBallStoppedShortOfBatter);
    trajectory.EndAt(nearest);
}

Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled, BallEnding ending)
{
    BallPath wholePath = bowled.ballPath;
    TrimBowlingBallTrajectory(bowled);

    Batting_BallTrajectoryData rest;
    const int firstAfterBatter = bowled.ballPath.size();
    if (!wholePath.Has(firstAfterBatter))
    {
        Debug::Log(kBallStoppedShortOfBatter);
        rest.ballPath = std::move(wholePath);
        return rest;
    }

    rest.ballPath = wholePath.From(firstAfterBatter);
    rest.startPosition = rest.ballPath[0].position;
    rest.endingLeftOpen = true;
    if (ending == BallEnding::Found)
        FindBallEnding(rest);
    return rest;
}

void FindBallEnding(Batting_BallTrajectoryData& rest)
{
    rest.endingLeftOpen = false;
    const BallPath::Ending ending = rest.ballPath.FindEnding();
    rest.endPosition = ending.lastSample.position;
    rest.timeElapsedSec = ending.lastSample.elapsedTime;
    rest.bounces = rest.bouncesCompleted = ending.bounces;
}

}
