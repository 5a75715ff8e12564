/*
 * Finds leagues by id or by their distance from the top of the ladder. The second way relies on
 * the rows being stored from lowest to highest.
 */
#include "model/databases/career/LeaguesDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

namespace
{

const LeagueDatabaseEntry& FromTheTop(const std::vector<LeagueDatabaseEntry>& ladder, size_t rungsDown)
{
    // Must come before the subtraction below, which is unsigned: with one league and `rungsDown` 1
    // it would wrap to a huge index.
    if (rungsDown >= ladder.size())
        throw std::out_of_range("Could not find any basic leagues");
    // With five leagues, 0 gives index 4 and 1 gives index 3.
    return ladder[ladder.size() - 1 - rungsDown];
}

}

DEFINE_DATABASE(LeaguesDatabase, leaguesDatabase, "Databases/LeagueDatabase");

std::string LeagueDatabaseEntry::GetName() const
{
    return Localisation::Localise(nameID);
}

const LeagueDatabaseEntry* LeaguesDatabase::GetLeague(int id) const
{
    const auto* league = FindRow(data, &LeagueDatabaseEntry::ID, id);
    if (!league)
        Debug::LogWarningFormat("GetLeague Entry not found. ID:{}", id);
    return league;
}

const LeagueDatabaseEntry& LeaguesDatabase::GetTopBasicLeague() const
{
    return FromTheTop(data, 0);
}

const LeagueDatabaseEntry& LeaguesDatabase::GetPenultimateBasicLeague() const
{
    return FromTheTop(data, 1);
}

}
