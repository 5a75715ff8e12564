/*
 * Decides a play-off fixture by its runs and a tied one by the league table.
 */
#include "model/competitions/PlayoffWinner.h"

namespace model
{

std::string GetPlayoffWinner(const CareerLeagueData& season, const MatchData& fixture, std::string_view playerID)
{
    // A tie without a league table to settle it returns an empty id.
    if (std::string winner = fixture.GetWinner(); !winner.empty() || !season.leagueData)
        return winner;
    // The table is walked from the top, so the first of the two clubs met is the higher placed.
    for (const LeagueStandingsEntry& line : season.leagueData->BuildStandingsData(playerID))
        if (fixture.IsPlayerMatch(line.playfabID))
            return line.playfabID;
    return {};
}

bool HasWonPlayoffs(const CareerLeagueData& season, std::string_view playerID)
{
    const std::optional<MatchData> finalMatch = season.GetPlayoffMatchData(PlayoffProgress::Final);
    // The completeness test must come first, since GetWinner throws for an unplayed fixture.
    return finalMatch && finalMatch->IsMatchComplete() && GetPlayoffWinner(season, *finalMatch, playerID) == playerID;
}

}
