#pragma once

#include "engine/delivery/physics/BallSimTransform.h"
#include "engine/match/SimConstants.h"

/// Small questions about the field and the ball. Several work on squares, and one is the wrong way round: matches and
/// play-outs are tuned to them as they are.
namespace engine::SimUtility
{

/// Over the ground, whatever the heights.
constexpr Fix StraightLineDistanceSquared(const FixVector3& a, const FixVector3& b)
{
    const Fix dx = a.x - b.x;
    const Fix dz = a.z - b.z;
    return dx * dx + dz * dz;
}

constexpr Fix StraightLineDistance(const FixVector3& a, const FixVector3& b)
{
    return FixVector3::DistanceStraightLine(a, b);
}

/// A ball on the rope is in. The multiplier scales the squared radius: 4 doubles the field.
constexpr bool IsBallOutOfBounds(const FixVector3& position, Fix multiplier = 1)
{
    using namespace SimConstants;
    return StraightLineDistanceSquared(position, pitchCenter) > fieldRadius * fieldRadius * multiplier;
}

/// Judged on the position as it is drawn, in single precision.
inline bool IsBallOutOfBounds(const BallSimTransform& ball, Fix multiplier = 1)
{
    return IsBallOutOfBounds(FixVector3(ball.position()), multiplier);
}

/// The squared ratio: 1 on the rope, 0.25 half-way to it.
constexpr Fix GetNormalizedPositionFromCenter(const FixVector3& position)
{
    using namespace SimConstants;
    return StraightLineDistanceSquared(position, pitchCenter) / (fieldRadius * fieldRadius);
}

/// Where a point of the fielding chart lies. The chart's y runs from the bowler's end (0) to behind the striker (1),
/// its x from left (0) to right (1).
constexpr FixVector3 GetFieldPositionFromNormalized(FixVector2 chartPoint, Fix radius, Fix y = 0)
{
    return {FixMath::Lerp(radius, -radius, 1 - chartPoint.y), y, FixMath::Lerp(-radius, radius, 1 - chartPoint.x)};
}

inline bool IsCloseToTheFloor(const BallSimTransform& ball)
{
    return ball.position().y <= 0.1f;
}

/// Seen from the keeper: true until the ball has gone by the striker's stumps.
inline bool IsPastStumps(const BallSimTransform& ball)
{
    return ball.rawPosition().x <= SimConstants::strikerEndStumps.x;
}

inline bool CanCatchBall(const BallSimTransform& ball)
{
    return ball.rawPosition().y <= SimConstants::catchMaxHeight;
}

inline bool IsBallCloseToStopping(const BallSimTransform& ball)
{
    return ball.rawVelocity().sqrMagnitude() < SimConstants::ball_speed_threshold;
}

constexpr bool IsIllegalBall(Outcome outcome)
{
    return outcome == Outcome::NoBall || outcome == Outcome::Wide;
}

}
