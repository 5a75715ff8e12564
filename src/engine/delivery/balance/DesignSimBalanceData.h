/*
 * Holds the tuning numbers that the decision code turns into dice, reached as one const object
 * through instance(). A delivery reads it in stages: the bowler's tables pick the type of ball and
 * its mishaps, the contact modifiers cut one roll into bands, and the leg-bye, bye and leg-before
 * tables settle the line. Tables indexed by an enumeration are ListBy and throw when an entry is
 * lacking, while several lookups with their own rule for a gap go through a method. A
 * default-built object has zeros for its numbers and empty lists, so it must be filled before a
 * table is read.
 */
#pragma once

#include "engine/delivery/balance/BalanceRows.h"
#include "engine/match/MatchVocabulary.h"
#include "foundation/util/Vector.h"
#include "model/design/MatchMode.h"

#include <optional>

namespace engine
{

// A declaration is enough, since the generator is only taken by reference here; code that draws
// from it needs the full class.
class FastRandom;

/// Every tuning value of the match engine. The values, with the designers' notes on each group, are in
/// content/DesignSimBalanceData.json. Changing one changes the course of saved matches too.
struct DesignSimBalanceData
{
    /// Loaded on first use and never changed, so that matches on any thread share it.
    static const DesignSimBalanceData& instance();

    // Test the result before reading it. An empty optional and MMVibration::None are two different
    // answers, and dereferencing an empty one is undefined.
    std::optional<MMVibration> TryGetHapticFeedback(Outcome outcome, bool reachedBoundary) const;
    /// Null for a mode whose speed the player cannot choose.
    const std::vector<SimSpeed>* TryGetMatchModePlayerSpeeds(model::MatchMode matchMode) const;

    /// What a focus level adds to every stat; 0 for an unknown level.
    float GetPlayerFocusValue(int focus) const;
    /// A bot's focus level for a roll of 0 to 1.
    int GetBotFocusValue(float rollNormalized) const;

    // Bowl asks this once, right after drawing the type, and keeps the answer in the delivery's
    // isFastBall, on which the peak height and the wicket-keeper's place later depend.
    bool IsFastBall(BowlingType bowlingType) const;
    /// Names a shot by its direction. Draws only when several names fit; when none does, it is an edge.
    BattingShotType GetBattingShotFromAngle(float angleDegrees, FastRandom& random) const;
    /// Throws `std::out_of_range` for a difference without a pair.
    float GetRarityDeltaDiffMultiplier(int rarityDifference) const;

    // The share of each shot type that is left for the boundary.
    float batter_HitRange_Att_Boundary_Modifier() const;
    // A method and not a field: RECORD has no boundary share, so the content cannot set one. To
    // give balanced shots a larger one, lower their Close, Medium or Far modifier.
    float batter_HitRange_Bal_Boundary_Modifier() const;
    float batter_HitRange_Prec_Boundary_Modifier() const;

    std::string versionNumber;
    std::string versionChangelog;
    std::string designNotes;

    // Pace and presentation.
    ListBy<SimSpeed, float> notificationsAnimationsSpeed;
    // Entries are found by position alone: the JSON list is read as a plain vector and the key's
    // index picks the element, so the entry at position 2 belongs to the speed of index 2.
    // Inserting or reordering members of an enumeration therefore shifts the meaning of entries in
    // each ListBy table keyed by it.
    ListBy<SimSpeed, int> speedMultipliers;
    // Needs an entry for each mode, also for those without speed controls, because a ListBy lookup
    // throws on a missing one.
    ListBy<model::MatchMode, SimSpeed> matchDefaultSpeeds;
    ListBy<model::MatchMode, SimSpeed> matchModeSlowDownSpeeds;
    /// A mode without a pair offers no speed controls.
    std::vector<SerializablePair<model::MatchMode, std::vector<SimSpeed>>> matchModePlayerSpeeds;
    ListBy<model::MatchMode, int> matchModeTimePerBallSeconds;
    float boundary_ball_outside_range_multiplier = 0;
    float boundary_ball_max_execution_sec = 0;
    ListBy<Outcome, MMVibration> hapticFeedback;
    // A table by outcome has no room for whether the ball reached the boundary, which
    // TryGetHapticFeedback takes as a second argument. Leg byes that reach it have this value of
    // their own, and byes the next.
    MMVibration legByeBoundaryHapticFeedback = MMVibration::None;
    MMVibration byeBoundaryHapticFeedback = MMVibration::None;

    // Dice by rarity and tactic.
    ListBy<SimRarity, int> bowlerMishapChance;
    // Keyed by the difference itself and not by position, since a difference between two rarities
    // can be negative. GetRarityDeltaDiffMultiplier has no fallback, so the list needs a pair for
    // each difference that can come up, zero included.
    std::vector<SerializablePair<int, float>> rarityDeltaDiffMultiplier;
    ListBy<SimRarity, BowlerAverageStanceModEntry> bowlerAverageStanceModTable;
    // ChooseShotType lays the shares end to end on one percentage roll and reads only Att and
    // Prec. With Att 40 and Prec 25, a roll up to 40 attacks, 41 to 65 is balanced and anything
    // higher is precise. Raising Prec thus widens the balanced band and leaves fewer precise
    // shots.
    ListBy<AverageStance, RandomShotBalance> randomShotBalanceData;
    ListBy<AverageStance, BowlerWicketKeeperAverageStanceMod> bowler_wicketkeeper_AverageStanceModTable;

    // Team boosts.
    ListBy<SimRarity, TeamOVRStatMultiplierEntry> teamOVRStatMultiplier;
    /// The last row whose threshold is exceeded counts, not the highest.
    std::vector<TeamOVRStatBandEntry> teamOVRBandDifference;
    bool quickMatchStartBoostEnabled = false;
    int quickMatchStartBoostTotalMatches = 0;
    float quickMatchStartBoostAllStats01 = 0;
    bool quickMatchRNGProtectionEnabled = false;
    int quickMatchRNGProtectionLossesInARow_EqualOrGreaterThan = 0;
    float quickMatchRNGProtectionBoostAllStats01 = 0;
    // As a std::vector<bool> underneath, this table gives a bool by value on lookup, where the
    // other ListBy tables give a reference to the entry.
    ListBy<model::MatchMode, bool> matchBoostTeamOVRGameModeEnabled;
    std::vector<MatchBoostEntry> matchBoostTeamOVR_Table;

    // Deliveries, shots and field positions.
    std::vector<BowlingType> fastBallBowlingTypes;
    // Bowl draws one element of an entry's values, so each list needs at least one type. A bowler
    // whose style is None is given the RightGeneralist entry, so changing that entry also changes
    // what a spare keeper bowls.
    ListBy<model::BowlType, BowlerTypeBowlsEntry> bowlingTypesPerBowlerType;
    ListBy<BowlingType, BounceLengthByBowlTypeEntry> bowlingTypesLength;
    // Ranges may overlap or leave gaps: an angle that lies in several is settled by a draw, and
    // one that lies in none is an edge. Widening a range until it overlaps another adds a draw for
    // the shared angles, which shifts later draws from the same generator.
    ListBy<BattingShotType, AngleRange> battingTypeAngles;
    /// In field radii from the centre, for a left-handed batter.
    ListBy<model::FieldingPosition, Vector2> fieldPositionsPointsNormalized;

    // Players. Speeds are in scene units a second.
    ListBy<model::Fitness, float> player_fitness_stat_add_value;
    // A level missing here does not throw: GetPlayerFocusValue gives 0 for it, so a gap in the
    // content shows only as stats that do not rise.
    std::vector<PlayerFocusEntry> player_focus_stat_add_values;
    std::vector<CaptainBoost> player_captaincy_boosts_stats;
    ListBy<PlayerType, float> player_min_run_speed;
    ListBy<PlayerType, float> player_max_run_speed;
    ListBy<PlayerType, float> player_walk_speed;
    ListBy<PlayerType, float> player_speed_acceleration;
    float player_celebration_run_min_speed = 0;
    float player_celebration_run_max_speed = 0;
    float player_celebration_walk_min_speed = 0;
    float player_celebration_walk_max_speed = 0;

    // The delivery and the wicket-keeper. The tables of chances are percentages, by the striker's rarity.
    int maxNoBallsPerOver = 0;
    /// A contact roll above this is leg before wicket.
    int bowler_delivery_lowAccuracyStandardChance = 0;
    // JudgeLine asks for this only when the batter missed and the accuracy roll came out above the
    // bowler's accuracy. The chance must exceed the roll: 5 lets a roll of 4 through but not a
    // roll of 5, and 0 rules leg byes out for that rarity.
    ListBy<SimRarity, float> bowler_delivery_legByeChanceTable;
    // Consulted for a legal, accurate ball that the contact roll already gave as missed, with the
    // same strict comparison as the leg-bye chance. It is not the only way to the verdict: a ball
    // that passes this test can still be given leg before by the later roll in JudgeAccurateBall.
    ListBy<SimRarity, float> bowler_delivery_lbwChanceTable;
    // Tried when there is no leg bye, with a fresh roll of its own. Here the chance may equal the
    // roll, so 5 passes on a roll of 5.
    ListBy<SimRarity, float> bowler_delivery_byeChanceTable;
    float bowler_side_roll_chance = 0;
    float bowler_length_roll_chance = 0;
    // FlyBowledBall hands GetWicketKeeperPosition the keeper's tactic, the pace of the ball and
    // the random source along with these balance values, so his place is worked out anew for each
    // bowled ball.
    ListBy<model::WicketKeeperTactic, float> wicketkeeper_tactic_slowball_variation_roll_distance_min;
    ListBy<model::WicketKeeperTactic, float> wicketkeeper_tactic_slowball_variation_roll_distance_max;
    ListBy<model::WicketKeeperTactic, float> wicketkeeper_tactic_fastball_variation_roll_distance_min;
    ListBy<model::WicketKeeperTactic, float> wicketkeeper_tactic_fastball_variation_roll_distance_max;
    ListBy<model::WicketKeeperTactic, float> wicketkeeper_tactic_stump_chance_percent;
    float wicketkeeper_tactic_stump_consider_max_distance = 0;
    ListBy<SimRarity, float> batter_bowledOutChance_Base_Table;
    ListBy<SimRarity, float> batter_bowledOutChance_Increment_Table;

    // The choice of shot and the contact.
    float batter_Shot_AngleSteps = 0;
    ListBy<model::AggressionTactic, BattingMentalityMultiplierEntry> batter_mentality_shot_multipliers;
    ListBy<model::AggressionTactic, float> batter_mentality_freeangles_modifier;
    float batter_shot_side_roll_chance = 0;
    float batter_shot_stance_roll_chance = 0;
    // A share of the bowler's side of the contact roll, counted upwards from the batter's side.
    // With 60 for the batter, 40 for the bowler and 0.5 here, the roll runs to 100 and a value
    // above 60 + 40 * 0.5 = 80 is a miss. A higher modifier makes misses rarer, and 1 leaves none.
    float batter_ShotType_Att_NoHit_BowlerTechnique_Modifier = 0;
    // A share of the batter's side: with 60 for the batter and 0.9 here, a roll above 54 is a
    // mishit, up to where the misses begin. Misses are tested first, so they win wherever the two
    // bands overlap.
    float batter_ShotType_Att_Mishit_Modifier = 0;
    // The lower edge of a standard hit, again a share of the batter's side. With 60 and 0.5, rolls
    // above 30 are standard until the mishits start, and 30 or less is clean. A value at or above
    // the mishit modifier leaves no standard hits.
    float batter_ShotType_Att_Standard_Modifier = 0;
    // Used only on a free hit and tested before the misses: a roll above this share of the
    // batter's side becomes a clean hit. With 60 and 0.7, everything above 42 is clean, would-be
    // misses and mishits included, while a lower roll is judged by the usual bands.
    float batter_ShotType_Att_FreeHit_Clean_Modifier = 0;
    // Balanced shots go through the same four formulas as attacking ones and differ only in their
    // numbers.
    float batter_ShotType_Bal_NoHit_BowlerTechnique_Modifier = 0;
    float batter_ShotType_Bal_Mishit_Modifier = 0;
    float batter_ShotType_Bal_Standard_Modifier = 0;
    float batter_ShotType_Bal_FreeHit_Clean_Modifier = 0;
    float batter_ShotType_Prec_NoHit_BowlerTechnique_Modifier = 0;
    // Unlike its counterparts, this is a share of the bowler's side added to the batter's. With 60
    // and 40, a value of 0.25 puts the edge at 70, so a roll within the batter's own 60 is no
    // mishit. Keep it below the NoHit modifier: if both are 0.5, the miss is tested first and
    // takes the whole band.
    float batter_ShotType_Prec_Mishit_BowlerTechnique_Modifier = 0;
    // With 0.5 here, the standard band in that example runs from 30 to 70, wider than the 30 to 54
    // of the attacking shot.
    float batter_ShotType_Prec_Standard_Modifier = 0;
    float batter_ShotType_Prec_FreeHit_Clean_Modifier = 0;

    // How far a shot goes: 0 is at the batter, 100 the boundary.
    float batter_HitRange_BadBowlBonus = 0;
    // For a left-handed batter, a value between this and the next is drawn and added to his side
    // of the contact roll, just as the bad-ball bonus is added after a bad ball. This lengthens
    // the roll: 60 against 40 becomes 70 against 40 with a bonus of 10. With a NoHit modifier of
    // 0.5, misses then take 20 parts in 110 where they took 20 in 100.
    float batter_HitRange_LeftHandMinBonus = 0;
    float batter_HitRange_LeftHandMaxBonus = 0;
    float batter_HitVelocity_Clean_Random_MinValue = 0;
    float batter_HitVelocity_Clean_Random_MaxValue = 0;
    float batter_HitVelocity_Standard_Random_MinValue = 0;
    float batter_HitVelocity_Standard_Random_MaxValue = 0;
    float batter_HitVelocity_Mishit_Random_MinValue = 0;
    float batter_HitVelocity_Mishit_Random_MaxValue = 0;
    float batter_HitVelocity_Other_Value = 0;
    int batter_HitRange_Close_Min_Value = 0;
    int batter_HitRange_Close_Max_Value = 0;
    int batter_HitRange_Medium_Min_Value = 0;
    int batter_HitRange_Medium_Max_Value = 0;
    int batter_HitRange_Far_Min_Value = 0;
    int batter_HitRange_Far_Max_Value = 0;
    int batter_HitRange_Boundary_Min_Value = 0;
    int batter_HitRange_Boundary_Max_Value = 0;
    // Close, Medium and Far together must leave something over, or attacking shots have no share
    // for the boundary.
    float batter_HitRange_Att_Close_Modifier = 0;
    float batter_HitRange_Att_Medium_Modifier = 0;
    float batter_HitRange_Att_Far_Modifier = 0;
    float batter_HitRange_Bal_Close_Modifier = 0;
    float batter_HitRange_Bal_Medium_Modifier = 0;
    float batter_HitRange_Bal_Far_Modifier = 0;
    float batter_HitRange_Prec_Close_BowlerTechnique_Modifier = 0;
    float batter_HitRange_Prec_Medium_Modifier = 0;
    float batter_HitRange_Prec_Far_Modifier = 0;
    ListBy<HitType, float> batter_Hit_UseFreeAngle_Chance_For_HitTypes;

    // How a shot flies.
    /// The chance of `batter_HitShot_Clean_Bounces`; the other clean hits take the forced number.
    float batter_HitShot_Clean_Force_Bounce_Roll_Chance = 0;
    int batter_HitShot_Clean_Force_Bounces_Number = 0;
    // Clean hits choose between two fixed numbers of bounces, where the other hit types have a Min
    // and a Max.
    int batter_HitShot_Clean_Bounces = 0;
    bool batter_HitShot_Standard_UseHighVelocityModifier = false;
    float batter_HitShot_Standard_HighVelocity_Value = 0;
    int batter_HitShot_Standard_HighVelocity_BouncesMin = 0;
    int batter_HitShot_Standard_HighVelocity_BouncesMax = 0;
    int batter_HitShot_Standard_BouncesMin = 0;
    int batter_HitShot_Standard_BouncesMax = 0;
    int batter_HitShot_Mishit_BouncesMin = 0;
    int batter_HitShot_Mishit_BouncesMax = 0;
    int batter_HitShot_GoneWrong_BouncesMin = 0;
    int batter_HitShot_GoneWrong_BouncesMax = 0;
    int batter_HitShot_NoHit_BouncesMin = 0;
    int batter_HitShot_NoHit_BouncesMax = 0;
    float batter_HitShot_Clean_PeakHeight_Min = 0;
    float batter_HitShot_Clean_PeakHeight_Max = 0;
    float batter_HitShot_Standard_PeakHeight_Min = 0;
    float batter_HitShot_Standard_PeakHeight_Max = 0;
    float batter_HitShot_Mishit_PeakHeight_Min = 0;
    float batter_HitShot_Mishit_PeakHeight_Max = 0;
    float batter_HitShot_GoneWrong_PeakHeight_Min = 0;
    float batter_HitShot_GoneWrong_PeakHeight_Max = 0;
    float batter_HitShot_NoHit_PeakHeight_Min = 0;
    float batter_HitShot_NoHit_PeakHeight_Max = 0;
    float batter_HitShot_Downwards_MaxVelocity = 0;
    /// A draw above this sends a short shot into the ground.
    float batter_HitShot_Downwards_Chance = 0;

    // Running between the wickets.
    ListBy<model::AggressionTactic, float> batter_RunPath_Make_Unsafe_Run_Perc;
    float batter_Run_Safe_Make_Unsafe_Threshold = 0;
    ListBy<AverageStance, float> batter_UnsafeRun_AverageStance_Bonus;
    float batter_UnsafeRun_OVR_Smaller_Bonus = 0;
    float batter_UnsafeRun_OVR_Greater_Bonus = 0;
    float batter_UnsafeRun_Bonus_RangeMin = 0;
    float batter_UnsafeRun_Bonus_RangeMax = 0;
    ListBy<model::AggressionTactic, float> batter_SafeRun_Agression_Bonus;

    // Fielding.
    /// By the number of fielders out of position; a number beyond the list gives 1.
    std::vector<FielderCohesionImpactEntry> fielder_cohesion_fielding_modifiers;
    int fielder_HitShot_Bounces_Min = 0;
    int fielder_HitShot_Bounces_Max = 0;
    float fielder_HitShot_PeakHeight_Min = 0;
    float fielder_HitShot_PeakHeight_Max = 0;
    // The bowler's bonus depends on the aggression tactic and the wicket-keeper's on his own
    // tactic, so both need tables. The batter and the fielder have a single pair each, whatever
    // the tactic.
    ListBy<model::AggressionTactic, float> bowler_Catch_Range_Stats_Bonus_Min;
    ListBy<model::AggressionTactic, float> bowler_Catch_Range_Stats_Bonus_Max;
    ListBy<model::WicketKeeperTactic, float> wicket_keeper_Catch_Range_Stats_Bonus_Min;
    ListBy<model::WicketKeeperTactic, float> wicket_keeper_Catch_Range_Stats_Bonus_Max;
    float batter_Catch_Range_Stats_Bonus_Min = 0;
    float batter_Catch_Range_Stats_Bonus_Max = 0;
    float fielder_Catch_Range_Stats_Bonus_Min = 0;
    float fielder_Catch_Range_Stats_Bonus_Max = 0;

    // Names each data field once, in the order of declaration; the boundary shares, being methods,
    // are absent. A field that is added, renamed or removed above must be changed here too, or the
    // list and the struct drift apart.
    RECORD(DesignSimBalanceData, versionNumber, versionChangelog, designNotes, notificationsAnimationsSpeed,
           speedMultipliers, matchDefaultSpeeds, matchModeSlowDownSpeeds, matchModePlayerSpeeds,
           matchModeTimePerBallSeconds, boundary_ball_outside_range_multiplier, boundary_ball_max_execution_sec,
           hapticFeedback, legByeBoundaryHapticFeedback, byeBoundaryHapticFeedback, bowlerMishapChance,
           rarityDeltaDiffMultiplier, bowlerAverageStanceModTable, randomShotBalanceData,
           bowler_wicketkeeper_AverageStanceModTable, teamOVRStatMultiplier, teamOVRBandDifference,
           quickMatchStartBoostEnabled, quickMatchStartBoostTotalMatches, quickMatchStartBoostAllStats01,
           quickMatchRNGProtectionEnabled, quickMatchRNGProtectionLossesInARow_EqualOrGreaterThan,
           quickMatchRNGProtectionBoostAllStats01, matchBoostTeamOVRGameModeEnabled, matchBoostTeamOVR_Table,
           fastBallBowlingTypes, bowlingTypesPerBowlerType, bowlingTypesLength, battingTypeAngles,
           fieldPositionsPointsNormalized, player_fitness_stat_add_value, player_focus_stat_add_values,
           player_captaincy_boosts_stats, player_min_run_speed, player_max_run_speed, player_walk_speed,
           player_speed_acceleration, player_celebration_run_min_speed, player_celebration_run_max_speed,
           player_celebration_walk_min_speed, player_celebration_walk_max_speed, maxNoBallsPerOver,
           bowler_delivery_lowAccuracyStandardChance, bowler_delivery_legByeChanceTable, bowler_delivery_lbwChanceTable,
           bowler_delivery_byeChanceTable, bowler_side_roll_chance, bowler_length_roll_chance,
           wicketkeeper_tactic_slowball_variation_roll_distance_min,
           wicketkeeper_tactic_slowball_variation_roll_distance_max,
           wicketkeeper_tactic_fastball_variation_roll_distance_min,
           wicketkeeper_tactic_fastball_variation_roll_distance_max, wicketkeeper_tactic_stump_chance_percent,
           wicketkeeper_tactic_stump_consider_max_distance, batter_bowledOutChance_Base_Table,
           batter_bowledOutChance_Increment_Table, batter_Shot_AngleSteps, batter_mentality_shot_multipliers,
           batter_mentality_freeangles_modifier, batter_shot_side_roll_chance, batter_shot_stance_roll_chance,
           batter_ShotType_Att_NoHit_BowlerTechnique_Modifier, batter_ShotType_Att_Mishit_Modifier,
           batter_ShotType_Att_Standard_Modifier, batter_ShotType_Att_FreeHit_Clean_Modifier,
           batter_ShotType_Bal_NoHit_BowlerTechnique_Modifier, batter_ShotType_Bal_Mishit_Modifier,
           batter_ShotType_Bal_Standard_Modifier, batter_ShotType_Bal_FreeHit_Clean_Modifier,
           batter_ShotType_Prec_NoHit_BowlerTechnique_Modifier, batter_ShotType_Prec_Mishit_BowlerTechnique_Modifier,
           batter_ShotType_Prec_Standard_Modifier, batter_ShotType_Prec_FreeHit_Clean_Modifier,
           batter_HitRange_BadBowlBonus, batter_HitRange_LeftHandMinBonus, batter_HitRange_LeftHandMaxBonus,
           batter_HitVelocity_Clean_Random_MinValue, batter_HitVelocity_Clean_Random_MaxValue,
           batter_HitVelocity_Standard_Random_MinValue, batter_HitVelocity_Standard_Random_MaxValue,
           batter_HitVelocity_Mishit_Random_MinValue, batter_HitVelocity_Mishit_Random_MaxValue,
           batter_HitVelocity_Other_Value, batter_HitRange_Close_Min_Value, batter_HitRange_Close_Max_Value,
           batter_HitRange_Medium_Min_Value, batter_HitRange_Medium_Max_Value, batter_HitRange_Far_Min_Value,
           batter_HitRange_Far_Max_Value, batter_HitRange_Boundary_Min_Value, batter_HitRange_Boundary_Max_Value,
           batter_HitRange_Att_Close_Modifier, batter_HitRange_Att_Medium_Modifier, batter_HitRange_Att_Far_Modifier,
           batter_HitRange_Bal_Close_Modifier, batter_HitRange_Bal_Medium_Modifier, batter_HitRange_Bal_Far_Modifier,
           batter_HitRange_Prec_Close_BowlerTechnique_Modifier, batter_HitRange_Prec_Medium_Modifier,
           batter_HitRange_Prec_Far_Modifier, batter_Hit_UseFreeAngle_Chance_For_HitTypes,
           batter_HitShot_Clean_Force_Bounce_Roll_Chance, batter_HitShot_Clean_Force_Bounces_Number,
           batter_HitShot_Clean_Bounces, batter_HitShot_Standard_UseHighVelocityModifier,
           batter_HitShot_Standard_HighVelocity_Value, batter_HitShot_Standard_HighVelocity_BouncesMin,
           batter_HitShot_Standard_HighVelocity_BouncesMax, batter_HitShot_Standard_BouncesMin,
           batter_HitShot_Standard_BouncesMax, batter_HitShot_Mishit_BouncesMin, batter_HitShot_Mishit_BouncesMax,
           batter_HitShot_GoneWrong_BouncesMin, batter_HitShot_GoneWrong_BouncesMax, batter_HitShot_NoHit_BouncesMin,
           batter_HitShot_NoHit_BouncesMax, batter_HitShot_Clean_PeakHeight_Min, batter_HitShot_Clean_PeakHeight_Max,
           batter_HitShot_Standard_PeakHeight_Min, batter_HitShot_Standard_PeakHeight_Max,
           batter_HitShot_Mishit_PeakHeight_Min, batter_HitShot_Mishit_PeakHeight_Max,
           batter_HitShot_GoneWrong_PeakHeight_Min, batter_HitShot_GoneWrong_PeakHeight_Max,
           batter_HitShot_NoHit_PeakHeight_Min, batter_HitShot_NoHit_PeakHeight_Max,
           batter_HitShot_Downwards_MaxVelocity, batter_HitShot_Downwards_Chance, batter_RunPath_Make_Unsafe_Run_Perc,
           batter_Run_Safe_Make_Unsafe_Threshold, batter_UnsafeRun_AverageStance_Bonus,
           batter_UnsafeRun_OVR_Smaller_Bonus, batter_UnsafeRun_OVR_Greater_Bonus, batter_UnsafeRun_Bonus_RangeMin,
           batter_UnsafeRun_Bonus_RangeMax, batter_SafeRun_Agression_Bonus, fielder_cohesion_fielding_modifiers,
           fielder_HitShot_Bounces_Min, fielder_HitShot_Bounces_Max, fielder_HitShot_PeakHeight_Min,
           fielder_HitShot_PeakHeight_Max, bowler_Catch_Range_Stats_Bonus_Min, bowler_Catch_Range_Stats_Bonus_Max,
           wicket_keeper_Catch_Range_Stats_Bonus_Min, wicket_keeper_Catch_Range_Stats_Bonus_Max,
           batter_Catch_Range_Stats_Bonus_Min, batter_Catch_Range_Stats_Bonus_Max, fielder_Catch_Range_Stats_Bonus_Min,
           fielder_Catch_Range_Stats_Bonus_Max);
};

}
