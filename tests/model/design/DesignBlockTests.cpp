/*
 * Pins the built-in numbers of several design blocks and the rules of their small lookups. The
 * tests mostly build a block with its defaults and check totals, borders and links between its
 * lists, so that an edit to one list that breaks another is caught. Where the defaults don't reach
 * an edge case, a test changes the block and asks again.
 */
#include "foundation/util/Debug.h"
#include "model/cards/PlayerDatabase.h"
#include "model/design/BotDesignData.h"
#include "model/design/DesignData.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/GameStartDesignData.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/design/VersionData.h"
#include "platform/core/Version.h"

#include <set>

#include <gmock/gmock.h>

using namespace model;
using namespace testing;

TEST(DesignData, ACardSellsInTheFirstBandThatReachesItsRating)
{
    DesignData design;
    // The lambda holds the design by reference, so it also sees the bands that are replaced
    // further down. It returns a pointer to a band, which is why each check looks the band up
    // anew.
    const auto bandOf = [&](float rating) {
        return Marketplace::GetDesignData(design.sellDesignData, {.ovr01 = rating});
    };

    EXPECT_EQ(bandOf(0.64f)->GetQuicksellSC(0), 100);
    EXPECT_EQ(bandOf(0.65f)->GetStartingAuctionPrice(0), 500);
    EXPECT_EQ(bandOf(0.85f)->GetMaxAuctionPrice(0), 99'999'999);

    // A band's upper limit belongs to it: 0.5 is still inside, while 0.51 is above the last band
    // and finds none.
    design.sellDesignData = {{.ovrBandMax01 = 0.5f, .quicksellSC = {10, 20}}};
    EXPECT_EQ(bandOf(0.51f), nullptr);
    EXPECT_EQ(bandOf(0.5f)->GetQuicksellSC(1), 20);
    // The list holds 10 and 20. An index past its end or below zero falls back to the first value,
    // 10.
    EXPECT_EQ(bandOf(0.5f)->GetQuicksellSC(2), 10);
    EXPECT_EQ(bandOf(0.5f)->GetQuicksellSC(-1), 10);
    // The band was given no auction prices, so there is no first value to fall back to and the
    // call throws.
    EXPECT_THROW(bandOf(0.5f)->GetMaxAuctionPrice(0), std::out_of_range);
}

TEST(DesignData, AnEventMatchMakingBandPrintsItsThreeValuesInOrder)
{
    EXPECT_EQ((EventsMatchMakingData{.match = 1, .lowerBand = 2, .upperBand = 3}.ToString()),
              "[match:1 lowerBand:2 upperBand:3]");
}

TEST(DesignData, EachCareerTierHasAWeeklyLadderOfElevenTargets)
{
    const DesignData design;
    size_t items = 0;
    int tier = 10;
    for (const auto& ladder : design.weeklyQuickMatchRewards)
    {
        // Ladders are stored from tier 10 downwards, and the counter drops by one after each
        // comparison.
        EXPECT_EQ(ladder.tiers, tier--);
        EXPECT_EQ(ladder.rewards.size(), 11);
        for (const auto& entry : ladder.rewards)
            items += entry.rewards.size();
    }
    EXPECT_EQ(items, 200);

    // Position 3 is tier 7, as the list starts at 10; position 4 is the fifth target of that
    // ladder.
    const auto& entry = design.weeklyQuickMatchRewards.at(3).rewards.at(4);
    EXPECT_EQ(entry.wins, 15);
    EXPECT_THAT(entry.rewards, ElementsAre(RewardItemData{RewardItemType::Pack, "gold", 1},
                                           RewardItemData{RewardItemType::Pack, "goldsingle", 2}));
}

TEST(FeatureToggles, AFeatureThatIsLeftOutIsOffAndTheDeveloperSwitchShowsAllBundles)
{
    const FeatureToggleDesignData toggles;
    EXPECT_EQ(toggles.featureToggle.size(), 43);
    EXPECT_TRUE(toggles.IsFeatureActive(Features::TradeChallenges));
    EXPECT_FALSE(toggles.IsFeatureActive(Features::InterstitialAds));

    // The switch is static and is read on each call, so even a const block changes its answer. It
    // has to be put back, or later tests in the same process would see it on.
    DebugUtility::showAllBundles = true;
    EXPECT_TRUE(toggles.IsFeatureActive(Features::ShowAllBundles));
    DebugUtility::showAllBundles = false;
    EXPECT_FALSE(toggles.IsFeatureActive(Features::ShowAllBundles));
}

TEST(VersionData, ThisBuildMayPlayAndOlderReleasesMustUpdate)
{
    const VersionData versions;
    // The lookup throws if the running version has no entry, so raising the version means adding
    // one here too.
    EXPECT_FALSE(versions.data.at(std::string(ApplicationVersion())).forceUpdateAny());
    EXPECT_TRUE(versions.data.at("2025.3.2").forceUpdateAny());
    // The postfix names 2025.3.0 for release 2025.3.2, so it can't be built from the version.
    EXPECT_EQ(versions.data.at("2025.3.2").azureFunctionPostfix, "_2025.3.0");
}

TEST(GameStart, TheOrdersAndReplacementsNameOnlyStarters)
{
    const GameStartDesignData start;
    // The batting order has to use each starter exactly once, in any order. The bowling order has
    // 20 places and may repeat a starter.
    EXPECT_THAT(start.initialBattingOrder, UnorderedElementsAreArray(start.initialStarterIDs));
    EXPECT_THAT(start.initialBowlingOrder, AllOf(SizeIs(20), Each(AnyOfArray(start.initialStarterIDs))));
    EXPECT_EQ(std::set(start.initialEmblemPool.begin(), start.initialEmblemPool.end()).size(), 66);
    // Each player who leaves a localised team needs one who comes in, hence the equal sizes.
    for (const StartingTeamData& team : start.localisedStartingTeamData)
        EXPECT_THAT(team.swapOut, AllOf(SizeIs(team.swapIn.size()), IsSubsetOf(start.initialStarterIDs)));
}

TEST(TeamCustomisation, AKitIsSoldOnlyForInfluenceOrMoney)
{
    TeamCustomisationDesignData prices;
    EXPECT_EQ(prices.GetKitCost(2).value().amount, 15);
    EXPECT_FALSE(prices.GetKitCost(6));
    // A kit that has a price loses it once the currency is neither of the two accepted, even
    // though the amount is unchanged.
    prices.kitsPurchaseCosts[2].cost.currency = Currency::Energy;
    EXPECT_FALSE(prices.GetKitCost(2));
}

TEST(Bots, ThereAreThirtyDistinctBotsOfEachTierAndTheirIdsMatchExactly)
{
    const BotDesignData bots;
    // 300 distinct ids are 10 tiers of 30, so an id that was used twice would make the set
    // smaller.
    EXPECT_EQ(std::set(bots.botIds.begin(), bots.botIds.end()).size(), 300);
    for (int tier = 1; tier <= 10; ++tier)
        EXPECT_EQ(std::ranges::count(bots.botTiers, tier), 30);

    // A copy is taken because the id is put into lower case below, where the lookup must no longer
    // find it.
    std::string id = bots.botIds[7];
    EXPECT_EQ(bots.IndexOf(id), 7);
    std::ranges::transform(id, id.begin(), ::tolower);
    EXPECT_EQ(bots.IndexOf(id), std::nullopt);
}
