/*
 * Notes each completed ball together with the state of the match's random generator, and folds the
 * notes into one number by which two runs can be compared.
 */
#include "engine/match/statistics/MatchTrace.h"

#include "engine/delivery/BallState.h"
#include "engine/match/SimData.h"

namespace engine
{

// The old value goes into each mix, so the order of the numbers matters.
void Fingerprint::Add(uint64_t number)
{
    uint64_t state = mValue ^ number;
    mValue = FastRandom::SplitMix64(state);
}

MatchTrace::MatchTrace(SimData& match)
{
    // The handler keeps the addresses of this trace and of the match, so neither may move or go
    // away while connected.
    mConnection = match.OnBallCompleted.Connect([this, &match](int) {
        const BallState& ball = *match.GetCurrentBall();
        mEntries.push_back(
            {match.currentPosition(), ball.outcome, ball.runs, match.random().s0(), match.random().s1()});
    });
}

// The position is recorded but not mixed in.
uint64_t MatchTrace::GetFingerprint() const
{
    Fingerprint fingerprint;
    for (const Entry& entry : mEntries)
        for (const uint64_t number :
             {static_cast<uint64_t>(entry.outcome), static_cast<uint64_t>(entry.runs), entry.s0, entry.s1})
            fingerprint.Add(number);
    return fingerprint.value();
}

}
