#pragma once

#include "engine/playout/ai/ISimPlayerAI.h"

namespace engine
{

/// Does not steer the ball, which the physics does. It judges when the ball is dead, and announces the result.
class SimBallAI
{
public:
    enum class Action
    {
        None,
        /// A fielder has thrown it.
        FieldBall,
        /// It has reached the striker, whether he hit it or not.
        BatBall,
    };

    explicit SimBallAI(DeliveryPlay& play) : mPlay(play) {}

    /// Starts the clock anew. A ball that is still alive after 30 seconds is given up, without a result.
    void StartExecution(Action action);
    /// Never asks to be updated again within the frame.
    SimAIUpdateResult Update();
    bool isComplete() const { return mState == State::End || mState == State::EndTimeOut; }

private:
    enum class State
    {
        None,
        WaitBallStop,
        BallStopped,
        End,
        EndTimeOut,
    };

    State WaitForBallToStop();
    bool StopBeyondBoundary();
    bool ThrowEndsDelivery() const;
    bool ShotEndsDelivery() const;
    void AnnounceThrow();
    void AnnounceShot();
    void Glow();
    void Vibrate(bool reachedBoundary);
    void GiveResult();

    DeliveryPlay& mPlay;
    Action mAction = Action::None;
    State mState = State::None;
    Fix mExecutionTimeSec;
    /// When the ball was first seen beyond the rope.
    std::optional<Fix> mBallOutOfBoundaryTimeSec;
};

}
