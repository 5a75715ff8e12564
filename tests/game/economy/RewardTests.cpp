/*
 * Takes packs, free rewards and an event store through a running game while backend calls fail,
 * lose their answers or come late, and checks that money, packs and tokens still change just once.
 * A test arranges the career first if it needs to, which launches the game again, then names the
 * call to spoil, then makes the request. The fixtures' helpers run the game until the request's
 * callback has come, so the checks after them see its result. Balances to compare with are read
 * after any arranging and before the request.
 */
#include "backend/career/Rewards.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/EventStoreManager.h"
#include "game/economy/FreeRewardManager.h"

using namespace game;
using namespace model;
using namespace std::chrono_literals;

namespace
{

class PackOpening : public EconomyTest
{
protected:
    PackManager& packs() const { return game().packManager; }

    PackManager::OpenedPack Open(const std::string& packID)
    {
        return AwaitPack([&](auto callback) { packs().OpenPacks(packID, callback); });
    }
};

class FreeRewards : public EconomyTest
{
protected:
    FreeRewardManager& rewards() const { return game().freeRewardManager; }

    // Takes a pointer to the claim method, so any claim with a plain "done" callback can use it. A
    // failed assertion returns from this helper only; the calling test goes on to its own checks.
    void Claim(void (FreeRewardManager::*claim)(std::function<void()>))
    {
        bool isDone = false;
        (rewards().*claim)([&] { isDone = true; });
        ASSERT_TRUE(run->RunUntil([&] { return isDone; }));
        run->Settle();
    }
};

/// Two minutes before an event store closes.
class EventShop : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // The step is worked out from the current time, so the clock lands on 20 May 2026 at 23:58
        // wherever it stood. It moves before Arrange, whose relaunch then starts the game at that
        // time.
        clock.Advance(MakeDateTime(2026, 5, 21) - 2min - clock.UtcNow());
        Arrange([](backend::Career& career) { career.wallet().Grant(Currency::EventStoreToken, 100); });
    }

    EventStoreManager& shop() const { return game().eventStoreManager; }

    PackManager::OpenedPack Buy(const std::string& uid)
    {
        return AwaitPack([&](auto callback) { shop().PurchaseEventStoreItem(uid, callback); });
    }
};

}

TEST_F(PackOpening, ALostAnswerShowsThePackWithoutOpeningOrChargingAnother)
{
    Arrange([](backend::Career& career) {
        backend::GrantPacks(career, "silver", 2, RewardSource::LeagueReward);
        career.wallet().Grant(Currency::Money, 6000);
    });
    const int money = wallet().money();

    LoseAnswerOfNext("RequestOpenPack");
    EXPECT_TRUE(Open("silver"));
    // Two silver packs were granted, so a second opening by the repeated call would leave none
    // here.
    EXPECT_EQ(packs().GetUnopenedPacks(), 1);

    LoseAnswerOfNext("RequestPurchasePack");
    EXPECT_TRUE(AwaitPack([&](auto callback) { packs().PurchasePack("kvo_rq_pack_bronze", "bronze", callback); }));
    // The price is 3000 and 6000 was granted, so a second charge would be affordable and would
    // show in this balance.
    EXPECT_EQ(wallet().money(), money - 3000);

    LoseAnswerOfNext("RequestOpenPack");
    EXPECT_FALSE(Open("bronze")) << "a refusal stays one, and still ends the wait";
    // One silver and one bronze opening; the refused one leaves no entry.
    EXPECT_EQ(packs().userData()->packsOpenHistory.size(), 2u);
}

TEST_F(PackOpening, TheBonusPlayerComesForAnAdvertThatIsWatchedToItsEnd)
{
    Arrange([](backend::Career& career) { backend::GrantPacks(career, "silver", 1, RewardSource::LeagueReward); });
    // Kept now, because the claim at the end resets the stored id to -1.
    const int offered = Open("silver")->packUserData->generatedAdPlayerID;
    std::optional<std::string> uid;
    // Returns as soon as the advert is running. uid stays unset until one of the two callbacks
    // runs, so has_value() tells that the claim has ended either way.
    const auto claim = [&] {
        uid.reset();
        packs().ClaimPackAdReward([&](const std::string& card) { uid = card; }, [&] { uid = ""; });
        ASSERT_TRUE(run->RunUntil([&] { return run->device.ads.SecondsLeft().has_value(); }));
    };

    claim();
    run->device.ads.CloseEarly();
    run->RunFor(1s);
    EXPECT_EQ(uid, "");

    // This second claim also shows that closing the advert early did not use up the offer.
    LoseAnswerOfNext("ClaimPackAdPlayer");
    claim();
    ASSERT_TRUE(run->RunUntil([&] { return uid.has_value(); }));
    const auto card = game().team().squadManager.GetCricketer(*uid);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->databaseId, offered);
    EXPECT_EQ(packs().userData()->generatedAdPlayerID, -1);
}

TEST_F(PackOpening, OldPacksAreUpgradedAndThePlayerIsRemindedOfThemTwiceADay)
{
    EXPECT_FALSE(packs().TryToShowUnclaimedPackDialog());
    Arrange([](backend::Career& career) {
        // The older form holds only a count for each pack and no entries: 2 gold and 1 silver must
        // come out as 3 unopened packs.
        career.Edit<PackUserData>() = {.packs = {{"gold", 2}, {"silver", 1}}, .packEntries = std::nullopt};
    });
    EXPECT_EQ(packs().GetUnopenedPacks(), 3);

    EXPECT_TRUE(packs().TryToShowUnclaimedPackDialog());
    run->GoAwayFor(11h + 58min);
    EXPECT_FALSE(packs().TryToShowUnclaimedPackDialog());
    // 11h 58min and 3min make 12h 01min since the reminder, just past the half day that has to lie
    // between two of them.
    run->GoAwayFor(3min);
    EXPECT_TRUE(packs().TryToShowUnclaimedPackDialog());
    EXPECT_EQ(CallsOf("UpgradePackUserData"), 1);
}

TEST_F(FreeRewards, OneLoginClaimIsOutAtATimeAndAFailedOneCanBeRepeated)
{
    const int money = wallet().money();
    EXPECT_TRUE(rewards().TryToShowLoginRewardDialog());
    FailNext("RequestDailyLoginReward");
    rewards().RequestDailyLoginReward(0, false, {});
    // Made while the first claim is still unanswered, so it must not reach the backend.
    rewards().RequestDailyLoginReward(0, true, {});
    run->Settle();
    EXPECT_EQ(CallsOf("RequestDailyLoginReward"), 1);
    ForgetErrors();

    LoseAnswerOfNext("RequestDailyLoginReward");
    // The login reward here is money without a pack, so the callback gets an empty result although
    // the claim succeeds.
    EXPECT_FALSE(AwaitPack([&](auto callback) { rewards().RequestDailyLoginReward(0, false, callback); }));
    EXPECT_EQ(wallet().money(), money + 200);
    EXPECT_FALSE(rewards().TryToShowLoginRewardDialog());
}

TEST_F(FreeRewards, AdvertsPayTierByTierAndTheirPacksAreRevealed)
{
    const int money = wallet().money();
    for (int tier = 0; tier < 4; ++tier)
    {
        EXPECT_TRUE(rewards().CanClaimDailyAdWatch());
        LoseAnswerOfNext("GetDailyAdReward");
        Claim(&FreeRewardManager::ClaimDailyAdReward);
    }
    EXPECT_FALSE(rewards().CanClaimDailyAdWatch());
    // The sum of all four tiers. Each tier lost an answer once, so a tier paid twice would raise
    // it.
    EXPECT_EQ(wallet().money(), money + 500);

    Claim(&FreeRewardManager::ClaimDailyAdPlayerReward);
    EXPECT_FALSE(rewards().CanClaimDailyAdPlayerReward());
    EXPECT_EQ(ui().currentScreen(), Screen::PackRevealScreen);
    const auto reveals = ui().Requested<game::PackReveal>();
    ASSERT_EQ(reveals.size(), 2u);
    EXPECT_EQ(reveals[0].packID, "silversingle");
    EXPECT_EQ(reveals[1].packID, "adsilversingle");
}

TEST_F(EventShop, SellsUntilItsEndWhichIsReportedOnce)
{
    LoseAnswerOfNext("RequestPurchaseEventStoreItem");
    EXPECT_TRUE(Buy("Pack_gold"));
    EXPECT_FALSE(Buy("Emblem_74"));
    EXPECT_EQ(shop().GetPurchaseTimes("Pack_gold"), 1);
    EXPECT_EQ(wallet().eventStoreToken(), 45);

    // With frames of 100ms, some twenty pass before the answer comes, and none of them may send
    // the end again.
    SpoilNext("OnEventStoreEnd", backend::Fault::Delay(2s));
    run->RunFor(3min, 100ms);
    EXPECT_EQ(CallsOf("OnEventStoreEnd"), 1);
    EXPECT_EQ(ui().Count("HideCurrencyWidget EventStoreToken"), 1);
    EXPECT_EQ(shop().GetPurchaseTimes("Pack_gold"), 0);
    EXPECT_EQ(wallet().eventStoreToken(), 0);
}

TEST_F(EventShop, AnEndThatFailedIsSentAgain)
{
    FailNext("OnEventStoreEnd");
    run->RunFor(4min, 100ms);
    ForgetErrors();
    EXPECT_EQ(CallsOf("OnEventStoreEnd"), 2);
    EXPECT_EQ(ui().CountHides<game::EventStore>(), 1);
}
