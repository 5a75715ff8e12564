/*
 * Keeps running totals over a series of matches and prints them as averages and shares. Add takes
 * in one finished match at a time, while Print and PrintJson work the same figures out of the
 * totals, for people and for programs. At least one match with a ball bowled must be added before
 * printing, because the helpers divide by the number of matches and of balls.
 */
#include "sim/Summary.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "foundation/json/Json.h"

#include <fmt/core.h>

namespace sim
{

using namespace engine;

void Summary::Add(const SimData& match, const MatchTrace& trace, std::chrono::nanoseconds cost)
{
    ++mMatches;
    mCost += cost;
    mFingerprint.Add(trace.GetFingerprint());

    for (const auto& inning : match.innings)
    {
        // Filed by innings and not by team, so the first total mixes home and away sides,
        // whichever batted first.
        mRuns.at(inning->index) += inning->battingTeam().runs;
        mWickets.at(inning->index) += inning->battingTeam().wickets;
    }
    for (const MatchTrace::Entry& ball : trace.entries())
    {
        ++mOutcomes.at(ToIndex(ball.outcome));
        // The comparison counts as 1 or 0, here and in the win and tie counts below.
        mDots += ball.runs == 0;
    }
    mBalls += std::ssize(trace.entries());

    const auto& [home, away] = match.teams();
    // A tie is no home win, so away wins are what remains after home wins and ties.
    mHomeWins += home->runs > away->runs;
    mTies += home->runs == away->runs;
    mChasesWon += match.GetWinner()->battingState == &match.inningSecondHalf();
}

void Summary::Print() const
{
    fmt::print("{} matches, {:.2f} ms each, fingerprint {}\n\n", mMatches, millisecondsPerMatch(), fingerprint());
    fmt::print("First innings   {:6.1f} for {:.1f}\n", PerMatch(mRuns[0]), PerMatch(mWickets[0]));
    fmt::print("Second innings  {:6.1f} for {:.1f}\n", PerMatch(mRuns[1]), PerMatch(mWickets[1]));
    fmt::print("Home side wins  {:6.1f}%\n", 100 * PerMatch(mHomeWins));
    fmt::print("Chasers win     {:6.1f}%\n", 100 * PerMatch(mChasesWon));
    fmt::print("Tied            {:6.1f}%\n", 100 * PerMatch(mTies));
    fmt::print("Scoreless balls {:6.1f}%\n\n", 100 * PerBall(mDots));

    // Uses each index as an Outcome, which needs the enum's values to run from 0 up to Count
    // without a gap.
    for (int i = 0; i < std::ssize(mOutcomes); ++i)
        fmt::print("{:<16} {:5.1f}% {:>10}\n", EnumName(Outcome(i)), 100 * ShareOf(Outcome(i)), mOutcomes[i]);
}

void Summary::PrintJson() const
{
    Json outcomes;
    for (int i = 0; i < std::ssize(mOutcomes); ++i)
        outcomes.Set(EnumName(Outcome(i)), mOutcomes[i]);

    // Shares stay fractions here, where Print shows percentages: 53 home wins in 100 matches are
    // 0.53, not 53. The time per match varies between runs, so leave it out when comparing two
    // outputs.
    const Json summary = Json::Object{
        {"matches", mMatches},
        {"fingerprint", fingerprint()},
        {"ms_per_match", millisecondsPerMatch()},
        {"first_innings_mean", PerMatch(mRuns[0])},
        {"wickets_mean", PerMatch(mWickets[0])},
        {"second_innings_mean", PerMatch(mRuns[1])},
        {"second_innings_wickets_mean", PerMatch(mWickets[1])},
        {"dot_share", PerBall(mDots)},
        {"four_share", ShareOf(Outcome::FourRunsBoundary)},
        {"six_share", ShareOf(Outcome::SixRunsBoundary)},
        {"home_win_share", PerMatch(mHomeWins)},
        {"chase_win_share", PerMatch(mChasesWon)},
        {"tie_share", PerMatch(mTies)},
        {"outcomes", outcomes},
    };
    fmt::print("{}\n", summary.Dump(2));
}

double Summary::PerMatch(int64_t total) const
{
    // The cast keeps the fraction: 7 wickets in 2 matches are 3.5, where whole-number division
    // would give 3.
    return static_cast<double>(total) / mMatches;
}

double Summary::PerBall(int64_t total) const
{
    return static_cast<double>(total) / static_cast<double>(mBalls);
}

double Summary::ShareOf(Outcome outcome) const
{
    return PerBall(mOutcomes.at(ToIndex(outcome)));
}

double Summary::millisecondsPerMatch() const
{
    return std::chrono::duration<double, std::milli>(mCost).count() / mMatches;
}

std::string Summary::fingerprint() const
{
    // Padded to 16 hexadecimal digits. In the JSON it is a string, since some readers round large
    // numbers.
    return fmt::format("{:016x}", mFingerprint.value());
}

}
