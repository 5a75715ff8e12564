#pragma once

#include "engine/match/statistics/MatchTrace.h"

#include <array>
#include <chrono>

namespace sim
{

/// What a run of matches comes to. A share is of all deliveries, wides and no-balls included.
class Summary
{
public:
    void Add(const engine::SimData& match, const engine::MatchTrace& trace, std::chrono::nanoseconds cost);

    void Print() const;
    void PrintJson() const;

private:
    double PerMatch(int64_t total) const;
    double PerBall(int64_t total) const;
    double ShareOf(engine::Outcome outcome) const;
    double millisecondsPerMatch() const;
    std::string fingerprint() const;

    int mMatches = 0;
    int mHomeWins = 0;
    int mChasesWon = 0;
    int mTies = 0;
    /// By innings.
    std::array<int64_t, 2> mRuns = {}, mWickets = {};
    int64_t mBalls = 0;
    /// As a scorer counts them: every ball that adds nothing to the total, a wicket too.
    int64_t mDots = 0;
    std::array<int64_t, ToIndex(engine::Outcome::Count)> mOutcomes = {};
    std::chrono::nanoseconds mCost{};
    engine::Fingerprint mFingerprint;
};

}
