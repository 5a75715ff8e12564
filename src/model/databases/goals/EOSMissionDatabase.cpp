/*
 * Finds the headers and stages of mission series, which lie together in one table. A row with
 * branches is a header and any other is a stage, while the shared `type` ties a stage to its
 * series.
 */
#include "model/databases/goals/EOSMissionDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(EOSMissionDatabase, eosMissionDatabase, "Databases/EOSMissionDatabase");

std::string EOSMissionDatabaseEntry::GetTitle() const
{
    return Localisation::Localise(title);
}

std::string EOSMissionDatabaseEntry::GetDescription() const
{
    return Localisation::Localise(description);
}

const EOSMissionDatabaseEntry* EOSMissionDatabase::GetMission(int id) const
{
    return FindRow(database, &EOSMissionDatabaseEntry::id, id);
}

std::vector<const EOSMissionDatabaseEntry*> EOSMissionDatabase::GetHeaderMissions() const
{
    return RowsWhere(database, &EOSMissionDatabaseEntry::IsHeader);
}

const EOSMissionDatabaseEntry* EOSMissionDatabase::GetHeaderMission(Type type) const
{
    // The type alone would not do, since the stages carry it as well.
    return Find(database, [&](const auto& row) { return row.IsHeader() && row.type == type; });
}

std::vector<const EOSMissionDatabaseEntry*> EOSMissionDatabase::GetSubMissions(Type type) const
{
    // Goes by type and does not read the header's `branches`, so their order is not applied here.
    return RowsWhere(database, [&](const auto& row) { return !row.IsHeader() && row.type == type; });
}

}
