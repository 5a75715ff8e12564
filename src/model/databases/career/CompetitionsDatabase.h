#pragma once

#include "foundation/json/Record.h"
#include "model/databases/CompetitionTypes.h"

#include <string>
#include <vector>

namespace model
{

ENUM(CompetitionItemType, Money, Influence, CareerXP, PackID, SuperLeagueCupTicket, LegendaryFootballer);

/// What a club wins for getting so far in a competition.
struct CompetitionReward
{
    Classification classification = Classification::Champion;
    std::vector<CompetitionItemType> rewardType;
    /// One for each of `rewardType`: an amount in digits, or a pack's id.
    std::vector<std::string> rewardString;

    RECORD(CompetitionReward, classification, rewardType, rewardString);
};

struct CompetitionItemEntry
{
    CompetitionItemType itemType = CompetitionItemType::Money;
    std::string itemString;

    RECORD(CompetitionItemEntry, itemType, itemString);
};

struct CompetitionDatabaseEntry
{
    int ID = 0;
    /// A text id of the main table, or else the name itself.
    std::string nameID;
    std::string description;
    Competition competition = Competition::CareerLeague;
    std::vector<CompetitionReward> rewards;
    /// Image keys.
    std::string icon, largeIcon, trophy, trophySilhouette, trophyIcon;
    std::vector<CompetitionItemEntry> entryFee;
    std::vector<CompetitionItemEntry> entryRewards;
    int teamCount = 0;

    RECORD(CompetitionDatabaseEntry, ID, nameID, description, competition, rewards, icon, largeIcon, trophy,
           trophySilhouette, trophyIcon, entryFee, entryRewards, teamCount);

    std::string GetName() const;
    /// Throws `std::out_of_range` when the classification has none.
    const CompetitionReward& GetReward(Classification classification) const;
};

/// The competitions that a club can play in, with their prizes.
struct CompetitionsDatabase
{
    using Competition = model::Competition;
    using Classification = model::Classification;
    using ItemType = CompetitionItemType;
    using CompetitionReward = model::CompetitionReward;
    using CompetitionDatabaseEntry = model::CompetitionDatabaseEntry;

    std::vector<CompetitionDatabaseEntry> data;

    RECORD(CompetitionsDatabase, data);

    const CompetitionDatabaseEntry* GetCompetitionEntry(int id) const;
    const CompetitionDatabaseEntry* GetCompetitionEntry(Competition competition) const;
};

}
