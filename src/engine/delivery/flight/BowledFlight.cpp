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

Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled)
{
    const auto wholePath = bowled.ballPath.samples();
    std::vector samples(wholePath.begin(), wholePath.end());
    TrimBowlingBallTrajectory(bowled);

    Batting_BallTrajectoryData rest;
    if (bowled.ballPath.size() >= std::ssize(samples))
    {
        Debug::Log(kBallStoppedShortOfBatter);
        rest.ballPath = BallPath(std::move(samples));
        return rest;
    }

    samples.erase(samples.begin(), samples.begin() + bowled.ballPath.size());
    const Fix timeAtBatter = samples.front().elapsedTime;
    for (BallPathPositionData& sample : samples)
        sample.elapsedTime -= timeAtBatter;

    rest.startPosition = samples.front().position;
    rest.endPosition = samples.back().position;
    rest.timeElapsedSec = samples.back().elapsedTime;
    rest.ballPath = BallPath(std::move(samples));
    rest.bounces = rest.bouncesCompleted = rest.ballPath.CountBounces(0, rest.ballPath.size() - 1);
    return rest;
}

}
