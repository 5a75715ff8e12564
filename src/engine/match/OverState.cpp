/*
 * Runs an over one ball at a time. Each update ticks the current ball; once that is complete its
 * outcome is applied, the teams and the match are told, and then either the next ball is opened or
 * the end of the over is reported. Runs, wickets and balls played are not stored but added up from
 * the balls whenever they are asked for.
 */
#include "engine/match/OverState.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"

#include <algorithm>

namespace engine
{
namespace
{

// Passes over slots not yet opened and the ball still in play. A measure that returns a bool
// counts balls, as true adds 1.
template <class Measure>
int SumOverCompleteBalls(const OverState& over, Measure measure)
{
    int sum = 0;
    for (const auto& ball : over.balls)
        if (ball && ball->IsComplete())
            sum += measure(*ball);
    return sum;
}

}

// The initialisers go through `inning` because `mInning` is declared after these members and is
// not bound yet, so the member `simData()` cannot be used there.
OverState::OverState(InningState& inning, int overIndex, DateTime time)
    : balls(inning.simData().format.ballsPerOver), index(overIndex), bowlLeftSide(inning.simData().random().CoinFlip()),
      mInning(inning)
{
    MoveToNextBall(time);
}

// Defined here, where `BallState` is a complete type, as `std::unique_ptr` needs to delete one.
OverState::~OverState() = default;

SimData& OverState::simData() const
{
    return mInning.simData();
}

void OverState::OnUpdate()
{
    BallState& ball = GetCurrentBall();
    ball.OnUpdate();
    if (!ball.IsComplete())
        return;

    // Must come before `IsComplete` is asked: a wide off the last slot adds an empty one, which
    // keeps the over open.
    ball.ApplyOutcome();
    OnBallComplete();
    if (IsComplete() || mInning.IsComplete())
        OnOverComplete();
    else
        MoveToNextBall(GetTime() + simData().GetTimePerBall());
}

void OverState::MoveToNextBall(DateTime time)
{
    const BallState* previous = mCurrentStateIndex < 0 ? nullptr : &GetCurrentBall();
    const bool isFreeHit = previous && previous->outcome == Outcome::NoBall;
    // After a wide as the third ball, the next has index 3 but display index 2 again.
    if (!previous || !previous->IsIleggalBall())
        ++mCurrentStateDisplayIndex;

    ++mCurrentStateIndex;
    balls.at(mCurrentStateIndex) =
        std::make_unique<BallState>(*this, mCurrentStateIndex, mCurrentStateDisplayIndex, isFreeHit, time);
    // Told only once the ball is in its slot, so `GetCurrentBall` already gives the new one.
    simData().OnNewBallStart(mCurrentStateIndex);
}

void OverState::OnBallComplete()
{
    mInning.battingTeam().OnBallComplete(true);
    mInning.bowlingTeam().OnBallComplete(false);
    simData().OnBallCompleted(mCurrentStateIndex);
}

void OverState::OnOverComplete()
{
    SimData& match = simData();
    mInning.bowlingTeam().OnOverComplete(index, mInning.IsComplete());
    match.OnOverComplete();
    match.OnOverCompleted(index);
    match.OnCurrentOverComplete();
}

BallPosition OverState::GetPosition(const BallState& ball) const
{
    return {mInning.index, index, ball.index};
}

DateTime OverState::GetTime() const
{
    return GetCurrentBall().timeStamp;
}

bool OverState::IsComplete() const
{
    // An over cut short by the end of the innings keeps its empty slots, so it never counts as
    // complete here; `OnUpdate` therefore asks the innings as well.
    return std::ranges::all_of(balls, [](const auto& ball) { return ball && ball->IsComplete(); });
}

int OverState::GetBallsPlayed(bool countLegalBallsOnly) const
{
    return SumOverCompleteBalls(*this,
                                [=](const BallState& ball) { return !(countLegalBallsOnly && ball.IsIleggalBall()); });
}

int OverState::GetTotalRuns() const
{
    return SumOverCompleteBalls(*this, [](const BallState& ball) { return ball.runs; });
}

int OverState::GetTotalWickets() const
{
    return SumOverCompleteBalls(*this, [](const BallState& ball) { return ball.wickets; });
}

int OverState::GetLength(bool countLegalBallsOnly) const
{
    return countLegalBallsOnly ? simData().format.ballsPerOver : static_cast<int>(balls.size());
}

float OverState::GetCompletion(bool countLegalBallsOnly) const
{
    // Added up ball by ball: a product would round differently, and the computer's tactics read the result.
    const float share = 1 / static_cast<float>(GetLength(countLegalBallsOnly));
    float completion = 0;
    for (int left = GetBallsPlayed(countLegalBallsOnly); left > 0; --left)
        completion += share;
    return completion;
}

Fix OverState::GetCompletionAsFix(bool countLegalBallsOnly) const
{
    // Only the division rounds. Multiplying the raw share by a whole count is exact, so this
    // equals adding the share once for each ball.
    const Fix share = Fix::one / GetLength(countLegalBallsOnly);
    return Fix::FromRaw(share.Raw() * GetBallsPlayed(countLegalBallsOnly));
}

int OverState::CountBallOutcomes(Outcome outcome) const
{
    return static_cast<int>(
        std::ranges::count_if(balls, [=](const auto& ball) { return ball && ball->outcome == outcome; }));
}

}
