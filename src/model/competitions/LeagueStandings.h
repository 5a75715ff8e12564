#pragma once

#include "model/competitions/SeasonTypes.h"

#include <map>
#include <string>
#include <vector>

namespace model
{

struct MatchData;

/// One line of the league table.
struct LeagueStandingsEntry
{
    std::string playfabID;
    int matchesPlayed = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int points = 0;
    /// Both are means over the matches played.
    float netRunRate = 0;
    float averageWicketsTaken = 0;
    PositionChange positionChange = PositionChange::None;
    std::vector<MatchResult> resultsList;
    /// Wins less losses against each team that it has met.
    std::map<std::string, int> winDifferenceAgainstSpecificTeam;
};

/// A team's line after those of the fixtures that are its own and have been played, up to and including `maxRound`.
LeagueStandingsEntry TallyResults(const std::string& teamID, const std::vector<MatchData>& fixtures, int maxRound);

/// Orders a table by points, net run rate and wickets. Between teams that are level on all three their meetings
/// decide, and failing that the player's team is put first.
void SortStandings(std::vector<LeagueStandingsEntry>& table, std::string_view playerID);

}
