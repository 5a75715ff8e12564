#include "model/team/FieldingUserData.h"

#include "model/databases/Databases.h"
#include "model/team/FieldingSetup.h"
#include "model/team/Team.h"

namespace model
{

FieldingUserData FieldingUserData::CreateDefault(Playstyle playstyle, int id, const Team& team)
{
    FieldingUserData record;
    record.id = id;
    if (const auto* layout = Databases::instance().fieldingSetupDatabase().GetEntry(playstyle, id))
        record.order = FieldingSetup::AutoOrder(team.squadManager.GetFielders(), layout->fieldData).order;
    return record;
}

}
