#pragma once

#include "engine/delivery/flight/BallStatePlayerData.h"

namespace engine
{

class FastRandom;

/// Where a player stands and which way he faces: all that he takes with him from one ball to the next.
struct PlayerPose
{
    FixVector3 position;
    /// In degrees from 0 to 360: 0 is along +z, 90 along +x.
    float rotationY = 0;

    static PlayerPose FacingThePitch(const FixVector3& position);
};

/// A player's body while a ball is acted out. It is given a target and goes there, one step at a time.
class PlayerSimTransform
{
public:
    /// Why he moves. Only `ToNewFieldPosition` goes back to `None` when he arrives.
    enum class MoveType
    {
        None,
        CatchBall,
        ToNewFieldPosition,
        Random,
    };

    enum class MoveSpeed
    {
        Walk,
        Run,
        CelebrationWalk,
        CelebrationRun,
    };

    PlayerSimTransform(const BallStatePlayerData& data, const PlayerPose& pose);

    /// He sets off at full speed. The very middle of the pitch stands for no target, so he never goes there.
    void SetTargetPosition(const FixVector3& target, MoveType type, MoveSpeed speed);
    void Stop();
    /// Looking at his own feet, he faces along his last step.
    void LookAt(const FixVector3& position);
    /// Draws the running speed, then the walking speed.
    void SetCelebrationRunSpeed(FastRandom& animationRandom);
    /// Takes one step.
    void OnSimUpdate();

    Vector3 position() const { return static_cast<Vector3>(mPosition); }
    Vector3 velocity() const { return static_cast<Vector3>(mVelocity); }
    const FixVector3& rawPosition() const { return mPosition; }
    float rotationY() const { return mRotationY; }
    Fix catchRange() const { return mCatchRange; }
    MoveType moveType() const { return mMoveType; }

private:
    Fix GetMaxSpeed(MoveSpeed speed) const;
    void Arrive();

    FixVector3 mPosition;
    FixVector3 mPrevPosition;
    FixVector3 mTargetPosition;
    FixVector3 mVelocity;
    float mRotationY;
    Fix mAcceleration;
    Fix mMaxSpeed;
    Fix mWalkSpeed;
    Fix mRunSpeed;
    Fix mCelebrationRunSpeed = 8;
    Fix mCelebrationWalkSpeed = 3;
    Fix mCatchRange;
    MoveType mMoveType = MoveType::None;
};

}
