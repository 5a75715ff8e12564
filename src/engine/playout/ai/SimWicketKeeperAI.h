#pragma once

#include "engine/playout/ai/ISimPlayerAI.h"
#include "foundation/util/Enum.h"

namespace engine
{

/// The wicket-keeper. He goes for a ball that comes his way, then comes up to the stumps for the throw.
class SimWicketKeeperAI final : public ISimPlayerAI
{
public:
    NESTED_ENUM(State, GoBackToPosition, GoBackToPositionWait, GoBackToPositionReady, Iddle, WaitBallHit, Keeper,
                CloseIn, WaitBall, End);

    SimWicketKeeperAI(DeliveryPlay& play, const PlayerCasting& casting) : ISimPlayerAI(play, casting) {}

    SimAIUpdateResult Update() override;
    bool IsBackToPosition() const override { return mState > State::GoBackToPositionWait; }
    State state() const { return mState; }

private:
    void Keep();
    void WaitForThrow();

    State mState = State::GoBackToPosition;
    BallWatch mBallWatch;
};

}
