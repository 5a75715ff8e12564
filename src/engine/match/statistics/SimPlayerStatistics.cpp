/*
 * Works out overs, run counts and rates from a player's raw figures; econ divides by the stored
 * totalOversBowled, so CalculateOversBowled has to run after bowlResults changes and before econ
 * is read.
 */
#include "engine/match/statistics/SimPlayerStatistics.h"

#include "engine/match/SimUtility.h"

#include <algorithm>

namespace engine
{
namespace
{

/// A scorer's over, whatever the format's.
constexpr float kBallsPerOver = 6;

float Ratio(int count, float per)
{
    return per > 0 ? static_cast<float>(count) / per : 0;
}

}

int SimPlayerStatistics::GetRuns(int runAmount) const
{
    return static_cast<int>(std::ranges::count(runHistory, runAmount));
}

void SimPlayerStatistics::CalculateOversBowled()
{
    totalOversBowled = GetOversBowled();
    // The map is ordered by key, so its last entry is the latest over; with no entry the count
    // keeps its old value.
    if (!bowlResults.empty())
        currentOverLegalBallsBowled = CountLegalBalls(bowlResults.rbegin()->second);
}

float SimPlayerStatistics::GetOversBowled() const
{
    float overs = 0;
    // Overs of 6 and 3 legal balls add 1 and 0.5; a longer one still counts as 1.
    for (const auto& [over, outcomes] : bowlResults)
        overs += std::min(Ratio(CountLegalBalls(outcomes), kBallsPerOver), 1.0f);
    return overs;
}

int SimPlayerStatistics::CountLegalBalls(std::span<const Outcome> outcomes)
{
    return static_cast<int>(std::ssize(outcomes) - std::ranges::count_if(outcomes, SimUtility::IsIllegalBall));
}

float SimPlayerStatistics::averageRuns() const
{
    return Ratio(historyRuns, static_cast<float>(matchesPlayed));
}

float SimPlayerStatistics::econ() const
{
    return Ratio(runsConceded, totalOversBowled);
}

float SimPlayerStatistics::strikeRate() const
{
    // 30 runs off 20 balls give 150.
    return Ratio(runs, static_cast<float>(ballsFaced)) * 100;
}

}
