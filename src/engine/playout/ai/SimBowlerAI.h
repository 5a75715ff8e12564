#pragma once

#include "engine/playout/ai/ISimPlayerAI.h"
#include "foundation/util/Enum.h"

namespace engine
{

/// The bowler, who sets the pace of the whole delivery: he waits for everybody, runs in, lets the ball go, and then
/// fields what comes near his follow-through.
class SimBowlerAI final : public ISimPlayerAI
{
public:
    NESTED_ENUM(State, GoBackToPosition, GoBackToPositionWait, GoBackToPositionReady, Iddle, WaitBowl, RunToBowl,
                RunToBowlWait, ReleaseBall, WaitBallReachBatter, WaitBallHit, Field, End);

    SimBowlerAI(DeliveryPlay& play, const PlayerCasting& casting);

    SimAIUpdateResult Update() override;
    bool IsBackToPosition() const override { return mState > State::GoBackToPositionWait; }
    State state() const { return mState; }

    /// Puts the ball in his bowling hand.
    void HoldBall();

private:
    void WalkBack();
    void ReachMark();
    void StartRunUp();
    void RunUp();
    void PerformArmSwing();
    void ReleaseBall();
    void WatchBallReachBatter();
    void Field();

    State mState = State::GoBackToPosition;
    const FixVector3 mHandOffset;
    Fix mWaitBowlTimer = 1;
    // In degrees. The second is set once the arm has begun to come over.
    Fix mCurrentSwingAngle;
    std::optional<Fix> mSwingReleaseAngle;
    /// The striker plays once the ball is past this.
    FixVector3 mBowlTargetPosition;
    bool mIsBallReadyForCollisions = false;
    BallWatch mBallWatch;
};

}
