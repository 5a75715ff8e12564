#pragma once

#include "engine/delivery/physics/BallCollisions.h"

namespace engine
{

/// What a ball met during one step. Packed into bits, it comes back from a step in a register.
struct BallContacts
{
    bool bounced : 1 = false;
    bool collidedStumps : 1 = false;
    bool collidedPlayer : 1 = false;
};

/// The one integrator behind both the flights that decide a ball and the ball that is shown. There is no air: only
/// gravity acts above the ground, and friction, bounce and spin at it.
namespace BallPhysics
{

/// The share of its vertical speed that a ball keeps at a bounce.
inline constexpr Fix bounceCoefficient{0.6f};

/// Throws `std::out_of_range` for a value that is no pitch.
Fix GetPitchFriction(PitchType pitchType);

/// How a step is worked out. Both give the same bits.
enum class Arithmetic
{
    /// Every operation in `Fix`.
    Fix,
    /// In doubles wherever the sizes allow it, which is nearly every step of a match.
    Fastest,
};

/// Advances a ball by one step, collisions included.
BallContacts ApplyForces(PitchType pitchType, BallMotion& ball, Fix deltaTime, const BallCollisionOptions& options,
                         Arithmetic arithmetic = Arithmetic::Fastest);

}

}
