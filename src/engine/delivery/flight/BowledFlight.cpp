/*
 * Builds the bowled ball's path and divides it at the batter. A velocity worked out from the
 * delivery's record starts the path, and a walk along its samples then finds the one nearest to
 * the record's end position. A ball that is hit needs only the cut there, while an unhit ball also
 * hands the samples after the cut to a batted flight. That flight's ending is either found at once
 * or marked as open for a later call.
 */
#include "engine/delivery/flight/BowledFlight.h"

#include "engine/delivery/physics/BallLaunch.h"
#include "engine/match/SimUtility.h"
#include "foundation/util/Debug.h"

namespace engine
{
namespace
{

constexpr std::string_view kBallStoppedShortOfBatter = "WTF";

// Returns 0 if the walk visits no sample. On a tie the earlier sample stays, since only a strictly
// smaller distance replaces it.
int FindSampleNearestToBatter(const BallPath& path, const FixVector3& batter)
{
    int nearest = 0;
    Fix nearestSquared = Fix::MaxValue;
    // The walk goes on to the first sample past the batter along the pitch.
    const auto untilPast = [&](const BallPathPositionData& last) {
        return StepsToCover(static_cast<double>(batter.x - last.position.x), static_cast<double>(last.velocity.x));
    };
    WalkSamples(path, untilPast, [&](int index, const BallPathPositionData& sample) {
        const FixVector3& position = sample.position;
        if (const Fix squared = SimUtility::StraightLineDistanceSquared(position, batter); squared < nearestSquared)
        {
            nearestSquared = squared;
            nearest = index;
        }
        // The sample is weighed before this test, so the first one past the batter can still win:
        // with the batter at x = 10 and samples in line with him at 9.6 and 10.2, the squares are
        // 0.16 and 0.04, and the second is taken.
        return !(SimUtility::IsBallOutOfBounds(position) || position.x > batter.x);
    });
    return nearest;
}

}

void CalculateBowlerBallData(Bowling_BallTrajectoryData& trajectory, PitchType pitchType, LBWType lbwType,
                             const FixVector3& batsmanPosition)
{
    using enum BallCollisionOptions::StumpCollision;
    BallCollisionOptions options{.stumpCollision = trajectory.bye == ByeType::Bye ? Disabled : OnlyBattingSide,
                                 .playerCollisionsEnabled = true};
    // For other deliveries no position is listed here, although player collisions are enabled for
    // them too.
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
    // Asked before the cut, while the path can still go beyond the nearest sample. The message
    // changes nothing: the path is trimmed either way.
    if (!trajectory.ballPath.Has(nearest + 1))
        Debug::Log(kBallStoppedShortOfBatter);
    trajectory.EndAt(nearest);
}

Batting_BallTrajectoryData CloneBowlingBall(Bowling_BallTrajectoryData& bowled, BallEnding ending)
{
    // The ball is flown past the batter once: the rest is taken from the bowled path before that is cut at him.
    const int nearest = FindSampleNearestToBatter(bowled.ballPath, bowled.endPosition);
    const int firstAfterBatter = nearest + 1;
    Batting_BallTrajectoryData rest;
    if (!bowled.ballPath.Has(firstAfterBatter))
    {
        // Once as the bowled path is cut, and once as the rest is missing.
        Debug::Log(kBallStoppedShortOfBatter);
        Debug::Log(kBallStoppedShortOfBatter);
        // With nothing after the batter, the flight gets the whole bowled path, copied before the
        // cut. Its start position and ending fields keep their defaults, whatever `ending` asks
        // for.
        rest.ballPath = bowled.ballPath;
        bowled.EndAt(nearest);
        return rest;
    }

    // The two paths share no sample: if the nearest is 40, the bowled path ends at 40 and sample
    // 41 becomes the flight's sample 0.
    rest.ballPath = bowled.ballPath.From(firstAfterBatter);
    bowled.EndAt(nearest);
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
    // The ball is taken to rest here, so the bounces completed equal the total.
    rest.bounces = rest.bouncesCompleted = ending.bounces;
}

}
