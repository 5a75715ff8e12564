#pragma once

#include "engine/match/MatchVocabulary.h"
#include "foundation/fixed/Fix.h"
#include "model/cards/CricketVocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine
{

class FastRandom;
class SimPlayer;

/// A card's ten stats as one match plays them: with the form of the day, the team's boosts, fitness, focus and the
/// captain's influence.
class SimPlayerStats
{
public:
    using Stat = model::Stat;
    using Rarity = SimRarity;

    Rarity simRarity = Rarity::Common;
    /// Below 1 for the better players of the weaker side. Set at the start of each innings.
    float simStatMultiplier = 1;
    /// Set at the start of the match.
    float simStatBoostMultiplier = 1;

    explicit SimPlayerStats(const SimPlayer& player) : mPlayer(player) {}

    /// Draws the form of the day. The player's fitness must be settled first.
    void SetupSimStats(FastRandom& random);

    /// On a scale of about 0 to 100.
    Fix GetSimStat(Stat stat) const;
    Fix GetSimStat01(Stat stat) const;
    Fix GetCaptaincyBoostStat(Stat stat) const;
    /// Throws `std::invalid_argument` for a value that is no stat.
    static model::StatCategory GetStatCategory(Stat stat);
    // The card's own values.
    float GetOverall01() const;
    float GetStat01(model::StatCategory category) const;

    void ResetPlayerOutChance();
    /// Draws whether an accurate ball bowls him. Each that does not makes the next likelier to.
    bool CheckPlayerOutChance(FastRandom& random);

    // Fielders who stand outside their own zones slow the whole side down.
    Fix GetRunSpeed(int playersOutOfPosition, PlayerType type) const;
    Fix GetCatchRange(int playersOutOfPosition, PlayerType type) const;
    /// The two above, with his fielding worked out once for both. A fielder's pair is remembered until anything that
    /// it is worked out from changes.
    std::pair<Fix, Fix> GetRunSpeedAndCatchRange(int playersOutOfPosition, PlayerType type) const;

private:
    void CalculateCaptaincyBoostStats();
    int CalculateBaseSimStat(Stat stat, int quality, float bonus, FastRandom& random) const;
    Fix GetFielding01(int playersOutOfPosition) const;
    /// `fielding01` is read for a fielder's run, and for every catch.
    Fix RunSpeedWith(Fix fielding01, PlayerType type) const;
    Fix CatchRangeWith(Fix fielding01, PlayerType type) const;

    /// All that a fielder's run and reach are worked out from, besides the balance data, which never changes, each
    /// kept bit for bit.
    struct FieldersInputs
    {
        int playersOutOfPosition = 0;
        int fielding = 0;
        uint32_t statMultiplier = 0;
        uint32_t statBoostMultiplier = 0;
        uint32_t captaincyBoost = 0;
        int64_t fitness = 0;
        int64_t focus = 0;
        int64_t statScale = 0;

        bool operator==(const FieldersInputs&) const = default;
    };
    FieldersInputs FieldersInputsFor(int playersOutOfPosition) const;

    const SimPlayer& mPlayer;
    /// In percent.
    Fix mOutChance;
    std::array<int, ToIndex(Stat::Count)> mSimStats = {};
    std::array<float, ToIndex(model::StatCategory::Count)> mCaptaincyBoostStats = {};
    /// Kept, so that new title data cannot change a match that has begun.
    Fix mStatScale = 1;
    struct RememberedFielding
    {
        FieldersInputs inputs;
        std::pair<Fix, Fix> runAndReach;
    };
    mutable std::optional<RememberedFielding> mFielding;
};

}
