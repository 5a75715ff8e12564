/*
 * Splits a launch into a vertical speed, taken from the height of the arc, and a flight time that
 * follows from gravity. Both calculations then pass their heading, distance, time and vertical
 * speed to one helper, which spreads the distance over the time. Nothing is kept between calls.
 */
#include "engine/delivery/physics/BallLaunch.h"

#include "engine/delivery/physics/BallPhysics.h"

namespace engine::BallLaunch
{
namespace
{

using BallPhysics::bounceCoefficient;
using namespace FixMath;

constexpr Fix kGravity = Abs(SimConstants::gravity.y);
constexpr Fix kEarliestFirstBounce{0.01f};

FixVector3 Launch(const FixVector3& heading, Fix distance, Fix time, Fix verticalSpeed)
{
    // A zero distance or factor gives an arc of no time, which the division below could not take.
    if (time == 0)
        return FixVector3::zero;
    const FixVector3 velocity = FixVector3::Normalize(heading) * (distance / time);
    return {velocity.x, verticalSpeed, velocity.z};
}

}

FixVector3 CalculateVelocity(const FixVector3& start, const FixVector3& target, int bounces, Fix timeToPeakFactor)
{
    const Fix distance = FixVector3::Distance(target, start);
    const Fix verticalSpeed = Sign(timeToPeakFactor) * kGravity * Sqrt(Abs(distance * timeToPeakFactor) / kGravity);

    Fix time;
    Fix arcSpeed = Abs(verticalSpeed);
    for (int arc = 0; arc <= bounces; ++arc)
    {
        // With 2 bounces and coefficient c, the three arcs last 2v/g * (1 + c + c²).
        time += 2 * arcSpeed / kGravity;
        arcSpeed *= bounceCoefficient;
    }
    return Launch(target - start, distance, time, verticalSpeed);
}

FixVector3 CalculateBallVelocity(const FixVector3& start, const FixVector3& target, int bounces,
                                 Fix firstBounceNormalized, Fix archHeight, Fix spin)
{
    const Fix fraction = Clamp(firstBounceNormalized, kEarliestFirstBounce, 1);
    const FixVector3 pitchPoint = AddSpinEffect(FixVector3::Lerp(start, target, fraction), spin);

    Fix verticalSpeed = Sqrt(2 * kGravity * Abs(archHeight - start.y));
    // The rise starts at the release height, the fall ends at height 0.
    const Fix time = verticalSpeed / kGravity + Sqrt(2 * Abs(archHeight) / kGravity);
    for (int bounce = 0; bounce < bounces; ++bounce)
        verticalSpeed *= bounceCoefficient;

    const FixVector3 heading(pitchPoint.x - start.x, 0, pitchPoint.z - start.z);
    return Launch(heading, FixVector3::Distance(start, pitchPoint), time, verticalSpeed);
}

FixVector3 AddSpinEffect(const FixVector3& position, Fix spinStrength)
{
    // The cross product is level, so height stays: (10, 0, 0) with spin 2 becomes (10, 0, -2).
    return position + FixVector3::Normalize(FixVector3::Cross(position, FixVector3::up)) * -spinStrength;
}

}
