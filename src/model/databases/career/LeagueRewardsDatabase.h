#pragma once

#include "model/cards/RewardItemData.h"

#include <vector>

namespace model
{

struct LeagueRewardEntry
{
    /// The final place, counted from 1.
    int placement = 0;
    /// Places of one band share a line of the rewards table.
    int bandID = 0;
    std::vector<RewardItemData> items;

    RECORD(LeagueRewardEntry, placement, bandID, items);
};

struct LeagueRewardsDatabaseEntry
{
    /// The career tier, as the player sees it.
    int tiers = 0;
    std::vector<LeagueRewardEntry> rewards;

    RECORD(LeagueRewardsDatabaseEntry, tiers, rewards);
};

/// What the end of a league season pays, by career tier and final place.
struct LeagueRewardsDatabase
{
    using LeagueRewardEntry = model::LeagueRewardEntry;
    using LeagueRewardsDatabaseEntry = model::LeagueRewardsDatabaseEntry;

    std::vector<LeagueRewardsDatabaseEntry> databaseEntries;

    RECORD(LeagueRewardsDatabase, databaseEntries);

    /// Null, with a warning, for an unknown tier.
    const LeagueRewardsDatabaseEntry* GetEntry(int tier) const;
    /// Null for a place that wins nothing, and as `GetEntry` for an unknown tier.
    const LeagueRewardEntry* GetRewards(int tier, int placement) const;
};

}
