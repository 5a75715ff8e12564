#pragma once

#include "foundation/json/Record.h"
#include "model/databases/MatchPrepCategory.h"

#include <string>
#include <vector>

namespace model
{

struct MatchPrepDatabaseEntry
{
    int id = 0;
    MatchPrepCategory category = MatchPrepCategory::WatchAd;
    /// The number that the description shows, if above 0.
    int bonus = 0;
    std::string descriptionID, viewID, completedID;
    /// An image key.
    std::string icon;
    /// The task's share of full preparedness, from 0 to 1.
    float preparednessPoints = 0;
    /// The name of the screen that the go-to button opens.
    std::string navigation;
    std::string navigationOption;
    /// Empty for a task that only an action of the player completes.
    std::string criteria;

    RECORD(MatchPrepDatabaseEntry, id, category, bonus, descriptionID, viewID, completedID, icon, preparednessPoints,
           navigation, navigationOption, criteria);

    std::string GetDescription() const;
    std::string GetViewButtonText() const;
};

/// The tasks that get a side ready for a league match. A row's position is its category.
struct MatchPrepDatabase
{
    using MatchPrepDatabaseEntry = model::MatchPrepDatabaseEntry;

    std::vector<MatchPrepDatabaseEntry> data;

    RECORD(MatchPrepDatabase, data);

    const MatchPrepDatabaseEntry* GetEntry(MatchPrepCategory category) const;
    const MatchPrepDatabaseEntry* GetEntry(int id) const;
};

struct MatchPrepBonusDatabaseEntry
{
    int id = 0;
    /// The preparedness, in percent, from which the bonus applies.
    int prepRequirement = 0;
    /// A fraction, which may be negative.
    float performanceBonus = 0;

    RECORD(MatchPrepBonusDatabaseEntry, id, prepRequirement, performanceBonus);
};

/// What each level of preparedness is worth.
struct MatchPrepBonusDatabase
{
    using MatchPrepBonusDatabaseEntry = model::MatchPrepBonusDatabaseEntry;

    std::vector<MatchPrepBonusDatabaseEntry> data;

    RECORD(MatchPrepBonusDatabase, data);

    /// The largest float for an empty table.
    float GetLowestBonus() const;
    /// The lowest float for an empty table.
    float GetHighestBonus() const;
};

}
