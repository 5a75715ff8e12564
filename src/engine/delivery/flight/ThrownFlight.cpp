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

}

Fix CalculateBallTrajectoryTime(const BallTrajectoryData& trajectory, PitchType pitchType,
                                std::span<const BallStatePlayerData> fieldingPlayers)
{
    const Fix reachSquared = KeepersReachSquared(fieldingPlayers);
    const BallPath path = trajectory.CalculateBallPositionData(pitchType, {.stumpCollision = Disabled});

    Fix time;
    Fix nearestSquared = Fix::MaxValue;
    for (int index = 0; nearestSquared > reachSquared && path.Has(index); ++index)
    {
        const BallPathPositionData ball = path[index];
        const Fix squared = StraightLineDistanceSquared(ball.position, trajectory.endPosition);
        if (squared > nearestSquared)
            break;
        nearestSquared = squared;
        time = ball.elapsedTime;
    }
    return time;
}

void CalculateFieldingBallData(Fielding_BallTrajectoryData& trajectory, PitchType pitchType,
                               std::span<const BallStatePlayerData> fieldingPlayers)
{
    const Fix reachSquared = KeepersReachSquared(fieldingPlayers);
    trajectory.ballPath = trajectory.CalculateBallPositionData(pitchType, {.stumpCollision = Enabled});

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
