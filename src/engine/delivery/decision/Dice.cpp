/*
 * Turns float bounds into a whole-number draw, and looks up rarity and stance values in the
 * balance data or a fixed table.
 */
#include "engine/delivery/decision/Dice.h"

#include "engine/delivery/FastRandom.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"

#include <cmath>
#include <limits>

namespace engine
{
namespace
{

/// The lowest int stands for any value that does not fit.
int ToInt(float whole)
{
    // Casting a float outside the int range is undefined, hence the test first. NaN fails it too.
    return std::abs(whole) < 0x1p31f ? static_cast<int>(whole) : std::numeric_limits<int>::min();
}

}

int RandomRangeLikeGoogleSheets(float min, float maxInclusive, FastRandom& random)
{
    // The upper bound is exclusive, hence the added 1: (2.5, 4) becomes 3 up to but not including
    // 5, so 3 or 4.
    return random.RangeIntExclusive(ToInt(std::ceil(min)), ToInt(std::floor(maxInclusive + 1)));
}

float GetRarityDeltaModifier(SimRarity a, SimRarity b)
{
    return DesignSimBalanceData::instance().GetRarityDeltaDiffMultiplier(std::abs(ToIndex(a) - ToIndex(b)));
}

const BowlerAverageStanceMod& GetBowlerAverageStanceMod(SimRarity rarity, model::AggressionTactic teamStance)
{
    return DesignSimBalanceData::instance().bowlerAverageStanceModTable[rarity].GetBowlerAverageStanceMod(teamStance);
}

AverageStance GetAverageStance(model::Mindset playerStance, model::AggressionTactic teamStance)
{
    using enum AverageStance;
    // Not symmetric: a cautious team holds an aggressive batter back less than the other way round.
    static constexpr AverageStance kByMindsetAndMentality[3][3] = {
        {Def, BalDef, Bal},
        {BalDef, Bal, AggBal},
        {AggBal, AggBal, Agg},
    };
    const auto row = static_cast<size_t>(playerStance);
    const auto column = static_cast<size_t>(teamStance);
    const bool isNamed = row < std::size(kByMindsetAndMentality) && column < std::size(kByMindsetAndMentality[0]);
    // A negative value wraps to a huge `size_t` and fails the bounds test as well.
    return isNamed ? kByMindsetAndMentality[row][column] : Bal;
}

}
