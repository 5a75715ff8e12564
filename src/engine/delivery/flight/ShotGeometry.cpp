#include "engine/delivery/flight/ShotGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine
{
namespace
{

using namespace FixMath;

constexpr Fix kFullCircle = 360;
/// A bearing counts from +z, a shot angle from the bowler's end.
constexpr Fix kBearingToShotAngle = 90;

ShotSector SectorCoveredFrom(const FixVector3& position, const FixVector3& origin, const HitAngleSearch& search)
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
ShotSector RememberedSectorCoveredFrom(const FixVector3& position, const FixVector3& origin,
                                       const HitAngleSearch& search)
{
    struct Remembered
    {
        FixVector3 position, origin;
        Fix minRange, maxRange, rangeMultiplier;
        ShotSector sector;
    };
    constexpr size_t kRemembered = 128;
    thread_local std::array<std::optional<Remembered>, kRemembered> remembered;

    const uint64_t mixed = static_cast<uint64_t>(position.x.Raw()) ^ (static_cast<uint64_t>(position.z.Raw()) * 31) ^
                           static_cast<uint64_t>(origin.x.Raw());
    std::optional<Remembered>& entry = remembered[(mixed >> 16) % kRemembered];
    if (entry && entry->position == position && entry->origin == origin && entry->minRange == search.playerMinRange &&
        entry->maxRange == search.playerMaxRange && entry->rangeMultiplier == search.playerRangeMultiplier)
        return entry->sector;

    const ShotSector sector = SectorCoveredFrom(position, origin, search);
    entry = Remembered{position, origin, search.playerMinRange, search.playerMaxRange, search.playerRangeMultiplier,
                       sector};
    return sector;
}

/// How many angles the search looks at: the steps from 0 that stay below a full circle, each the one before plus the
/// step, which `Fix` adds exactly, so that the angle of step k is k steps in raw units.
int StepsAround(Fix angleStep)
{
    return static_cast<int>((kFullCircle.Raw() + angleStep.Raw() - 1) / angleStep.Raw());
}

/// The steps whose angles no sector covers, one bit a step, or nothing where the step is not of a size that this
/// answers for (at most 64 angles, and sectors within the circle). A sector covers the angles from its start to its
/// end: the steps from the first whose angle is not below the start, to the last whose angle is not above the end,
/// or, for one that runs through 0, those from the start on and those up to the end. Each is found on the raw
/// values, which compare as the angles do: a guess from a product in doubles, moved on a step at a time until the
/// angle of the step found is on the right side of the end and that of the next one is not.
std::optional<uint64_t> FreeSteps(std::span<const ShotSector> covered, Fix angleStep)
{
    constexpr int kMostSteps = 64;
    const int64_t step = angleStep.Raw();
    if (step <= 0 || step > kFullCircle.Raw() || StepsAround(angleStep) > kMostSteps)
        return std::nullopt;
    const double perStep = 1 / static_cast<double>(step);
    // The first step whose angle is not below `from`, and the last whose angle is not above `to`, both at least 0.
    const auto firstFrom = [&](int64_t from) {
        int64_t first = std::max<int64_t>(static_cast<int64_t>(static_cast<double>(from) * perStep), 0);
        while (first * step < from)
            ++first;
        while (first > 0 && (first - 1) * step >= from)
            --first;
        return first;
    };
    const auto lastTo = [&](int64_t to) {
        int64_t last = static_cast<int64_t>(static_cast<double>(to) * perStep);
        while (last * step > to)
            --last;
        while ((last + 1) * step <= to)
            ++last;
        return last;
    };

    const int steps = StepsAround(angleStep);
    const uint64_t all = steps == kMostSteps ? ~uint64_t{0} : (uint64_t{1} << steps) - 1;
    // The steps from `first` to `last`, both included, of those looked at.
    const auto stepsBetween = [&](int64_t first, int64_t last) {
        first = std::max<int64_t>(first, 0);
        last = std::min<int64_t>(last, steps - 1);
        if (first > last)
            return uint64_t{0};
        const uint64_t upToLast = last == kMostSteps - 1 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
        return upToLast & ~((uint64_t{1} << first) - 1);
    };

    uint64_t taken = 0;
    for (const ShotSector& sector : covered)
    {
        const int64_t from = sector.from.Raw();
        const int64_t to = sector.to.Raw();
        if (from < 0 || to < 0 || from > kFullCircle.Raw() || to > kFullCircle.Raw())
            return std::nullopt;
        taken |= to < from ? stepsBetween(firstFrom(from), steps - 1) | stepsBetween(0, lastTo(to))
                           : stepsBetween(firstFrom(from), lastTo(to));
    }
    return all & ~taken;
}

}

std::vector<Fix> GetAvailableHitAngles(const FixVector3& origin, std::span<const BallStatePlayerData> fielders,
                                       const HitAngleSearch& search)
{
    std::vector<ShotSector> covered;
    covered.reserve(fielders.size());
    for (const BallStatePlayerData& fielder : fielders)
        covered.push_back(RememberedSectorCoveredFrom(
            search.useStartPosition ? fielder.startPosition : fielder.position, origin, search));

    return GetUncoveredAngles(covered, search.angleStep);
}

std::vector<Fix> GetUncoveredAngles(std::span<const ShotSector> covered, Fix angleStep)
{
    std::vector<Fix> freeAngles;
    if (std::optional<uint64_t> free = FreeSteps(covered, angleStep))
    {
        freeAngles.reserve(static_cast<size_t>(std::popcount(*free)));
        for (; *free != 0; *free &= *free - 1)
            freeAngles.push_back(Fix::FromRaw(std::countr_zero(*free) * angleStep.Raw()));
        return freeAngles;
    }
    for (Fix angle = 0; angle < kFullCircle; angle += angleStep)
        if (std::ranges::none_of(covered, [angle](const ShotSector& sector) { return sector.Covers(angle); }))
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
