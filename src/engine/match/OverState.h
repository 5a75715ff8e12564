#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/match/BallPosition.h"
#include "foundation/fixed/Fix.h"
#include "platform/core/DateTime.h"

#include <memory>

namespace engine
{

class BallState;
class InningState;
class SimData;

/// One over. It ticks its current ball, and when that is complete opens the next or reports its own end.
class OverState
{
public:
    /// A slot is null until its ball is opened. Applying a wide or a no-ball adds a slot.
    std::vector<std::unique_ptr<BallState>> balls;
    /// In the innings.
    const int index;
    const bool bowlLeftSide;

    /// Draws the bowler's side and opens the first ball, which is due at that time.
    OverState(InningState& inning, int overIndex, DateTime time);
    OverState(const OverState&) = delete;
    OverState& operator=(const OverState&) = delete;
    ~OverState();

    void OnUpdate();

    InningState& inning() const { return mInning; }
    SimData& simData() const;

    BallState& GetCurrentBall() const { return *balls[mCurrentStateIndex]; }
    /// Counts from 0, and stands still after a wide or a no-ball.
    int GetBallDisplayIndex() const { return mCurrentStateDisplayIndex; }
    bool IsLastBall() const { return IsLastBall(GetCurrentBall()); }
    bool IsLastBall(const BallState& ball) const { return &ball == balls.back().get(); }
    BallPosition GetPosition(const BallState& ball) const;
    /// The current ball's.
    DateTime GetTime() const;

    bool IsComplete() const;
    // Of the balls that are complete.
    int GetBallsPlayed(bool countLegalBallsOnly) const;
    int GetTotalRuns() const;
    int GetTotalWickets() const;
    /// From 0 to 1, give or take the rounding of each ball's share.
    float GetCompletion(bool countLegalBallsOnly) const;
    Fix GetCompletionAsFix(bool countLegalBallsOnly) const;
    /// A ball that is decided but not yet shown counts too.
    int CountBallOutcomes(Outcome outcome) const;

private:
    void MoveToNextBall(DateTime time);
    void OnBallComplete();
    void OnOverComplete();
    int GetLength(bool countLegalBallsOnly) const;

    InningState& mInning;
    int mCurrentStateIndex = -1;
    int mCurrentStateDisplayIndex = -1;
};

}
