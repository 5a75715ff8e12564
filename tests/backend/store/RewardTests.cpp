/*
 * Claims the login calendar, the store's adverts and the event store's offers while moving the
 * clock by hand. The tests follow one pattern: take a reward, try again too early, twice or out of
 * range, compare snapshots, then advance the time until the next reward is due. Amounts are
 * compared with the balance at the start, so they add up over the claims of a test.
 */
#include "backend/TestBackend.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;
using namespace std::chrono_literals;

namespace
{

constexpr Currency kToken = Currency::EventStoreToken;

/// The second run of the built-in Snowbowl store: tokens until 20 May, and the shop a day longer.
const DateTime kSnowbowlStart = MakeDateTime(2026, 5, 7);

void GoTo(TestBackend& backend, DateTime moment)
{
    // Turns a fixed date into a step from the present, since the clock is moved by durations.
    backend.clock.Advance(moment - backend.now());
}

}

TEST(LoginCalendar, EachDaysTwoRewardsAreClaimedOnceAndNotEarly)
{
    TestBackend backend;
    const auto claim = [&](int day, bool watchAd) {
        return backend.Call<AzureFunction::RequestDailyLoginReward>({{}, day, watchAd});
    };
    const int money = backend.Balance(Currency::Money);
    // The login opens the day; the claims for day 0 come after it.
    backend.Call<AzureFunction::OnNewDayLogin>();

    EXPECT_EQ(claim(0, false).financeResult.value().moneyAmount, money + 200);
    // The advert adds 1000 to the 200 already claimed, as a second reward for the same day.
    EXPECT_EQ(claim(0, true).financeResult.value().moneyAmount, money + 1200);
    const auto before = backend.Snapshot();
    // Day 0 has been claimed, day 1 has not come yet, and -1 and 7 lie outside the seven days.
    for (const int day : {0, 1, -1, 7})
        for (const bool watchAd : {false, true})
            EXPECT_FALSE(claim(day, watchAd).rewardUserData);
    EXPECT_EQ(backend.Snapshot(), before);

    for (int day = 1; day <= 6; ++day)
    {
        backend.clock.Advance(24h);
        backend.Call<AzureFunction::OnNewDayLogin>();
    }
    EXPECT_EQ(claim(6, false).openPackResult.value().packResult.value().packID, "gold");
    EXPECT_FALSE(claim(6, true).rewardUserData) << "the last day has no advert";
    // A missed day can still be claimed later. Day 2 holds no pack, but the claim counts, as the
    // next check shows.
    EXPECT_FALSE(claim(2, false).openPackResult);
    // In the order of claiming, and with day 0 once: the advert's reward is not entered in this
    // list.
    EXPECT_THAT(backend.Read<FreeRewardUserData>().claimedDailyLogin, testing::ElementsAre(0, 6, 2));
}

TEST(StoreAdverts, TheTiersPayInTurnAndComeRoundAfterTheirCooldown)
{
    TestBackend backend;
    const auto watch = [&](int index) { return backend.Call<AzureFunction::GetDailyAdReward>({{}, index}); };
    const int money = backend.Balance(Currency::Money), influence = backend.Balance(Currency::Influence);

    EXPECT_EQ(watch(0).financeResult.value().moneyAmount, money + 200);
    EXPECT_EQ(watch(1).financeResult.value().moneyAmount, money + 500);
    const auto before = backend.Snapshot();
    // The index must be the next in turn: 1 has been paid, 3 would skip a tier, and -1 does not
    // exist.
    for (const int index : {1, 3, -1})
        EXPECT_FALSE(watch(index).rewardUserData);
    // The reset is not due yet, so it answers with the two adverts watched and changes nothing.
    EXPECT_EQ(backend.Call<AzureFunction::ResetDailyAdReward>().dailyStoreAdsWatched, 2);
    EXPECT_EQ(backend.Snapshot(), before);

    EXPECT_EQ(watch(2).packID, "silversingle");
    EXPECT_EQ(watch(3).financeResult.value().influenceAmount, influence + 5);
    EXPECT_FALSE(watch(4).rewardUserData);

    backend.clock.Advance(12h + 1s);
    // The index goes on to 4 while the rewards start over: 200 again, on top of the 500 from
    // before.
    EXPECT_EQ(watch(4).financeResult.value().moneyAmount, money + 700);
    backend.clock.Advance(12h + 1s);
    const FreeRewardUserData reset = backend.Call<AzureFunction::ResetDailyAdReward>();
    EXPECT_EQ(reset.dailyStoreAdsWatched, 0);
    EXPECT_GT(reset.dailyStoreAdRefreshTimeUTC, ToUnixMilliseconds(backend.now()));
}

TEST(StoreAdverts, TheFreePlayerComesOnceADay)
{
    TestBackend backend;
    const auto claim = [&] { return backend.Call<AzureFunction::ClaimDailyAdPlayerReward>().packResult.has_value(); };

    EXPECT_TRUE(claim());
    // One second decides: refused at 24 hours less one second, given at exactly 24 hours.
    backend.clock.Advance(24h - 1s);
    EXPECT_FALSE(claim());
    backend.clock.Advance(1s);
    EXPECT_TRUE(claim());
}

TEST(EventStore, SellsWithinItsLimitsAndItsTokensEndWithIt)
{
    TestBackend backend;
    const auto buy = [&](const char* uid) {
        return backend.Call<AzureFunction::RequestPurchaseEventStoreItem>({{}, uid});
    };
    const auto watch = [&] { return backend.Call<AzureFunction::RequestWatchEventStoreAd>().userData != nullptr; };
    EXPECT_FALSE(watch());

    GoTo(backend, kSnowbowlStart + 1h);
    EXPECT_TRUE(watch());
    backend.Give(kToken, 500);
    EXPECT_EQ(buy("Player_439").openPackResult.value().packResult.value().players.at(0).variant, Variant::Snowbowl);
    EXPECT_THAT(buy("Emblem_74").teamCustomisationUserData->unlockedEmblemIDs, testing::Contains(74));
    // The advert brought 3 tokens on top of the 500, and player, emblem and pack cost 400, 25 and
    // 30, which leaves 48.
    EXPECT_EQ(buy("Pack_gold").financesResult.value().eventStoreTokenAmount, 503 - 400 - 25 - 30);

    const auto before = backend.Snapshot();
    EXPECT_FALSE(watch());
    for (const char* uid : {"Emblem_74", "Pack_premiumgold", "Pack_nothing"})
        EXPECT_FALSE(buy(uid).userData) << uid;
    // Ending the event while it is still running has no effect, so the tokens stay.
    backend.Call<AzureFunction::OnEventStoreEnd>();
    EXPECT_EQ(backend.Snapshot(), before);

    // 20 May, one hour in: tokens can no longer be earned, but the shop is open and the 48 left
    // still buy a pack.
    GoTo(backend, kSnowbowlStart + std::chrono::days(13) + 1h);
    EXPECT_FALSE(watch()) << "the last day is for spending only";
    EXPECT_TRUE(buy("Pack_gold").openPackResult);

    // The player stays away until the next event is running.
    GoTo(backend, kSnowbowlStart + std::chrono::days(22));
    // No end was reported in between, so the start has to clear up after the old event: the
    // records are emptied and the leftover 18 tokens expire.
    const EventStoreResult next = backend.Call<AzureFunction::OnEventStoreStart>();
    EXPECT_THAT(next.userData->currentEventID, testing::StartsWith("celebration_event"));
    EXPECT_THAT(next.userData->purchaseRecords, testing::IsEmpty());
    EXPECT_EQ(next.financesResult.value().eventStoreTokenAmount, 0);
}
