/*
 * Finds a season's prizes in two steps: the row of the career tier, then the final place within
 * that row.
 */
#include "model/databases/career/LeagueRewardsDatabase.h"

#include "foundation/util/Debug.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(LeagueRewardsDatabase, leagueRewardsDatabase, "Databases/LeagueRewardsDatabase");

const LeagueRewardsDatabaseEntry* LeagueRewardsDatabase::GetEntry(int tier) const
{
    const auto* entry = FindRow(databaseEntries, &LeagueRewardsDatabaseEntry::tiers, tier);
    if (!entry)
        Debug::LogWarningFormat("GetLeagueRewards Entry not found. PlayerTier:{}", tier);
    return entry;
}

const LeagueRewardEntry* LeagueRewardsDatabase::GetRewards(int tier, int placement) const
{
    const auto* entry = GetEntry(tier);
    // A missing tier has been logged by `GetEntry`; a place without a prize is an ordinary outcome
    // and gives null silently.
    return entry ? FindRow(entry->rewards, &LeagueRewardEntry::placement, placement) : nullptr;
}

}
