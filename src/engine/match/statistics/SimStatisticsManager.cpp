/*
 * Scores the players on batting, bowling and fielding to pick the best of the match and of each
 * side, and passes both score lines to CalculateWinProbabilities. Each choice is made afresh from
 * the current statistics, so a leader can change from over to over. The batting bonuses rest on
 * the events held in those statistics, which must be up to date first.
 */
#include "engine/match/statistics/SimStatisticsManager.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/statistics/WinProbability.h"

namespace engine
{
namespace
{

// Points towards player of the match. A run is one.
constexpr float kStrikeRatePerPoint = 50;
constexpr float kHalfCenturyPoints = 10;
constexpr float kCenturyPoints = 20;
constexpr int kWicketPoints = 25;
constexpr float kEconomyPoints = 10;
constexpr float kEconomicalRunsPerOver = 6;
constexpr float kRunsConcededPerPoint = 6;
constexpr int kCatchPoints = 10;
constexpr int kRunOutPoints = 15;
constexpr int kStumpingPoints = 20;

float GetBattingScore(const SimPlayerStatistics& figures)
{
    if (figures.runs < 1)
        return 0;

    // 60 off 40 balls is a strike rate of 150, so 3 + 60 and 10 for the half-century make 73. A
    // century keeps that 10 and adds 20, as both events are then held.
    float score = figures.strikeRate() / kStrikeRatePerPoint + static_cast<float>(figures.runs);
    if (figures.events.HasEvent(SimPlayerEvent::Type::HalfCentury))
        score += kHalfCenturyPoints;
    if (figures.events.HasEvent(SimPlayerEvent::Type::Century))
        score += kCenturyPoints;
    return score;
}

ScoreLine ScoreLineOf(const SimTeam& team)
{
    return {team.runs, team.wickets, team.battingState ? team.battingState->GetOversCompletionAsFix(true) : team.overs};
}

/// The best of the players that it has been shown; of equals, the first.
struct Leader
{
    SimPlayer* player = nullptr;
    float score = 0;

    void Consider(SimPlayer* candidate, float candidateScore)
    {
        // The first candidate is taken whatever the score, so even scores of 0 or less yield a
        // leader.
        if (!player || candidateScore > score)
            *this = {candidate, candidateScore};
    }
};

}

void SimStatisticsManager::OnOverComplete()
{
    // A skipped match is still judged when an innings ends, as OnInningComplete has no such test.
    if (!mSimData.runMode.skipMatch)
        SetPlayerOfTheMatch();
}

void SimStatisticsManager::SetPlayerOfTheMatch()
{
    Leader overall, ofUser, ofOpponent;
    for (const auto& team : mSimData.teams())
        for (SimPlayer* player : team->players)
        {
            const float score = CalculatePlayerScore(player->statistics);
            overall.Consider(player, score);
            (team->isPlayerTeam ? ofUser : ofOpponent).Consider(player, score);
        }

    mPOTM = overall.player;
    mPlayerTeamPOTM = ofUser.player;
    mOpponentTeamPOTM = ofOpponent.player;
}

float SimStatisticsManager::CalculatePlayerScore(const SimPlayerStatistics& figures)
{
    float score = GetBattingScore(figures);
    // Without a wicket the bowling counts neither for nor against him. 3 wickets in 4 overs for 20
    // runs give 75 + 10 + 4 - 3.33.
    if (figures.wicketsTaken >= 1)
    {
        score += static_cast<float>(figures.wicketsTaken * kWicketPoints);
        // With no overs to divide by, econ is 0 and would pass for economical, hence the test on
        // oversBowled first.
        if (figures.oversBowled > 0 && figures.econ() < kEconomicalRunsPerOver)
            score += kEconomyPoints;
        score +=
            static_cast<float>(figures.oversBowled) - static_cast<float>(figures.runsConceded) / kRunsConcededPerPoint;
    }
    score += static_cast<float>(figures.catches * kCatchPoints);
    score += static_cast<float>(figures.runOuts * kRunOutPoints);
    score += static_cast<float>(figures.stumpings * kStumpingPoints);
    return score;
}

std::pair<Fix, Fix> SimStatisticsManager::CalculateTeamsWinProbabilities() const
{
    const auto& [home, away] = mSimData.teams();
    // False as well while the home side has no batting state, so it is then judged as the chasing
    // side.
    const bool homeBatsFirst = home->battingState && home->battingState->index == 0;
    return CalculateWinProbabilities(ScoreLineOf(*home), ScoreLineOf(*away), homeBatsFirst);
}

Fix SimStatisticsManager::CalculateTeamWinProbability(const SimTeam& team) const
{
    const auto [home, away] = CalculateTeamsWinProbabilities();
    return &team == mSimData.teams()[0].get() ? home : away;
}

}
