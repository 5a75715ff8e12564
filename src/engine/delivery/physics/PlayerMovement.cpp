#include "engine/delivery/physics/PlayerMovement.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimConstants.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace engine::PlayerMovement
{
namespace
{

using namespace SimConstants;
using FixMath::Clamp01;

/// Far beyond any real run. Without it, a speed of zero in the balance data would hang the game.
constexpr int kMaxStepsOfARun = 100'000;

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

/// Within these sizes every step of a run at speed stays below the size that `FastFix` can carry: places on and near
/// the field, and the speeds and accelerations of people.
constexpr double kMostFastPlace = 256;
constexpr double kMostFastSpeed = 64;

/// The most runners that are stepped side by side: more than a fielding side.
constexpr size_t kMostSideBySide = 16;

/// Steps of `Move` for up to `kMostSideBySide` runners side by side in doubles, as many to a group as `Lanes`
/// has. Each stage is taken for all groups before the next, so that the processor can work on them together. Returns
/// the runners that it leaves as they were, one bit each: not a run at speed, values too large, or a truncation
/// unsure.
template <typename Lanes>
[[gnu::always_inline]] inline unsigned TryRunFast(std::span<Run> runs, Fix deltaTime)
{
    using namespace FastFix;
    using Bits = MaskOf<Lanes>;
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(double);
    constexpr size_t kMostGroups = kMostSideBySide / kWidth;
    static_assert(player_deceleration_radius >= 1);

    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Lanes time = All<Lanes>(FromFix(deltaTime));
    // Lanes left over step the last runner again.
    const size_t groups = (runs.size() + kWidth - 1) / kWidth;

    std::array<Lanes, kMostGroups> px, pz, tx, ty, tz, vx, vy, vz, rate, most, distance;
    std::array<Bits, kMostGroups> fast;
    for (size_t k = 0; k < groups; ++k)
    {
        Lanes py, gx, gy, gz;
        for (size_t lane = 0; lane < kWidth; ++lane)
        {
            const Run& run = runs[std::min(k * kWidth + lane, runs.size() - 1)];
            px[k][lane] = FromFix(run.position.x);
            py[lane] = FromFix(run.position.y);
            pz[k][lane] = FromFix(run.position.z);
            gx[lane] = FromFix(run.target.x);
            gy[lane] = FromFix(run.target.y);
            gz[lane] = FromFix(run.target.z);
            vx[k][lane] = FromFix(run.velocity.x);
            vy[k][lane] = FromFix(run.velocity.y);
            vz[k][lane] = FromFix(run.velocity.z);
            rate[k][lane] = FromFix(run.acceleration);
            most[k][lane] = FromFix(run.maxSpeed);
        }
        const Lanes largestPlace = Max(Max(Max(Abs(px[k]), Abs(py)), Max(Abs(pz[k]), Abs(gx))), Max(Abs(gy), Abs(gz)));
        const Lanes largestSpeed = Max(Max(Abs(vx[k]), Abs(vy[k])), Max(Abs(vz[k]), Abs(rate[k])));
        fast[k] = (largestPlace < kMostFastPlace) & (largestSpeed < kMostFastSpeed) & (most[k] >= 1) &
                  (most[k] < kMostFastSpeed) & (timeFits ? -1 : 0);
        tx[k] = gx - px[k];
        ty[k] = gy - py;
        tz[k] = gz - pz[k];
    }
    for (size_t k = 0; k < groups; ++k)
    {
        const Lanes squaredDistance = Multiply(tx[k], tx[k]) + Multiply(ty[k], ty[k]) + Multiply(tz[k], tz[k]);
        // Below one the root is below the easing radius, and at least one is what the root needs.
        fast[k] &= squaredDistance >= 1;
        distance[k] = SqrtOfAtLeastOne(Choose(fast[k], squaredDistance, All<Lanes>(1)));
    }
    for (size_t k = 0; k < groups; ++k)
    {
        fast[k] &= distance[k] >= FromFix(player_deceleration_radius);
        Bits unsure{};
        vx[k] += Multiply(Multiply(Divide(tx[k], distance[k], unsure), rate[k]), time);
        vy[k] += Multiply(Multiply(Divide(ty[k], distance[k], unsure), rate[k]), time);
        vz[k] += Multiply(Multiply(Divide(tz[k], distance[k], unsure), rate[k]), time);
        fast[k] &= ~unsure;
    }
    for (size_t k = 0; k < groups; ++k)
    {
        const Lanes squaredSpeed = Multiply(vx[k], vx[k]) + Multiply(vy[k], vy[k]) + Multiply(vz[k], vz[k]);
        const Bits tooFast = squaredSpeed > Multiply(most[k], most[k]);
        // The most is at least one, so the root is taken of at least one.
        const Lanes share = Round(most[k] / SqrtOfAtLeastOne(Choose(tooFast & fast[k], squaredSpeed, All<Lanes>(1))));
        vx[k] = Choose(tooFast, Multiply(vx[k], share), vx[k]);
        vy[k] = Choose(tooFast, Multiply(vy[k], share), vy[k]);
        vz[k] = Choose(tooFast, Multiply(vz[k], share), vz[k]);
        px[k] += Multiply(vx[k], time);
        pz[k] += Multiply(vz[k], time);
    }

    unsigned slow = 0;
    for (size_t index = 0; index < runs.size(); ++index)
    {
        const size_t k = index / kWidth, lane = index % kWidth;
        if (!fast[k][lane])
        {
            slow |= 1u << index;
            continue;
        }
        Run& run = runs[index];
        run.velocity = {ToFix(vx[k][lane]), ToFix(vy[k][lane]), ToFix(vz[k][lane])};
        run.position = {ToFix(px[k][lane]), run.position.y, ToFix(pz[k][lane])};
    }
    return slow;
}

unsigned TryRunFastInPairs(std::span<Run> runs, Fix deltaTime)
{
    return TryRunFast<FastFix::Pair>(runs, deltaTime);
}

#if defined(__x86_64__)
/// Four runners to an instruction, where the processor has the registers for it. It rounds as the pairs do.
[[gnu::target("avx2")]] unsigned TryRunFastInQuads(std::span<Run> runs, Fix deltaTime)
{
    return TryRunFast<FastFix::Quad>(runs, deltaTime);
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
    for (size_t first = 0; first < runs.size(); first += kMostSideBySide)
    {
        const auto some = runs.subspan(first, std::min(kMostSideBySide, runs.size() - first));
        // One or two runners are as soon done in pairs, which take less of the processor.
        const unsigned slow =
            inQuads && some.size() > 2 ? TryRunFastInQuads(some, deltaTime) : TryRunFastInPairs(some, deltaTime);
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

/// He eases in at step j only when his target is nearer than the easing radius R: the root of a square is never below
/// the true one by more than a raw unit, so the point is then truly within R and a raw unit of him, over the ground as
/// well. Having only run before, he is at most j running steps from where he stood, so j running steps and R reach a
/// point at least `nearest` away: j >= (nearest - R) / runningStep. The margin of a millimetre on R allows for the
/// roots and the rounding of the doubles, and rounding the quotient down only makes the step earlier. A point after
/// the known ones is a target from the step `ahead` before it at the soonest.
int FirstStepThatMayEase(double nearest, int known, int ahead, double runningStep)
{
    constexpr double kMargin = 1e-3;
    const double steps = std::floor((nearest - FastFix::FromFix(player_deceleration_radius) - kMargin) / runningStep);
    const int byDistance = steps > 0 ? static_cast<int>(std::min(steps, double{INT_MAX})) : 0;
    return known == INT_MAX ? byDistance : std::clamp(known - ahead, 0, byDistance);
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
