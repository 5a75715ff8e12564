/*
 * Reads and adds up career figures, held as one map of numbers for each card. Plain figures are
 * looked up by key, while the two rates are computed from them at each reading, so they cannot
 * drift apart from their parts.
 */
#include "model/team/CricketerHistoryUserData.h"

namespace model
{
namespace
{

// Saved figures depend on these numbers: renumbering `HistoryStat` would make old entries read as
// other figures.
std::string KeyOf(HistoryStat stat)
{
    return std::to_string(ToIndex(stat));
}

float Ratio(float dividend, float divisor)
{
    // A card that has faced or bowled nothing gets 0 instead of a division by zero.
    return divisor > 0 ? dividend / divisor : 0;
}

}

float CricketerStatContainer::GetStat(HistoryStat stat) const
{
    // 45 runs from 30 balls give 1.5, shown as 150.
    if (stat == HistoryStat::StrikeRate)
        return Ratio(GetStat(HistoryStat::Runs), GetStat(HistoryStat::BallsInPlay)) * 100;
    if (stat == HistoryStat::BowlingEconomy)
        return Ratio(GetStat(HistoryStat::RunsConceded), GetStat(HistoryStat::OversBowled));

    const auto stored = stats.find(KeyOf(stat));
    return stored == stats.end() ? 0 : stored->second;
}

void CricketerStatContainer::AddToStat(HistoryStat stat, float amount)
{
    // A figure without an entry starts from 0.
    stats[KeyOf(stat)] += amount;
}

float CricketerHistoryUserData::GetCricketerHistoryStat(std::string_view uid, HistoryStat stat) const
{
    const auto history = statData.find(uid);
    // Reading adds no entry for an unknown card, unlike `GetCricketerHistory`.
    return history == statData.end() ? 0 : history->second.GetStat(stat);
}

}
