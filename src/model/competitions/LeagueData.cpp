/*
 * Derives a league's progress and its table from the fixtures, storing neither. The table is built
 * in three steps: collect the teams from the fixtures, tally each one's results, then sort. Teams
 * are matched by backend id throughout, so the ids must have been put in place beforehand.
 */
#include "model/competitions/LeagueData.h"

namespace model
{

bool LeagueData::IsFinished(std::string_view teamID) const
{
    // Membership is read from the key-to-id map, not the fixtures, so a member of a league still
    // without fixtures counts as unfinished.
    const bool isInLeague = std::ranges::count(playfabIDs, teamID, &TeamKeys::value_type::second) > 0;
    return !isInLeague || (IsSetup() && !AnyMatchesLeftToPlay(teamID));
}

std::optional<MatchData> LeagueData::GetLatestRoundMatchData(std::string_view playerID) const
{
    // The latest round is the league's, not the player's, so the fixture returned may itself be
    // unplayed. Before any result the round asked for is -1.
    return GetFixtureMatch(GetLatestRoundWithResults(), playerID);
}

int LeagueData::GetCurrentPlayerRound(std::string_view playerID) const
{
    const std::optional<MatchData> latest = GetLatestRoundMatchData(playerID);
    return latest ? latest->r : 0;
}

std::vector<std::string> LeagueData::GetTeamIDs() const
{
    std::vector<std::string> teamIDs;
    for (const MatchData& fixture : matchData)
        for (const std::string* side : {&fixture.x, &fixture.y})
            if (std::ranges::find(teamIDs, *side) == teamIDs.end())
                teamIDs.push_back(*side);
    return teamIDs;
}

int LeagueData::GetMatchCountPerTeam() const
{
    // The first fixture's x team stands for all the others, which holds as long as every team
    // plays equally often.
    return IsSetup() ? static_cast<int>(GetPlayerMatches(matchData.front().x).size()) : 0;
}

DateTime LeagueData::GetMatchStartTimeUTC(int round) const
{
    const auto found = std::ranges::find(roundData, round, &RoundData::round);
    return found != roundData.end() ? found->startTime() : DateTime();
}

std::vector<LeagueStandingsEntry> LeagueData::BuildStandingsData(std::string_view playerID,
                                                                 std::optional<int> maxRound) const
{
    std::vector<LeagueStandingsEntry> table;
    for (const std::string& teamID : GetTeamIDs())
    {
        // Without a limit the highest int admits every round. Teams with no result yet still get a
        // row.
        table.push_back(TallyResults(teamID, matchData, maxRound.value_or(std::numeric_limits<int>::max())));
        for (const PositionChangeData& arrow : playerPositionChanges)
            if (arrow.playfabID == teamID)
                table.back().positionChange = arrow.positionChange;
    }
    SortStandings(table, playerID);
    return table;
}

}
