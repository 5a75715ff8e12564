#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// The eight things that a club decides about how it plays: four for batting, then four for bowling.
ENUM(TacticsEnum, TeamBattingMentality, RunAggression, ShotPreference, BatterStance, TeamBowlingMentality, WicketKeeper,
     BowlSidePreference, BowlLength, Count);

/// Which of the enumerations below names a tactic's three options. Option 1 is always the middle way.
ENUM(TacticType, AggressionTactic, SidePreferenceTactic, BatterStanceTactic, WicketKeeperTactic, BowlLengthTactic,
     Count);

ENUM(AggressionTactic, Conservative, Standard, Aggressive, Count);
ENUM(SidePreferenceTactic, Offside, Balanced, Onside);
ENUM(BatterStanceTactic, Backfoot, Balanced, Frontfoot);
ENUM(WicketKeeperTactic, Far, Standard, Close);
ENUM(BowlLengthTactic, Short, Balanced, Long);

}
