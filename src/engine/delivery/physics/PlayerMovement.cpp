#include "engine/delivery/physics/PlayerMovement.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimConstants.h"

#include <array>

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

/// The most runners that are stepped side by side, in pairs: more than a fielding side.
constexpr size_t kMostPairs = 8;

/// Steps of `MoveByFix` for up to `2 * kMostPairs` runners side by side in doubles. Each stage is taken for all pairs
/// before the next, so that the processor can work on them together. Returns the runners that it leaves as they were,
/// one bit each: not a run at speed, values too large, or a truncation unsure.
unsigned TryRunFast(std::span<Run> runs, Fix deltaTime)
{
    using namespace FastFix;
    static_assert(player_deceleration_radius >= 1);
    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Pair time = Both(FromFix(deltaTime));
    // An odd runner out is stepped in both lanes of the last pair.
    const size_t pairs = (runs.size() + 1) / 2;

    std::array<Pair, kMostPairs> px, pz, tx, ty, tz, vx, vy, vz, rate, most, distance;
    std::array<Mask, kMostPairs> fast;
    for (size_t k = 0; k < pairs; ++k)
    {
        const Run& a = runs[2 * k];
        const Run& b = runs[std::min(2 * k + 1, runs.size() - 1)];
        const auto pair = [](Fix first, Fix second) { return Pair{FromFix(first), FromFix(second)}; };
        px[k] = pair(a.position.x, b.position.x);
        const Pair py = pair(a.position.y, b.position.y);
        pz[k] = pair(a.position.z, b.position.z);
        const Pair gx = pair(a.target.x, b.target.x);
        const Pair gy = pair(a.target.y, b.target.y);
        const Pair gz = pair(a.target.z, b.target.z);
        vx[k] = pair(a.velocity.x, b.velocity.x);
        vy[k] = pair(a.velocity.y, b.velocity.y);
        vz[k] = pair(a.velocity.z, b.velocity.z);
        rate[k] = pair(a.acceleration, b.acceleration);
        most[k] = pair(a.maxSpeed, b.maxSpeed);

        const Pair largestPlace = Max(Max(Max(Abs(px[k]), Abs(py)), Max(Abs(pz[k]), Abs(gx))), Max(Abs(gy), Abs(gz)));
        const Pair largestSpeed = Max(Max(Abs(vx[k]), Abs(vy[k])), Max(Abs(vz[k]), Abs(rate[k])));
        fast[k] = (largestPlace < kMostFastPlace) & (largestSpeed < kMostFastSpeed) & (most[k] >= 1) &
                  (most[k] < kMostFastSpeed) & (timeFits ? -1 : 0);
        tx[k] = gx - px[k];
        ty[k] = gy - py;
        tz[k] = gz - pz[k];
    }
    for (size_t k = 0; k < pairs; ++k)
    {
        const Pair squaredDistance = Multiply(tx[k], tx[k]) + Multiply(ty[k], ty[k]) + Multiply(tz[k], tz[k]);
        // Below one the root is below the easing radius, and at least one is what the root needs.
        fast[k] &= squaredDistance >= 1;
        distance[k] = SqrtOfAtLeastOne(Choose(fast[k], squaredDistance, Both(1)));
    }
    for (size_t k = 0; k < pairs; ++k)
    {
        fast[k] &= distance[k] >= FromFix(player_deceleration_radius);
        Mask unsure{};
        vx[k] += Multiply(Multiply(Divide(tx[k], distance[k], unsure), rate[k]), time);
        vy[k] += Multiply(Multiply(Divide(ty[k], distance[k], unsure), rate[k]), time);
        vz[k] += Multiply(Multiply(Divide(tz[k], distance[k], unsure), rate[k]), time);
        fast[k] &= ~unsure;
    }
    for (size_t k = 0; k < pairs; ++k)
    {
        const Pair squaredSpeed = Multiply(vx[k], vx[k]) + Multiply(vy[k], vy[k]) + Multiply(vz[k], vz[k]);
        const Mask tooFast = squaredSpeed > Multiply(most[k], most[k]);
        // The most is at least one, so the root is taken of at least one.
        const Pair share = Round(most[k] / SqrtOfAtLeastOne(Choose(tooFast & fast[k], squaredSpeed, Both(1))));
        vx[k] = Choose(tooFast, Multiply(vx[k], share), vx[k]);
        vy[k] = Choose(tooFast, Multiply(vy[k], share), vy[k]);
        vz[k] = Choose(tooFast, Multiply(vz[k], share), vz[k]);
        px[k] += Multiply(vx[k], time);
        pz[k] += Multiply(vz[k], time);
    }

    unsigned slow = 0;
    for (size_t index = 0; index < runs.size(); ++index)
    {
        const size_t k = index / 2, lane = index % 2;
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

}

FixVector3 MoveByFix(const FixVector3& position, const FixVector3& target, FixVector3& velocity, Fix acceleration,
                     Fix maxSpeed, Fix deltaTime)
{
    const FixVector3 toTarget = target - position;
    const Fix distance = toTarget.magnitude();
    if (distance < player_deceleration_radius)
        return EaseIn(position, target, distance, velocity, deltaTime);

    velocity = FixVector3::ClampMagnitude(velocity + toTarget / distance * acceleration * deltaTime, maxSpeed);
    return {position.x + velocity.x * deltaTime, position.y, position.z + velocity.z * deltaTime};
}

FixVector3 Move(const FixVector3& position, const FixVector3& target, FixVector3& velocity, Fix acceleration,
                Fix maxSpeed, Fix deltaTime)
{
    FixVector3 moved = position;
    Run run{moved, target, velocity, acceleration, maxSpeed};
    Move(std::span(&run, 1), deltaTime);
    return moved;
}

void Move(std::span<Run> runs, Fix deltaTime)
{
    for (size_t first = 0; first < runs.size(); first += 2 * kMostPairs)
    {
        const auto some = runs.subspan(first, std::min(2 * kMostPairs, runs.size() - first));
        const unsigned slow = TryRunFast(some, deltaTime);
        for (size_t index = 0; index < some.size(); ++index)
        {
            Run& run = some[index];
            if (slow & (1u << index))
                run.position =
                    MoveByFix(run.position, run.target, run.velocity, run.acceleration, run.maxSpeed, deltaTime);
        }
    }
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
