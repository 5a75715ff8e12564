#pragma once

#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/SideBySide.h"
#include "engine/match/MatchVocabulary.h"
#include "engine/match/SimConstants.h"
#include "foundation/fixed/FixVector.h"

#include <algorithm>
#include <array>
#include <span>

/// How a player runs. The decision of a ball and its play-out both use it, so they agree on who gets where when.
namespace engine::PlayerMovement
{

/// One step towards the target: the new position, with the velocity updated. He speeds up along the ground while the
/// target is far, and eases in to land exactly on it.
FixVector3 Move(const FixVector3& position, const FixVector3& target, FixVector3& velocity, Fix acceleration,
                Fix maxSpeed, Fix deltaTime);

/// One runner's part of a step, for stepping several at once.
struct Run
{
    FixVector3& position;
    const FixVector3& target;
    FixVector3& velocity;
    Fix acceleration;
    Fix maxSpeed;
};

/// How many runners a step works out with each instruction.
using SideBySide = FastFix::SideBySide;

/// A step of `Move` for each runner, which a chase takes for all its runners at once. It works them out side by side
/// in doubles, and gives the same bits, sooner.
void Move(std::span<Run> runs, Fix deltaTime, SideBySide sideBySide = SideBySide::AsManyAsTheProcessorCan);

/// Runners held from step to step in doubles, one to a lane: the exact values of their `Fix` places and velocities.
template <typename Lanes>
struct RunnersInLanes
{
    Lanes px, py, pz, vx, vy, vz;
};

/// A step of `Move` for runners held in lanes, towards targets in lanes, without the records that `Move` reads them
/// from: the operations of the step that `Move` takes for runners side by side, in the same order, on the same
/// values. Returns the lanes that it stepped, all bits set; every other lane it leaves as it was, for `Move` in
/// `Fix`: not a run at speed, values too large, or a truncation unsure.
template <typename Lanes>
[[gnu::always_inline]] inline FastFix::MaskOf<Lanes> TryRunInLanes(RunnersInLanes<Lanes>& runners, Lanes gx, Lanes gy,
                                                                   Lanes gz, Lanes rate, Lanes most, Lanes time,
                                                                   bool timeFits)
{
    using namespace FastFix;
    using Bits = MaskOf<Lanes>;
    constexpr double kMostPlace = 256, kMostSpeed = 64;
    const auto isPlace = [](Lanes value) { return Abs(value) < kMostPlace; };
    const auto isSpeed = [](Lanes value) { return Abs(value) < kMostSpeed; };
    const Lanes px = runners.px, py = runners.py, pz = runners.pz;
    Bits fast = isPlace(px) & isPlace(py) & isPlace(pz) & isPlace(gx) & isPlace(gy) & isPlace(gz) &
                isSpeed(runners.vx) & isSpeed(runners.vy) & isSpeed(runners.vz) & isSpeed(rate) & (most >= 1) &
                (most < kMostSpeed) & (timeFits ? -1 : 0);
    const Lanes tx = gx - px, ty = gy - py, tz = gz - pz;
    const Lanes squaredDistance = Multiply(tx, tx) + Multiply(ty, ty) + Multiply(tz, tz);
    fast &= squaredDistance >= 1;
    const Lanes distance = SqrtOfAtLeastOne(Choose(fast, squaredDistance, All<Lanes>(1)));
    fast &= distance >= FromFix(SimConstants::player_deceleration_radius);
    Bits unsure{};
    Lanes vx = runners.vx + Multiply(Multiply(Divide(tx, distance, unsure), rate), time);
    Lanes vy = runners.vy + Multiply(Multiply(Divide(ty, distance, unsure), rate), time);
    Lanes vz = runners.vz + Multiply(Multiply(Divide(tz, distance, unsure), rate), time);
    fast &= ~unsure;
    const Lanes squaredSpeed = Multiply(vx, vx) + Multiply(vy, vy) + Multiply(vz, vz);
    const Bits tooFast = squaredSpeed > Multiply(most, most);
    Bits anyTooFast = tooFast & fast;
    int64_t any = 0;
    for (size_t lane = 0; lane < sizeof(Lanes) / sizeof(double); ++lane)
        any |= anyTooFast[lane];
    if (any != 0)
    {
        const Lanes share = Round(most / SqrtOfAtLeastOne(Choose(anyTooFast, squaredSpeed, All<Lanes>(1))));
        vx = Choose(tooFast, Multiply(vx, share), vx);
        vy = Choose(tooFast, Multiply(vy, share), vy);
        vz = Choose(tooFast, Multiply(vz, share), vz);
    }
    runners.px = Choose(fast, px + Multiply(vx, time), px);
    runners.pz = Choose(fast, pz + Multiply(vz, time), pz);
    runners.vx = Choose(fast, vx, runners.vx);
    runners.vy = Choose(fast, vy, runners.vy);
    runners.vz = Choose(fast, vz, runners.vz);
    return fast;
}

/// The most, in metres, that one step of `Move` can carry a runner of this top speed over the ground, rounding
/// included: a bound that a chase uses to leave out whoever could not reach the ball.
double MostOfAStep(Fix maxSpeed, Fix deltaTime);

/// The most, in metres, that one step of `Move` can carry a runner of this top speed over the ground when he does not
/// ease in, rounding included: his top speed times the step.
double MostOfARunningStep(Fix maxSpeed, Fix deltaTime);

/// How far running alone can carry a runner, step by step, from where he stands: at each step his speed grows by at
/// most his acceleration times the step, and a step carries him at most his speed after it, never above his top
/// speed, times the step. So a runner who sets off slowly is held far closer over his first steps than by his top
/// speed alone. A step that eases him in is not a running step: it only takes from his speed, and `MostOfSteps`
/// bounds it by `MostOfAStep`.
class RunningReach
{
public:
    /// For a runner who sets off at `speed` (three-dimensional, in metres a second), whose first step takes
    /// `firstStep` and each after it `deltaTime`.
    RunningReach(double speed, Fix acceleration, Fix maxSpeed, Fix firstStep, Fix deltaTime);

    /// The same, worked out once for the same inputs, bit for bit, and kept: a side's players set off from rest with
    /// the same first step ball after ball.
    static RunningReach Kept(double speed, Fix acceleration, Fix maxSpeed, Fix firstStep, Fix deltaTime);

    /// The most, in metres, that this many running steps can carry him over the ground.
    double Through(int steps) const
    {
        const int listed = std::clamp(steps, 0, mRamp);
        return mThrough[listed] + (steps - listed) * mRunningStep;
    }

    /// Every step after this many is a step at his top speed.
    int ramp() const { return mRamp; }

    /// The most steps over which his speed is followed.
    static constexpr int kListed = 64;

    /// The first step at which his running steps, the easing radius and a margin reach this far: before it he cannot
    /// be within the easing radius of a point so far from where he stood.
    int FirstStepNear(double distance) const;

    /// For a runner who only ever runs for one of a row of points, at step j for one of points j to j + `ahead`: the
    /// earliest step at which he may ease in, by the points from `first` on of those given, each a point's x and z
    /// side by side in raw units (as `PathSampleSearch::GroundThrough` gives them), with `easing` the answer for the
    /// points before them. Point i is his target from step i - `ahead` to step i, and only where he could be within
    /// the easing radius of it by then. Points are taken until none after them could bring the answer forward;
    /// returns the first not taken. With `boxes`, those of `FastFix::BoxPoints` for the points, a few points whose
    /// boxes lie beyond their reach are passed over without being looked at: only the work changes.
    int TakePoints(std::span<const double> xz, int first, double placeX, double placeZ, int ahead, int& easing,
                   const double* boxes = nullptr) const;

    /// The earliest step at which he may ease in: `byKnown` by the first `known` points (all, for `INT_MAX`), which
    /// `TakePoints` gives, while of the points after them those up to `unboundFrom` are at least `beyondKnown` metres
    /// over the ground from where he stood, and the rest may be anywhere.
    int FirstStepThatMayEase(int byKnown, int known, int ahead, double beyondKnown, int unboundFrom) const;

    /// The most, in metres, that this many steps can carry him over the ground when none before `firstEasing` eases
    /// him in: those before it running steps, the rest at most `anyStep` (`MostOfAStep`) each, or a running step at
    /// his top speed if more.
    double MostOfSteps(int steps, int firstEasing, double anyStep) const
    {
        const int running = std::clamp(firstEasing, 0, std::max(steps, 0));
        return Through(running) + (steps - running) * std::max(mRunningStep, anyStep);
    }

    /// A running step at his top speed, `MostOfARunningStep`, which bounds every running step after the first.
    double runningStep() const { return mRunningStep; }

    /// `MostOfSteps` with `plus` added, for two counts of steps at once, side by side.
    class InPairs;

    /// How far `InPairs` with `firstEasing` 0 may fall short of `InPairs` with any other, for any count of steps up to
    /// `INT_MAX`, by rounding alone. In reals the first is never less: only the eased part depends on the first step
    /// that may ease him in, e, and it is `plus`, `Through(e)` and (k - e) bounds on any step, the greatest at e = 0,
    /// since each running step but the first is at most `runningStep()`: the table's steps are taken at a speed still
    /// below his top speed, and the steps past it are `runningStep()` each. The first may go further only when it is
    /// longer than the others, by the part of it beyond a running step. In doubles, every sum and product that makes
    /// the eased part is of terms at most `INT_MAX` bounds on any step and `plus`, and rounds by half a unit in the
    /// last place of that at most: the few of them stay far within 2^-18 of it.
    double EasingSlack(double anyStep, double plus) const
    {
        return std::max(0.0, mThrough[1] - mRunningStep) + (std::max(mRunningStep, anyStep) + std::abs(plus)) * 0x1p-18;
    }

private:
    RunningReach() = default;
    /// A copy of the counts that are set.
    struct CopyOfWhatIsSet
    {};
    RunningReach(const RunningReach& kept, CopyOfWhatIsSet) : mRunningStep(kept.mRunningStep), mRamp(kept.mRamp)
    {
        std::copy_n(kept.mThrough.begin(), mRamp + 1, mThrough.begin());
    }

    double mRunningStep = 0;
    /// The steps over which his speed is followed, at most `kListed`: each step after them is a step at his top speed.
    int mRamp = 0;
    /// Only the counts up to `mRamp` are set.
    std::array<double, kListed + 1> mThrough;
};

/// For one first step that may ease him in and one bound on any step: the most that `steps` and `steps` + 1 steps can
/// carry him, and `plus`. That is the greater of his running steps all the way and his running steps until the first
/// that may ease him in with the bound on any step after it: no running step goes further than any step may, so the
/// first is the greater before that step and the second after it, as `MostOfSteps` takes them.
class RunningReach::InPairs
{
public:
    InPairs(const RunningReach& running, int firstEasing, double anyStep, double plus)
        : mListed(running.mThrough.data()), mRamp(running.mRamp), mRunningStep(running.mRunningStep),
          mAny(std::max(mRunningStep, anyStep)), mEased(plus + running.Through(firstEasing) - firstEasing * mAny),
          mRan(plus + mListed[mRamp] - mRamp * mRunningStep), mPlus(plus)
    {}

    FastFix::Pair MostOf(int steps) const
    {
        using FastFix::Pair;
        const Pair counts{static_cast<double>(steps), steps + 1.0};
        // Past the counts listed, each running step is one at his top speed.
        const Pair ran =
            steps + 1 <= mRamp ? mPlus + Pair{mListed[steps], mListed[steps + 1]} : mRan + counts * mRunningStep;
        const Pair eased = mEased + counts * mAny;
        return ran > eased ? ran : eased;
    }

private:
    const double* mListed;
    int mRamp;
    double mRunningStep, mAny, mEased, mRan, mPlus;
};

/// The seconds that a run from rest takes: a whole number of steps.
Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, Fix maxSpeed, PlayerType playerType);

/// Throws `std::domain_error` for a run that never arrives.
Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, FixVector3 velocity, Fix acceleration,
                          Fix maxSpeed, Fix deltaTime);

}
