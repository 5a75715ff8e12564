#pragma once

#include "foundation/json/Record.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/Playstyle.h"

#include <string>
#include <vector>

namespace model
{

class Team;

/// Who stands where in one fielding layout.
struct FieldingUserData
{
    /// The layout's id among those of its play style.
    int id = 0;
    /// Entry i is the uid of the card at the position whose `FieldData::index` is i.
    std::vector<std::string> order;
    /// The layout's places as the club has moved them on the field; empty where it keeps the layout's own.
    std::vector<FieldData> fieldData;

    RECORD(FieldingUserData, id, order, fieldData);

    /// The team's fielders in their automatic order. An unknown layout gives an empty order.
    static FieldingUserData CreateDefault(Playstyle playstyle, int id, const Team& team);

    /// Where the fielders of this layout stand: the club's own places, or else the layout's.
    const std::vector<FieldData>& PlacesIn(const FieldingSetupDatabaseEntry& layout) const
    {
        return id == layout.id && AreMovedPlaces(fieldData, layout) ? fieldData : layout.fieldData;
    }
    /// Places that a club may keep: one for each of the layout's, each with its own number and name, and on the field.
    static bool AreMovedPlaces(const std::vector<FieldData>& places, const FieldingSetupDatabaseEntry& layout);

    bool operator==(const FieldingUserData&) const = default;
};

}
