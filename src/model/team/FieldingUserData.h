#pragma once

#include "foundation/json/Record.h"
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

    RECORD(FieldingUserData, id, order);

    /// The team's fielders in their automatic order. An unknown layout gives an empty order.
    static FieldingUserData CreateDefault(Playstyle playstyle, int id, const Team& team);

    bool operator==(const FieldingUserData&) const = default;
};

}
