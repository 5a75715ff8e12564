#include "engine/delivery/flight/ThrownFlight.h"

#include "engine/match/SimUtility.h"

#include <algorithm>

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

/// The time of a throw along a path, or nothing when it meets the stumps before the time is found.
std::optional<Fix> TryTimeAlong(const BallPath& path, const FixVector3& target, Fix reachSquared)
{
    Fix time;
    Fix nearestSquared = Fix::MaxValue;
    for (int index = 0; nearestSquared > reachSquared && path.Has(index); ++index)
    {
        const BallPathPositionData ball = path[index];
        if (ball.collidedStumps)
            return std::nullopt;
        const Fix squared = StraightLineDistanceSquared(ball.position, target);
        if (squared > nearestSquared)
            break;
        nearestSquared = squared;
        time = ball.elapsedTime;
    }
    return time;
}

}

Fix CalculateBallTrajectoryTime(const BallTrajectoryData& trajectory, PitchType pitchType,
                                std::span<const BallStatePlayerData> fieldingPlayers, const BallPath* shown)
{
    const Fix reachSquared = KeepersReachSquared(fieldingPlayers);
    if (shown)
        if (const std::optional<Fix> time = TryTimeAlong(*shown, trajectory.endPosition, reachSquared))
            return *time;
    return *TryTimeAlong(trajectory.CalculateBallPositionData(pitchType, {.stumpCollision = Disabled}),
                         trajectory.endPosition, reachSquared);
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
    for (int index = 0; trajectory.ballPath.Has(index); ++index)
    {
        const FixVector3 position = trajectory.ballPath[index].position;
        if (SimUtility::IsBallOutOfBounds(position))
            break;
        last = index;
        if (StraightLineDistanceSquared(position, trajectory.endPosition) <= reachSquared)
            break;
    }
    trajectory.EndAt(last);
}

FixVector3 GetClosestStumpsPosition(const FixVector3& position)
{
    return std::ranges::min(SimConstants::stumps, {},
                            [&](const FixVector3& stumps) { return StraightLineDistanceSquared(stumps, position); });
}

}
