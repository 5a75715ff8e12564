/*
 * Ties each card-counting criteria name to the one card attribute it counts. The table is the
 * single source: All hands it out whole, Find looks up one name, and Accepts tests a card against
 * the row's attribute. A caller that finds a row can count cards by calling Accepts on each of
 * them.
 */
#include "model/criteria/CardCountCriteria.h"

#include "model/cards/Cricketer.h"

#include <algorithm>
#include <tuple>

namespace model
{
namespace
{

// The enum type of the second member selects the variant alternative, so it also says which
// property of the card is compared. The words of a pair need not agree: Summer25Players counts
// Variant::Heatwave and Winter25Players counts Variant::Snowbowl, so a row cannot be derived from
// its name. Find returns the first match, so a name repeated further down would have no effect
// there.
constexpr CardCountCriterion kCardCounts[] = {
    {Criteria::BasicPlayers, Rarity::Basic},
    {Criteria::BronzePlayers, Rarity::Bronze},
    {Criteria::SilverPlayers, Rarity::Silver},
    {Criteria::GoldPlayers, Rarity::Gold},
    {Criteria::RareGoldPlayers, Rarity::RareGold},

    {Criteria::PlayerPicksPlayers, Variant::PP},
    {Criteria::TOTSPlayers, Variant::TOTS},
    {Criteria::Summer25Players, Variant::Heatwave},
    {Criteria::FestivalOfCricketPlayers, Variant::FestivalOfCricket},
    {Criteria::CelebrationPlayers, Variant::Celebration},
    {Criteria::NewOverPlayers, Variant::NewOver},
    {Criteria::GalaxyStarsPlayers, Variant::GalaxyStars},
    {Criteria::Halloween25Players, Variant::Supernatural},
    {Criteria::Winter25Players, Variant::Snowbowl},
    {Criteria::EmbersPlayers, Variant::Embers},
    {Criteria::AllRoundElitePlayers, Variant::AllRounderElite},
    {Criteria::PrimeKeeperPlayers, Variant::PrimeKeepers},
    {Criteria::SuperSloggersPlayers, Variant::SuperSloggers},
    {Criteria::BowlingTitansPlayers, Variant::BowlingTitans},

    {Criteria::WicketKeepers, Position::WicketKeeper},
    {Criteria::Batters, Position::Batter},
    {Criteria::Bowlers, Position::Bowler},
    {Criteria::AllRounders, Position::AllRounder},

    {Criteria::Common, TraitRarity::Common},
    {Criteria::Great, TraitRarity::Great},
    {Criteria::Rare, TraitRarity::Rare},
    {Criteria::Epic, TraitRarity::Epic},
    {Criteria::Legendary, TraitRarity::Legendary},

    {Criteria::RightArmFast, BowlType::RightArmFast},
    {Criteria::RightArmMedium, BowlType::RightArmMedium},
    {Criteria::RightArmSlow, BowlType::RightArmSlow},
    {Criteria::LeftArmFast, BowlType::LeftArmFast},
    {Criteria::LeftArmMedium, BowlType::LeftArmMedium},
    {Criteria::LeftArmSlow, BowlType::LeftArmSlow},
    {Criteria::OffBreak, BowlType::OffBreak},
    {Criteria::LegBreak, BowlType::LegBreak},
    {Criteria::LegBreakGoogly, BowlType::LegBreakGoogly},
    {Criteria::SlowLeftArmOrthodox, BowlType::SlowLeftArmOrthodox},
    {Criteria::SlowLeftArmWristspin, BowlType::SlowLeftArmWristspin},
    {Criteria::LeftArmGoogly, BowlType::LeftArmGoogly},
    {Criteria::Mixed, BowlType::Mixed},
    {Criteria::LeftGeneralist, BowlType::LeftGeneralist},
    {Criteria::RightGeneralist, BowlType::RightGeneralist},

    {Criteria::Expert, FieldingZone::A},
    {Criteria::Skilled, FieldingZone::B},
    {Criteria::Limited, FieldingZone::C},
};

}

bool CardCountCriterion::Accepts(const Cricketer& card) const
{
    const PlayerDatabaseEntry& data = card.data();
    // The attributes are fetched by type, not by place, so each type may occur only once here. A
    // new alternative in the variant needs its field in this tuple too, or the visit below does
    // not compile.
    const std::tuple attributes(data.rarity, data.variant, data.position, data.traitRarity, data.bowlType,
                                data.fieldingZone);
    // For GoldPlayers the visitor receives Rarity::Gold and compares it with the card's rarity
    // alone. The match is exact, so a RareGold card does not count as Gold.
    return std::visit([&]<class Attribute>(Attribute wanted) { return std::get<Attribute>(attributes) == wanted; },
                      attribute);
}

std::span<const CardCountCriterion> CardCountCriterion::All()
{
    // The span views a constant array that lives as long as the program, so callers may keep it,
    // as they may the pointers from Find.
    return kCardCounts;
}

const CardCountCriterion* CardCountCriterion::Find(Criteria name)
{
    const auto* found = std::ranges::find(kCardCounts, name, &CardCountCriterion::name);
    return found == std::end(kCardCounts) ? nullptr : found;
}

}
