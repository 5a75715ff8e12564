#include "engine/delivery/physics/PlayerMovement.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimConstants.h"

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

/// Two steps of `MoveByFix` side by side in doubles, where both are runs at speed. Where either is not, or a
/// truncation is unsure, it changes nothing and returns false.
bool TryRunBothFast(Run& first, Run& second, Fix deltaTime)
{
    using namespace FastFix;
    static_assert(player_deceleration_radius >= 1);
    if (!(deltaTime < 1 && deltaTime > -1))
        return false;

    const auto pair = [](Fix a, Fix b) { return Pair{FromFix(a), FromFix(b)}; };
    const Pair px = pair(first.position.x, second.position.x);
    const Pair py = pair(first.position.y, second.position.y);
    const Pair pz = pair(first.position.z, second.position.z);
    const Pair gx = pair(first.target.x, second.target.x);
    const Pair gy = pair(first.target.y, second.target.y);
    const Pair gz = pair(first.target.z, second.target.z);
    Pair vx = pair(first.velocity.x, second.velocity.x);
    Pair vy = pair(first.velocity.y, second.velocity.y);
    Pair vz = pair(first.velocity.z, second.velocity.z);
    const Pair rate = pair(first.acceleration, second.acceleration);
    const Pair most = pair(first.maxSpeed, second.maxSpeed);
    const Pair largestPlace = FastFix::Max(FastFix::Max(Abs(px), Abs(py)), FastFix::Max(Abs(pz), Abs(gx)));
    const Pair largestSpeed = FastFix::Max(FastFix::Max(Abs(vx), Abs(vy)), FastFix::Max(Abs(vz), Abs(rate)));
    const Mask small = (FastFix::Max(largestPlace, FastFix::Max(Abs(gy), Abs(gz))) < kMostFastPlace) &
                       (largestSpeed < kMostFastSpeed) & (most >= 1) & (most < kMostFastSpeed);
    if (!(small[0] && small[1]))
        return false;

    const Pair tx = gx - px;
    const Pair ty = gy - py;
    const Pair tz = gz - pz;
    const Pair squaredDistance = Multiply(tx, tx) + Multiply(ty, ty) + Multiply(tz, tz);
    // Below one the root is below the easing radius, and at least one is what the root needs.
    if (squaredDistance[0] < 1 || squaredDistance[1] < 1)
        return false;
    const Pair distance = SqrtOfAtLeastOne(squaredDistance);
    if (distance[0] < FromFix(player_deceleration_radius) || distance[1] < FromFix(player_deceleration_radius))
        return false;

    Mask unsure{};
    const Pair ux = Divide(tx, distance, unsure);
    const Pair uy = Divide(ty, distance, unsure);
    const Pair uz = Divide(tz, distance, unsure);
    if (unsure[0] || unsure[1])
        return false;

    const Pair time = Both(FromFix(deltaTime));
    vx += Multiply(Multiply(ux, rate), time);
    vy += Multiply(Multiply(uy, rate), time);
    vz += Multiply(Multiply(uz, rate), time);

    const Pair squaredSpeed = Multiply(vx, vx) + Multiply(vy, vy) + Multiply(vz, vz);
    const Mask tooFast = squaredSpeed > Multiply(most, most);
    if (tooFast[0] || tooFast[1])
    {
        // The speed is above the most, which is at least one, so the root is taken of at least one in both lanes.
        const Pair share = Round(most / SqrtOfAtLeastOne(Choose(tooFast, squaredSpeed, Both(1))));
        vx = Choose(tooFast, Multiply(vx, share), vx);
        vy = Choose(tooFast, Multiply(vy, share), vy);
        vz = Choose(tooFast, Multiply(vz, share), vz);
    }
    const Pair x = px + Multiply(vx, time);
    const Pair z = pz + Multiply(vz, time);

    first.velocity = {ToFix(vx[0]), ToFix(vy[0]), ToFix(vz[0])};
    first.position = {ToFix(x[0]), first.position.y, ToFix(z[0])};
    second.velocity = {ToFix(vx[1]), ToFix(vy[1]), ToFix(vz[1])};
    second.position = {ToFix(x[1]), second.position.y, ToFix(z[1])};
    return true;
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
    if (TryRunBothFast(run, run, deltaTime))
        return moved;
    return MoveByFix(position, target, velocity, acceleration, maxSpeed, deltaTime);
}

void Move(Run& first, Run& second, Fix deltaTime)
{
    if (TryRunBothFast(first, second, deltaTime))
        return;
    for (Run* run : {&first, &second})
        run->position =
            MoveByFix(run->position, run->target, run->velocity, run->acceleration, run->maxSpeed, deltaTime);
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
