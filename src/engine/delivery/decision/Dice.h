#pragma once

#include "engine/delivery/balance/BalanceRows.h"
#include "engine/match/MatchVocabulary.h"

// The roll and the small look-ups from which a delivery is decided.

namespace engine
{

class FastRandom;

/// A whole number between the bounds, as a spreadsheet's RANDBETWEEN gives one: (0, 37.6) is 0 to 37. Equal bounds do
/// draw; bounds with no whole number between them, such as (5, 4.2), do not.
int RandomRangeLikeGoogleSheets(float min, float maxInclusive, FastRandom& random);

/// How much the bowler weighs against the striker. It grows with the gap in class, whoever is the better.
float GetRarityDeltaModifier(SimRarity a, SimRarity b);

const BowlerAverageStanceMod& GetBowlerAverageStanceMod(SimRarity rarity, model::AggressionTactic teamStance);

/// `Bal` when either is no named member.
AverageStance GetAverageStance(model::Mindset playerStance, model::AggressionTactic teamStance);

}
