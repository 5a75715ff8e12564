/*
 * Watches the ball in two phases of a delivery, after it reaches the striker and after a throw,
 * each begun by `StartExecution`. While it waits, every update advances the clock and asks whether
 * the ball is dead; the update after that announces the result, once. Which test ends the wait
 * depends on the phase and on the outcome, which is already decided. The verdict is shared with
 * the players through `isDeliveryComplete`.
 */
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
    // Relies on the order of the enumerators: an outcome inserted before `WicketLBW` would light
    // the stadium too.
    return outcome <= WicketLBW || outcome == FourRunsBoundary || outcome == SixRunsBoundary;
}

}

void SimBallAI::StartExecution(Action action)
{
    mAction = action;
    mState = State::WaitBallStop;
    mExecutionTimeSec = 0;
    // The clock restarts at zero, so a crossing time kept from the shot would be wrong for the
    // throw.
    mBallOutOfBoundaryTimeSec.reset();
}

void SimBallAI::Update()
{
    if (mState == State::WaitBallStop)
    {
        mExecutionTimeSec += SimConstants::stepTime;
        if (HasBallStopped())
            mState = State::BallStopped;
    }
    else if (mState == State::BallStopped)
    {
        AnnounceResult();
        mState = State::End;
    }
}

bool SimBallAI::HasBallStopped()
{
    // The boundary check also acts: it flags the crossing and finally stops the ball. It comes
    // before the tests by outcome, so a ball over the rope ends the wait whatever the outcome.
    if (mExecutionTimeSec >= kMaxExecutionTimeSec || StopBeyondBoundary())
        return true;

    const bool isThrown = mAction == Action::FieldBall;
    // Only ever set, never cleared: a player may have ended the delivery already, and the return
    // below honours that.
    if (isThrown ? ThrowEndsDelivery() : ShotEndsDelivery())
        mPlay.isDeliveryComplete = true;

    // A shot that comes to rest is still alive: somebody has to fetch it.
    return mPlay.isDeliveryComplete || (isThrown && SimUtility::IsBallCloseToStopping(mPlay.ballBody));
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
    // Whichever comes first: the ball passes a wider limit, or its time beyond the rope runs out.
    if (!SimUtility::IsBallOutOfBounds(mPlay.ballBody, Fix(balance.boundary_ball_outside_range_multiplier)) &&
        mExecutionTimeSec - *mBallOutOfBoundaryTimeSec < Fix(balance.boundary_ball_max_execution_sec))
        return false;

    mPlay.ballBody.ResetVelocity();
    return true;
}

bool SimBallAI::ThrowEndsDelivery() const
{
    // The outcome is tested first. `thrown` must hold a throw by now, which is why this is asked
    // only in the `FieldBall` phase.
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
        // The clock started when the ball reached the striker, so the decision time counts from
        // there.
        return SimUtility::IsBallCloseToStopping(ball) || mExecutionTimeSec >= mPlay.batted.umpireDecisionTimeSec;
    default:
        return false;
    }
}

void SimBallAI::AnnounceResult()
{
    FrameRecorder& recorder = mPlay.recorder;
    const bool isThrown = mAction == Action::FieldBall;
    recorder.MarkKeyFrame();
    if (isThrown ? mPlay.outcome == WicketRunOut : ShotLightsTheStadium(mPlay.outcome))
    {
        recorder.AddEvent(FrameEventType::StadiumGlowOutcome);
        recorder.AddEvent(FrameEventType::BallTrailRendererDisabled);
    }

    const bool reachedBoundary = !isThrown && mPlay.batted.reachedBoundary;
    if (const auto level = DesignSimBalanceData::instance().TryGetHapticFeedback(mPlay.outcome, reachedBoundary))
        recorder.AddVibrationEvent(*level);
    recorder.AddCommentaryEvent(model::CommentaryGroupType::DeliveryResult);
    // Needed here as well, because a ball stopped by the clock, the rope or its own rest has not
    // been marked complete yet.
    mPlay.isDeliveryComplete = true;
}

}
