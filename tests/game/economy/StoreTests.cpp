/*
 * Drives the store through a running game: which products are offered, purchases with influence
 * and with real money, upsells and daily deals. A purchase starts with Buy, which only sends it
 * off; one for real money then waits for the test to accept or cancel the device's offer, and
 * AwaitEnd runs the game until a callback has set wasGranted. Several tests lose an answer or
 * launch the game again in the middle of a purchase, then compare balances to show that it was
 * charged and granted once. The fixture starts them all from exactly 200 influence.
 */
#include "foundation/util/Collections.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/StoreManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/TeamCustomisationUserData.h"

using namespace game;
using namespace model;
using namespace std::chrono_literals;

namespace
{

// kCash costs 40 influence and gives 5000 money, without an offer from the device. kTokens and
// kStarterBundle are paid for with real money and give 80 and 100 influence.
constexpr char kCash[] = "kvo_rq_bundle_money_one";
constexpr char kTokens[] = "kvo_rq_bundle_influence_one";
constexpr char kStarterBundle[] = "kvo_rq_bundle_starter";

class Store : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Arrange([](backend::Career& career) {
            // Charging the whole balance first makes the grant the exact total, so tests can
            // expect plain figures such as 200 - 4 * 40.
            career.wallet().Charge(Currency::Influence, career.wallet().Balance(Currency::Influence));
            career.wallet().Grant(Currency::Influence, 200);
        });
    }

    StoreManager& store() const { return game().storeManager; }
    StoreProduct& Product(const std::string& id) const { return *store().GetStoreProductById(id); }
    device::LocalPurchasingService& appStore() { return run->device.purchasing; }

    // Clears the former result first, or AwaitEnd would return at once with the outcome of an
    // earlier purchase.
    void Buy(const std::string& id)
    {
        wasGranted.reset();
        store().PurchaseCatalogItem(
            Product(id), [this] { wasGranted = true; }, [this] { wasGranted = false; });
    }

    // If neither callback comes, the failed expectation is recorded and the result reads as a
    // refusal.
    bool AwaitEnd()
    {
        EXPECT_TRUE(run->RunUntil([&] { return wasGranted.has_value(); }));
        EXPECT_FALSE(ui().isLoadingShown);
        return wasGranted.value_or(false);
    }

    std::optional<bool> wasGranted;
};

}

TEST(StoreProduct, ReadsItsTagsPricesAndContents)
{
    // The last two tags have the known prefixes but no number behind them; for the sprite that has
    // to read as -1. RM prices are in cents, so 199 is 1.99 dollars.
    StoreProduct product({.ItemId = "made_up",
                          .Tags = {"pack_bundle", "discount_25", "sprite_x", "extraValue_"},
                          .VirtualCurrencyPrices = {{"MN", 5000}, {"RM", 199}},
                          .CustomData = R"({"badgeRewardsIDs": [3, 4], "kitRewardIDs": [12]})"});
    EXPECT_EQ(product.GetDiscount(), 25);
    EXPECT_EQ(product.spriteIndex(), -1);
    EXPECT_FLOAT_EQ(product.GetUsdCost(), 1.99f);
    EXPECT_EQ(product.GetCostText(), "MN=5000;RM=199");
    EXPECT_EQ(product.Facts().rewardText, "badge:3,4;kit:12;");
    EXPECT_FALSE(product.IsVisible()) << "it has no row in the database";

    product.SetupOverrides({"made_up", {{"IN", 7}}});
    EXPECT_EQ(product.GetInfluenceCost(), 7);
    // The override replaces the whole price list instead of merging into it, so neither the MN nor
    // the RM price survives.
    EXPECT_EQ(product.GetMoneyCost() + product.GetUsCents(), 0);
    EXPECT_TRUE(product.IsIAP());

    EXPECT_FALSE(StoreProduct({.VirtualCurrencyPrices = {{"RM", 0}}}).IsIAP());
}

TEST_F(Store, OffersFollowTheEventsTheWeekAndTheAccountsAge)
{
    // Both checks must pass: one on the product itself, one on its place in the store.
    const auto isShown = [&](const char* id) { return Product(id).IsVisible() && Product(id).IsVisibleInStore(); };
    const auto expect = [&](std::vector<const char*> shown, std::vector<const char*> hidden) {
        EXPECT_THAT(shown, testing::Each(testing::Truly(isShown)));
        EXPECT_THAT(hidden, testing::Each(testing::Not(testing::Truly(isShown))));
    };

    expect({kStarterBundle, "kvo_rq_bundle_heroes", "kvo_rq_bundle_midweek"},
           {"kvo_rq_bundle_captain", "kvo_rq_bundle_heatwave", "kvo_rq_bundle_weekend"});
    EXPECT_EQ(store().GetNewBundleCount(), 3);
    EXPECT_FALSE(store().TryToShowUpsellDialog()) << "a new player is left in peace";

    // The 14 hours do not round the age up: the criteria below still see day 12.
    clock.Advance(std::chrono::days(12) + 14h);
    Relaunch();
    expect({"kvo_rq_bundle_captain", "kvo_rq_bundle_weekend"}, {kStarterBundle, "kvo_rq_bundle_heroes"});
    EXPECT_EQ(store().GetNewBundleCount(), 0);
    EXPECT_TRUE(EvaluateCriteria("InstallDay==12 && DSP==12 && TotalRevenue==0", game().criteriaContext()));
}

TEST_F(Store, AnUpsellIsShownUntilItHasBeenSeen)
{
    clock.Advance(25h);
    Relaunch();
    ASSERT_TRUE(store().TryToShowUpsellDialog());

    // Takes the first active bundle event to be the one that the dialog shows.
    const auto id = StoreEventDesignData::instance()->GetActiveBundleEvents(game().now()).at(0).GetUniqueID();
    store().OnUpsellSeen(id);
    // Seen twice, yet it may be sent only once. Settling lets that call finish before the
    // relaunch, which must then know of it.
    store().OnUpsellSeen(id);
    run->Settle();
    EXPECT_EQ(CallsOf("RequestUpdateStoreUpsellData"), 1);
    Relaunch();
    EXPECT_FALSE(store().TryToShowUpsellDialog());
}

TEST_F(Store, APurchaseChargesOnceWhicheverAnswerIsLost)
{
    const int money = wallet().money();
    // These are the four backend calls of one purchase, in order. Each round loses the answer of
    // one of them, and the purchase still has to end as granted.
    for (const char* step : {"StartPurchase", "PayForPurchase", "ConfirmPurchase", "RequestParsePurchases"})
    {
        LoseAnswerOfNext(step);
        Buy(kCash);
        EXPECT_TRUE(AwaitEnd()) << step;
    }
    // Four rounds at 40 leave 40 influence. That is too little for the next bundle, whose refusal
    // must leave the balance alone.
    EXPECT_EQ(wallet().influence(), 200 - 4 * 40);
    EXPECT_EQ(wallet().money(), money + 4 * 5000);

    Buy("kvo_rq_bundle_money_two");
    EXPECT_FALSE(AwaitEnd());
    EXPECT_EQ(wallet().influence(), 40);
}

TEST_F(Store, OnlyARotatingBundleThatIsShownAndNotOwnedIsChosen)
{
    // The choice stays empty before each of the five matches and is made when the fifth one ends.
    for (int match = 1; match <= 5; ++match)
    {
        EXPECT_EQ(store().storeBundlePopupType(), "");
        store().OnMatchEnd();
    }
    EXPECT_EQ(store().storeBundlePopupType(), "kvo_rq_bundle_midweek");

    Buy("kvo_rq_bundle_midweek");
    ASSERT_TRUE(AwaitEnd());
    EXPECT_EQ(game().packManager.GetUnopenedPacks(), 3);
    EXPECT_FALSE(store().SelectRotationalBundle());
}

TEST_F(Store, RealMoneyBuysOnlyWhatThePlayerAccepts)
{
    EXPECT_EQ(Product(kStarterBundle).GetStorePriceString(), "$1.99");
    Buy(kStarterBundle);
    EXPECT_TRUE(app().IsInLongTimeOut());
    appStore().CancelOffer();
    EXPECT_FALSE(AwaitEnd());
    EXPECT_FALSE(Product(kStarterBundle).IsOwnedAndSingleTimePurchase());

    Buy(kStarterBundle);
    appStore().AcceptOffer();
    EXPECT_TRUE(AwaitEnd());
    EXPECT_TRUE(Product(kStarterBundle).IsOwnedAndSingleTimePurchase());
    EXPECT_EQ(app().FindStoreProduct(kStarterBundle).value().RewardIn(Currency::Influence), 100);

    Relaunch();
    EXPECT_EQ(CallsOf("RequestParsePurchases"), 1);
    // 200 at the start and 100 from the bundle. The cancelled attempt gave nothing, and the
    // relaunch did not grant the paid one again.
    EXPECT_EQ(wallet().influence(), 300);
    EXPECT_EQ(store().CalculateCohortBundle().totalRevenue, 1);
}

TEST_F(Store, APaymentThatIsInterruptedIsGrantedOnceAtTheNextLaunch)
{
    int influence = wallet().influence();
    // With the request lost, the backend has granted nothing yet; with the answer lost, it has
    // granted but the game does not know. The next launch must bring both to the same balance.
    for (const backend::Fault& fault : {backend::Fault::LoseRequest(), backend::Fault::LoseAnswer()})
    {
        calls.clear();
        SpoilNext("RequestParsePurchases", fault);
        Buy(kTokens);
        appStore().AcceptOffer();
        // Stops at the first sending, before the game can repeat it by itself, so that the launch
        // has to finish the purchase.
        ASSERT_TRUE(run->RunUntil([&] { return CallsOf("RequestParsePurchases") == 1; }));

        // The first launch sends the purchase again, making two calls; the second must find
        // nothing left to send.
        for (int launch = 0; launch < 2; ++launch)
        {
            Relaunch();
            run->RunFor(1s);
        }
        EXPECT_EQ(CallsOf("RequestParsePurchases"), 2);
        EXPECT_EQ(wallet().influence(), influence += 80);
    }
}

TEST_F(Store, AGameClosedAtAnyMomentOfAPurchaseLeavesItPaidAndGrantedOnceOrNeither)
{
    int influence = wallet().influence();
    // Closed while the device's sheet asks: nothing is paid, nothing granted, and the next purchase goes through.
    Buy(kTokens);
    Relaunch();
    EXPECT_EQ(wallet().influence(), influence);
    EXPECT_EQ(CallsOf("RequestParsePurchases"), 0);

    // Closed after the payment, at every step until the grant has been confirmed to the device.
    for (int frames = 0;; frames = frames * 2 + 1)
    {
        calls.clear();
        Buy(kTokens);
        appStore().AcceptOffer();
        run->RunFrames(frames);
        const bool wasFinished = wasGranted.has_value();
        Relaunch();
        EXPECT_EQ(wallet().influence(), influence += 80) << "closed after " << frames << " frames";
        // Nothing of it is left waiting at the device: a further start grants nothing.
        const int grants = CallsOf("RequestParsePurchases");
        // There may be more than one call, since a game closed after sending the grant sends it
        // again at the next start. The balance above shows that only one of them pays.
        EXPECT_GE(grants, 1);
        Relaunch();
        EXPECT_EQ(CallsOf("RequestParsePurchases"), grants) << frames;
        EXPECT_EQ(wallet().influence(), influence) << frames;
        if (wasFinished)
            break;
        // 1023 frames still pass this limit; a purchase unfinished after the next count, 2047,
        // fails the test instead of looping on.
        ASSERT_LT(frames, 2000) << "the purchase never ends";
    }
}

TEST_F(Store, ThePurchasingServiceIsTriedThreeTimesAndThenPurchasesFail)
{
    for (const int failures : {2, 3})
    {
        // Set between the launch and the way to the home screen, so the service's starts meet it.
        // Two failures leave the third try to succeed; three use up every try.
        Launch().device.purchasing.failingStarts = failures;
        run->PlayToHomeScreen();
        run->RunFor(1s);
        Buy(kTokens);
        appStore().AcceptOffer();
        EXPECT_EQ(AwaitEnd(), failures == 2);
        EXPECT_EQ(Product(kTokens).GetStorePriceString(), failures == 2 ? "$0.99" : "£0.99");
    }
}

TEST_F(Store, DailyDealsTurnAtMidnightWhenTheStoreAsksForThemOnce)
{
    using namespace std::chrono;
    const DateTime now = game().now();
    // Lands on 23:59:30 of the current day, whatever the time was, which leaves the 30 seconds
    // expected below.
    clock.Advance(StartOfDay(now) + 23h + 59min + 30s - now);
    EXPECT_EQ(store().GetTimeToNewDailyDeals(), TimeSpan(30s));
    EXPECT_FALSE(store().UpdateStoreTime({})) << "it is still the day of the start";

    clock.Advance(30s);
    // Exactly at midnight the wait is a full day, not zero.
    EXPECT_EQ(store().GetTimeToNewDailyDeals(), TimeSpan(24h));
    bool isRefreshed = false;
    // Drops the calls made by the launch, so that the count below covers the refresh alone.
    calls.clear();
    EXPECT_TRUE(store().UpdateStoreTime([&] { isRefreshed = true; }));
    // Refused, because the call before it has already asked for the new day's deals.
    EXPECT_FALSE(store().UpdateStoreTime({}));
    EXPECT_TRUE(run->RunUntil([&] { return isRefreshed; }));
    EXPECT_EQ(CallsOf("GetTitleData"), 1);
}

TEST_F(Store, ABoughtKitWaitsForItsBundlesPacksAndABundleWithoutOneShowsNone)
{
    Buy(kStarterBundle);
    appStore().AcceptOffer();
    EXPECT_TRUE(AwaitEnd());
    EXPECT_FALSE(store().TakeRevealAfterPacks());

    // A bundle with a kit, a badge and packs: the packs are revealed first, so the kit's reveal waits for their
    // screen to hand over to it, once; the badge waits in the lists.
    Buy("kvo_rq_bundle_captain");
    appStore().AcceptOffer();
    EXPECT_TRUE(AwaitEnd());
    EXPECT_THAT(ui().Requested<ItemReveal>(), testing::IsEmpty());
    const std::optional<ItemReveal> reveal = store().TakeRevealAfterPacks();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->kitID, 15);
    EXPECT_EQ(reveal->badgeID, -1);
    EXPECT_FALSE(store().TakeRevealAfterPacks());
    EXPECT_TRUE(ContainsElement(game().save().teamCustomisationUserData->unlockedKitStyleIDs, 15));
}
