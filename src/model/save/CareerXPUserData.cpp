/*
 * Answers questions about the current level by reading one column of its row in the career XP
 * database. Both getters go through `OfLevel`, which takes the column as a member pointer and
 * returns nothing when the row is missing.
 */
#include "model/save/CareerXPUserData.h"

#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"

namespace model
{

namespace
{

std::optional<int> OfLevel(int level, int CareerXPDatabaseEntry::*column)
{
    const CareerXPDatabaseEntry* row = Databases::instance().careerXPDatabase().GetEntry(level);
    return row ? std::optional(row->*column) : std::nullopt;
}

}

std::optional<int> CareerXPUserData::GetTargetXP() const
{
    return OfLevel(tierID, &CareerXPDatabaseEntry::targetXP);
}

std::optional<int> CareerXPUserData::GetPlayerTierFromLevel() const
{
    return OfLevel(tierID, &CareerXPDatabaseEntry::tiers);
}

}
