#pragma once

#include "game/match/MatchRequest.h"
#include "platform/core/Lifetime.h"

#include <vector>

namespace game
{

class MatchManager;

/// Builds several matches at once, of which some have to wait for their opponent's club. Its owner asks it each frame
/// whether it is complete.
class MatchLoadOperation
{
public:
    static constexpr auto timeoutDuration = std::chrono::milliseconds(30'000);

    /// What the match is to its schedule.
    enum class DataType
    {
        Replay,
        LiveMatch,
    };

    struct Entry
    {
        MatchRequest request;
        DataType dataType;
        /// Null until it has arrived, and for a match that could not be had.
        SimDataPtr simData = {};
        bool finished = false;
    };

    /// Starts building. What arrives after the operation has been destroyed is dropped.
    MatchLoadOperation(MatchManager& matchManager, std::vector<Entry> matches);
    MatchLoadOperation(const MatchLoadOperation&) = delete;

    /// Every match is in, or the time is up.
    bool IsComplete() const;
    const std::vector<Entry>& matches() const { return mMatches; }

private:
    std::vector<Entry> mMatches;
    TimeSpan mStartedAt;
    Lifetime mLifetime;
};

}
