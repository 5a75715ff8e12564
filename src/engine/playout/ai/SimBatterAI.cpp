/*
 * Acts either batter with two nested state machines: one for his part in the ball, the other for
 * his running. The striker waits for the bowler's `IsReadyForHit`, launches the shot, starts the
 * ball's clock and writes the number of runs into the play. The non-striker takes that number as
 * his call. Each then counts down a copy of his own, so they run independently. A run marked as
 * fake is broken off when the delivery is complete, and never switches the batters.
 */
#include "engine/playout/ai/SimBatterAI.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/FastRandom.h"
#include "engine/playout/DeliveryPlay.h"

namespace engine
{
namespace
{

using enum SimAIUpdateResult;

/// One run and a start on the next.
constexpr Fix kHopefulRuns{1.5f};
// How far down the pitch a half run goes.
constexpr float kHalfRunMinShare = 0.3f;
constexpr float kHalfRunMaxShare = 0.5f;

// Fractions matter: a half left over at the end becomes a run that is started but not counted.
struct RunningPlan
{
    Fix runs = 0;
    bool isFakeRun = false;
    /// The seconds for which the striker watches the ball first.
    Fix extraWait = 0;
};

RunningPlan PlanRunning(const DeliveryPlay& play)
{
    using enum Outcome;
    const Fix runs = play.ballState.runs;
    switch (play.outcome)
    {
    case None:
    case WicketBowled:
    case WicketCaught:
    case WicketStumped:
        return {};
    case WicketLBW:
        return {kHopefulRuns, true, play.animationRandom.RangeFix(0.5f, 5.0f)};
    case WicketRunOut:
        // With one run scored, 2.5: the run that counts, another whole one, and a last on which he
        // does not turn back halfway. The fake flag lets the end of the delivery cut it short.
        return {runs + kHopefulRuns, true};
    case FourRunsBoundary:
    case SixRunsBoundary:
        return {kHopefulRuns, true, play.animationRandom.RangeFix(0.25f, 2.0f)};
    case Bye:
    case LegBye:
        // Byes that reach the boundary are run only for show, so they may be broken off.
        return {runs, play.batted.reachedBoundary};
    default:
        return {runs};
    }
}

}

SimBatterAI::SimBatterAI(DeliveryPlay& play, const PlayerCasting& casting, bool facesTheBall)
    : ISimPlayerAI(play, casting), mIsStriker(facesTheBall)
{}

SimAIUpdateResult SimBatterAI::Update()
{
    switch (mState)
    {
    case State::GoBackToPosition:
    case State::GoBackToPositionWait:
    case State::GoBackToPositionReady:
        TakeUpPosition(mState, GetStand());
        break;
    case State::Iddle:
        mState = mIsStriker ? State::WaitBall : State::WaitRun;
        break;
    case State::WaitBall:
        if (mPlay.IsReadyForHit)
            mState = State::HitBall;
        break;
    case State::HitBall:
        HitBall();
        break;
    case State::WaitRun:
        WaitForTheCall();
        break;
    case State::RunStriker:
    case State::RunNonStriker:
        return Run();
    case State::WaitBallEnd:
        if (mPlay.isDeliveryComplete)
            mState = State::End;
        break;
    case State::End:
        break;
    }
    return mState == State::End ? End : MoveNextFrame;
}

// The striker receives the ball at one place and starts his runs from another; for the non-striker
// the two are the same.
const FixVector3& SimBatterAI::GetStand() const
{
    return mIsStriker ? mPlay.bowled.batterStrikePosition : mPlay.bowled.batterNonStrikerRunStartPosition;
}

const FixVector3& SimBatterAI::GetRunStart() const
{
    return mIsStriker ? mPlay.bowled.batterStrikerRunStartPosition : mPlay.bowled.batterNonStrikerRunStartPosition;
}

const FixVector3& SimBatterAI::GetRunEnd() const
{
    return mIsStriker ? mPlay.bowled.batterStrikerRunEndPosition : mPlay.bowled.batterNonStrikerRunEndPosition;
}

void SimBatterAI::HitBall()
{
    mPlay.recorder.MarkKeyFrame();
    mPlay.recorder.AddEvent(FrameEventType::BallTrailClearRenderers);
    mPlay.recorder.AddEvent(FrameEventType::BallTrailResetIndicator);
    // Otherwise the ball has met nothing, and flies on as it was bowled.
    if (mPlay.ballState.reflectBall || mPlay.ballState.battingHitType != HitType::NoHit)
        mPlay.Launch(mPlay.batted);
    mPlay.ballHitTime = mPlay.GetFrameElapsedTime();
    mPlay.ball.StartExecution(SimBallAI::Action::BatBall);

    const RunningPlan plan = PlanRunning(mPlay);
    // Read by the non-striker in `WaitForTheCall`. Any number above zero sends him off.
    mPlay.runsRemaining = plan.runs;
    mPlay.isFakeRun = plan.isFakeRun;
    mRunWaitTimerSec = plan.extraWait + SimConstants::batterRunTime;
    mState = plan.runs > 0 ? State::RunStriker : State::WaitBallEnd;
}

void SimBatterAI::WaitForTheCall()
{
    if (mPlay.runsRemaining > 0)
    {
        // The striker's extra wait is not passed on, so the non-striker may be well on his way
        // before him.
        mRunWaitTimerSec = SimConstants::batterRunTime;
        mState = State::RunNonStriker;
    }
    else if (mPlay.isDeliveryComplete)
    {
        mState = State::End;
    }
}

SimAIUpdateResult SimBatterAI::Run()
{
    // The non-striker is a frame quicker off the mark, which settles who draws first.
    const SimAIUpdateResult settingOff = mIsStriker ? MoveNextFrame : ContinueFrame;
    switch (mRunState)
    {
    case RunState::Wait:
        mRunWaitTimerSec -= SimConstants::stepTime;
        if (mRunWaitTimerSec > 0)
            break;
        // Taken when the wait is over, not at the hit, so a change to the play's number in between
        // still counts.
        mRunsRemaining = mPlay.runsRemaining;
        mRunState = RunState::TryMove;
        return settingOff;
    case RunState::TryMove:
        StartNextRun();
        break;
    case RunState::WaitMove:
        // Real runs are finished even when the ball is dead. Fake ones stop wherever he is.
        if (!HasArrived() && !(mPlay.isFakeRun && mPlay.isDeliveryComplete))
            break;
        mRunState = HasArrived() ? RunState::HalfRun : RunState::End;
        return ContinueFrame;
    case RunState::HalfRun:
        TurnRound();
        return settingOff;
    case RunState::End:
        FinishRunning();
        break;
    }
    return MoveNextFrame;
}

void SimBatterAI::StartNextRun()
{
    if (mRunsRemaining <= 0)
    {
        mRunState = RunState::End;
        return;
    }

    // From 1.5 the first run leaves 0.5 and the second -0.5, and below zero means a half run. From
    // 2 the second run leaves exactly 0, and he stops there.
    --mRunsRemaining;
    FixVector3 target = mHasChangedEnds ? GetRunStart() : GetRunEnd();
    // Only a batter who is being run out goes through with a run that he cannot finish.
    if (mRunsRemaining < 0 && mPlay.outcome != Outcome::WicketRunOut)
        target =
            FixVector3::Lerp(position(), target, mPlay.animationRandom.RangeFix(kHalfRunMinShare, kHalfRunMaxShare));
    RunTo(target);
    mRunState = RunState::WaitMove;
}

void SimBatterAI::TurnRound()
{
    // After a half run he goes back to the end he came from. The count is already below zero, so
    // the next `TryMove` ends the running. After a whole run he only notes the new end.
    if (mRunsRemaining < 0)
        RunTo(mHasChangedEnds ? GetRunEnd() : GetStand());
    else
        mHasChangedEnds = !mHasChangedEnds;
    mRunState = RunState::TryMove;
}

void SimBatterAI::FinishRunning()
{
    // Left to the striker alone, or the pair would be switched twice. The flag flips with each
    // whole run: one or three leave it set, two clear it again.
    if (mIsStriker && mHasChangedEnds && !mPlay.isFakeRun)
        mPlay.SwitchBatters();
    FaceThePitch();
    mState = State::WaitBallEnd;
}

}
