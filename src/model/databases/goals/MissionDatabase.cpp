/*
 * Looks up a mission by its id, without regard to whether the row is enabled or has branches.
 */
#include "model/databases/goals/MissionDatabase.h"

#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(MissionDatabase, missionDatabase, "Databases/MissionDatabase");

const MissionDatabaseEntry* MissionDatabase::GetMission(int id) const
{
    return FindRow(database, &MissionDatabaseEntry::id, id);
}

}
