/*
 * Steps a fielder through one delivery: `Update` acts on his state once a call, and
 * `ContinueFrame` asks for another pass within the same frame. After the hit and a reaction delay,
 * `ChooseState` picks his role afresh each frame, so he can change parts while the ball is live.
 * Whoever gathers the ball sets `isFieldingComplete` on the shared play, which turns the others to
 * `StopRun`, and then throws if the play holds a throw.
 */
#include "engine/playout/ai/SimFielderAI.h"

#include "engine/delivery/FastRandom.h"
#include "engine/playout/DeliveryPlay.h"

namespace engine
{

using namespace SimConstants;
using enum SimAIUpdateResult;

SimFielderAI::SimFielderAI(DeliveryPlay& play, const PlayerCasting& casting, const FixVector3& fieldPosition)
    : ISimPlayerAI(play, casting), mFieldPosition(fieldPosition)
{}

SimAIUpdateResult SimFielderAI::Update()
{
    switch (mState)
    {
    case State::GoBackToPosition:
    case State::GoBackToPositionWait:
    case State::GoBackToPositionReady:
        TakeUpPosition(mState, mFieldPosition);
        break;
    case State::Iddle:
        return mPlay.IsReadyForWalkin ? ContinueIn(State::Walkin) : MoveNextFrame;
    case State::Walkin:
        WalkTo(position() + FixVector3::Normalize(pitchCenter - position()) * walkinDistance);
        mState = State::WaitBallHit;
        break;
    case State::WaitBallHit:
        return mPlay.hasBallBeenHit() ? ContinueIn(State::SetReactionTime) : MoveNextFrame;
    case State::SetReactionTime:
        mTimer = DrawReactionTime();
        return ContinueIn(State::WaitReactionTime);
    case State::WaitReactionTime:
        return IsTimeUp() ? ContinueIn(State::Active) : MoveNextFrame;
    // `KeepsRole` has already stored the new role when it gives false, so it is played in this
    // frame.
    case State::Active:
        return KeepsRole() ? MoveNextFrame : ContinueFrame;
    case State::ChaseBall:
        return ChaseBall();
    case State::GuardBall:
        GuardBall();
        break;
    case State::BackUpBall:
        BackUpBall();
        break;
    case State::CatchBall:
        CatchBall();
        break;
    // The ball has crossed the boundary, so unlike `CatchBall` this neither stops the ball nor
    // marks the fielding complete.
    case State::MissBall:
        mState = ChooseEndPlayState();
        break;
    case State::StopRun:
        mSimTransform.Stop();
        return ContinueIn(State::End);
    case State::ThrowBallStumps:
        WindUp(State::ThrowBallStumpsWait);
        break;
    case State::ThrowBallWicketKeeper:
        WindUp(State::ThrowBallWicketKeeperWait);
        break;
    case State::ThrowBallStumpsWait:
    case State::ThrowBallWicketKeeperWait:
        if (IsTimeUp())
            Throw(mState == State::ThrowBallStumpsWait);
        break;
    case State::WaitBallEnd:
        if (mPlay.isDeliveryComplete)
            mState = State::End;
        break;
    case State::End:
        return End;
    }
    return MoveNextFrame;
}

// The order ranks the roles: a finished play overrides them all, and the interceptor chases even
// if he is also the backup. A fielder who is not the active one falls back from `GuardBall` to
// `Active` once the ball is beyond the radius.
SimFielderAI::State SimFielderAI::ChooseState() const
{
    if (mPlay.isFieldingComplete || mPlay.isDeliveryComplete)
        return State::StopRun;
    if (mPlay.IsInterceptFielder(*this))
        return State::ChaseBall;
    if (playerIndex() == mPlay.batted.backupPlayerIndex)
        return State::BackUpBall;
    return mPlay.IsActiveFielder(*this) || DistanceToBall() <= chaseBallInactiveRadius ? State::GuardBall
                                                                                       : State::Active;
}

// `thrown` is tested first because `Throw` dereferences it: with no throw he must not reach a
// throwing state. A run out goes at the stumps, whoever the throw is meant for.
SimFielderAI::State SimFielderAI::ChooseEndPlayState() const
{
    if (!mPlay.thrown)
        return State::End;
    if (mPlay.outcome == Outcome::WicketRunOut)
        return State::ThrowBallStumps;
    return mPlay.IsThrownToKeeper() ? State::ThrowBallWicketKeeper : State::End;
}

SimAIUpdateResult SimFielderAI::ContinueIn(State state)
{
    mState = state;
    return ContinueFrame;
}

bool SimFielderAI::KeepsRole()
{
    const State former = mState;
    mState = ChooseState();
    return mState == former;
}

// Each call uses up a step, so call it once a frame. A timer of two steps runs out on the second
// call.
bool SimFielderAI::IsTimeUp()
{
    mTimer -= stepTime;
    return mTimer <= 0;
}

// The active fielder gets the minimum without a draw, so who is active also decides how many
// numbers are taken from `animationRandom`. A draw of 250 gives 0.25 seconds.
Fix SimFielderAI::DrawReactionTime() const
{
    const Fix milliseconds = mPlay.IsActiveFielder(*this)
                                 ? reactionTimeMinMS
                                 : mPlay.animationRandom.RangeFix(reactionTimeMinMS, reactionTimeMaxMS);
    return milliseconds / 1000;
}

SimAIUpdateResult SimFielderAI::ChaseBall()
{
    if (!KeepsRole())
        return MoveNextFrame;

    const Batting_BallTrajectoryData& flight = mPlay.batted;
    if (CanTakeBall())
        return ContinueIn(flight.reachedBoundary ? State::MissBall : State::CatchBall);

    // A flight that nobody could reach may have ended on top of the striker, whom the shown ball passes through.
    const bool isFetching = !flight.canInterceptBall && !flight.reachedBoundary;
    // Read anew each frame, so while he is fetching, his target follows the ball, with its height
    // set to zero.
    const FixVector3& ball = mPlay.ballBody.rawPosition();
    RunTo(isFetching ? FixVector3(ball.x, 0, ball.z) : flight.interceptPosition);
    return MoveNextFrame;
}

void SimFielderAI::GuardBall()
{
    if (!KeepsRole())
        return;

    // Worked out before the test below, so that the watch is given the distance even while he is
    // the active fielder, who ignores the answer.
    const bool isMovingAway = mBallWatch.IsMovingAway(DistanceToBall());
    const bool givesUp = !mPlay.IsActiveFielder(*this) && (mPlay.IsBallOutOfBounds || isMovingAway);
    // The ball is never his to touch.
    if (givesUp || CanTakeBall())
        mState = State::End;
    else
        RunTo(GetAimPoint());
}

void SimFielderAI::BackUpBall()
{
    if (!KeepsRole())
        return;
    if (CanTakeBall())
        mState = State::End;
    else
        RunTo(mPlay.batted.backupPosition);
}

// He picks his own next state here and does not ask `ChooseState`, which would now give `StopRun`
// and lose the throw.
void SimFielderAI::CatchBall()
{
    mPlay.ballBody.ResetVelocity();
    mPlay.isFieldingComplete = true;
    mState = ChooseEndPlayState();
    if (mState == State::End)
        mPlay.KillBall();
    else
        mPlay.recorder.AddEvent(FrameEventType::BallTrailRendererDisabled);
}

void SimFielderAI::WindUp(State wait)
{
    // The timer served for the reaction delay before; it must be set again before the waiting
    // state counts it down.
    mPlay.recorder.MarkKeyFrame();
    mTimer = fielderThrowTime;
    mState = wait;
}

void SimFielderAI::Throw(bool atTheStumps)
{
    using enum BallCollisionOptions::StumpCollision;
    // The keeper's `WaitForThrow` takes the ball only once this flag is set, so it changes at the
    // release and not during the wind-up.
    mPlay.fieldToWicketKeeper = !atTheStumps;
    mPlay.ballCollisionOptions = {.stumpCollision = atTheStumps ? Enabled : Disabled};
    mPlay.Launch(*mPlay.thrown);
    mPlay.ball.StartExecution(SimBallAI::Action::FieldBall);
    mState = State::WaitBallEnd;
}

}
