#include "engine/delivery/physics/PlayerMovement.h"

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
