#pragma once

#include "foundation/text/TextId.h"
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

/// What an option makes more or less likely, as the tactics screens explain it.
ENUM(TacticStat, WicketChance, RunRate, RunOutChance, ShotsOffside, ShotsOnside, ShotsBehind, ShotsFront,
     WKMissedCatches, WKWicketChance, ForceOffsideShots, ForceOnsideShots, ForceBehindShots, ForceFrontShots);

std::optional<TextId> LocalisationIDOf(TacticsEnum tactic);
std::optional<TextId> LocalisationIDOf(AggressionTactic option);
std::optional<TextId> LocalisationIDOf(SidePreferenceTactic option);
std::optional<TextId> LocalisationIDOf(BatterStanceTactic option);
std::optional<TextId> LocalisationIDOf(WicketKeeperTactic option);
std::optional<TextId> LocalisationIDOf(BowlLengthTactic option);
std::optional<TextId> LocalisationIDOf(TacticStat stat);
/// The text of an option that is known only by its type and number.
std::optional<TextId> LocalisationIDOf(TacticType type, int option);

}
