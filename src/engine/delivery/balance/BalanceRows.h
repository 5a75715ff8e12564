#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/delivery/balance/ListBy.h"
#include "foundation/json/Record.h"
#include "foundation/util/SerializablePair.h"
#include "model/cards/CaptainBoost.h"
#include "model/cards/CricketVocabulary.h"
#include "model/team/TacticTypes.h"

#include <string>

// The rows of the tables in `DesignSimBalanceData`.

namespace engine
{

struct BowlerAverageStanceMod
{
    float GoodBowlBracketMultiplier = 0;
    int WideNoMod = 0;
    int HitMod = 0;

    RECORD(BowlerAverageStanceMod, GoodBowlBracketMultiplier, WideNoMod, HitMod);
};

/// What each team bowling mentality does to the bowlers of one rarity.
struct BowlerAverageStanceModEntry
{
    std::vector<SerializablePair<model::AggressionTactic, BowlerAverageStanceMod>> values;

    /// Throws `std::out_of_range` for a mentality without a pair.
    const BowlerAverageStanceMod& GetBowlerAverageStanceMod(model::AggressionTactic stance) const;

    RECORD(BowlerAverageStanceModEntry, values);
};

/// The percentages of attacking, balanced and precise shots.
struct RandomShotBalance
{
    int Att = 0;
    int Bal = 0;
    int Prec = 0;

    RECORD(RandomShotBalance, Att, Bal, Prec);
};

struct BowlerWicketKeeperAverageStanceMod
{
    int StumpBonus = 0;

    RECORD(BowlerWicketKeeperAverageStanceMod, StumpBonus);
};

struct TeamOVRStatMultiplierEntry
{
    /// By band.
    std::vector<float> values;

    RECORD(TeamOVRStatMultiplierEntry, values);
};

struct TeamOVRStatBandEntry
{
    float ovr01DiffGreaterThan = 0;
    int rarityBand = 0;

    RECORD(TeamOVRStatBandEntry, ovr01DiffGreaterThan, rarityBand);
};

/// The boost of a team whose rating, less its opponent's, lies between the two bounds.
struct MatchBoostEntry
{
    std::string dev_notes;
    int teamOVRDiff_GreaterOrEqualTo_Min_Value = 0;
    int teamOVRDiff_SmallerOrEqualTo_Max_Value = 0;
    float statMultiplier = 1;
    float statMultiplierMinRandomVariation = 0;
    float statMultiplierMaxRandomVariation = 0;
    bool playerTeamOnly = false;

    RECORD(MatchBoostEntry, dev_notes, teamOVRDiff_GreaterOrEqualTo_Min_Value, teamOVRDiff_SmallerOrEqualTo_Max_Value,
           statMultiplier, statMultiplierMinRandomVariation, statMultiplierMaxRandomVariation, playerTeamOnly);
};

struct BowlerTypeBowlsEntry
{
    model::BowlType bowlType{};
    std::vector<BowlingType> values;

    RECORD(BowlerTypeBowlsEntry, bowlType, values);
};

struct BounceLengthByBowlTypeEntry
{
    BowlingType bowlingType{};
    std::vector<BowlBounceLength> values;

    RECORD(BounceLengthByBowlTypeEntry, bowlingType, values);
};

/// In degrees, both ends included. It does not wrap: a minimum above the maximum holds no angle.
struct AngleRange
{
    float minAngle = 0;
    float maxAngle = 0;

    RECORD(AngleRange, minAngle, maxAngle);
};

struct PlayerFocusEntry
{
    int focus = 0;
    float focusStatAddValue = 0;
    /// A bot whose roll is at most this, and above that of the rows before, has this focus.
    float botStatMaxChanceNormalized = 0;

    RECORD(PlayerFocusEntry, focus, focusStatAddValue, botStatMaxChanceNormalized);
};

using model::CaptainBoost;
using model::CaptaincyBoostValues;

struct BattingMentalityMultiplierEntry
{
    float shot_close_modifier = 0;
    float shot_medium_modifier = 0;
    float shot_far_modifier = 0;

    RECORD(BattingMentalityMultiplierEntry, shot_close_modifier, shot_medium_modifier, shot_far_modifier);
};

struct FielderCohesionImpactEntry
{
    int outOfPosition = 0;
    float fieldingStatModifier01 = 0;

    RECORD(FielderCohesionImpactEntry, outOfPosition, fieldingStatModifier01);
};

}
