#pragma once

#include "engine/delivery/physics/BallPhysics.h"

namespace engine
{

/// The ball that is shown while a decided delivery is acted out.
class BallSimTransform
{
public:
    Vector3 position() const { return static_cast<Vector3>(mMotion.position); }
    Vector3 velocity() const { return static_cast<Vector3>(mMotion.velocity); }
    const FixVector3& rawPosition() const { return mMotion.position; }
    const FixVector3& rawVelocity() const { return mMotion.velocity; }

    void SetPosition(const FixVector3& position, const FixVector3& velocity)
    {
        mMotion = {position, velocity, mMotion.spinStrength};
    }
    void SetVelocity(const FixVector3& velocity) { mMotion.velocity = velocity; }
    void ResetVelocity() { mMotion.velocity = FixVector3::zero; }

    /// Takes one step. True when the ball hit stumps or a player, which makes the step's frame a key frame.
    bool OnSimUpdate(PitchType pitchType, const BallCollisionOptions& options, float deltaTime)
    {
        const BallContacts contacts = BallPhysics::ApplyForces(pitchType, mMotion, Fix(deltaTime), options);
        return contacts.collidedStumps || contacts.collidedPlayer;
    }

private:
    BallMotion mMotion;
};

}
