#include "engine/match/statistics/WinProbability.h"

#include "foundation/fixed/FixMath.h"

namespace engine
{
namespace
{

using namespace FixMath;

constexpr Fix kOvers = 20;
constexpr Fix kWickets = 10;
constexpr Fix averageT20Score = 160;
constexpr Fix averageRunRate = averageT20Score / kOvers;

constexpr Fix runRateWeight{0.5f};
constexpr Fix wicketsWeight{0.1f};
constexpr Fix earlyWicketsWeight{0.4f};
constexpr Fix closeToVictoryOrDefeatWeight = 1;

/// A chase that needs no more runs than this is nearly done.
constexpr Fix kRunsInSight = 20;
/// The share of the chase's adjustment that is held back while every over is still to come.
constexpr Fix kEarlyDamping{0.5f};

// The score counts for little at first, and in full once both sides have batted this long.
constexpr Fix kLeastCertainty{0.35f};
constexpr Fix kOversToCertainty = 10;

constexpr int kWhole = 100;
constexpr int kMostLikely = 99;
/// Strengths that sum to less cancel out but for their roundings, and a share of the sum would overflow.
constexpr Fix kNoStrength = Fix::FromRaw(1024);

/// Nothing where there is nothing to divide by.
Fix Ratio(Fix a, Fix b)
{
    return b > 0 ? a / b : Fix::zero;
}

Fix GetStrength(const ScoreLine& side, Fix runRate)
{
    const Fix rateFactor = side.overs > 0 ? runRate / averageRunRate : Fix::one;
    const Fix wicketFactor = (kWickets - side.wickets) / kWickets;
    const Fix earlyFactor = 1 - side.wickets / Max(side.overs, 1);
    return rateFactor * runRateWeight + wicketFactor * wicketsWeight + earlyFactor * earlyWicketsWeight;
}

Fix GetFirstInningsStrength(const ScoreLine& side)
{
    return GetStrength(side, side.runs / Max(side.overs, 1));
}

/// A bonus for being close to the target, less a penalty for being behind the rate.
Fix GetChaseAdjustment(const ScoreLine& side, Fix runRate, int runsToMatch)
{
    if (side.overs <= 0)
        return 0;

    const Fix need = Max(runsToMatch - side.runs, 0);
    const Fix oversLeft = Max(kOvers - side.overs, 1);
    const Fix shareLeft = oversLeft / kOvers;
    const Fix requiredRate = need / oversLeft;

    Fix bonus;
    if (need <= kRunsInSight)
    {
        const Fix closeness = 1 - need / kRunsInSight;
        const Fix pace = runRate / (requiredRate > 0 ? requiredRate : averageRunRate);
        bonus = closeness * pace * shareLeft;
    }

    const Fix needShare = Ratio(need, oversLeft * runRate);
    const Fix shortfall = Ratio(Max(requiredRate - runRate, 0), requiredRate);
    const Fix penalty = needShare * shortfall * (1 - shareLeft);
    const Fix limit = 1 - shareLeft * kEarlyDamping;
    return Clamp(bonus - penalty, -limit, limit);
}

Fix GetChasingStrength(const ScoreLine& side, int runsToMatch)
{
    const Fix runRate = Ratio(side.runs, side.overs);
    return GetStrength(side, runRate) + GetChaseAdjustment(side, runRate, runsToMatch) * closeToVictoryOrDefeatWeight;
}

Fix GetCertainty(const ScoreLine& side)
{
    return Lerp(kLeastCertainty, 1, side.overs / kOversToCertainty);
}

int ToPercentage(Fix strength, Fix total)
{
    return static_cast<int>(Min(strength / total * kWhole, kMostLikely));
}

}

std::pair<Fix, Fix> CalculateWinProbabilities(const ScoreLine& home, const ScoreLine& away, bool homeBatsFirst)
{
    const Fix certainty = Clamp((GetCertainty(home) + GetCertainty(away)) / 2, kLeastCertainty, 1);
    const auto getBlendedStrength = [certainty](const ScoreLine& side, const ScoreLine& other, bool batsFirst) {
        const Fix strength = batsFirst ? GetFirstInningsStrength(side) : GetChasingStrength(side, other.runs);
        return 1 + (strength - 1) * certainty;
    };
    const Fix homeStrength = getBlendedStrength(home, away, homeBatsFirst);
    const Fix awayStrength = getBlendedStrength(away, home, !homeBatsFirst);

    const Fix total = homeStrength + awayStrength;
    if (Abs(total) < kNoStrength)
        return {kWhole / 2, kWhole / 2};

    // What rounding down has lost goes to the underdog, or between equals to the away side.
    const int homeShare = ToPercentage(homeStrength, total);
    const int awayShare = ToPercentage(awayStrength, total);
    if (homeShare < awayShare)
        return {kWhole - awayShare, awayShare};
    return {homeShare, kWhole - homeShare};
}

}
