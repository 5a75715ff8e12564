/*
 * Steps the keeper from his stand to the stumps, one state a frame, since `Update` never asks for
 * a second pass. Once the ball is hit, `Keep` either goes after it or gives it up for `CloseIn`.
 * `WaitForThrow` follows only when a throw is meant for him.
 */
#include "engine/playout/ai/SimWicketKeeperAI.h"

#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"

namespace engine
{

using namespace SimConstants;
using SimUtility::StraightLineDistance;

SimAIUpdateResult SimWicketKeeperAI::Update()
{
    switch (mState)
    {
    case State::GoBackToPosition:
    case State::GoBackToPositionWait:
    case State::GoBackToPositionReady:
        TakeUpPosition(mState, mPlay.bowled.wicketKeeperPosition);
        break;
    case State::Iddle:
        if (mPlay.IsReadyForHit)
            mState = State::WaitBallHit;
        break;
    case State::WaitBallHit:
        if (mPlay.hasBallBeenHit())
            mState = State::Keeper;
        break;
    case State::Keeper:
        Keep();
        break;
    case State::CloseIn:
        RunTo(wicketKeeperCloseIn);
        mState = mPlay.IsThrownToKeeper() ? State::WaitBall : State::End;
        break;
    case State::WaitBall:
        WaitForThrow();
        break;
    case State::End:
        break;
    }
    return mState == State::End ? SimAIUpdateResult::End : SimAIUpdateResult::MoveNextFrame;
}

void SimWicketKeeperAI::Keep()
{
    if (mPlay.isDeliveryComplete)
    {
        mState = State::CloseIn;
        return;
    }

    // As interceptor he returns before the tests below, so no distance from his stand calls him
    // back. He ends the ball where he takes it, without a throw.
    if (mPlay.IsInterceptFielder(*this))
    {
        if (!CanTakeBall())
            return RunTo(GetAimPoint());
        mPlay.KillBall();
        mState = State::End;
        return;
    }

    const FixVector3& stand = mPlay.bowled.wicketKeeperPosition;
    // The ball's distance is measured from his stand, not from him, so his own running cannot make
    // it seem to move away.
    if (mBallWatch.IsMovingAway(StraightLineDistance(stand, mPlay.ballBody.rawPosition())) ||
        StraightLineDistance(position(), stand) > maxWicketKeeperFieldingDistance)
        mState = State::CloseIn;
    else if (DistanceToBall() <= chaseBallInactiveRadius)
        RunTo(GetAimPoint());
}

void SimWicketKeeperAI::WaitForThrow()
{
    // There is no return here: a throw within reach on this same frame is still stopped in his
    // hands.
    if (mPlay.isDeliveryComplete)
        mState = State::End;
    if (mPlay.fieldToWicketKeeper && DistanceToBall() <= mSimTransform.catchRange())
    {
        mPlay.recorder.MarkKeyFrame();
        mPlay.ballBody.ResetVelocity();
        mState = State::End;
    }
}

}
