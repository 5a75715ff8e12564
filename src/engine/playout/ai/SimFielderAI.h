#pragma once

#include "engine/playout/ai/ISimPlayerAI.h"
#include "foundation/util/Enum.h"

namespace engine
{

/// A fielder. He walks in with the bowler and then plays the role that the batted flight gave him: one chases the ball
/// and throws it in, one backs him up, and any other makes a show of it when the ball comes near.
class SimFielderAI final : public ISimPlayerAI
{
public:
    NESTED_ENUM(State, GoBackToPosition, GoBackToPositionWait, GoBackToPositionReady, Iddle, Walkin, WaitBallHit,
                SetReactionTime, WaitReactionTime, Active, ChaseBall, GuardBall, BackUpBall, CatchBall, MissBall,
                StopRun, ThrowBallStumps, ThrowBallStumpsWait, ThrowBallWicketKeeper, ThrowBallWicketKeeperWait,
                WaitBallEnd, End);

    SimFielderAI(DeliveryPlay& play, const PlayerCasting& casting, const FixVector3& fieldPosition);

    SimAIUpdateResult Update() override;
    bool IsBackToPosition() const override { return mState > State::GoBackToPositionWait; }
    State state() const { return mState; }
    /// Where the layout puts him.
    const FixVector3& fieldPosition() const { return mFieldPosition; }

private:
    State ChooseState() const;
    State ChooseEndPlayState() const;
    /// Changes state without waiting for the next frame.
    SimAIUpdateResult ContinueIn(State state);
    /// False, with the new role taken, when his role is no longer the one that he is playing.
    bool KeepsRole();
    /// Counts one step off the timer.
    bool IsTimeUp();

    Fix DrawReactionTime() const;
    SimAIUpdateResult ChaseBall();
    void GuardBall();
    void BackUpBall();
    void CatchBall();
    void WindUp(State wait);
    void Throw(bool atTheStumps);

    State mState = State::GoBackToPosition;
    FixVector3 mFieldPosition;
    /// The seconds until he reacts to the hit, or until the throw leaves his hand.
    Fix mTimer;
    BallWatch mBallWatch;
};

}
