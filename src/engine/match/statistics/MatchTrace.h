#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/match/BallPosition.h"
#include "platform/core/Signal.h"

namespace engine
{

class SimData;

/// A hash of whole numbers that is the same on every device.
class Fingerprint
{
public:
    void Add(uint64_t number);
    uint64_t value() const { return mValue; }

private:
    uint64_t mValue = 0;
};

/// Notes every ball of a match from now on, with the state of the match generator after it. Two runs whose fingerprints
/// agree have made the same draws, and where they differ the first unequal entry shows the ball at fault.
class MatchTrace
{
public:
    struct Entry
    {
        BallPosition position;
        Outcome outcome;
        int runs;
        uint64_t s0, s1;

        bool operator==(const Entry&) const = default;
    };

    explicit MatchTrace(SimData& match);
    MatchTrace(const MatchTrace&) = delete;
    MatchTrace& operator=(const MatchTrace&) = delete;

    const std::vector<Entry>& entries() const { return mEntries; }
    uint64_t GetFingerprint() const;

private:
    std::vector<Entry> mEntries;
    Connection mConnection;
};

}
