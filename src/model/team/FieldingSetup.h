#pragma once

#include "foundation/text/TextId.h"
#include "model/team/CricketerList.h"
#include "model/team/FieldingSetupDatabase.h"

namespace model
{

ENUM(FieldingCohesionLevel, Critical, Poor, Okay, Good, Superb, Count);

std::optional<TextId> LocalisationIDOf(FieldingCohesionLevel level);

/// Places fielders on a layout and rates how well they fit it.
namespace FieldingSetup
{

struct Arrangement
{
    /// One uid for each player, by `FieldData::index`.
    std::vector<std::string> order;
    /// The best that these players can reach on this layout.
    int cohesion = 0;
};

/// Leaves as few fielders out of position as can be.
Arrangement AutoOrder(const CricketerList& players, std::span<const FieldData> positions);

/// How many of the fielders, given by `FieldData::index`, do not suit their places. A null entry does not count.
int CountOutOfPosition(const CricketerList& fielders, std::span<const FieldData> positions);

/// The percentage that the design data gives that many fielders out of position; 0 when it gives none.
int GetCohesion(int outOfPosition);
FieldingCohesionLevel GetFieldingCohesionLevel(int outOfPosition);

}

}
