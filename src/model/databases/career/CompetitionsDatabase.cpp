/*
 * Finds competitions by id or by kind, and resolves their names and prizes. A lookup hands out a
 * pointer or reference into the table's own rows and not a copy.
 */
#include "model/databases/career/CompetitionsDatabase.h"

#include "foundation/text/Localisation.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(CompetitionsDatabase, competitionsDatabase, "Databases/CompetitionsDatabase");

std::string CompetitionDatabaseEntry::GetName() const
{
    // The prefix counts anywhere in the string, so a literal name that happens to contain it is
    // looked up as well.
    const bool isTextId = nameID.find(Localisation::locMainPrefix) != std::string::npos;
    return isTextId ? Localisation::Localise(nameID) : nameID;
}

const CompetitionReward& CompetitionDatabaseEntry::GetReward(Classification classification) const
{
    if (const auto* reward = FindRow(rewards, &CompetitionReward::classification, classification))
        return *reward;
    throw std::out_of_range("No reward for classification: " + EnumName(classification));
}

const CompetitionDatabaseEntry* CompetitionsDatabase::GetCompetitionEntry(int id) const
{
    return FindRow(data, &CompetitionDatabaseEntry::ID, id);
}

const CompetitionDatabaseEntry* CompetitionsDatabase::GetCompetitionEntry(Competition competition) const
{
    // Where rows share a competition, the one stored first is used.
    return FindRow(data, &CompetitionDatabaseEntry::competition, competition);
}

}
