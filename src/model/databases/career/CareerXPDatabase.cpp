/*
 * Finds career levels either by searching for the stored id or by using the level directly as a
 * position. The two agree only while ids and positions match.
 */
#include "model/databases/career/CareerXPDatabase.h"

#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(CareerXPDatabase, careerXPDatabase, "Databases/CareerXPDatabase");

const CareerXPDatabaseEntry* CareerXPDatabase::GetEntry(int id) const
{
    const auto* entry = FindRow(data, &CareerXPDatabaseEntry::id, id);
    if (!entry)
        WarnOfMissingEntry(id);
    return entry;
}

const CareerXPDatabaseEntry* CareerXPDatabase::GetEntryByCareerLevel(int tierID) const
{
    return IsInListScope(data, tierID) ? &data[tierID] : nullptr;
}

bool CareerXPDatabase::IsMaxTier(int tier) const
{
    if (data.empty())
        throw std::out_of_range("The career road has no levels");
    // Tiers count down along the road, so the top one must stay in the last row.
    return tier == data.back().tiers;
}

}
