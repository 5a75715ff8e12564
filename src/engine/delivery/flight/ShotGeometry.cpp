#include "engine/delivery/flight/ShotGeometry.h"

#include <algorithm>
#include <array>
#include <optional>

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

/// A fielder set at the same place covers the same sector at every ball that the batter takes from the same crease,
/// and most of a side's places hold for many overs, so each thread remembers the sectors that it has worked out, one
/// for each slot of a small table chosen by the place. An entry is used only where every value that the sector is
/// worked out from is the same, bit for bit.
Sector RememberedSectorCoveredFrom(const FixVector3& position, const FixVector3& origin, const HitAngleSearch& search)
{
    struct Remembered
    {
        FixVector3 position, origin;
        Fix minRange, maxRange, rangeMultiplier;
        Sector sector;
    };
    constexpr size_t kRemembered = 128;
    thread_local std::array<std::optional<Remembered>, kRemembered> remembered;

    const uint64_t mixed = static_cast<uint64_t>(position.x.Raw()) ^ (static_cast<uint64_t>(position.z.Raw()) * 31) ^
                           static_cast<uint64_t>(origin.x.Raw());
    std::optional<Remembered>& entry = remembered[(mixed >> 16) % kRemembered];
    if (entry && entry->position == position && entry->origin == origin && entry->minRange == search.playerMinRange &&
        entry->maxRange == search.playerMaxRange && entry->rangeMultiplier == search.playerRangeMultiplier)
        return entry->sector;

    const Sector sector = SectorCoveredFrom(position, origin, search);
    entry = Remembered{position, origin, search.playerMinRange, search.playerMaxRange, search.playerRangeMultiplier,
                       sector};
    return sector;
}

}

std::vector<Fix> GetAvailableHitAngles(const FixVector3& origin, std::span<const BallStatePlayerData> fielders,
                                       const HitAngleSearch& search)
{
    std::vector<Sector> covered;
    covered.reserve(fielders.size());
    for (const BallStatePlayerData& fielder : fielders)
        covered.push_back(RememberedSectorCoveredFrom(
            search.useStartPosition ? fielder.startPosition : fielder.position, origin, search));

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
