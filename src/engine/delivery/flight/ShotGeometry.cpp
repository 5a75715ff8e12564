#include "engine/delivery/flight/ShotGeometry.h"

#include <algorithm>

namespace engine
{
namespace
{

using namespace FixMath;

constexpr Fix kFullCircle = 360;
/// A bearing counts from +z, a shot angle from the bowler's end.
constexpr Fix kBearingToShotAngle = 90;

/// The shot angles from one to the other, both included. It runs through 0 when it ends below its start.
struct Sector
{
    Fix from, to;

    bool Covers(Fix angle) const { return to < from ? angle >= from || angle <= to : angle >= from && angle <= to; }
};

Sector SectorCoveredFrom(const FixVector3& position, const FixVector3& origin, const HitAngleSearch& search)
{
    const FixVector3 offset = position - origin;
    const Fix distance = offset.magnitude();
    const Fix reach = GetPlayerRange(origin, position, search);
    if (reach >= distance)
        return {0, kFullCircle};

    const Fix middle = Atan2(offset.x, offset.z) * Rad2Deg + kBearingToShotAngle;
    const Fix halfWidth = Asin(reach / distance) * Rad2Deg;
    return {Repeat(middle - halfWidth, kFullCircle), Repeat(middle + halfWidth, kFullCircle)};
}

}

std::vector<Fix> GetAvailableHitAngles(const FixVector3& origin, std::span<const BallStatePlayerData> fielders,
                                       const HitAngleSearch& search)
{
    std::vector<Sector> covered;
    covered.reserve(fielders.size());
    for (const BallStatePlayerData& fielder : fielders)
        covered.push_back(
            SectorCoveredFrom(search.useStartPosition ? fielder.startPosition : fielder.position, origin, search));

    std::vector<Fix> freeAngles;
    for (Fix angle = 0; angle < kFullCircle; angle += search.angleStep)
        if (std::ranges::none_of(covered, [angle](const Sector& sector) { return sector.Covers(angle); }))
            freeAngles.push_back(angle);
    return freeAngles;
}

Fix GetPlayerRange(const FixVector3& center, const FixVector3& position, const HitAngleSearch& search)
{
    const Fix distance = FixVector3::DistanceStraightLine(position, center);
    return Lerp(search.playerMinRange, search.playerMaxRange,
                distance / (SimConstants::fieldRadius * search.playerRangeMultiplier));
}

FixVector3 CalculateNewPoint(const FixVector3& start, Fix distanceNormalized, Fix angleDegrees, Fix radius)
{
    const Fix angle = angleDegrees * Deg2Rad;
    const Fix distance = distanceNormalized * GetBoundaryDistance(start, radius, angle);
    return {start.x - distance * Cos(angle), 0, start.z + distance * Sin(angle)};
}

Fix GetBoundaryDistance(const FixVector3& position, Fix radius, Fix angleRadians)
{
    return FixVector3::DistanceStraightLine(position, {-radius * Cos(angleRadians), 0, radius * Sin(angleRadians)});
}

FixVector3 ClampToBoundary(const FixVector3& point, Fix radius)
{
    return point.magnitude() > radius ? FixVector3::Normalize(point) * radius : point;
}

}
