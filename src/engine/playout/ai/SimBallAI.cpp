#include "engine/playout/ai/SimBallAI.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"
#include "model/databases/messages/MatchCommentaryDatabase.h"

namespace engine
{
namespace
{

using enum Outcome;

constexpr Fix kMaxExecutionTimeSec = 30;
/// A throw this near to the stumps has run the batter out.
constexpr Fix kRunOutDistance = 1;

bool ShotLightsTheStadium(Outcome outcome)
{
    return outcome <= WicketLBW || outcome == FourRunsBoundary || outcome == SixRunsBoundary;
}

bool IsSettledByTheFielders(Outcome outcome, bool reachedBoundary)
{
    return (outcome >= WicketRunOut && outcome <= MultipleRuns) ||
           ((outcome == Bye || outcome == LegBye) && !reachedBoundary);
}

}

void SimBallAI::StartExecution(Action action)
{
    mAction = action;
    mExecutionTimeSec = 0;
    mBallOutOfBoundaryTimeSec.reset();
    if (action != Action::None)
        mState = State::WaitBallStop;
}

SimAIUpdateResult SimBallAI::Update()
{
    if (mAction == Action::None)
        return mPlay.isDeliveryComplete || isComplete() ? SimAIUpdateResult::End : SimAIUpdateResult::MoveNextFrame;

    if (mState == State::WaitBallStop)
    {
        mState = WaitForBallToStop();
    }
    else if (mState == State::BallStopped)
    {
        mPlay.recorder.MarkKeyFrame();
        mAction == Action::FieldBall ? AnnounceThrow() : AnnounceShot();
        mState = State::End;
    }
    return isComplete() ? SimAIUpdateResult::End : SimAIUpdateResult::MoveNextFrame;
}

SimBallAI::State SimBallAI::WaitForBallToStop()
{
    mExecutionTimeSec += SimConstants::stepTime;
    if (mExecutionTimeSec >= kMaxExecutionTimeSec)
        return State::EndTimeOut;
    if (StopBeyondBoundary())
        return State::BallStopped;

    const bool isThrown = mAction == Action::FieldBall;
    if (isThrown ? ThrowEndsDelivery() : ShotEndsDelivery())
        mPlay.isDeliveryComplete = true;

    // A shot that comes to rest is still alive: somebody has to fetch it.
    const bool isDead = mPlay.isDeliveryComplete || (isThrown && SimUtility::IsBallCloseToStopping(mPlay.ballBody));
    return isDead ? State::BallStopped : State::WaitBallStop;
}

/// The ball is let run on a little, so that it is seen to cross the rope.
bool SimBallAI::StopBeyondBoundary()
{
    if (!SimUtility::IsBallOutOfBounds(mPlay.ballBody))
        return false;

    mPlay.IsBallOutOfBounds = true;
    if (!mBallOutOfBoundaryTimeSec)
        mBallOutOfBoundaryTimeSec = mExecutionTimeSec;

    const auto& balance = DesignSimBalanceData::instance();
    if (!SimUtility::IsBallOutOfBounds(mPlay.ballBody, Fix(balance.boundary_ball_outside_range_multiplier)) &&
        mExecutionTimeSec - *mBallOutOfBoundaryTimeSec < Fix(balance.boundary_ball_max_execution_sec))
        return false;

    mPlay.ballBody.ResetVelocity();
    return true;
}

bool SimBallAI::ThrowEndsDelivery() const
{
    return mPlay.outcome == WicketRunOut &&
           SimUtility::StraightLineDistance(mPlay.ballBody.rawPosition(), mPlay.thrown->endPosition) <= kRunOutDistance;
}

bool SimBallAI::ShotEndsDelivery() const
{
    const BallSimTransform& ball = mPlay.ballBody;
    switch (mPlay.outcome)
    {
    case NoBall:
    case Wide:
        return SimUtility::IsCloseToTheFloor(ball);
    case WicketBowled:
        return SimUtility::IsPastStumps(ball);
    case WicketLBW:
        return SimUtility::IsBallCloseToStopping(ball) || mExecutionTimeSec >= mPlay.batted.umpireDecisionTimeSec;
    default:
        return false;
    }
}

void SimBallAI::AnnounceThrow()
{
    if (mPlay.outcome == WicketRunOut)
        Glow();
    Vibrate(false);
    GiveResult();
}

void SimBallAI::AnnounceShot()
{
    if (ShotLightsTheStadium(mPlay.outcome))
        Glow();
    Vibrate(mPlay.batted.reachedBoundary);
    if (!IsSettledByTheFielders(mPlay.outcome, mPlay.batted.reachedBoundary))
        GiveResult();
}

void SimBallAI::Glow()
{
    mPlay.recorder.AddEvent(FrameEventType::StadiumGlowOutcome);
    mPlay.recorder.AddEvent(FrameEventType::BallTrailRendererDisabled);
}

void SimBallAI::Vibrate(bool reachedBoundary)
{
    if (const auto level = DesignSimBalanceData::instance().TryGetHapticFeedback(mPlay.outcome, reachedBoundary))
        mPlay.recorder.AddVibrationEvent(*level);
}

void SimBallAI::GiveResult()
{
    mPlay.recorder.AddCommentaryEvent(model::CommentaryGroupType::DeliveryResult);
    mPlay.isDeliveryComplete = true;
}

}
