#pragma once

#include "../match/PracticeMatch.h"
#include "engine/playout/DeliverySimData.h"

namespace engine
{

/// A match of its own for every seed: the sides, their strength and the pitch all vary.
inline std::unique_ptr<SimData> CreateVariedMatch(int32_t seed)
{
    const auto rating = static_cast<float>(40 + seed % 3 * 20);
    const PracticeSides sides{MakeSide("Hawks", rating, seed), MakeSide("Vipers", rating, seed + 1000)};
    return sides.Create({.pitchType = static_cast<PitchType>(seed % 4), .seed = seed});
}

/// Takes a match from ball to ball as the playback does.
class WatchedMatch
{
public:
    const std::unique_ptr<SimData> match;

    explicit WatchedMatch(int32_t seed) : match(CreateVariedMatch(seed)) { match->SetState(MatchState::CoinFlip); }

    /// Finishes the ball on show and decides the next. Null when the match is over.
    const BallState* NextBall()
    {
        if (IsBallOnShow())
            FinishShowing(*match);
        while (match->state() != MatchState::Finished && !IsBallOnShow())
        {
            if (match->state() == MatchState::InningFirstHalfFinished)
                match->SetState(MatchState::InningSecondHalf);
            match->OnUpdate();
        }
        return IsBallOnShow() ? match->GetCurrentBall() : nullptr;
    }

    DeliverySimData StartPlayOut() const { return DeliverySimData(FieldPoses::BeforePlay(*match)); }

private:
    bool IsBallOnShow() const
    {
        const BallState* ball = match->GetCurrentBall();
        return ball && ball->outcome != Outcome::None && !ball->visualsShown;
    }
};

}
