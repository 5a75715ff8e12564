/*
 * Checks a club's moved fielding places against the layout they came from, and makes the first
 * record for a layout. `PlacesIn` relies on the check to fall back on the layout's own places.
 */
#include "model/team/FieldingUserData.h"

#include "model/databases/Databases.h"
#include "model/team/FieldingSetup.h"
#include "model/team/Team.h"

namespace model
{

bool FieldingUserData::AreMovedPlaces(const std::vector<FieldData>& places, const FieldingSetupDatabaseEntry& layout)
{
    if (places.size() != layout.fieldData.size())
        return false;
    for (size_t i = 0; i < places.size(); ++i)
    {
        const FieldData& moved = places[i];
        const FieldData& own = layout.fieldData[i];
        const bool onTheField = moved.x >= 0 && moved.x <= 1 && moved.y >= 0 && moved.y <= 1;
        // Coordinates and zone may differ from the layout, but index and position must match entry
        // by entry. Both edges, 0 and 1, count as on the field, and a zone beyond C is refused.
        if (moved.index != own.index || moved.position != own.position || !onTheField || moved.zone > FieldingZone::C)
            return false;
    }
    return true;
}

FieldingUserData FieldingUserData::CreateDefault(Playstyle playstyle, int id, const Team& team)
{
    FieldingUserData record;
    record.id = id;
    // `fieldData` is left empty, so the fielders stand at the layout's own places.
    if (const auto* layout = Databases::instance().fieldingSetupDatabase().GetEntry(playstyle, id))
        record.order = FieldingSetup::AutoOrder(team.squadManager.GetFielders(), layout->fieldData).order;
    return record;
}

}
