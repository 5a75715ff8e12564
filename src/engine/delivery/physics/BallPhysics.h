#pragma once

#include "engine/delivery/physics/BallCollisions.h"

#include <span>
#include <vector>

namespace engine
{

struct BallPathPositionData;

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

/// What the steps of a flight in doubles share, worked out once.
struct Stepping
{
    Fix friction;
    /// The step, in seconds.
    double time;
    /// What gravity adds to the velocity in a step.
    double fall;
    /// The squared speed from which the ground takes what the friction's own share of the speed takes, without the
    /// speed's root (`FastFix::SquareTakingTheWholeShare`, or one where a share a raw unit less takes alike), and what
    /// it takes then.
    double wholeFrictionFrom;
    double wholeFrictionFactor;
    /// Whether a share a raw unit below the friction takes the same from the speed in a step.
    bool aUnitLessTakesAlike;
};

/// How a run of steps in doubles stopped.
enum class StretchEnd
{
    /// As many samples as were asked for are there.
    Enough,
    /// The last step ended the flight: its time is up, or the ball has stopped.
    FlightOver,
    /// The next step is one that a stretch cannot take: one out of the sizes, or one that could meet the stumps or a
    /// player. `ApplyForces` takes that one, and a new stretch may start after it.
    Cannot,
};

/// The steps of one flight without spin, one after another, each giving the bits of `ApplyForces`: the ball stays in
/// doubles from step to step, and what does not change within the flight is worked out once.
class StretchInDoubles
{
public:
    StretchInDoubles(PitchType pitchType, Fix deltaTime);

    /// Begins a stretch at this ball.
    void Start(const FixVector3& position, const FixVector3& velocity);
    /// Takes steps from the last sample on, which must be where the stretch started or stopped, each a sample after
    /// the one before it, until there are `count` samples, the flight ends (at `maxTime`, or with the ball at rest) or
    /// a step is one that this cannot take.
    StretchEnd StepInto(const BallCollisionOptions& options, Fix maxTime, size_t count,
                        std::vector<BallPathPositionData>& samples);
    /// Takes steps on from this sample, which must be where the stretch started or stopped, keeping only the last
    /// and counting the bounces, until the flight ends or a step is one that this cannot take. Answers whether the
    /// flight ended.
    bool RollOn(const BallCollisionOptions& options, Fix maxTime, BallPathPositionData& last, int& bounces);

private:
    template <typename Sink>
    StretchEnd Run(const BallCollisionOptions& options, Fix elapsed, Fix maxTime, size_t steps, Sink&& sink);

    /// The ball, each value the exact value of its `Fix`.
    double mPx = 0, mPy = 0, mPz = 0;
    double mVx = 0, mVy = 0, mVz = 0;
    Stepping mStepping;
    Fix mDeltaTime;
    bool mTimeFits;
    /// The steps from the ball on that are sure to meet nothing: a stretch that starts where the last one stopped need
    /// not ask again.
    size_t mClearFor = 0;
};
}

}
