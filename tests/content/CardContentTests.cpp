/*
 * Checks the shipped card, pack, starting-team, reward and text tables against one another,
 * reading them through the Databases and design-data singletons without playing a match. Drawable
 * turns a rating range into a count of cards per position; Fills holds such a count against a
 * formation, and ExpectDrawable uses it to show that no band of a drop table is empty. The tests
 * leave the tables as they found them and can run in any order. Only the vocabulary test needs the
 * localisation texts, so it loads them before its first lookup and unloads them at its end.
 */
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/design/GameStartDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace model;

namespace
{

const PlayerDatabase& Players()
{
    return Databases::instance().playerDatabase();
}

const PackDatabase& Packs()
{
    return Databases::instance().packDatabase();
}

/// How many cards of each position a pack or a bot can draw between two ratings.
std::map<Position, int> Drawable(Variant variant, float lowest, float highest)
{
    // Positions without a matching card get no key, so an empty map means that nothing at all can
    // be drawn. Both ends of the range count: from 0.6 to 0.7, a card rated exactly 0.7 is
    // included. A card with any flag set is left out.
    std::map<Position, int> counts;
    for (const PlayerDatabaseEntry& card : Players().GetPlayerList(variant))
        if (card.flags.empty() && card.ovr01 >= lowest && card.ovr01 <= highest)
            ++counts[card.position];
    return counts;
}

// The map comes by value because operator[] inserts a zero for an absent position, which turns a
// missing position into a plain shortage. Surplus cards are fine, as each figure is only a
// minimum.
bool Fills(std::map<Position, int> counts, const FormationData& formation)
{
    return counts[Position::WicketKeeper] >= 1 && counts[Position::Batter] >= formation.batterCount &&
           counts[Position::Bowler] >= formation.bowlerCount &&
           counts[Position::AllRounder] >= formation.allrounderCount;
}

void ExpectDrawable(const PackDropTable& table, Variant variant)
{
    // The probabilities are floats, so their sum is compared with a tolerance instead of exactly.
    EXPECT_NEAR(Sum(table.ovrBands, &FloatRangeProbData::prob), 1, 1e-4);
    EXPECT_TRUE(std::ranges::is_sorted(table.ovrBands, {}, &FloatRangeProbData::min))
        << "the first band is the guarantee";
    // A band without cards could be rolled with nothing to hand out, so each band needs at least
    // one unflagged card of this variant, whatever its position.
    for (const FloatRangeProbData& band : table.ovrBands)
        EXPECT_FALSE(Drawable(variant, band.min, band.max).empty()) << EnumName(variant) << " from " << band.min;
}

// The fold at the end calls the generic lambda once per enum, in the order listed. Members for
// which LocalisationIDOf yields no id are skipped, so only an id that has no text fails.
template <class... Enums>
void ExpectTextsForMembers()
{
    const auto expect = [](auto members) {
        for (const auto member : members)
            if (const auto id = LocalisationIDOf(member))
            {
                EXPECT_TRUE(Localisation::HasID(*id)) << EnumName(member);
            }
    };
    (expect(EnumValues<Enums>()), ...);
}

}

TEST(CardContent, EveryCardIsWholeAndWorthMoreThanItQuickSellsFor)
{
    const auto design = DesignData::instance();
    for (const Variant variant : EnumValues<Variant>())
    {
        // The set starts afresh for each variant: editions may reuse a card id, but within one
        // list it must be unique.
        std::set<int> ids;
        for (const PlayerDatabaseEntry& entry : Players().GetPlayerList(variant))
        {
            SCOPED_TRACE(EnumName(variant) + " " + std::to_string(entry.id));
            const Cricketer card(entry);
            EXPECT_TRUE(ids.insert(entry.id).second);
            EXPECT_EQ(entry.variant, variant);
            EXPECT_EQ(card.visualDatabaseId, entry.id);
            EXPECT_FALSE(entry.fieldingPositions.empty());
            // The match engine has no deliveries for a player who does not bowl.
            EXPECT_EQ(entry.bowlType == BowlType::None, entry.position == Position::WicketKeeper);
            // A card without a trait is expected as Trait::Count with a bonus of 0, so the table
            // row must hold exactly those two values.
            EXPECT_EQ(card.hasTrait() ? card.trait()->type : Trait::Count, entry.trait);
            EXPECT_EQ(card.hasTrait() ? card.trait()->parameter1 : 0, entry.traitBonus);

            const auto* band =
                Find(design->sellDesignData, [&](const auto& row) { return entry.ovr01 <= row.ovrBandMax01; });
            // The comparison is strict: if the quick sale pays 100, a salary of 200 fails and 201
            // passes.
            EXPECT_GT(entry.salary, 2 * band->GetQuicksellSC(ToIndex(variant)));
        }
        // Works in both directions: Invalid must have no cards, and every other variant must have
        // at least one.
        EXPECT_EQ(ids.empty(), variant == Variant::Invalid);
    }
}

TEST(CardContent, TheBaseCardsRunWithoutGapsAndCoverEveryPositionRarityAndBowlingType)
{
    const auto& cards = Players().GetPlayerList(Variant::Base);
    std::set<Position> positions;
    std::set<Rarity> rarities;
    std::set<BowlType> bowling;
    for (int id = 0; const PlayerDatabaseEntry& card : cards)
    {
        // Ids must start at 0 and match the place in the list, so a gap, a duplicate or a swapped
        // pair fails from that card on.
        EXPECT_EQ(card.id, id++);
        positions.insert(card.position);
        rarities.insert(card.rarity);
        bowling.insert(card.bowlType);
    }
    // The title data names players up to this id.
    EXPECT_EQ(cards.back().id, 1060);
    // Sets drop duplicates, so their sizes reach Count only when the cards show that many
    // different values. BowlType::None counts as one of them.
    EXPECT_EQ(std::ssize(positions), ToIndex(Position::Count));
    EXPECT_EQ(std::ssize(rarities), ToIndex(Rarity::Count));
    EXPECT_EQ(std::ssize(bowling), ToIndex(BowlType::Count));
}

TEST(CardContent, ANewClubOfAnyCountryHasALegalSide)
{
    const auto start = GameStartDesignData::instance();
    std::vector<StartingTeamData> countries = start->localisedStartingTeamData;
    // Appending a default entry to the copy also tests the starting side with no swaps, and leaves
    // the shared design data untouched.
    countries.emplace_back();
    for (const StartingTeamData& country : countries)
    {
        SCOPED_TRACE(EnumName(country.countryCode));
        std::map<int, int> swaps;
        for (size_t i = 0; i < country.swapOut.size(); ++i)
        {
            // A swapIn list shorter than swapOut makes at() throw here, before the unchecked index
            // below is reached.
            swaps[country.swapOut[i]] = country.swapIn.at(i);
            EXPECT_EQ(Cricketer::Create(country.swapIn[i], Variant::Base)->visualData().countryCode,
                      country.countryCode);
        }
        // The starting lists hold the ids from before the swap, so every position goes through
        // this lookup. If 5 is swapped for 9, asking for 5 gives the position of 9, while 7 stays
        // 7.
        const auto positionOf = [&](int id) {
            return Players().GetPlayerData(swaps.contains(id) ? swaps[id] : id, Variant::Base).position;
        };

        std::map<Position, int> counts;
        for (const int id : start->initialStarterIDs)
            ++counts[positionOf(id)];
        EXPECT_TRUE(Fills(counts, DesignData::instance()->formations.front()));
        // Fills accepts more than one keeper, hence the separate exact check.
        EXPECT_EQ(counts[Position::WicketKeeper], 1);
        EXPECT_THAT(start->initialBattingOrder, testing::UnorderedElementsAreArray(start->initialStarterIDs));
        EXPECT_TRUE(ContainsElement(start->initialStarterIDs, start->initialCaptain));
        for (const int id : start->initialBenchIDs)
            EXPECT_TRUE(Players().FindPlayerData(id, Variant::Base) && !ContainsElement(start->initialStarterIDs, id))
                << id;

        // No bowler may bowl more than a fifth of the overs.
        std::map<int, int> overs;
        // Each entry stands for one over. With 20 entries the limit is 20 / 5 = 4, and since the
        // count is raised before comparing, a bowler's fifth entry fails.
        for (const int id : start->initialBowlingOrder)
        {
            EXPECT_THAT(positionOf(id), testing::AnyOf(Position::Bowler, Position::AllRounder)) << id;
            EXPECT_LE(++overs[id], std::ssize(start->initialBowlingOrder) / 5) << id;
        }
    }
}

TEST(CardContent, BotsOfEveryStrengthCanPlayEveryFormation)
{
    const auto design = DesignData::instance();
    for (const auto& band : design->matchMakingData)
        for (const FormationData& formation : design->formations)
            EXPECT_TRUE(Fills(Drawable(Variant::Base, band.botOVRMin, band.botOVRMax), formation)) << band.botOVRMin;
}

TEST(CardContent, EveryDropTableAddsUpAndHasCardsInEveryBand)
{
    for (const PackDatabaseEntry& pack : Packs().databaseEntries)
    {
        SCOPED_TRACE(pack.id);
        // Comparing addresses shows that the lookup returns this very row; of two packs sharing an
        // id, one would fail.
        EXPECT_EQ(Packs().GetPack(pack.id), &pack);
        ExpectDrawable(pack.mainDropTable, Variant::Base);
        ExpectDrawable(pack.adDropTable, Variant::Base);

        const PremiumDropTable& premium = pack.premiumDropTable;
        EXPECT_TRUE(premium.min <= premium.max && premium.max <= pack.cardCount);
        if (premium.ovrBands.empty())
            continue;
        EXPECT_GE(premium.min, 1) << "the pack's cover promises a card of the premium table";
        // Without variant rows the premium cards are drawn from the base list. With them, the
        // pack's own variant must come first, the variant chances must add up to 1, and every
        // edition must fill all premium bands.
        if (premium.variantData.empty())
        {
            ExpectDrawable(premium, Variant::Base);
            continue;
        }
        EXPECT_EQ(premium.variantData.front().variant, pack.GetVariant());
        EXPECT_NEAR(Sum(premium.variantData, [](const VariantData& row) { return row.chanceData.prob; }), 1, 1e-4);
        for (const VariantData& edition : premium.variantData)
            ExpectDrawable(premium, edition.variant);
    }
    // PackType::Count is among the values and must find no pack, while every other type must find
    // one.
    for (const PackType type : EnumValues<PackType>())
        EXPECT_EQ(Packs().GetPack(type) == nullptr, type == PackType::Count) << EnumName(type);
}

TEST(CardContent, EveryCardAndPackThatEventsAndChallengesGiveExists)
{
    for (const auto& row : TradeChallengeDesignData::instance()->challengeRewards)
    {
        const RewardItemData& reward = row.rewardData.value();
        // The fields change meaning with the type: a pack is named by itemID, whereas for a card
        // itemID holds the variant's name and amount the card id.
        if (reward.itemType == RewardItemType::Pack)
            EXPECT_TRUE(Packs().GetPack(reward.itemID)) << reward.ToString();
        else
            EXPECT_TRUE(Players().FindPlayerData(reward.amount, EnumFromName<Variant>(reward.itemID).value()))
                << reward.ToString();
    }

    const auto events = StoreEventDesignData::instance();
    for (const auto& event : events->storeBundleEvents)
        EXPECT_TRUE(Packs().GetPack(event.upsellPackID)) << event.upsellPackID;
    for (const EventStore& store : events->timedStoreEvents)
        for (const EventStoreItem& item : store.items)
        {
            EXPECT_TRUE(item.itemType != RewardItemType::Pack || Packs().GetPack(item.itemID)) << item.itemID;
            // Here the card id is the itemID as text and the variant is the store's theme. The
            // short circuit keeps stoi away from items that are not players.
            EXPECT_TRUE(item.itemType != RewardItemType::Player ||
                        Players().FindPlayerData(std::stoi(item.itemID), store.eventTheme))
                << item.itemID;
        }
}

TEST(CardContent, EveryTraitPackAndWordOfTheVocabularyHasItsText)
{
    TestPlatform platform;
    Localisation::LoadData();
    for (int trait = 0; trait < ToIndex(Trait::Count); ++trait)
    {
        const auto* row = Databases::instance().playerTraitDatabase().GetDatabaseEntry(static_cast<Trait>(trait));
        ASSERT_TRUE(row) << trait;
        // The first parameter needs one value for each trait rarity.
        EXPECT_EQ(std::ssize(row->parameters1), ToIndex(TraitRarity::Count));
        EXPECT_TRUE(Localisation::HasID(row->nameID) && Localisation::HasID(row->description)) << row->name;
    }
    for (const PackDatabaseEntry& pack : Packs().databaseEntries)
        EXPECT_TRUE(Localisation::HasID(pack.nameID)) << pack.id;
    ExpectTextsForMembers<Rarity, Position, StatCategory, Stat, Fitness, TraitRarity, HandDominance, FieldingZone,
                          HistoryStat, BowlType, BowlTypeSimplified, BattingShotPref, FieldingPosition, Variant>();
    Localisation::Unload();
}
