#include "engine/delivery/physics/BallPhysics.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/LengthToCompare.h"
#include "foundation/fixed/LazyRoot.h"

#include <algorithm>
#include <cmath>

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

/// The forces and the move of `ApplyForces`, up to the collisions, in doubles: each operation of the steps above in the
/// same order, giving the same bits. A `Fix` value is held as its exact real value (`FastFix`), and while every size
/// stays within the bounds below:
/// - a sum or a difference of two such values is below 2^21 in size, so the double holds it exactly, as `Fix` does
///   (and `Fix` cannot overflow there);
/// - a product is below 2^19 in size, where `FastFix::Multiply` rounds it to a raw unit, half to even, from the same
///   double product of the two values as `Fix` rounds (the raw values' product is that one times 2^64);
/// - comparisons, the absolute value and the negation are exact in both;
/// - the root and the division are taken in `Fix` itself, from values converted exactly, and so is the lazy root's
///   comparison with the stopping speed, by `LengthToCompare`, which gives the lazy root's own answer;
/// A position below 2^10 and a velocity below 2^7 in size keep every square below 2^16 (after gravity, below 2^18),
/// the friction's share of the speed at most one, and every position below 2^11. A ball with spin on the ground, whose
/// spin the steps above change, and a larger ball or step, take the steps in `Fix`; this leaves the ball as it was.
/// Sets `passesClearOfStumps` when the first test of the stumps finds nothing near.
bool TryMoveInDoubles(PitchType pitchType, BallMotion& ball, Fix deltaTime, const BallCollisionOptions& options,
                      FixVector3& settled, BallContacts& contacts, bool& passesClearOfStumps)
{
    using FastFix::FromFix;
    using FastFix::Multiply;
    using FastFix::ToFix;
    constexpr double kMostPlace = 0x1p10;
    constexpr double kMostSpeed = 0x1p7;

    double px = FromFix(ball.position.x), py = FromFix(ball.position.y), pz = FromFix(ball.position.z);
    double vx = FromFix(ball.velocity.x), vy = FromFix(ball.velocity.y), vz = FromFix(ball.velocity.z);
    const double time = FromFix(deltaTime);
    const bool onTheGround = !(py > 0);
    if (!(std::max({std::abs(px), std::abs(py), std::abs(pz)}) < kMostPlace &&
          std::max({std::abs(vx), std::abs(vy), std::abs(vz)}) < kMostSpeed && std::abs(time) < 1) ||
        (onTheGround && ball.spinStrength != 0))
        return false;

    const auto squaredSpeed = [&] { return Multiply(vx, vx) + Multiply(vy, vy) + Multiply(vz, vz); };
    if (!onTheGround)
    {
        vx += Multiply(FromFix(SimConstants::gravity.x), time);
        vy += Multiply(FromFix(SimConstants::gravity.y), time);
        vz += Multiply(FromFix(SimConstants::gravity.z), time);
    }
    else
    {
        // The friction, then the bounce.
        const Fix friction = GetPitchFriction(pitchType);
        const Fix speed = FixMath::Sqrt(ToFix(squaredSpeed()));
        if (speed != 0)
        {
            const Fix share = FixMath::Min(friction * speed, speed) / speed;
            const double factor = Multiply(FromFix(share), time);
            vx -= Multiply(vx, factor);
            vy -= Multiply(vy, factor);
            vz -= Multiply(vz, factor);
            if (squaredSpeed() < FromFix(speedThreshold * speedThreshold))
                vx = vy = vz = 0;
        }
        contacts.bounced = std::abs(vy) > FromFix(speedThreshold);
        if (contacts.bounced)
            vy = -Multiply(vy, FromFix(bounceCoefficient));
        else
            vy = py = 0;
    }
    static constexpr LengthToCompare kStoppingSpeed(speedThreshold);
    if (kStoppingSpeed.RootOf(ToFix(squaredSpeed())) < 0)
        vx = vy = vz = 0;

    settled = {ToFix(px), ToFix(py), ToFix(pz)};
    const double settledX = px;
    px += Multiply(vx, time);
    py += Multiply(vy, time);
    pz += Multiply(vz, time);
    ball.position = {ToFix(px), ToFix(py), ToFix(pz)};
    ball.velocity = {ToFix(vx), ToFix(vy), ToFix(vz)};
    passesClearOfStumps = BallCollisions::PassesWellClearOfStumps(options, settledX, px);
    return true;
}

}

Fix GetPitchFriction(PitchType pitchType)
{
    static constexpr std::array kFrictions = {grassFriction, flatFriction, dryFriction, dustyFriction};
    return kFrictions.at(static_cast<size_t>(pitchType));
}

BallContacts ApplyForces(PitchType pitchType, BallMotion& ball, Fix deltaTime, const BallCollisionOptions& options,
                         Arithmetic arithmetic)
{
    const FixVector3 start = ball.position;
    BallContacts contacts;
    FixVector3 settled;
    bool passesClearOfStumps = false;
    if (arithmetic == Arithmetic::Fix ||
        !TryMoveInDoubles(pitchType, ball, deltaTime, options, settled, contacts, passesClearOfStumps))
    {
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
        settled = ball.position;
        ball.position += ball.velocity * deltaTime;
    }
    contacts.collidedStumps =
        !passesClearOfStumps && BallCollisions::ApplyStumpCollisions(options, settled, deltaTime, ball);
    // Most flights list no players: a throw, or a batted ball that the fielders do not stand in the way of.
    contacts.collidedPlayer = !options.playerCollisionPositions.empty() &&
                              BallCollisions::ApplyPlayerCollisions(options, start, deltaTime, ball);
    return contacts;
}

}
