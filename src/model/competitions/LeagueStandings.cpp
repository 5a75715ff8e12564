/*
 * Builds one table row per team from its completed fixtures and puts the rows in order. The tally
 * also records the balance of wins against each opponent, which the sort needs later to separate
 * teams level on points, run rate and wickets. Sorting runs in two passes: first by those figures,
 * then within each group of equals by head-to-head results and, failing that, in the player's
 * favour.
 */
#include "model/competitions/LeagueStandings.h"

#include "model/competitions/MatchData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

namespace model
{

namespace
{

// Reads through h unchecked, so it must be given completed fixtures that the team took part in.
void CountResult(LeagueStandingsEntry& line, const MatchData& fixture)
{
    const bool isHome = fixture.x == line.playfabID;
    const MatchResult result = fixture.h->GetResult(isHome);
    const bool won = result == MatchResult::Win;
    const bool lost = result == MatchResult::Lose;

    ++line.matchesPlayed;
    ++(won ? line.wins : lost ? line.losses : line.draws);
    line.points += fixture.h->GetPoints(isHome);
    // This and the wickets are running sums until the tally divides them by the matches played.
    line.netRunRate += fixture.h->GetNetRunRate(isHome);
    line.averageWicketsTaken += fixture.h->GetWicketsTaken(isHome);
    line.resultsList.push_back(result);
    // Adds 1 for a win, -1 for a loss and 0 for a draw. A draw still creates the entry, and that
    // is how the tie-break knows the two have met.
    line.winDifferenceAgainstSpecificTeam[fixture.GetOpponentID(line.playfabID)] += won - lost;
}

/// The figures that rank a team by itself. One that is not a number ranks last.
std::tuple<int, float, float> Figures(const LeagueStandingsEntry& line)
{
    const auto rankable = [](float figure) {
        // NaN compares false with everything, which would break the strict ordering that the sort
        // relies on.
        return std::isnan(figure) ? -std::numeric_limits<float>::infinity() : figure;
    };
    return {line.points, rankable(line.netRunRate), rankable(line.averageWicketsTaken)};
}

bool WinsTieBreak(const LeagueStandingsEntry& team, const LeagueStandingsEntry& rival, std::string_view playerID)
{
    const auto own = team.winDifferenceAgainstSpecificTeam.find(rival.playfabID);
    const auto theirs = rival.winDifferenceAgainstSpecificTeam.find(team.playfabID);
    const bool haveMet =
        own != team.winDifferenceAgainstSpecificTeam.end() && theirs != rival.winDifferenceAgainstSpecificTeam.end();
    // One win each leaves both balances at 0, so the choice falls through to the player.
    if (haveMet && own->second != theirs->second)
        return own->second > theirs->second;
    return team.playfabID == playerID && rival.playfabID != playerID;
}

/// Three teams can each have beaten the next, so the tie-break is no order to sort by. Instead each place goes to
/// the team that the fewest of those still unplaced would beat to it.
void BreakTie(std::span<LeagueStandingsEntry> level, std::string_view playerID)
{
    // The front place is settled on each pass and then dropped from the span, so its team no
    // longer counts as a rival for the places below.
    for (; level.size() > 1; level = level.subspan(1))
    {
        const auto claim = [&](const LeagueStandingsEntry& team) {
            const auto rivalsAhead = std::ranges::count_if(
                level, [&](const LeagueStandingsEntry& rival) { return WinsTieBreak(rival, team, playerID); });
            // The count is negated so that the maximum has the fewest rivals ahead. If A beat B, B
            // beat C and C beat A, each scores -1 and the player's team goes first; without one, A
            // does, and B then follows by beating C.
            return std::pair(-rivalsAhead, team.playfabID == playerID);
        };
        const auto best = std::ranges::max_element(level, {}, claim);
        // Rotating instead of swapping keeps the remaining teams in their previous order.
        std::rotate(level.begin(), best, best + 1);
    }
}

}

LeagueStandingsEntry TallyResults(const std::string& teamID, const std::vector<MatchData>& fixtures, int maxRound)
{
    LeagueStandingsEntry line;
    line.playfabID = teamID;
    for (const MatchData& fixture : fixtures)
        if (fixture.IsMatchComplete() && fixture.r <= maxRound && fixture.IsPlayerMatch(teamID))
            CountResult(line, fixture);

    // With no matches the division would be 0 by 0 and give NaN, so the zeros are left alone.
    if (line.matchesPlayed > 0)
    {
        line.netRunRate /= static_cast<float>(line.matchesPlayed);
        line.averageWicketsTaken /= static_cast<float>(line.matchesPlayed);
    }
    return line;
}

void SortStandings(std::vector<LeagueStandingsEntry>& table, std::string_view playerID)
{
    std::ranges::stable_sort(table, std::greater(), Figures);

    for (auto first = table.begin(); first != table.end();)
    {
        // The search needs the same comparison and figures as the sort above, or the range would
        // not be ordered for it. Only exactly equal figures form a group.
        const auto level = std::ranges::equal_range(first, table.end(), Figures(*first), std::greater(), Figures);
        BreakTie(level, playerID);
        // The group contains at least the row it was looked up by, so the loop moves on each time.
        first = level.end();
    }
}

}
