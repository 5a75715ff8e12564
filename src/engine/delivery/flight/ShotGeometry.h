#pragma once

#include "engine/delivery/flight/BallStatePlayerData.h"
#include "engine/match/SimConstants.h"

#include <span>
#include <vector>

// Where a shot can be aimed, and the point on the ground that an aim stands for.

namespace engine
{

/// How much ground the batter reckons that a fielder covers, and how finely he looks for gaps.
struct HitAngleSearch
{
    /// Where the fielders were set, rather than where they have walked in to.
    bool useStartPosition = false;
    Fix playerMinRange = SimConstants::fieldMinRange;
    Fix playerMaxRange = SimConstants::fieldMaxRange;
    Fix playerRangeMultiplier = SimConstants::fieldRangeMultiplier;
    /// In degrees, and above zero.
    Fix angleStep = 10;
};

/// The shot angles from one to the other, both included, that a fielder covers. It runs through 0 when it ends below
/// its start.
struct ShotSector
{
    Fix from, to;

    bool Covers(Fix angle) const { return to < from ? angle >= from || angle <= to : angle >= from && angle <= to; }
};

/// The angles 0, one step, two steps and on, below a full circle, that no sector covers, ascending.
std::vector<Fix> GetUncoveredAngles(std::span<const ShotSector> covered, Fix angleStep);

/// The gaps in the field: the shot angles, ascending, that nobody covers.
std::vector<Fix> GetAvailableHitAngles(const FixVector3& origin, std::span<const BallStatePlayerData> fielders,
                                       const HitAngleSearch& search = {});

/// A fielder's reach. It grows with his distance from the batter, because he has longer to run.
Fix GetPlayerRange(const FixVector3& center, const FixVector3& position, const HitAngleSearch& search = {});

/// The point on the ground at a shot angle, and at a fraction of the distance to the boundary.
FixVector3 CalculateNewPoint(const FixVector3& start, Fix distanceNormalized, Fix angleDegrees, Fix radius);

/// The distance to that point of the boundary which lies at this angle as seen from the middle of the pitch.
Fix GetBoundaryDistance(const FixVector3& position, Fix radius, Fix angleRadians);

FixVector3 ClampToBoundary(const FixVector3& point, Fix radius);

}
