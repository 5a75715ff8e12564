/*
 * Does the arithmetic on a cricketer's stats and turns them into shown numbers. Only SetStat01
 * clamps; sums and products are stored as they come, so 0.8 plus 0.5 stays 1.3.
 */
#include "model/cards/CricketPlayerStats.h"

#include "foundation/util/Collections.h"
#include "foundation/util/FloatMath.h"
#include "model/design/DesignData.h"

#include <fmt/format.h>

namespace model
{

float CricketPlayerStats::GetStatScale()
{
    return static_cast<float>(DesignData::instance()->statUIScale);
}

CricketPlayerStats& CricketPlayerStats::operator+=(const CricketPlayerStats& other)
{
    std::ranges::transform(stats, other.stats, stats.begin(), std::plus());
    return *this;
}

CricketPlayerStats& CricketPlayerStats::operator*=(float factor)
{
    for (float& stat : stats)
        stat *= factor;
    return *this;
}

float CricketPlayerStats::GetStat01(StatCategory category) const
{
    const auto members = CricketerExtension::GetStats(category);
    // Avoids dividing zero by zero, which would give NaN.
    if (members.empty())
        return 0;
    return Sum(members, [this](Stat stat) { return GetStat01(stat); }) / static_cast<float>(members.size());
}

float CricketPlayerStats::GetStat01() const
{
    return std::max(0.0f, std::ranges::max(stats));
}

float CricketPlayerStats::GetAllStatsQuality01() const
{
    return Sum(stats) / static_cast<float>(stats.size());
}

void CricketPlayerStats::SetStat01(Stat stat, float value)
{
    // `at` throws for Stat::Count or beyond instead of writing past the array.
    stats.at(static_cast<size_t>(stat)) = FloatMath::Clamp(value, 0, maxValue);
}

int CricketPlayerStats::GetStatForUI(Stat stat) const
{
    // With a scale of 100, a stat of 0.456 is shown as 46.
    return FloatMath::RoundToInt(GetStat01(stat) * GetStatScale());
}

std::string CricketPlayerStats::ToString() const
{
    return fmt::format("[{}]", fmt::join(stats, "|"));
}

}
