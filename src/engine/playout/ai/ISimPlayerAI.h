#pragma once

#include "engine/playout/PlayerSimTransform.h"

namespace engine
{

class DeliveryPlay;
class SimPlayer;

enum class SimAIUpdateResult
{
    /// Done for this frame.
    MoveNextFrame,
    /// To be updated again within this frame.
    ContinueFrame,
    /// Done for this ball.
    End,
};

/// Who takes a role in a ball, what he can do in it, and where the last ball left that role.
struct PlayerCasting
{
    const SimPlayer& player;
    const BallStatePlayerData& data;
    PlayerPose pose;
};

/// The state machine that acts one player's part in one ball. The players never talk to each other, only to the play.
class ISimPlayerAI
{
public:
    virtual ~ISimPlayerAI() = default;

    virtual SimAIUpdateResult Update() = 0;
    /// He has walked back to where he starts this ball.
    virtual bool IsBackToPosition() const = 0;

    const SimPlayer& player() const { return mSimPlayer; }
    /// His place among his team's players.
    int playerIndex() const { return mPlayerIndex; }
    PlayerSimTransform& simTransform() { return mSimTransform; }
    const PlayerSimTransform& simTransform() const { return mSimTransform; }
    const FixVector3& position() const { return mSimTransform.rawPosition(); }

protected:
    ISimPlayerAI(DeliveryPlay& play, const PlayerCasting& casting);

    void WalkTo(const FixVector3& target);
    void RunTo(const FixVector3& target);
    bool HasArrived() const { return mSimTransform.moveType() == PlayerSimTransform::MoveType::None; }
    void FaceThePitch();

    /// The states with which every role begins: he walks to his place, and waits there for the bowler.
    template <class State>
    void TakeUpPosition(State& state, const FixVector3& place)
    {
        if (state == State::GoBackToPosition)
        {
            WalkTo(place);
            state = State::GoBackToPositionWait;
        }
        else if (state == State::GoBackToPositionWait && HasArrived())
        {
            FaceThePitch();
            state = State::GoBackToPositionReady;
        }
        else if (state == State::GoBackToPositionReady && HasDeliveryStarted())
        {
            state = State::Iddle;
        }
    }

    /// Over the ground.
    Fix DistanceToBall() const;
    /// The ball is within his reach, and low enough.
    bool CanTakeBall() const;
    /// Where on the rest of the batted flight he has his best chance.
    FixVector3 GetAimPoint() const;

    DeliveryPlay& mPlay;
    PlayerSimTransform mSimTransform;

private:
    bool HasDeliveryStarted() const;

    const SimPlayer& mSimPlayer;
    int mPlayerIndex;
};

/// Tells from one frame's distance to the next whether the ball is going away.
class BallWatch
{
public:
    bool IsMovingAway(Fix distance)
    {
        const bool isFurther = mLastDistance > 0 && mLastDistance < distance;
        mLastDistance = distance;
        return isFurther;
    }

private:
    Fix mLastDistance = -1;
};

}
