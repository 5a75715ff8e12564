/*
 * Answers queries about the player's season from the optional career record; without a record each
 * query returns a neutral value instead of failing.
 */
#include "model/competitions/LeagueUserData.h"

#include "model/competitions/PlayoffWinner.h"

namespace model
{

void LeagueUserData::OnParse()
{
    if (careerLeagueData)
        careerLeagueData->OnParse();
}

LeagueProgress LeagueUserData::Progress() const
{
    return careerLeagueData ? careerLeagueData->progress : LeagueProgress::LeagueStart;
}

PointZone LeagueUserData::GetCurrentPointsZone(std::string_view playerID) const
{
    return careerLeagueData ? GetPointZone(careerLeagueData->GetPlayerPosition(playerID)) : PointZone::None;
}

LeagueEndPositions LeagueUserData::GetLeagueEndPositions(std::string_view playerID) const
{
    if (!careerLeagueData)
        return {};

    const int leaguePosition = careerLeagueData->GetPlayerPosition(playerID);
    const PlayoffState playoffs = GetPlayoffState(leaguePosition);
    const std::optional<KnockoutData>& bracket = careerLeagueData->playoffData;
    const int roundReached = bracket ? bracket->GetPlayoffRoundReached(playerID) : -1;
    // Without a bracket the round is -1, so only the league position is returned. The upper bound
    // keeps the place computed below from going negative.
    if (playoffs == PlayoffState::None || roundReached < 0 || roundReached > KnockoutData::kChampionRound)
        return {leaguePosition};

    const int teamsInHigherBracket = playoffs == PlayoffState::OpenChampionship ? kPlayoffTeamCount : 0;
    // A tied final is settled by the league table, so the winner is asked for separately. Going
    // out one round short of kChampionRound gives place 1, which in the open championship becomes
    // 4 + 1 = 5.
    const int placeInBracket =
        HasWonPlayoffs(*careerLeagueData, playerID) ? 0 : KnockoutData::kChampionRound - roundReached;
    return {leaguePosition, teamsInHigherBracket + placeInBracket};
}

}
