#pragma once

#include "foundation/util/Enum.h"

namespace model
{

ENUM(Competition, CareerLeague, Cup, WorldChampionship, OpenChampionship, Count);

/// How far a club got in a competition.
ENUM(Classification, None = -1, Champion, Round1, Round2, Round3, Round4, Round5, Round6, GroupStage);

/// Whether the clubs of a league meet once, or home and away.
ENUM(LeagueFormat, SingleMatch, TwoLegs);

/// What a place in the league table is worth.
ENUM(PointZone, None, Relegation, Playoffs, Promotion, Champion, Count);

}
