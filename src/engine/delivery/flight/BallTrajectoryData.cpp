/*
 * Launches a flight's path from its aim, cuts it where play ends, and finds or frees the player
 * lists of a bowled ball.
 */
#include "engine/delivery/flight/BallTrajectoryData.h"

#include "engine/delivery/physics/BallLaunch.h"

#include <algorithm>

namespace engine
{
namespace
{

const BallStatePlayerData* FindPlayer(const std::vector<BallStatePlayerData>& players, int playerIndex)
{
    const auto found = std::ranges::find(players, playerIndex, &BallStatePlayerData::playerIndex);
    // Points into the caller's list, so it dangles once that list is cleared or reallocated.
    return found != players.end() ? &*found : nullptr;
}

}

BallPath BallTrajectoryData::CalculateBallPositionData(PitchType pitchType, BallCollisionOptions options) const
{
    const FixVector3 velocity = BallLaunch::CalculateVelocity(startPosition, endPosition, bounces, peakHeight);
    return BallPath(pitchType, startPosition, velocity, std::move(options));
}

int StepsToCover(double distance, double speed)
{
    const double steps = distance / (speed * static_cast<double>(BallPathPositionData::deltaTime));
    // Beyond any walk's guess, and within an int.
    constexpr double kMost = 1 << 20;
    // Capped before the cast, since a double too large for an int is undefined there. A distance
    // worth 4.6 steps gives 5. A zero speed has already divided above, but that result is dropped
    // here.
    return distance > 0 && speed > 0 ? static_cast<int>(std::min(steps, kMost)) + 1 : 1;
}

void BallTrajectoryData::EndAt(int index)
{
    ballPath.CutAfter(index);
    // Read after the cut, when the last sample is the one at `index`.
    timeElapsedSec = ballPath.back().elapsedTime;
}

const BallStatePlayerData* Bowling_BallTrajectoryData::TryGetFieldingTeamPlayerData(int playerIndex) const
{
    return FindPlayer(fieldingPlayersData, playerIndex);
}

const BallStatePlayerData* Bowling_BallTrajectoryData::TryGetBattingTeamPlayerData(int playerIndex) const
{
    return FindPlayer(battingPlayersData, playerIndex);
}

void Bowling_BallTrajectoryData::ClearCalculationsData()
{
    // Not virtual: a call through the base type frees the path alone.
    BallTrajectoryData::ClearCalculationsData();
    // Assigning a new list gives the memory back, which clear() would not.
    fieldingPlayersData = std::vector<BallStatePlayerData>();
    battingPlayersData = std::vector<BallStatePlayerData>();
}

}
