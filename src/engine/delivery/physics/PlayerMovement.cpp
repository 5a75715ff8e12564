#include "engine/delivery/physics/PlayerMovement.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimConstants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine::PlayerMovement
{
namespace
{

using namespace SimConstants;
using FixMath::Clamp01;

/// Far beyond any real run. Without it, a speed of zero in the balance data would hang the game.
constexpr int kMaxStepsOfARun = 100'000;

/// Allows, on the easing radius, for the roots and the rounding of the doubles.
constexpr double kEasingMargin = 1e-3;

FixVector3 EaseIn(const FixVector3& position, const FixVector3& target, Fix distance, FixVector3& velocity,
                  Fix deltaTime)
{
    const Fix closeness = 1 - Clamp01(distance / player_deceleration_radius);
    const Fix rate = FixMath::Lerp(player_deceleration_min_rate, player_deceleration_max_rate,
                                   velocity.magnitude() / player_deceleration_max_speed);
    const Fix share = closeness + rate * deltaTime;
    velocity = FixVector3::Lerp(velocity, FixVector3::zero, share);
    return FixVector3::Lerp(position, target, share);
}

/// The most groups of runners that one pass steps side by side: each stage is taken for every group before the next,
/// so that the processor works on them together, and every value stays in the registers.
constexpr size_t kMostGroups = 2;

using UnitPair = uint64_t __attribute__((vector_size(2 * sizeof(uint64_t))));
using UnitQuad = uint64_t __attribute__((vector_size(4 * sizeof(uint64_t))));

/// `Fix` values side by side, from their raw values, by the bits of `kRounder`, whose lowest bit is worth a raw unit:
/// a raw value added to its bits lands in the double's lowest bits, and taking `kRounder` away leaves the exact value.
/// A raw value below 2^40 in size (256) gives its exact value. Any other gives a double at least 256 in size, or not a
/// number: the doubles within 256 of `kRounder` are those whose bits are within 2^40 of its bits.
/// Unsigned, so that any bits wrap.
template <typename Lanes>
using UnitsOf = std::conditional_t<sizeof(Lanes) == sizeof(UnitPair), UnitPair, UnitQuad>;

template <typename Lanes>
[[gnu::always_inline]] inline Lanes FromRaws(FastFix::MaskOf<Lanes> raws)
{
    constexpr uint64_t kBitsOfRounder = std::bit_cast<uint64_t>(FastFix::kRounder);
    return reinterpret_cast<Lanes>(reinterpret_cast<UnitsOf<Lanes>>(raws) + kBitsOfRounder) - FastFix::kRounder;
}

/// The other way: a whole number of raw units below 2^19 in size, added to `kRounder`, is held exactly, in its lowest
/// bits.
template <typename Lanes>
[[gnu::always_inline]] inline FastFix::MaskOf<Lanes> ToRaws(Lanes values)
{
    constexpr uint64_t kBitsOfRounder = std::bit_cast<uint64_t>(FastFix::kRounder);
    return reinterpret_cast<FastFix::MaskOf<Lanes>>(reinterpret_cast<UnitsOf<Lanes>>(values + FastFix::kRounder) -
                                                    kBitsOfRounder);
}

/// Every lane of `Lanes` from the runners, the last runner again in lanes past the end: each lane's raw value, loaded
/// straight into its lane.
template <typename Lanes, typename Field>
[[gnu::always_inline]] inline Lanes Gather(std::span<const Run> runs, size_t first, Field field)
{
    const auto raw = [&](size_t lane) { return field(runs[std::min(first + lane, runs.size() - 1)]).Raw(); };
    if constexpr (sizeof(Lanes) == 2 * sizeof(double))
        return FromRaws<Lanes>(FastFix::MaskOf<Lanes>{raw(0), raw(1)});
    else
        return FromRaws<Lanes>(FastFix::MaskOf<Lanes>{raw(0), raw(1), raw(2), raw(3)});
}

/// Steps of `Move` for up to `Groups` times as many runners as `Lanes` has lanes, side by side in doubles. Returns the
/// runners that it leaves as they were, one bit each: not a run at speed, values too large, or a truncation unsure.
template <typename Lanes, size_t Groups>
[[gnu::always_inline]] inline unsigned TryRunFast(std::span<Run> runs, Fix deltaTime)
{
    using namespace FastFix;
    using Bits = MaskOf<Lanes>;
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(double);

    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Lanes time = All<Lanes>(FromFix(deltaTime));

    std::array<RunnersInLanes<Lanes>, Groups> runners;
    std::array<RunsInLanes<Lanes>, Groups> goals;
    for (size_t k = 0; k < Groups; ++k)
    {
        const size_t first = k * kWidth;
        runners[k] = {.px = Gather<Lanes>(runs, first, [](const Run& run) { return run.position.x; }),
                      .py = Gather<Lanes>(runs, first, [](const Run& run) { return run.position.y; }),
                      .pz = Gather<Lanes>(runs, first, [](const Run& run) { return run.position.z; }),
                      .vx = Gather<Lanes>(runs, first, [](const Run& run) { return run.velocity.x; }),
                      .vy = Gather<Lanes>(runs, first, [](const Run& run) { return run.velocity.y; }),
                      .vz = Gather<Lanes>(runs, first, [](const Run& run) { return run.velocity.z; })};
        goals[k] = {.gx = Gather<Lanes>(runs, first, [](const Run& run) { return run.target.x; }),
                    .gy = Gather<Lanes>(runs, first, [](const Run& run) { return run.target.y; }),
                    .gz = Gather<Lanes>(runs, first, [](const Run& run) { return run.target.z; }),
                    .rate = Gather<Lanes>(runs, first, [](const Run& run) { return run.acceleration; }),
                    .most = Gather<Lanes>(runs, first, [](const Run& run) { return run.maxSpeed; })};
    }
    const std::array<Bits, Groups> fast = RunAtSpeed(runners, goals, time, timeFits);

    unsigned slow = 0;
    for (size_t k = 0; k < Groups; ++k)
    {
        // In a lane that is fast every value is a whole number of raw units below 2^19 in size.
        const Bits newX = ToRaws(runners[k].px), newZ = ToRaws(runners[k].pz);
        const Bits speedX = ToRaws(runners[k].vx), speedY = ToRaws(runners[k].vy), speedZ = ToRaws(runners[k].vz);
        for (size_t lane = 0; lane < kWidth && k * kWidth + lane < runs.size(); ++lane)
        {
            const size_t index = k * kWidth + lane;
            if (!fast[k][lane])
            {
                slow |= 1u << index;
                continue;
            }
            Run& run = runs[index];
            run.velocity = {Fix::FromRaw(speedX[lane]), Fix::FromRaw(speedY[lane]), Fix::FromRaw(speedZ[lane])};
            run.position = {Fix::FromRaw(newX[lane]), run.position.y, Fix::FromRaw(newZ[lane])};
        }
    }
    return slow;
}

/// As many groups as the runners fill.
template <typename Lanes>
[[gnu::always_inline]] inline unsigned TryRunFastInGroups(std::span<Run> runs, Fix deltaTime)
{
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(double);
    static_assert(kMostGroups == 2);
    return runs.size() <= kWidth ? TryRunFast<Lanes, 1>(runs, deltaTime) : TryRunFast<Lanes, 2>(runs, deltaTime);
}

unsigned TryRunFastInPairs(std::span<Run> runs, Fix deltaTime)
{
    return TryRunFastInGroups<FastFix::Pair>(runs, deltaTime);
}

#if defined(__x86_64__)
/// Up to four runners, four to an instruction, where the processor has the registers for it: they round as the pairs
/// do. One or two runners are sooner done in pairs, in the same registers' instructions. Here one group at a time is
/// as soon done as two side by side, and a step of a few runners more is sooner done in a group of four and a pair.
[[gnu::target("avx2")]] unsigned TryRunFastInQuads(std::span<Run> runs, Fix deltaTime)
{
    using namespace FastFix;
    return runs.size() > 2 ? TryRunFast<Quad, 1>(runs, deltaTime) : TryRunFast<Pair, 1>(runs, deltaTime);
}
#else
// Other processors step runners in pairs, which every one of them has registers for.
unsigned TryRunFastInQuads(std::span<Run> runs, Fix deltaTime)
{
    return TryRunFastInPairs(runs, deltaTime);
}
#endif

}

FixVector3 Move(const FixVector3& position, const FixVector3& target, FixVector3& velocity, Fix acceleration,
                Fix maxSpeed, Fix deltaTime)
{
    const FixVector3 toTarget = target - position;
    const Fix distance = toTarget.magnitude();
    if (distance < player_deceleration_radius)
        return EaseIn(position, target, distance, velocity, deltaTime);

    velocity = FixVector3::ClampMagnitude(velocity + toTarget / distance * acceleration * deltaTime, maxSpeed);
    return {position.x + velocity.x * deltaTime, position.y, position.z + velocity.z * deltaTime};
}

void Move(std::span<Run> runs, Fix deltaTime, SideBySide sideBySide)
{
    const bool inQuads = sideBySide == SideBySide::AsManyAsTheProcessorCan && FastFix::HasQuads();
    const size_t most = inQuads ? 4 : kMostGroups * 2;
    for (size_t first = 0; first < runs.size(); first += most)
    {
        const auto some = runs.subspan(first, std::min(most, runs.size() - first));
        const unsigned slow = inQuads ? TryRunFastInQuads(some, deltaTime) : TryRunFastInPairs(some, deltaTime);
        for (size_t index = 0; index < some.size(); ++index)
        {
            Run& run = some[index];
            if (slow & (1u << index))
                run.position = Move(run.position, run.target, run.velocity, run.acceleration, run.maxSpeed, deltaTime);
        }
    }
}

/// Running moves him by his velocity times the step, and the velocity is clamped to his top speed: the clamp's root is
/// never below the true root by more than a raw unit, so it never leaves him faster. Easing in, which he does within
/// the easing radius R of his target, moves him towards it by a share of his distance d from it: (1 - d / R + r) × d,
/// with r the largest rate times the step, which is at most R (1 + r)² / 4, at d = R (1 + r) / 2. That holds with no
/// time at all as well, since easing in closes its share however short the step. Rounding moves him by a few raw
/// units at most, which the share in excess allows for.
double MostOfAStep(Fix maxSpeed, Fix deltaTime)
{
    const double step = FastFix::FromFix(deltaTime);
    const double rate = 1 + FastFix::FromFix(player_deceleration_max_rate) * step;
    const double mostEasing = FastFix::FromFix(player_deceleration_radius) * rate * rate / 4;
    return std::max(FastFix::FromFix(maxSpeed) * step, mostEasing) * (1 + 1e-6);
}

/// As the running part of `MostOfAStep`, with a millionth of a metre besides for the rounding of a slow runner.
double MostOfARunningStep(Fix maxSpeed, Fix deltaTime)
{
    return FastFix::FromFix(maxSpeed) * FastFix::FromFix(deltaTime) * (1 + 1e-6) + 1e-6;
}

/// Step i runs for `time`, the first step's or `deltaTime`. His velocity after it is the one before, with at most his
/// acceleration times the step added (the target's direction is a quotient by its rounded length, never above one by
/// more than a raw unit, and the two products round by half a raw unit each), then clamped to his top speed: so its
/// size is at most the lesser of his speed before with that share added, and his top speed, as `MostOfARunningStep`
/// allows for the clamp. A step that eases him in takes a share of at most one of his velocity from it, which only
/// slows him but for a raw unit of rounding, and a step that he stands leaves it as it was. So after i steps of any
/// kind his speed is at most his speed at the start, his acceleration times the time of those steps and a
/// hundred-millionth of a metre a second a step; a running step moves him by his velocity after it times the step,
/// which rounds by a raw unit at most. Once that speed reaches his top speed, every step after is a step at his top
/// speed. The first step is in the table whatever its time, since the reaction may make it shorter than the others; the
/// sums of the steps after it are taken whole, which rounds them by far less than their millionths.
RunningReach::RunningReach(double speed, Fix acceleration, Fix maxSpeed, Fix firstStep, Fix deltaTime)
    : mRunningStep(MostOfARunningStep(FixMath::Abs(maxSpeed), deltaTime))
{
    constexpr double kSpeedMargin = 1e-8;
    const double top = std::abs(FastFix::FromFix(maxSpeed));
    const double rise = std::abs(FastFix::FromFix(acceleration)) * (1 + 1e-6);
    const double first = FastFix::FromFix(firstStep), time = FastFix::FromFix(deltaTime);
    // His speed after step i > 0 is at most the speed after the first step and i gains; while that is below his top
    // speed it bounds the step, and after it his top speed does. Either bounds every step, so where the count of steps
    // that the gains take to reach his top speed rounds makes the bound no less sound.
    const double afterFirst = speed + rise * first + kSpeedMargin;
    const double gain = rise * time + kSpeedMargin, stepped = time * (1 + 1e-6);
    const double toTop = std::ceil((top - afterFirst) / gain);
    mRamp = !(toTop >= 1) ? 1 : toTop < kListed ? static_cast<int>(toTop) : kListed;
    // The first step, and steps 1 to n - 1: (n - 1) steps at the speed after the first, the gains 1 to n - 1, and a
    // millionth each.
    mThrough[0] = 0;
    mThrough[1] = std::min(afterFirst, top) * first * (1 + 1e-6) + 1e-6;
    const double each = afterFirst * stepped + 1e-6, growth = gain * stepped / 2;
    for (int steps = 2; steps <= mRamp; ++steps)
        mThrough[steps] = mThrough[1] + (steps - 1) * each + growth * ((steps - 1) * steps);
}

/// A few are kept for each thread, each in the place that its inputs' bits give: equal bits give an equal reach.
RunningReach RunningReach::Kept(double speed, Fix acceleration, Fix maxSpeed, Fix firstStep, Fix deltaTime)
{
    struct Entry
    {
        std::array<uint64_t, 5> inputs{};
        bool set = false;
        RunningReach reach;
    };
    constexpr int kPlaceBits = 6;
    thread_local std::array<Entry, 1 << kPlaceBits> kept;
    const std::array inputs = {std::bit_cast<uint64_t>(speed), static_cast<uint64_t>(acceleration.Raw()),
                               static_cast<uint64_t>(maxSpeed.Raw()), static_cast<uint64_t>(firstStep.Raw()),
                               static_cast<uint64_t>(deltaTime.Raw())};
    const uint64_t mixed =
        (inputs[0] ^ (inputs[1] << 7) ^ inputs[2] ^ (inputs[3] << 13) ^ inputs[4]) * 0x9E3779B97F4A7C15ull;
    Entry& entry = kept[mixed >> (64 - kPlaceBits)];
    if (!entry.set || entry.inputs != inputs)
    {
        entry.reach = RunningReach(speed, acceleration, maxSpeed, firstStep, deltaTime);
        entry.inputs = inputs;
        entry.set = true;
    }
    return {entry.reach, CopyOfWhatIsSet{}};
}

/// He eases in at step j only when his target is nearer than the easing radius R: the root of a square is never below
/// the true one by more than a raw unit, so the point is then truly within R and a raw unit of him, over the ground as
/// well. Having only run before, he is at most `Through(j)` from where he stood, so `Through(j)` and R reach a point
/// at least that far away. The margin of a millimetre on R allows for the roots and the rounding of the doubles. The
/// count is the first for which `Through` itself reaches the gap, as `TakePoints` compares it.
int RunningReach::FirstStepNear(double distance) const
{
    const double gap = distance - FastFix::FromFix(player_deceleration_radius) - kEasingMargin;
    if (!(gap > 0))
        return 0;
    // The first count of steps that reaches it: every count before falls short.
    if (gap <= mThrough[mRamp])
        return static_cast<int>(std::lower_bound(mThrough.begin(), mThrough.begin() + mRamp + 1, gap) -
                                mThrough.begin());
    constexpr double kMostSteps = INT_MAX / 2;
    const double steps = std::ceil((gap - mThrough[mRamp]) / mRunningStep);
    if (!(steps < kMostSteps))
        return static_cast<int>(kMostSteps);
    // The quotient may be a little out: the count is set by `Through`.
    int count = mRamp + static_cast<int>(steps);
    while (count > mRamp && Through(count - 1) >= gap)
        --count;
    while (Through(count) < gap)
        ++count;
    return count;
}

/// Point i can be his target only at a step from i - `ahead` to i, and only at one before the answer so far brings it
/// forward. So it counts only when it lies within `Through(j)`, R and the margin of where he stood for the latest such
/// step j, compared as squares, and then it gives the latest of i - `ahead` and the first step at which he could be
/// near enough, or j if sooner. Once i - `ahead` reaches the answer, or the answer is the first step, no later point
/// can bring it forward.
int RunningReach::TakePoints(std::span<const double> xz, int first, double placeX, double placeZ, int ahead,
                             int& easing, const double* boxes) const
{
    using FastFix::Pair;
    constexpr double kRawUnit = 0x1p32;
    const double beyondRunning = FastFix::FromFix(player_deceleration_radius) + kEasingMargin;
    const int count = static_cast<int>(xz.size() / 2);
    const auto squaredTo = [&](int index) {
        const double dx = xz[2 * index] - placeX, dz = xz[2 * index + 1] - placeZ;
        return dx * dx + dz * dz;
    };
    // A few points at a time are held first against the reach of the latest step of any of them: a point beyond it
    // is beyond the reach of its own latest step, since `Through` only grows. Only a few that come within it are taken
    // one by one.
    constexpr int kFew = 32;
    const Pair place{placeX, placeZ};
    int index = first;
    while (index < count && index - ahead < easing && easing > 0)
    {
        const int end = std::min(count, index + kFew);
        const double within = (Through(std::min(easing - 1, end - 1)) + beyondRunning) * kRawUnit;
        // Their boxes are no nearer than they are.
        if (boxes && !(FastFix::LeastSquaredByBoxes(boxes, index, end, place) <= within * within))
        {
            index = end;
            continue;
        }
        if (!(FastFix::LeastSquared(xz.data(), index, end, place) <= within * within))
        {
            index = end;
            continue;
        }
        for (; index < end && index - ahead < easing && easing > 0; ++index)
        {
            const int latest = std::min(easing - 1, index);
            const double reach = (Through(latest) + beyondRunning) * kRawUnit;
            const double squared = squaredTo(index);
            if (squared <= reach * reach)
                easing = std::max(index - ahead, std::min(FirstStepNear(std::sqrt(squared) / kRawUnit), latest));
        }
    }
    return index;
}

/// A point from `known` on is his target from the step `ahead` before it at the soonest, and one from `unboundFrom`
/// on, which may lie anywhere, from the step `ahead` before that.
int RunningReach::FirstStepThatMayEase(int byKnown, int known, int ahead, double beyondKnown, int unboundFrom) const
{
    if (known == INT_MAX)
        return byKnown;
    const int beyond = unboundFrom > known ? std::max(known - ahead, FirstStepNear(beyondKnown)) : INT_MAX;
    return std::min({byKnown, beyond, std::max(unboundFrom - ahead, 0)});
}

Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, Fix maxSpeed, PlayerType playerType)
{
    return CalculateMoveDuration(start, target, FixVector3::zero, GetAccceleration(playerType), maxSpeed, stepTime);
}

Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, FixVector3 velocity, Fix acceleration,
                          Fix maxSpeed, Fix deltaTime)
{
    Fix duration;
    FixVector3 position = start;
    for (int steps = 0; position != target; ++steps)
    {
        if (steps == kMaxStepsOfARun)
            throw std::domain_error("A player never reaches " + target.ToString());
        position = Move(position, target, velocity, acceleration, maxSpeed, deltaTime);
        duration += deltaTime;
    }
    return duration;
}

}
