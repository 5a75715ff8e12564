/*
 * Loads the match balance tables on first use and answers lookups in them. A missing row is
 * treated differently from table to table: bowler stances and rarity differences throw, player
 * speeds give null, focus values fall back to 0 and shots to an edge. The order of rows carries
 * meaning in some tables, so sorting or inserting rows can change results.
 */
#include "engine/delivery/balance/DesignSimBalanceData.h"

#include "engine/delivery/FastRandom.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "platform/core/Resources.h"

namespace engine
{
namespace
{

constexpr std::string_view kResourceName = "DesignSimBalanceData";

DesignSimBalanceData Load()
{
    const auto text = ReadResource(kResourceName);
    if (!text)
        throw std::runtime_error("The match balance data is missing");
    return Deserialise<DesignSimBalanceData>(*text);
}

// The pointer leads into the table itself, so it holds only as long as the table is neither
// changed nor destroyed.
template <class Key, class Value>
const Value* FindValue(const std::vector<SerializablePair<Key, Value>>& pairs, Key key)
{
    const auto* pair = Find(pairs, [key](const auto& candidate) { return candidate.Key == key; });
    return pair ? &pair->Value : nullptr;
}

// For tables that must cover each key they are asked for. The key is reported as a number, so its
// type has to convert to int.
template <class Key, class Value>
const Value& ValueOf(const std::vector<SerializablePair<Key, Value>>& pairs, Key key)
{
    if (const Value* value = FindValue(pairs, key))
        return *value;
    throw std::out_of_range("The match balance data has no row for key " + std::to_string(static_cast<int>(key)));
}

}

const BowlerAverageStanceMod& BowlerAverageStanceModEntry::GetBowlerAverageStanceMod(
    model::AggressionTactic stance) const
{
    return ValueOf(values, stance);
}

const DesignSimBalanceData& DesignSimBalanceData::instance()
{
    // Built once, by the first caller. If loading throws, nothing is kept and the next call tries
    // again.
    static const DesignSimBalanceData data = Load();
    return data;
}

std::optional<MMVibration> DesignSimBalanceData::TryGetHapticFeedback(Outcome outcome, bool reachedBoundary) const
{
    // The outcome alone does not tell a bye that reached the rope from one that was run, hence the
    // extra flag.
    if (outcome == Outcome::Bye && reachedBoundary)
        return byeBoundaryHapticFeedback;
    if (outcome == Outcome::LegBye && reachedBoundary)
        return legByeBoundaryHapticFeedback;
    // The scope test has to precede the indexing, since `None` is -1 and the list may be shorter
    // than the enum. An entry of `None` counts as no feedback.
    if (outcome == Outcome::Count || !IsInListScope(hapticFeedback, ToIndex(outcome)) ||
        hapticFeedback[outcome] == MMVibration::None)
        return std::nullopt;
    return hapticFeedback[outcome];
}

const std::vector<SimSpeed>* DesignSimBalanceData::TryGetMatchModePlayerSpeeds(model::MatchMode matchMode) const
{
    return FindValue(matchModePlayerSpeeds, matchMode);
}

float DesignSimBalanceData::GetPlayerFocusValue(int focus) const
{
    const auto* row = Find(player_focus_stat_add_values, [&](const auto& entry) { return entry.focus == focus; });
    return row ? row->focusStatAddValue : 0;
}

int DesignSimBalanceData::GetBotFocusValue(float rollNormalized) const
{
    // Relies on rows with rising limits. With limits 0.5, 0.8 and 1, a roll of 0.6 fails the first
    // and takes the second; a roll above them all gives focus 0.
    const auto* row = Find(player_focus_stat_add_values,
                           [&](const auto& entry) { return rollNormalized <= entry.botStatMaxChanceNormalized; });
    return row ? row->focus : 0;
}

bool DesignSimBalanceData::IsFastBall(BowlingType bowlingType) const
{
    return ContainsElement(fastBallBowlingTypes, bowlingType);
}

// Ranges may overlap, and one of the shots that fit is picked at random. If row 0 spans 10 to 30
// and row 1 spans 20 to 40, an angle of 25 chooses between `Edge` and `Glance`, and 35 gives
// `Glance`. When nothing fits, `random` is not used.
BattingShotType DesignSimBalanceData::GetBattingShotFromAngle(float angleDegrees, FastRandom& random) const
{
    // The usual few shots are gathered without taking memory.
    constexpr size_t kMostShotsAtHand = 32;
    std::array<BattingShotType, kMostShotsAtHand> atHand;
    std::vector<BattingShotType> many;
    // Decided by the number of ranges, not of matches, so `count` cannot run past the array.
    const bool fitAtHand = battingTypeAngles.size() <= kMostShotsAtHand;
    size_t count = 0;
    for (int index = 0; const AngleRange& range : battingTypeAngles)
    {
        if (range.minAngle <= angleDegrees && angleDegrees <= range.maxAngle)
        {
            // A row's position is its shot's enum value, so rows must keep the order of
            // `BattingShotType`.
            const auto shot = static_cast<BattingShotType>(index);
            if (fitAtHand)
                atHand[count] = shot;
            else
                many.push_back(shot);
            ++count;
        }
        ++index;
    }
    // The array is not initialised, so the span covers only the `count` entries written.
    const std::span<const BattingShotType> shots = fitAtHand ? std::span(atHand.data(), count) : std::span(many);
    return shots.empty() ? BattingShotType::Edge : GetRandomElement(shots, random);
}

float DesignSimBalanceData::GetRarityDeltaDiffMultiplier(int rarityDifference) const
{
    // The sign is part of the key: -2 and 2 need a row each.
    return ValueOf(rarityDeltaDiffMultiplier, rarityDifference);
}

float DesignSimBalanceData::batter_HitRange_Att_Boundary_Modifier() const
{
    return 1 - batter_HitRange_Att_Close_Modifier - batter_HitRange_Att_Medium_Modifier -
           batter_HitRange_Att_Far_Modifier;
}

float DesignSimBalanceData::batter_HitRange_Bal_Boundary_Modifier() const
{
    return 1 - batter_HitRange_Bal_Close_Modifier - batter_HitRange_Bal_Medium_Modifier -
           batter_HitRange_Bal_Far_Modifier;
}

float DesignSimBalanceData::batter_HitRange_Prec_Boundary_Modifier() const
{
    return 1 - batter_HitRange_Prec_Medium_Modifier - batter_HitRange_Prec_Far_Modifier;
}

}
