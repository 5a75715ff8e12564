/*
 * Finds counters by the number of their period, then by their own; a missing counter reads as 0.
 */
#include "model/save/PlayerStats.h"

#include <algorithm>

namespace model
{

int PlayerStatsContainer::GetStatValue(PlayerStatsEnum counter) const
{
    const auto found = stats.find(ToIndex(counter));
    return found != stats.end() ? found->second : 0;
}

const PlayerStatsContainer* PlayerStats::FindStats(StatType period) const
{
    const auto found = statsDictionary.find(ToIndex(period));
    return found != statsDictionary.end() ? &found->second : nullptr;
}

PlayerStatsContainer* PlayerStats::GetStats(StatType period)
{
    const bool isStandard = std::ranges::count(StandardStats, period) > 0;
    // Indexing inserts the empty set, so a period outside StandardStats must be stored already or
    // the result is null.
    return isStandard || FindStats(period) ? &statsDictionary[ToIndex(period)] : nullptr;
}

}
