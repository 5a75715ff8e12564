/*
 * Adding, raising and setting a counter all run through ForEachPeriod, which passes over a period
 * that has no counters. AddStat is given the finished value, worked out from that period's own
 * count.
 */
#include "backend/career/Statistics.h"

#include "backend/career/Career.h"
#include "model/save/PlayerUserData.h"

namespace backend
{

using namespace model;

int Statistics::Get(Counter counter, StatType period) const
{
    return mCareer.Read<PlayerUserData>().GetStat(period, counter);
}

void Statistics::Add(Counter counter, int amount)
{
    using Limits = std::numeric_limits<int>;
    ForEachPeriod([&](PlayerStatsContainer& period) {
        // The sum is taken in 64 bits and clamped: 2147483647 plus 1 stays at 2147483647.
        const int64_t sum = int64_t{period.GetStatValue(counter)} + amount;
        period.AddStat(counter, static_cast<int>(std::clamp<int64_t>(sum, Limits::min(), Limits::max())));
    });
}

void Statistics::RaiseTo(Counter counter, int value)
{
    // An all-time best of 55 stays when the value is 40, while a week's best of 30 rises to 40.
    ForEachPeriod(
        [&](PlayerStatsContainer& period) { period.AddStat(counter, std::max(period.GetStatValue(counter), value)); });
}

void Statistics::Set(Counter counter, int value)
{
    ForEachPeriod([&](PlayerStatsContainer& period) { period.AddStat(counter, value); });
}

void Statistics::ForEachPeriod(const std::function<void(PlayerStatsContainer&)>& change)
{
    PlayerStats& stats = mCareer.Edit<PlayerUserData>().playerStats;
    for (const StatType period : EnumValues<StatType>())
        if (PlayerStatsContainer* counters = stats.GetStats(period))
            change(*counters);
}

void Statistics::Restart(StatType period)
{
    mCareer.Edit<PlayerUserData>().playerStats.statsDictionary[ToIndex(period)] = {};
}

}
