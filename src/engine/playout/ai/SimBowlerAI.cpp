/*
 * Drives the delivery from the bowler's walk back to his fielding off his own bowling. He carries
 * the ball by placing it anew each frame, and hands it over to its flight at the release. The
 * other players wait for flags that he raises on the play, in this order: `startDelivery` when
 * everybody is in place, `IsReadyForWalkin` near the end of the run-up, and `IsReadyForHit` when
 * the ball is about to reach the striker. After the hit he fields only near the end of his
 * follow-through, until the ball is taken, lost to him or dead.
 */
#include "engine/playout/ai/SimBowlerAI.h"

#include "engine/delivery/BallState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"
#include "model/databases/messages/MatchCommentaryDatabase.h"

namespace engine
{
namespace
{

using namespace SimConstants;
using model::CommentaryGroupType;
using SimUtility::StraightLineDistance;

constexpr int kFirstOverAfterPowerplay = 6;
/// The last part of the run-up, in which the fielders walk in and the arm comes over.
constexpr Fix kDeliveryStrideShare{0.2f};

Fix CalculateReleaseSwingAngle(const FixVector3& ballVelocity)
{
    const FixVector3 direction = FixVector3::Normalize(ballVelocity);
    const Fix angle = FixVector3::Angle(FixVector3::left, direction);
    return FixVector3::Cross(FixVector3::left, direction).y < 0 ? -angle : angle;
}

// With a radius of 10, an offset of (30, 0, 40) is 50 long and shrinks to (6, 0, 8). Points within
// the radius are returned unchanged, so a zero offset is not normalized.
FixVector3 ClampPosition(const FixVector3& position, const FixVector3& center, Fix radius)
{
    const FixVector3 offset = position - center;
    return offset.magnitude() > radius ? center + FixVector3::Normalize(offset) * radius : position;
}

}

SimBowlerAI::SimBowlerAI(DeliveryPlay& play, const PlayerCasting& casting)
    : ISimPlayerAI(play, casting),
      mHandOffset(player().data().handDominance == model::HandDominance::R ? bowlerHandRightAdjust
                                                                           : bowlerHandLeftAdjust)
{}

SimAIUpdateResult SimBowlerAI::Update()
{
    switch (mState)
    {
    case State::GoBackToPosition:
        WalkBack();
        break;
    case State::GoBackToPositionWait:
        HoldBall();
        if (HasArrived())
            ReachMark();
        break;
    case State::GoBackToPositionReady:
        // Holds the ball up until the slowest player has arrived. The other roles leave
        // `GoBackToPositionReady` only on this flag.
        if (mPlay.AreAllPlayersBackToPosition())
        {
            mPlay.startDelivery = true;
            mState = State::Iddle;
        }
        break;
    case State::Iddle:
        mState = State::WaitBowl;
        break;
    case State::WaitBowl:
        mWaitBowlTimer -= stepTime;
        if (mWaitBowlTimer <= 0)
            mState = State::RunToBowl;
        break;
    case State::RunToBowl:
        StartRunUp();
        break;
    case State::RunToBowlWait:
        if (HasArrived())
            mState = State::ReleaseBall;
        else
            RunUp();
        break;
    case State::ReleaseBall:
        ReleaseBall();
        break;
    case State::WaitBallReachBatter:
        WatchBallReachBatter();
        break;
    case State::WaitBallHit:
        // Fielding aims along the batted flight, whose time counts from the hit, so it cannot
        // begin earlier.
        if (mPlay.hasBallBeenHit())
            mState = State::Field;
        break;
    case State::Field:
        Field();
        break;
    case State::End:
        break;
    }
    return mState == State::End ? SimAIUpdateResult::End : SimAIUpdateResult::MoveNextFrame;
}

void SimBowlerAI::HoldBall()
{
    // With no velocity, since the ball goes where he goes only by being placed again each frame.
    mPlay.ballBody.SetPosition(position() + FixVector3::up + mHandOffset, FixVector3::zero);
}

void SimBowlerAI::WalkBack()
{
    // The walk back is ordered once a ball, so the test for the first ball of the over keeps this
    // to a single announcement.
    if (mPlay.ballState.over().index == kFirstOverAfterPowerplay && mPlay.ballState.index == 0)
        mPlay.recorder.AddCommentaryEvent(CommentaryGroupType::PowerplayEnd);
    WalkTo(mPlay.bowled.bowlerStartRunPosition);
    mState = State::GoBackToPositionWait;
}

void SimBowlerAI::ReachMark()
{
    FaceThePitch();
    if (mPlay.ballState.index == 0)
        mPlay.recorder.AddCommentaryEvent(CommentaryGroupType::OverStart);
    mState = State::GoBackToPositionReady;
}

void SimBowlerAI::StartRunUp()
{
    const BallPath& path = mPlay.bowled.ballPath;
    // The last sample but one, so that a little of the flight is left when the ball passes it. The
    // path must have at least two samples.
    mBowlTargetPosition = path[path.size() - 2].position;
    RunTo(mPlay.bowled.bowlerDeliveryPosition);
    // No trail while the ball is in his hand. `ReleaseBall` turns it on again.
    mPlay.recorder.AddEvent(FrameEventType::BallTrailRendererDisabled);
    mPlay.recorder.AddEvent(FrameEventType::BallTrailClearRenderers);
    mState = State::RunToBowlWait;
}

void SimBowlerAI::RunUp()
{
    const FixVector3& mark = mPlay.bowled.bowlerStartRunPosition;
    const FixVector3& crease = mPlay.bowled.bowlerDeliveryPosition;
    // On a run-up of 20, this starts less than 4 from the crease. The angle doubles as the mark
    // that it has started, so the block runs once.
    if (!mSwingReleaseAngle &&
        StraightLineDistance(position(), crease) < kDeliveryStrideShare * StraightLineDistance(mark, crease))
    {
        mPlay.IsReadyForWalkin = true;
        mSwingReleaseAngle = CalculateReleaseSwingAngle(mPlay.bowled.ballPath[0].velocity);
    }
    // Tests the angle afresh, so the arm already swings in the frame that set it.
    mSwingReleaseAngle ? PerformArmSwing() : HoldBall();
}

void SimBowlerAI::PerformArmSwing()
{
    // Tested before it is advanced, so the arm may pass the release angle by up to one step, and
    // then holds still.
    if (mCurrentSwingAngle < *mSwingReleaseAngle)
        mCurrentSwingAngle += bowlerSwingSpeedDegrees * stepTime;

    const Fix radians = mCurrentSwingAngle * FixMath::Deg2Rad;
    // At 0 degrees the hand is on the side of negative x, at 90 straight up, and at 180 on the
    // side of positive x, the way the ball will go.
    const FixVector3 arm(-(FixMath::Cos(radians) * bowlerArmSwingRadius), FixMath::Sin(radians) * bowlerArmSwingRadius,
                         0);
    mPlay.ballBody.SetPosition(position() + arm + mHandOffset, FixVector3::zero);
}

void SimBowlerAI::ReleaseBall()
{
    mPlay.recorder.AddEvent(FrameEventType::BallTrailRendererEnabled);
    mPlay.recorder.AddCommentaryEvent(CommentaryGroupType::Delivery);
    // From here on the ball follows its flight, and must not be placed by hand again.
    mPlay.Launch(mPlay.bowled);
    RunTo(mPlay.bowled.bowlerDeliveryStopPosition);
    mState = State::WaitBallReachBatter;
}

void SimBowlerAI::WatchBallReachBatter()
{
    using enum BallCollisionOptions::StumpCollision;
    const Fix ballX = mPlay.ballBody.rawPosition().x;

    // Any sooner, and the ball could hit the stumps at his own end.
    if (!mIsBallReadyForCollisions && ballX >= pitchCenter.x)
    {
        mIsBallReadyForCollisions = true;
        // A bye has to get past the stumps, so they are switched off for it. This replaces all the
        // options, so the striker's position can only be added afterwards.
        mPlay.ballCollisionOptions = {.stumpCollision = mPlay.bowled.bye == ByeType::Bye ? Disabled : Enabled};
        if (mPlay.ballState.reflectBall)
            mPlay.ballCollisionOptions.playerCollisionPositions = {mPlay.bowled.batterStrikePosition};
    }
    if (ballX > mBowlTargetPosition.x)
    {
        // The striker plays the ball on seeing this, and his hit in turn ends the wait in
        // `WaitBallHit`.
        mPlay.IsReadyForHit = true;
        mState = State::WaitBallHit;
    }
}

void SimBowlerAI::Field()
{
    if (mPlay.isDeliveryComplete)
    {
        mState = State::End;
        return;
    }

    const FixVector3& followThrough = mPlay.bowled.bowlerDeliveryStopPosition;
    // Measured from the end of his follow-through, not from himself, so that his own running does
    // not count as the ball going away. It is asked every frame, because each answer compares with
    // the frame before.
    const bool isMovingAway =
        mBallWatch.IsMovingAway(StraightLineDistance(followThrough, mPlay.ballBody.rawPosition()));
    const bool isLostCause =
        isMovingAway || StraightLineDistance(position(), followThrough) >= maxBowlerFieldingDistance;

    // The active fielder goes even for a lost cause. Otherwise the ball must be near and still
    // worth it; if it is only too far off, he stays in this state and looks again next frame.
    if (mPlay.IsActiveFielder(*this) || (!isLostCause && DistanceToBall() <= chaseBallInactiveRadius))
    {
        // A ball that was decided to beat him does, however near it passes.
        if (mPlay.IsInterceptFielder(*this) && CanTakeBall())
        {
            mPlay.KillBall();
            mState = State::End;
        }
        // Keeps the target within his fielding distance of the follow-through, however far off the
        // best chance lies.
        RunTo(ClampPosition(GetAimPoint(), followThrough, maxBowlerFieldingDistance));
    }
    else if (isLostCause)
    {
        mState = State::End;
    }
}

}
