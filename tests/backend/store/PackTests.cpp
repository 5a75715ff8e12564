/*
 * Compares packs drawn in bulk with the rates in their drop tables, then opens packs through the
 * backend. The first half works on PackDrawer alone: cards are collected by kind, and the share of
 * each band and edition is measured against its chance. The second half grants a held pack or the
 * tutorial pack and checks that it opens once, with snapshots to show that a repeated call leaves
 * the saved state alone.
 */
#include "backend/TestBackend.h"
#include "backend/career/Rewards.h"
#include "backend/packs/PackDrawer.h"
#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;

namespace
{

using Drawn = std::vector<PackDrawer::Card>;

const PackDatabase& Packs()
{
    return Databases::instance().packDatabase();
}

/// Within five standard deviations, which honest draws miss less than once in a million times.
void ExpectShare(const Drawn& cards, double chance, auto isCounted)
{
    const double size = static_cast<double>(cards.size());
    // For a chance of 0.1 and 100,000 cards this is 5 * sqrt(0.09 / 100,000), about 0.0047. The
    // small addend is for chances of 0 and 1, where the root is zero and rounding alone could fail
    // the check.
    const double tolerance = 5 * std::sqrt(chance * (1 - chance) / size) + 1e-6;
    EXPECT_NEAR(static_cast<double>(std::ranges::count_if(cards, isCounted)) / size, chance, tolerance);
}

void ExpectBandsAsAdvertised(const Drawn& cards, const PackDropTable& table)
{
    // A pack need not have cards of each kind. Zero cards would make the share 0 / 0, and no
    // tolerance accepts NaN.
    if (cards.empty())
        return;
    for (const FloatRangeProbData& band : table.ovrBands)
        ExpectShare(cards, band.prob, [&](auto card) { return card->ovr01 >= band.min && card->ovr01 <= band.max; });
}

void ExpectAdvertisedRates(const PackDatabaseEntry& pack, int packCount)
{
    SCOPED_TRACE(pack.id);
    const PackDrawer drawer(pack);
    const PremiumDropTable& premium = pack.premiumDropTable;
    // A fixed seed repeats the same draws in each run, so a failure can be reproduced.
    Random random(7);
    Drawn best, others, bonuses;
    for (int opened = 0; opened < packCount; ++opened)
    {
        const PackDrawer::Contents contents = drawer.Draw(random);
        // The number of best cards may vary from pack to pack, and the others fill up the rest to
        // the card count.
        const auto bestCount = std::ssize(contents.best);
        ASSERT_EQ(bestCount + std::ssize(contents.others), pack.cardCount);
        ASSERT_TRUE(bestCount >= premium.min && bestCount <= premium.max);
        best.insert(best.end(), contents.best.begin(), contents.best.end());
        others.insert(others.end(), contents.others.begin(), contents.others.end());
        bonuses.push_back(drawer.DrawBonus(random));
    }

    ExpectBandsAsAdvertised(best, premium);
    ExpectBandsAsAdvertised(others, pack.mainDropTable);
    ExpectBandsAsAdvertised(bonuses, pack.adDropTable);
    // Editions are drawn among the best cards; the others must be base cards throughout, as
    // checked below.
    for (const VariantData& edition : premium.variantData)
        ExpectShare(best, edition.chanceData.prob, [&](auto card) { return card->variant == edition.variant; });
    EXPECT_TRUE(std::ranges::all_of(others, [](auto card) { return card->variant == Variant::Base; }));
    for (const Drawn* cards : {&best, &others, &bonuses})
        EXPECT_TRUE(std::ranges::all_of(*cards, [](auto card) { return card->flags.empty(); }));
}

int CardCount(TestBackend& backend)
{
    return backend.With([](Career& career) { return career.cards().Count(); });
}

}

TEST(PackDrawer, AHundredThousandPacksMatchTheirAdvertisedRates)
{
    // Between them: a varying number of best cards, and a choice of editions.
    for (const char* key : {"premiumgold", "heatwave"})
        ExpectAdvertisedRates(*Packs().GetPack(key), 100'000);
    // Far fewer draws, to cover the whole database in reasonable time. The tolerance grows to
    // match: with 1,500 cards and a chance of 0.1 it is about 0.039.
    for (const PackDatabaseEntry& pack : Packs().databaseEntries)
        ExpectAdvertisedRates(pack, 1'500);
}

TEST(PackDrawer, LeavesOutExcludedPlayersAndRefusesABandWithoutAny)
{
    PackDatabaseEntry pack{.cardCount = 1, .mainDropTable = {{{0.9f, 1, 1}}}};
    Random random(1);
    // Builds a new drawer for each draw, so that the exclusions added since the last one count. If
    // the pack came out empty, at() would throw out_of_range, which is not the exception expected
    // below.
    const auto drawOne = [&] { return PackDrawer(pack).Draw(random).others.at(0)->id; };

    // Each draw must be new, until the band is used up.
    EXPECT_THROW(
        for (int draws = 0; draws < 500; ++draws) {
            // The limit of 500 ends the loop if the band is never refused; the missing exception
            // then fails the test.
            const int id = drawOne();
            ASSERT_FALSE(ContainsElement(pack.exclusions, id));
            pack.exclusions.push_back(id);
        },
        std::invalid_argument);
    // Refusing at the first or second draw would also throw, so more than one card must have come
    // out before.
    EXPECT_GT(pack.exclusions.size(), 1u);
}

TEST(Packs, AHeldPackOpensOnceAndItsFormDecidesWhetherItsCardsSell)
{
    TestBackend backend;
    backend.With([](Career& career) { GrantPacks(career, "gold_Unsellable", 1, RewardSource::MissionReward); });
    const int cardsBefore = CardCount(backend);
    // Holding the unsellable form does not entitle to the plain one.
    EXPECT_FALSE(backend.Call<AzureFunction::RequestOpenPack>({{}, "gold"}).packResult);

    const OpenPackResult opened = backend.Call<AzureFunction::RequestOpenPack>({{}, "gold_Unsellable"});
    const std::string bonus = backend.Call<AzureFunction::ClaimPackAdPlayer>().newPlayerUID;

    ASSERT_TRUE(opened.packResult);
    EXPECT_EQ(opened.packResult->source, RewardSource::MissionReward);
    EXPECT_EQ(opened.packUserData->GetUnopenedPacks(), 0);
    // Four cards from the pack and one bonus player, who is claimed by a call of his own.
    EXPECT_EQ(CardCount(backend), cardsBefore + 4 + 1);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::GoldPacksOpened), 1);
    backend.With([&](Career& career) {
        for (const PackResultEntry& card : opened.packResult->players)
            EXPECT_TRUE(career.cards().IsUnsellable(card.uid) && card.isNewPlayer);
        EXPECT_TRUE(career.cards().IsUnsellable(bonus));
        // The bonus player is settled when the pack is opened; the claim hands out that one and
        // does not draw again.
        EXPECT_EQ(career.cards().Find(bonus)->pid, opened.packUserData->generatedAdPlayerID);
    });

    const auto before = backend.Snapshot();
    EXPECT_FALSE(backend.Call<AzureFunction::RequestOpenPack>({{}, "gold_Unsellable"}).packResult);
    // The claim used up the bonus, so a repeat gets an empty uid.
    EXPECT_EQ(backend.Call<AzureFunction::ClaimPackAdPlayer>().newPlayerUID, "");
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST(Packs, TheTutorialPackIsGivenOnceAndWithoutABonusPlayer)
{
    TestBackend backend;
    const OpenPackResult opened = backend.Call<AzureFunction::GenerateTutorialPack>();
    EXPECT_EQ(opened.packResult.value().players.size(), 3u);
    // -1 means that no bonus player is waiting.
    EXPECT_EQ(opened.packUserData->generatedAdPlayerID, -1);
    EXPECT_TRUE(opened.missionUserData->starterMission.HasCompleted(ToIndex(PlayerMissionCriteria::OpenedPack)));

    const auto before = backend.Snapshot();
    EXPECT_FALSE(backend.Call<AzureFunction::GenerateTutorialPack>().packResult);
    EXPECT_EQ(backend.Snapshot(), before);
}
