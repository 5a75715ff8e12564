/*
 * Turns a card's ratings into the whole-number stats of one match, and answers from them how well,
 * how fast and how far a player performs. SetupSimStats draws the stored stats once; GetSimStat
 * then applies the multipliers and additions at every call, so a later change of multiplier takes
 * effect at once. Run speed and catch range build on those values and on the balance data. The
 * chance of being bowled is separate state, which grows from ball to ball until it is reset.
 */
#include "engine/match/SimPlayerStats.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/SimConstants.h"
#include "engine/match/SimData.h"
#include "foundation/util/FloatMath.h"
#include "model/design/DesignData.h"

#include <bit>

namespace engine
{

using namespace model;

namespace
{

struct RarityBand
{
    SimRarity rarity;
    /// The rating must be above it.
    float ovr01;
    /// The worst form of the day.
    int minQuality;
};

// Highest first, because BandOf takes the first band whose bound lies below the rating. The bounds
// are exclusive: a rating of exactly 0.8 is Epic.
constexpr RarityBand kRarityBands[] = {
    {SimRarity::Legendary, 0.8f, -5},
    {SimRarity::Epic, 0.6f, -3},
    {SimRarity::Rare, 0.4f, -4},
    {SimRarity::Great, 0.2f, -2},
};
constexpr RarityBand kCommonBand = {SimRarity::Common, 0, -1};
constexpr int kMaxQuality = 5;
constexpr int kMaxFastBowlerAccuracyBonus = 10;

/// In the order in which they are drawn. A bonus is too small to change a stat, but it makes a fit player draw.
constexpr std::pair<Stat, float> kStatBonuses[] = {
    {Stat::Power, 0},     {Stat::Control, 0},  {Stat::Speed, 0},    {Stat::Accuracy, 0.05f},  {Stat::Velocity, 0},
    {Stat::Technique, 0}, {Stat::Reflexes, 0}, {Stat::Fielding, 0}, {Stat::Glovework, 0.05f}, {Stat::Footwork, 0.05f},
};

constexpr int kStatsPerCategory = 3;
constexpr int kPercent = 100;

const RarityBand& BandOf(float ovr01)
{
    for (const RarityBand& band : kRarityBands)
        if (ovr01 > band.ovr01)
            return band;
    return kCommonBand;
}

Fix Between(float min, float max, Fix t)
{
    return FixMath::Lerp(Fix(min), Fix(max), t);
}

}

void SimPlayerStats::SetupSimStats(FastRandom& random)
{
    mStatScale = Fix(static_cast<float>(DesignData::instance()->statUIScale));

    const RarityBand& band = BandOf(GetOverall01());
    simRarity = band.rarity;
    // Drawn once and shared by all ten stats, so a good or bad day shows in the whole player.
    const int quality = random.RangeInt(band.minQuality, kMaxQuality);
    CalculateCaptaincyBoostStats();

    for (const auto& [stat, bonus] : kStatBonuses)
        mSimStats[ToIndex(stat)] = CalculateBaseSimStat(stat, quality, bonus, random);
    // Added after the loop, which assigns the stats and would overwrite it. A fast bowler thus
    // takes one more draw than others.
    if (mPlayer.data().IsFastBowler())
        mSimStats[ToIndex(Stat::Accuracy)] += random.RangeInt(0, kMaxFastBowlerAccuracyBonus);
}

void SimPlayerStats::CalculateCaptaincyBoostStats()
{
    const auto& boosts = DesignSimBalanceData::instance().player_captaincy_boosts_stats;
    for (size_t i = 0; i < mCaptaincyBoostStats.size(); ++i)
        mCaptaincyBoostStats[i] = mPlayer.player->GetCaptainStatBoost(StatCategory(i), boosts);
}

// Draws between the stat as worn down by fitness and the full stat, then adds the form of the day.
// A rating of 0.72 at fitness 90 draws from 64.8 to 72; with 68.4 drawn and a form of -2 the
// result is 66. A mirror match skips the draw and takes the full stat. The result is not clamped,
// so a base of 98 can end at 103.
int SimPlayerStats::CalculateBaseSimStat(Stat stat, int quality, float bonus, FastRandom& random) const
{
    const auto base = static_cast<float>(FloatMath::RoundToInt(mPlayer.player->GetStat01(stat) * kPercent));
    const float best = base + bonus;
    float value = best;
    if (const SimData* match = mPlayer.team.match(); !match || !match->switches.mirrorMatch)
        value = random.RangeFloat(mPlayer.fitness.fitness / kPercent * base, best);
    // Rounded with the form of the day: 1 + 2.5 gives 4, where 1 + round(2.5) would give 3.
    return FloatMath::RoundToInt(static_cast<float>(quality) + value);
}

Fix SimPlayerStats::GetSimStat(Stat stat) const
{
    // The multipliers scale the drawn stat alone; fitness, focus and captaincy are added unscaled.
    // A stat of 70 with multipliers 0.9 and 1.1 gives 69.3, and additions of 2, 3 and 1 bring it
    // to 75.3.
    const Fix boosted = Fix(mSimStats.at(ToIndex(stat))) * Fix(simStatMultiplier) * Fix(simStatBoostMultiplier);
    return boosted + mPlayer.fitness.fitnessStatValue + mPlayer.focus.focusStatValue + GetCaptaincyBoostStat(stat);
}

Fix SimPlayerStats::GetSimStat01(Stat stat) const
{
    // The scale is 1 until SetupSimStats has run, so an earlier call would give 1 for nearly any
    // stat.
    return FixMath::Clamp01(GetSimStat(stat) / mStatScale);
}

Fix SimPlayerStats::GetCaptaincyBoostStat(Stat stat) const
{
    return Fix(mCaptaincyBoostStats[ToIndex(GetStatCategory(stat))]);
}

StatCategory SimPlayerStats::GetStatCategory(Stat stat)
{
    if (stat < Stat::Power || stat >= Stat::Count)
        throw std::invalid_argument("[GetStatCategory] Stat not found " + EnumName(stat));
    // Relies on the enum listing the stats in threes by category: index 4 gives category 1, index
    // 9 category 3.
    return StatCategory(ToIndex(stat) / kStatsPerCategory);
}

float SimPlayerStats::GetOverall01() const
{
    return mPlayer.data().ovr01;
}

float SimPlayerStats::GetStat01(StatCategory category) const
{
    return mPlayer.player->GetStat01(category);
}

void SimPlayerStats::ResetPlayerOutChance()
{
    // Reads the rarity, so SetupSimStats has to come first.
    mOutChance = Fix(DesignSimBalanceData::instance().batter_bowledOutChance_Base_Table[simRarity]);
}

// The chance is a percentage and is compared with a draw from 0 to 100. From a base of 5 with an
// increment of 3, balls survived raise it to 8, 11 and so on, up to 100. Being bowled leaves it
// where it is until ResetPlayerOutChance.
bool SimPlayerStats::CheckPlayerOutChance(FastRandom& random)
{
    if (random.RangeFix(Fix::zero, Fix(kPercent)) < mOutChance)
        return true;

    const Fix increment(DesignSimBalanceData::instance().batter_bowledOutChance_Increment_Table[simRarity]);
    mOutChance = FixMath::Min(mOutChance + increment, kPercent);
    return false;
}

Fix SimPlayerStats::GetFielding01(int playersOutOfPosition) const
{
    const auto& modifiers = DesignSimBalanceData::instance().fielder_cohesion_fielding_modifiers;
    // The count is used as an index into the table. A count that the table does not list leaves
    // the fielding unchanged.
    const bool isListed = playersOutOfPosition >= 0 && playersOutOfPosition < std::ssize(modifiers);
    const Fix cohesion = isListed ? Fix(modifiers[playersOutOfPosition].fieldingStatModifier01) : Fix::one;
    return FixMath::Clamp01(GetSimStat01(Stat::Fielding) * cohesion);
}

Fix SimPlayerStats::GetRunSpeed(int playersOutOfPosition, PlayerType type) const
{
    // Other types run on other stats and ignore the first argument, so their fielding is not
    // worked out.
    return RunSpeedWith(type == PlayerType::Fielder ? GetFielding01(playersOutOfPosition) : Fix::zero, type);
}

Fix SimPlayerStats::GetCatchRange(int playersOutOfPosition, PlayerType type) const
{
    return CatchRangeWith(GetFielding01(playersOutOfPosition), type);
}

std::pair<Fix, Fix> SimPlayerStats::GetRunSpeedAndCatchRange(int playersOutOfPosition, PlayerType type) const
{
    const auto workOut = [&]() -> std::pair<Fix, Fix> {
        const Fix fielding01 = GetFielding01(playersOutOfPosition);
        return {RunSpeedWith(fielding01, type), CatchRangeWith(fielding01, type)};
    };
    // A keeper's and a bowler's read more of his stats and his side's tactics, and come up twice a ball at most.
    if (type != PlayerType::Fielder)
        return workOut();

    const FieldersInputs inputs = FieldersInputsFor(playersOutOfPosition);
    if (!mFielding || mFielding->inputs != inputs)
        mFielding = RememberedFielding{inputs, workOut()};
    return mFielding->runAndReach;
}

// Whatever a fielder's run or reach comes to depend on has to be added here, or
// GetRunSpeedAndCatchRange would go on returning an old pair. The type is left out because
// fielders alone are remembered. Comparing floats as bits makes the slightest change count.
SimPlayerStats::FieldersInputs SimPlayerStats::FieldersInputsFor(int playersOutOfPosition) const
{
    return {.playersOutOfPosition = playersOutOfPosition,
            .fielding = mSimStats[ToIndex(Stat::Fielding)],
            .statMultiplier = std::bit_cast<uint32_t>(simStatMultiplier),
            .statBoostMultiplier = std::bit_cast<uint32_t>(simStatBoostMultiplier),
            .captaincyBoost = std::bit_cast<uint32_t>(mCaptaincyBoostStats[ToIndex(GetStatCategory(Stat::Fielding))]),
            .fitness = mPlayer.fitness.fitnessStatValue.Raw(),
            .focus = mPlayer.focus.focusStatValue.Raw(),
            .statScale = mStatScale.Raw()};
}

Fix SimPlayerStats::RunSpeedWith(Fix fielding01, PlayerType type) const
{
    Fix pace;
    // A keeper runs on the mean of three stats; a bowler or a batsman on Velocity alone.
    if (type == PlayerType::Fielder)
        pace = fielding01;
    else if (type == PlayerType::WicketKeeper)
        pace = (GetSimStat01(Stat::Reflexes) + GetSimStat01(Stat::Glovework) + GetSimStat01(Stat::Footwork)) / 3;
    else
        pace = GetSimStat01(Stat::Velocity);

    const auto& balance = DesignSimBalanceData::instance();
    // With speeds from 4 to 8, a pace of 0.5 gives 6.
    return Between(balance.player_min_run_speed[type], balance.player_max_run_speed[type], pace);
}

Fix SimPlayerStats::CatchRangeWith(Fix fielding01, PlayerType type) const
{
    const auto& balance = DesignSimBalanceData::instance();
    // The bonus slides from its minimum at fielding 0 to its maximum at fielding 1, on top of the
    // radius that everyone has.
    const auto reach = [&](float minBonus, float maxBonus) {
        return SimConstants::catchRadiusMin + Between(minBonus, maxBonus, fielding01);
    };
    const SimTeamStrategyData& strategy = mPlayer.team.strategy.currentData;

    switch (type)
    {
    case PlayerType::Bowler:
    {
        const AggressionTactic mentality = strategy.bowlingTactics().GetTeamBowlingMentality();
        return reach(balance.bowler_Catch_Range_Stats_Bonus_Min[mentality],
                     balance.bowler_Catch_Range_Stats_Bonus_Max[mentality]);
    }
    case PlayerType::Fielder:
        return reach(balance.fielder_Catch_Range_Stats_Bonus_Min, balance.fielder_Catch_Range_Stats_Bonus_Max);
    case PlayerType::Batsman:
        return reach(balance.batter_Catch_Range_Stats_Bonus_Min, balance.batter_Catch_Range_Stats_Bonus_Max);
    case PlayerType::WicketKeeper:
    {
        const WicketKeeperTactic stand = strategy.bowlingTactics().GetWicketKeeper();
        return reach(balance.wicket_keeper_Catch_Range_Stats_Bonus_Min[stand],
                     balance.wicket_keeper_Catch_Range_Stats_Bonus_Max[stand]);
    }
    }
    return SimConstants::catchRadiusMin;
}

}
