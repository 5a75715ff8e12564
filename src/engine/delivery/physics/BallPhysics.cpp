#include "engine/delivery/physics/BallPhysics.h"

#include "engine/delivery/physics/BallPath.h"
#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/LengthToCompare.h"
#include "foundation/fixed/LazyRoot.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
// The doubles step takes the friction's share of the speed for a friction from zero to below one.
static_assert(std::ranges::all_of(std::array{grassFriction, flatFriction, dryFriction, dustyFriction},
                                  [](Fix friction) { return friction >= 0 && friction < 1; }));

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

/// A ball in doubles, each value the exact value of its `Fix`.
struct InDoubles
{
    double px, py, pz;
    double vx, vy, vz;
};

constexpr double kMostPlace = 0x1p10;
constexpr double kMostSpeed = 0x1p7;
/// The longest step of a stretch: one that fits the doubles then moves less than 2^3 along each axis, as the count of
/// steps that pass the stumps by across the pitch needs.
constexpr double kMostStretchTime = 0x1p3 / kMostSpeed;

InDoubles ToDoubles(const FixVector3& position, const FixVector3& velocity)
{
    using FastFix::FromFix;
    return {FromFix(position.x), FromFix(position.y), FromFix(position.z),
            FromFix(velocity.x), FromFix(velocity.y), FromFix(velocity.z)};
}

[[gnu::always_inline]] inline bool FitsDoubles(const InDoubles& ball)
{
    return std::max({std::abs(ball.px), std::abs(ball.py), std::abs(ball.pz)}) < kMostPlace &&
           std::max({std::abs(ball.vx), std::abs(ball.vy), std::abs(ball.vz)}) < kMostSpeed;
}

Stepping SteppingOn(PitchType pitchType, double time)
{
    using FastFix::FromFix;
    using FastFix::Multiply;
    static constexpr std::array kWholeFrictionFrom = {
        FastFix::SquareTakingTheWholeShare(grassFriction), FastFix::SquareTakingTheWholeShare(flatFriction),
        FastFix::SquareTakingTheWholeShare(dryFriction), FastFix::SquareTakingTheWholeShare(dustyFriction)};
    const Fix friction = GetPitchFriction(pitchType);
    const double factor = Multiply(FromFix(friction), time);
    const bool aUnitLessTakesAlike = Multiply(FromFix(friction - Fix::Epsilon), time) == factor;
    // From a squared speed of one, the share that `FastFix::TakenShare` takes is the friction or a raw unit less
    // (`FastFix::ShareOfAWhole::IsTheShareOrAUnitLess`), for a friction up to 0.99. In raw units s for the speed, p
    // for its product with the friction and r for that product's rounding, |r| is below 2^31 + 2^19. The root is
    // never a raw unit below the true one from one up, so s is at least 2^32: for a product below one, -s <= r < s;
    // for one of at least one, the speed is at least (1 - 2^-33) / 0.99, above 1.0099, so s is above 2^32 + 2^21, and
    // 2 |r| + 2^20 < s. Where both take alike, the speed's root then decides nothing.
    constexpr Fix kMostFrictionTakingAlikeFromOne{0.99f};
    const double wholeFrictionFrom = aUnitLessTakesAlike && friction <= kMostFrictionTakingAlikeFromOne
                                         ? 1.0
                                         : kWholeFrictionFrom[static_cast<size_t>(pitchType)];
    return {friction,          time,   Multiply(FromFix(SimConstants::gravity.y), time),
            wholeFrictionFrom, factor, aUnitLessTakesAlike};
}

/// The forces of `ApplyForces` in doubles, up to the move: each operation of the steps above in the same order, giving
/// the same bits, for a ball that fits the doubles, a step shorter than a second and no spin on the ground. Answers
/// whether the ball bounced, and leaves it where the ground put it. While every size stays within those bounds:
/// - a sum or a difference of two such values is below 2^21 in size, so the double holds it exactly, as `Fix` does
///   (and `Fix` cannot overflow there);
/// - a product is below 2^19 in size, where `FastFix::Multiply` rounds it to a raw unit, half to even, from the same
///   double product of the two values as `Fix` rounds (the raw values' product is that one times 2^64);
/// - comparisons, the absolute value and the negation are exact in both;
/// - gravity has no part along the ground, so a step in the air adds nothing there: adding a rounded zero would leave
///   the value (a negative zero turned positive is the same `Fix`), and what it adds downwards is the same each step;
/// - the friction's share of the speed is the friction itself for a fast ball (`FastFix::SquareTakingTheWholeShare`),
///   and otherwise comes from the root, `FastFix::SqrtOfAtLeastOne` from one up and `FastFix::SqrtBelowOne` below
///   (`FixMath::Sqrt` where that is unsure; zero has the root zero), and from `FastFix::TakenShare`;
/// - a ball moving at twice the stopping speed or more along one axis has a squared speed of at least four times the
///   stopping speed's square, less half a raw unit (the rounding is monotonic, and the other squares are not
///   negative), which is far above that square and the eighth and four raw units by which `LengthToCompare` compares
///   the squares alone: neither comparison with the stopping speed can stop it, so neither is asked;
/// - the lazy root's comparison with the stopping speed is taken by `LengthToCompare`, which gives its own answer.
/// A position below 2^10 and a velocity below 2^7 in size keep every square below 2^16 (after gravity, below 2^18),
/// the friction's share of the speed at most one, and every position below 2^11 after the move. With no spin the spin
/// on the ground changes nothing.
[[gnu::always_inline]] inline bool ApplyForcesInDoubles(InDoubles& ball, const Stepping& stepping)
{
    using FastFix::FromFix;
    using FastFix::Multiply;
    using FastFix::ToFix;
    static_assert(SimConstants::gravity.x == 0 && SimConstants::gravity.z == 0);

    auto& [px, py, pz, vx, vy, vz] = ball;
    const double clearlyMoving = 2 * FromFix(speedThreshold);
    bool bounced = false;
    bool stopsNot = false;
    const auto squaredSpeed = [&] { return Multiply(vx, vx) + Multiply(vy, vy) + Multiply(vz, vz); };
    if (py > 0)
    {
        vy += stepping.fall;
        stopsNot = std::max({std::abs(vx), std::abs(vy), std::abs(vz)}) >= clearlyMoving;
    }
    else
    {
        // The friction, then the bounce. A fast ball loses the friction's own share of its speed; a slower one what
        // its root gives.
        const double squared = squaredSpeed();
        double factor = stepping.wholeFrictionFactor;
        bool moving = true;
        if (!(squared >= stepping.wholeFrictionFrom))
        {
            bool unsure = false;
            double speed = squared >= 1  ? FastFix::SqrtOfAtLeastOne(squared)
                           : squared > 0 ? FastFix::SqrtBelowOne(squared, unsure)
                                         : 0;
            if (unsure)
                speed = FromFix(FixMath::Sqrt(ToFix(squared)));
            moving = speed != 0;
            // Where the share is the friction or a raw unit less, and both take alike, the factor is the fast ball's:
            // it does not wait on the root.
            if (moving && !(stepping.aUnitLessTakesAlike &&
                            FastFix::ShareOfAWhole(stepping.friction, speed).IsTheShareOrAUnitLess())) [[unlikely]]
                factor = Multiply(FastFix::TakenShare(stepping.friction, speed), stepping.time);
        }
        if (moving)
        {
            vx -= Multiply(vx, factor);
            vy -= Multiply(vy, factor);
            vz -= Multiply(vz, factor);
        }
        // The bounce leaves the ball's speed along the ground as it is.
        stopsNot = std::max(std::abs(vx), std::abs(vz)) >= clearlyMoving;
        if (moving && !stopsNot && squaredSpeed() < FromFix(speedThreshold * speedThreshold))
            vx = vy = vz = 0;
        bounced = std::abs(vy) > FromFix(speedThreshold);
        if (bounced)
            vy = -Multiply(vy, FromFix(bounceCoefficient));
        else
            vy = py = 0;
    }
    static constexpr LengthToCompare kStoppingSpeed(speedThreshold);
    if (!stopsNot && kStoppingSpeed.RootOf(ToFix(squaredSpeed())) < 0)
        vx = vy = vz = 0;
    return bounced;
}

[[gnu::always_inline]] inline void MoveInDoubles(InDoubles& ball, double time)
{
    using FastFix::Multiply;
    ball.px += Multiply(ball.vx, time);
    ball.py += Multiply(ball.vy, time);
    ball.pz += Multiply(ball.vz, time);
}

/// The forces and the move of `ApplyForces`, up to the collisions, in doubles, where `ApplyForcesInDoubles` can take
/// them; otherwise it leaves the ball as it was and answers false. Sets `passesClearOfStumps` when the first test of
/// the stumps finds nothing near.
bool TryMoveInDoubles(PitchType pitchType, BallMotion& ball, Fix deltaTime, const BallCollisionOptions& options,
                      FixVector3& settled, BallContacts& contacts, bool& passesClearOfStumps)
{
    using FastFix::FromFix;
    using FastFix::ToFix;

    InDoubles fast = ToDoubles(ball.position, ball.velocity);
    const double time = FromFix(deltaTime);
    if (!(FitsDoubles(fast) && std::abs(time) < 1) || (!(fast.py > 0) && ball.spinStrength != 0))
        return false;

    contacts.bounced = ApplyForcesInDoubles(fast, SteppingOn(pitchType, time));
    settled = {ToFix(fast.px), ToFix(fast.py), ToFix(fast.pz)};
    const double settledX = fast.px;
    MoveInDoubles(fast, time);
    ball.position = {ToFix(fast.px), ToFix(fast.py), ToFix(fast.pz)};
    ball.velocity = {ToFix(fast.vx), ToFix(fast.vy), ToFix(fast.vz)};
    passesClearOfStumps = BallCollisions::PassesWellClearOfStumps(options, settledX, fast.px);
    return true;
}

/// How many steps in a row, from where a ball is, are sure to stay well clear of something, by the test along one
/// axis: the first step starts `gap` from it, each step moves at most `most` along that axis, and a step is clear
/// when it starts more than its own length and `clearance` away. Step j starts at least gap - j * most away and moves
/// at most `most`, so the steps j with j * most < gap - most - clearance are clear. All three are exact doubles, and
/// so is their difference; the quotient is rounded once, so its whole part is never more than the count.
size_t StepsClearAlong(double gap, double most, double clearance)
{
    constexpr double kMostClear = 1 << 20;
    const double room = gap - most - clearance;
    if (!(room > 0))
        return 0;
    return most == 0 ? static_cast<size_t>(kMostClear) : static_cast<size_t>(std::min(kMostClear, room / most));
}

/// How many steps of a stretch, from this ball, are sure to meet neither the stumps nor a player. Within a stretch
/// nothing but friction and the stop changes the velocity along the ground (gravity has no part along it), and both
/// only take from it, towards zero; so no step moves the ball further along an axis than the velocity now would,
/// rounded as the move rounds it. The stumps' test and the players' first test are those of `BallCollisions` along
/// the pitch; a player is also missed by a step that stays clear of him across the pitch
/// (`BallCollisions::playerClearance`). Every value is below 2^12 in size and so exact.
size_t StepsMeetingNothing(const BallCollisionOptions& options, const InDoubles& ball, double time)
{
    using FastFix::FromFix;
    using FastFix::Multiply;
    using enum BallCollisionOptions::StumpCollision;

    const double alongX = Multiply(std::abs(ball.vx), time), alongZ = Multiply(std::abs(ball.vz), time);
    size_t clear = SIZE_MAX;
    // The stumps are missed by a step clear of them along the pitch, or across it (`stumpsAcrossClearance`), where
    // each step is shorter than 2^3 and ends within 2^11 of the middle.
    const auto clearOfStumps = [&](const FixVector3& stumps) {
        return std::max(
            StepsClearAlong(std::abs(ball.px - FromFix(stumps.x)), alongX, FromFix(BallCollisions::stumpsClearance)),
            StepsClearAlong(std::abs(ball.pz - FromFix(stumps.z)), alongZ,
                            FromFix(BallCollisions::stumpsAcrossClearance)));
    };
    if (options.stumpCollision == Enabled)
        clear = std::min(clear, clearOfStumps(SimConstants::bowlerEndStumps));
    if (options.stumpCollision != Disabled)
        clear = std::min(clear, clearOfStumps(SimConstants::strikerEndStumps));
    const double playerClearance = FromFix(BallCollisions::playerClearance);
    for (const FixVector3& player : options.playerCollisionPositions)
    {
        const double x = FromFix(player.x), z = FromFix(player.z);
        if (!(std::max({std::abs(x), std::abs(FromFix(player.y)), std::abs(z)}) < kMostPlace))
            return 0;
        clear = std::min(clear, std::max(StepsClearAlong(std::abs(ball.px - x), alongX, playerClearance),
                                         StepsClearAlong(std::abs(ball.pz - z), alongZ, playerClearance)));
        if (clear == 0)
            return 0;
    }
    return clear;
}

}

StretchInDoubles::StretchInDoubles(PitchType pitchType, Fix deltaTime)
    : mStepping(SteppingOn(pitchType, FastFix::FromFix(deltaTime))), mDeltaTime(deltaTime),
      mTimeFits(std::abs(mStepping.time) < kMostStretchTime)
{}

void StretchInDoubles::Start(const FixVector3& position, const FixVector3& velocity)
{
    const InDoubles ball = ToDoubles(position, velocity);
    if (ball.px != mPx || ball.py != mPy || ball.pz != mPz || ball.vx != mVx || ball.vy != mVy || ball.vz != mVz)
    {
        mClearFor = 0;
        std::tie(mPx, mPy, mPz, mVx, mVy, mVz) = std::tie(ball.px, ball.py, ball.pz, ball.vx, ball.vy, ball.vz);
    }
}

/// At most `steps` steps, while each is one that a stretch can take: in the sizes, and one of those that the count of
/// `StepsMeetingNothing` has found sure to meet nothing. The ball and the count are kept at hand from one step to the
/// next. Each step's sample goes to `sink` with its time and whether the ball bounced. A flight ends as `BallPath` ends
/// it: when its time is up or the velocity is zero, which in doubles is each part being zero, the only value whose
/// `Fix` is zero.
template <typename Sink>
StretchEnd StretchInDoubles::Run(const BallCollisionOptions& options, Fix elapsed, Fix maxTime, size_t steps,
                                 Sink&& sink)
{
    if (!mTimeFits)
        return StretchEnd::Cannot;
    InDoubles ball{mPx, mPy, mPz, mVx, mVy, mVz};
    size_t clearFor = mClearFor;
    StretchEnd end = StretchEnd::Enough;
    for (size_t step = 0; step < steps; ++step)
    {
        if (!FitsDoubles(ball) ||
            (clearFor == 0 && (clearFor = StepsMeetingNothing(options, ball, mStepping.time)) == 0))
        {
            end = StretchEnd::Cannot;
            break;
        }
        const bool bounced = ApplyForcesInDoubles(ball, mStepping);
        MoveInDoubles(ball, mStepping.time);
        --clearFor;
        elapsed += mDeltaTime;
        sink(elapsed, ball, bounced);
        if (elapsed >= maxTime || (ball.vx == 0 && ball.vy == 0 && ball.vz == 0))
        {
            end = StretchEnd::FlightOver;
            break;
        }
    }
    std::tie(mPx, mPy, mPz, mVx, mVy, mVz) = std::tie(ball.px, ball.py, ball.pz, ball.vx, ball.vy, ball.vz);
    mClearFor = clearFor;
    return end;
}

StretchEnd StretchInDoubles::StepInto(const BallCollisionOptions& options, Fix maxTime, size_t count,
                                      std::vector<BallPathPositionData>& samples)
{
    using FastFix::ToFix;
    if (samples.size() >= count)
        return StretchEnd::Enough;
    return Run(options, samples.back().elapsedTime, maxTime, count - samples.size(),
               [&samples](Fix elapsed, const InDoubles& ball, bool bounced) {
                   // Each value is written where it is kept: a sample put together first and then copied is read back
                   // in wider pieces than it was written in, which the processor cannot pass on from its stores.
                   BallPathPositionData& sample = samples.emplace_back();
                   sample.elapsedTime = elapsed;
                   sample.position.x = ToFix(ball.px);
                   sample.position.y = ToFix(ball.py);
                   sample.position.z = ToFix(ball.pz);
                   sample.velocity.x = ToFix(ball.vx);
                   sample.velocity.y = ToFix(ball.vy);
                   sample.velocity.z = ToFix(ball.vz);
                   sample.bounced = bounced;
               });
}

bool StretchInDoubles::RollOn(const BallCollisionOptions& options, Fix maxTime, BallPathPositionData& last,
                              int& bounces)
{
    using FastFix::ToFix;
    // Only the last sample is kept, so the ball, where the stretch leaves it, is turned into `Fix` once at the end.
    bool stepped = false;
    const StretchEnd end =
        Run(options, last.elapsedTime, maxTime, SIZE_MAX, [&](Fix elapsed, const InDoubles&, bool bounced) {
            stepped = true;
            last.elapsedTime = elapsed;
            last.bounced = bounced;
            bounces += bounced;
        });
    if (stepped)
    {
        last.position = {ToFix(mPx), ToFix(mPy), ToFix(mPz)};
        last.velocity = {ToFix(mVx), ToFix(mVy), ToFix(mVz)};
        last.collidedStumps = last.collidedPlayer = false;
    }
    return end == StretchEnd::FlightOver;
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
