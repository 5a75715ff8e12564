/*
 * Turns a finished match into text without changing it. PrintScorecard works down the page: the
 * toss, then a batting and a bowling table for each innings, then the result and the player of the
 * match, all on standard output. PrintTrace writes one line per trace entry to a stream that the
 * caller picks. The helpers keep no state and read their figures straight from the match and its
 * teams.
 */
#include "sim/Scorecard.h"

#include "engine/delivery/CoinTossState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "foundation/text/Words.h"

#include <fmt/core.h>

#include <algorithm>

namespace sim
{

using namespace engine;

namespace
{

std::string HowOut(const SimPlayerStatistics& figures)
{
    if (!figures.lostWicket)
        return "not out";
    // A run out is credited to no bowler, so its text stands alone. Any other dismissal adds the
    // bowler, and Trim drops the joining space when that part is empty.
    if (figures.wicketReason == Outcome::WicketRunOut)
        return figures.reasonOut;
    return std::string(Trim(figures.reasonOut + " " + figures.bowlerWhenOut));
}

void PrintBatting(const SimData& match, const SimTeam& side)
{
    // The first two columns take 24 + 1 + 36 = 61 characters, the width of the Extras and Total
    // labels below, which keeps those sums under R. Change them together.
    constexpr auto kRow = "  {:<24} {:<36} {:>4} {:>4} {:>3} {:>3}\n";
    fmt::print(kRow, "Batter", "", "R", "B", "4s", "6s");
    for (const SimPlayer* batter : side.battersHistory)
        fmt::print(kRow, batter->name(), HowOut(batter->statistics), batter->statistics.runs,
                   batter->statistics.ballsFaced, match.GetPlayerFours(*batter), match.GetPlayerSixes(*batter));
    fmt::print("  {:<61} {:>4}\n", "Extras", side.extraRuns);
    fmt::print("  {:<61} {:>4}\n\n", "Total", side.runs);
}

void PrintBowling(const SimData& match, const SimTeam& side)
{
    constexpr auto kRow = "  {:<24} {:>5} {:>3} {:>4} {:>3} {:>6}\n";
    const int ballsPerOver = match.format.ballsPerOver;
    fmt::print(kRow, "Bowler", "O", "M", "R", "W", "Econ");
    for (const SimPlayer* bowler : side.GetBowlersOrdered())
    {
        // Somebody in the ordered list who is not in the bowling history gets no row.
        if (std::ranges::count(side.bowlerHistory, bowler) == 0)
            continue;
        const SimPlayerStatistics& figures = bowler->statistics;
        // Overs are written as whole overs and odd balls: 23 balls at six an over give 3.5, not a
        // decimal fraction.
        fmt::print(kRow, bowler->name(),
                   fmt::format("{}.{}", figures.ballsBowled / ballsPerOver, figures.ballsBowled % ballsPerOver),
                   figures.maidenOvers, figures.runsConceded, figures.wicketsTaken,
                   fmt::format("{:.2f}", figures.econ()));
    }
    fmt::print("\n");
}

std::string DescribeResult(const SimData& match)
{
    // Both teams are dereferenced before the tie is ruled out, so GetWinner and GetLoser must name
    // a team for level scores too.
    const SimTeam& winner = *match.GetWinner();
    const int runsAhead = winner.runs - match.GetLoser()->runs;
    if (runsAhead == 0)
        return "Match tied";

    const bool hasChased = winner.battingState == &match.inningSecondHalf();
    // A chasing winner's margin is the wickets left: with ten an innings and four lost, "6
    // wickets". Otherwise it is the difference in runs.
    const int margin = hasChased ? match.format.wicketsPerInning - winner.wickets : runsAhead;
    return fmt::format("{} won by {} {}{}", winner.name(), margin, hasChased ? "wicket" : "run",
                       margin == 1 ? "" : "s");
}

}

void PrintScorecard(const SimData& match)
{
    const CoinTossState& toss = match.coinToss();
    fmt::print("Seed {}. {} won the toss and chose to {}.\n\n", match.seed(),
               match.teams()[toss.tossWinnerTeamIndex]->name(), toss.tossWinnerWantsBatting ? "bat" : "bowl");

    for (const auto& inning : match.innings)
    {
        const SimTeam& batting = inning->battingTeam();
        fmt::print("{}  {}-{} ({} overs)\n", batting.name(), batting.runs, batting.wickets, batting.GetOversForUI());
        PrintBatting(match, batting);
        PrintBowling(match, inning->bowlingTeam());
    }
    fmt::print("{}. Player of the match: {}.\n", DescribeResult(match), match.statistics.playerOfTheMatch()->name());
}

void PrintTrace(std::FILE* stream, int32_t seed, const MatchTrace& trace)
{
    // The names bind to an entry's fields by position, so they must follow the order in which
    // Entry declares them. Indices count from 0 and are printed from 1.
    for (const auto& [position, outcome, runs, s0, s1] : trace.entries())
        fmt::print(stream, "seed {} innings {} over {:>2} ball {} {:<16} {} {:016x} {:016x}\n", seed,
                   position.inningIndex + 1, position.overIndex + 1, position.ballIndex + 1, EnumName(outcome), runs,
                   s0, s1);
}

}
