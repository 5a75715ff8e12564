/*
 * Looks up the tasks of match preparation and finds the range of the performance bonuses. The two
 * tables are loaded separately and do not refer to each other here.
 */
#include "model/databases/goals/MatchPrepDatabase.h"

#include "foundation/text/Localisation.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(MatchPrepDatabase, matchPrepDatabase, "Databases/MatchPrepDatabase");
DEFINE_DATABASE(MatchPrepBonusDatabase, matchPrepBonusDatabase, "Databases/MatchPrepBonusDatabase");

std::string MatchPrepDatabaseEntry::GetDescription() const
{
    // A negative bonus is passed on as 0, so -5 never reaches the text.
    return Localisation::Localise(descriptionID, {.intValue1 = std::max(bonus, 0)});
}

std::string MatchPrepDatabaseEntry::GetViewButtonText() const
{
    return Localisation::Localise(viewID);
}

const MatchPrepDatabaseEntry* MatchPrepDatabase::GetEntry(MatchPrepCategory category) const
{
    return FindRow(data, &MatchPrepDatabaseEntry::category, category);
}

const MatchPrepDatabaseEntry* MatchPrepDatabase::GetEntry(int id) const
{
    return FindRow(data, &MatchPrepDatabaseEntry::id, id);
}

float MatchPrepBonusDatabase::GetLowestBonus() const
{
    float lowest = std::numeric_limits<float>::max();
    for (const auto& row : data)
        lowest = std::min(lowest, row.performanceBonus);
    return lowest;
}

float MatchPrepBonusDatabase::GetHighestBonus() const
{
    // `lowest()` and not `min()`, which for a float is the smallest positive value: rows of -0.2
    // and -0.05 must give -0.05, and `min()` would beat both.
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& row : data)
        highest = std::max(highest, row.performanceBonus);
    return highest;
}

}
