#include "engine/delivery/physics/BallPhysics.h"

#include "foundation/fixed/LazyRoot.h"

namespace engine::BallPhysics
{
namespace
{

constexpr Fix speedThreshold{0.01f};
constexpr Fix spinDamping{0.75f};

constexpr Fix grassFriction{0.4f};
constexpr Fix flatFriction{0.15f};
constexpr Fix dryFriction{0.5f};
constexpr Fix dustyFriction{0.7f};

void ApplyGravity(FixVector3& velocity, Fix deltaTime)
{
    velocity += SimConstants::gravity * deltaTime;
}

void ApplyFrictionToVelocity(FixVector3& velocity, Fix friction, Fix deltaTime)
{
    const Fix speed = velocity.magnitude();
    if (speed == 0)
        return;

    velocity -= velocity * (FixMath::Min(friction * speed, speed) / speed * deltaTime);
    if (velocity.sqrMagnitude() < speedThreshold * speedThreshold)
        velocity = FixVector3::zero;
}

/// The ball is not lifted back to the ground. If the rebound leaves it below, the next step turns it down again, and
/// so a ball that lands deep soon rolls.
bool ApplyGroundFrictionAndBounce(PitchType pitchType, BallMotion& ball, Fix deltaTime)
{
    ApplyFrictionToVelocity(ball.velocity, GetPitchFriction(pitchType), deltaTime);
    if (FixMath::Abs(ball.velocity.y) > speedThreshold)
    {
        ball.velocity.y = -(ball.velocity.y * bounceCoefficient);
        return true;
    }
    ball.velocity.y = 0;
    ball.position.y = 0;
    return false;
}

void ApplySpinOnBounce(FixVector3& velocity, Fix& spinStrength)
{
    if (spinStrength == 0)
        return;
    velocity += FixVector3::Normalize({-velocity.z, 0, velocity.x}) * spinStrength;
    spinStrength *= spinDamping;
}

}

Fix GetPitchFriction(PitchType pitchType)
{
    static constexpr std::array kFrictions = {grassFriction, flatFriction, dryFriction, dustyFriction};
    return kFrictions.at(static_cast<size_t>(pitchType));
}

BallContacts ApplyForces(PitchType pitchType, BallMotion& ball, Fix deltaTime, const BallCollisionOptions& options)
{
    const FixVector3 start = ball.position;
    BallContacts contacts;
    if (ball.position.y > 0)
    {
        ApplyGravity(ball.velocity, deltaTime);
    }
    else
    {
        contacts.bounced = ApplyGroundFrictionAndBounce(pitchType, ball, deltaTime);
        ApplySpinOnBounce(ball.velocity, ball.spinStrength);
    }
    if (LazyRoot(ball.velocity.sqrMagnitude()) < speedThreshold)
        ball.velocity = FixVector3::zero;

    // Stumps are tested from where the ground left the ball, players from where the step began.
    const FixVector3 settled = ball.position;
    ball.position += ball.velocity * deltaTime;
    contacts.collidedStumps = BallCollisions::ApplyStumpCollisions(options, settled, deltaTime, ball);
    // Most flights list no players: a throw, or a batted ball that the fielders do not stand in the way of.
    contacts.collidedPlayer = !options.playerCollisionPositions.empty() &&
                              BallCollisions::ApplyPlayerCollisions(options, start, deltaTime, ball);
    return contacts;
}

}
