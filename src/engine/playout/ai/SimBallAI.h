#pragma once

#include "foundation/fixed/Fix.h"

#include <optional>

namespace engine
{

class DeliveryPlay;

/// Does not steer the ball, which the physics does. It judges when the ball is dead, and announces the result.
class SimBallAI
{
public:
    enum class Action
    {
        /// A fielder has thrown it.
        FieldBall,
        /// It has reached the striker, whether he hit it or not.
        BatBall,
    };

    explicit SimBallAI(DeliveryPlay& play) : mPlay(play) {}

    /// Starts the clock anew. A ball that is still alive after 30 seconds is called dead.
    void StartExecution(Action action);
    void Update();

private:
    enum class State
    {
        None,
        WaitBallStop,
        BallStopped,
        End,
    };

    bool HasBallStopped();
    bool StopBeyondBoundary();
    bool ThrowEndsDelivery() const;
    bool ShotEndsDelivery() const;
    void AnnounceResult();

    DeliveryPlay& mPlay;
    Action mAction = Action::BatBall;
    State mState = State::None;
    Fix mExecutionTimeSec;
    /// When the ball was first seen beyond the rope.
    std::optional<Fix> mBallOutOfBoundaryTimeSec;
};

}
