#include "engine/delivery/flight/ThrownFlight.h"

#include "engine/match/SimUtility.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

using SimUtility::StraightLineDistanceSquared;
using enum BallCollisionOptions::StumpCollision;

Fix KeepersReachSquared(std::span<const BallStatePlayerData> fieldingPlayers)
{
    const auto keeper = std::ranges::find(fieldingPlayers, PlayerType::WicketKeeper, &BallStatePlayerData::playerType);
    if (keeper == fieldingPlayers.end())
        throw std::invalid_argument("A throw needs a wicket-keeper");
    return keeper->catchRange * keeper->catchRange;
}

/// A guess at how many more samples a walk towards the target reads: those that the ball takes, at its speed over the
/// ground now, to come within reach of it.
auto UntilWithin(const FixVector3& target, Fix reachSquared)
{
    return [&target, reach = std::sqrt(static_cast<double>(reachSquared))](const BallPathPositionData& last) {
        const double away = std::hypot(static_cast<double>(target.x - last.position.x),
                                       static_cast<double>(target.z - last.position.z));
        return StepsToCover(away - reach,
                            std::hypot(static_cast<double>(last.velocity.x), static_cast<double>(last.velocity.z)));
    };
}

/// The time of a throw along a path or, when it meets the stumps before the time is found, the sample at which it
/// meets them.
struct TimeAlong
{
    std::optional<Fix> time;
    int metStumpsAt = 0;
};

TimeAlong TryTimeAlong(const BallPath& path, const FixVector3& target, Fix reachSquared)
{
    Fix time;
    Fix nearestSquared = Fix::MaxValue;
    std::optional<int> metStumpsAt;
    WalkSamples(path, UntilWithin(target, reachSquared), [&](int index, const BallPathPositionData& ball) {
        if (ball.collidedStumps)
        {
            metStumpsAt = index;
            return false;
        }
        const Fix squared = StraightLineDistanceSquared(ball.position, target);
        if (squared > nearestSquared)
            return false;
        nearestSquared = squared;
        time = ball.elapsedTime;
        return nearestSquared > reachSquared;
    });
    if (metStumpsAt)
        return {.metStumpsAt = *metStumpsAt};
    return {.time = time};
}

}

Fix CalculateBallTrajectoryTime(const BallTrajectoryData& trajectory, PitchType pitchType,
                                std::span<const BallStatePlayerData> fieldingPlayers, const BallPath* shown)
{
    const Fix reachSquared = KeepersReachSquared(fieldingPlayers);
    const BallCollisionOptions pastTheStumps{.stumpCollision = Disabled};
    if (!shown)
        return *TryTimeAlong(trajectory.CalculateBallPositionData(pitchType, pastTheStumps), trajectory.endPosition,
                             reachSquared)
                    .time;

    const TimeAlong along = TryTimeAlong(*shown, trajectory.endPosition, reachSquared);
    if (along.time)
        return *along.time;
    // Up to the step that met the stumps, the throw without them is the one shown: each step before it met nothing,
    // and a step that meets nothing is the same whatever else it might have met. Only the rest is flown again.
    return *TryTimeAlong(BallPath::FlownOn(shown->SamplesThrough(along.metStumpsAt).first(along.metStumpsAt), pitchType,
                                           pastTheStumps),
                         trajectory.endPosition, reachSquared)
                .time;
}

BallPath ThrowShown(const BallTrajectoryData& trajectory, PitchType pitchType)
{
    return trajectory.CalculateBallPositionData(pitchType, {.stumpCollision = Enabled});
}

void CalculateFieldingBallData(Fielding_BallTrajectoryData& trajectory, PitchType pitchType,
                               std::span<const BallStatePlayerData> fieldingPlayers, std::optional<BallPath> shown)
{
    const Fix reachSquared = KeepersReachSquared(fieldingPlayers);
    trajectory.ballPath = shown ? std::move(*shown) : ThrowShown(trajectory, pitchType);

    int last = 0;
    WalkSamples(trajectory.ballPath, UntilWithin(trajectory.endPosition, reachSquared),
                [&](int index, const BallPathPositionData& sample) {
                    if (SimUtility::IsBallOutOfBounds(sample.position))
                        return false;
                    last = index;
                    return StraightLineDistanceSquared(sample.position, trajectory.endPosition) > reachSquared;
                });
    trajectory.EndAt(last);
}

FixVector3 GetClosestStumpsPosition(const FixVector3& position)
{
    return std::ranges::min(SimConstants::stumps, {},
                            [&](const FixVector3& stumps) { return StraightLineDistanceSquared(stumps, position); });
}

}
