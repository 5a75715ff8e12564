#pragma once

#include "foundation/fixed/Fix.h"

#include <utility>

namespace engine
{

class SimData;
class SimPlayer;
class SimTeam;
struct SimPlayerStatistics;

/// Judges a match as it goes: who is playing best, and who is likelier to win. It never draws.
class SimStatisticsManager
{
public:
    explicit SimStatisticsManager(const SimData& match) : mSimData(match) {}

    void OnOverComplete();
    void OnInningComplete() { SetPlayerOfTheMatch(); }

    /// Of equals the earlier counts: the home side first, in batting order.
    void SetPlayerOfTheMatch();
    static float CalculatePlayerScore(const SimPlayerStatistics& figures);

    // Null before the first choice.
    SimPlayer* playerOfTheMatch() const { return mPOTM; }
    SimPlayer* playerTeamPOTM() const { return mPlayerTeamPOTM; }
    SimPlayer* opponentTeamPOTM() const { return mOpponentTeamPOTM; }

    /// Whole percentages for the home and the away side, from 1 to 99, that sum to 100.
    std::pair<Fix, Fix> CalculateTeamsWinProbabilities() const;
    Fix CalculateTeamWinProbability(const SimTeam& team) const;

private:
    const SimData& mSimData;
    SimPlayer* mPOTM = nullptr;
    SimPlayer* mPlayerTeamPOTM = nullptr;
    SimPlayer* mOpponentTeamPOTM = nullptr;
};

}
