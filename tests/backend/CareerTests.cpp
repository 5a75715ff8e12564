/*
 * Exercises the rules of a player's career: the wallet, the counters and their periods, random
 * draws, card ids, the squad and rewards. A test usually arranges the career through
 * TestBackend::With, moves the virtual clock, and then looks at the result through a client call
 * or a fresh read, so that what was stored is checked and not just what was in memory. Expected
 * numbers rest on what a new career holds, such as 300 money, and on the clock's start on a
 * Monday. For damaged records, the stored entries are compared before and after, because a refusal
 * must leave them alone.
 */
#include "backend/Refusal.h"
#include "backend/TestBackend.h"
#include "backend/Tuning.h"
#include "backend/career/Account.h"
#include "backend/career/Rewards.h"
#include "backend/store/StoreError.h"
#include "model/design/ChallengeRows.h"
#include "model/design/DesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/team/Team.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

namespace
{

// Parses the text and grants the reward inside one career action, so the grant is stored by the
// time the entries are returned. The text has to be one that the parser accepts, as its result is
// dereferenced directly.
std::vector<PackResultEntry> GrantText(TestBackend& backend, std::string_view text)
{
    return backend.With([&](Career& career) { return Grant(career, *ParseChallengeReward(text), RewardSource::None); });
}

}

TEST(Wallet, MoneyStopsAtItsCapAndTheBooksBalance)
{
    TestBackend backend;
    const int cap = DesignData::instance()->cashAmountCap;
    const auto result = backend.With([](Career& career) {
        career.wallet().Charge(Currency::Influence, 20);
        career.wallet().Charge(Currency::Money, 100);
        // The wallet holds 200 by now, so adding the largest int would overflow if the sum were
        // made in int before the cap was applied.
        career.wallet().Grant(Currency::Money, std::numeric_limits<int>::max());
        return career.wallet().Result();
    });

    EXPECT_TRUE(result.success && result.isAtCashLimit);
    EXPECT_EQ(std::tuple(result.moneyAmount, result.influenceAmount, result.scSpent, result.hcSpent),
              std::tuple(cap, 30, 100, 20));
    // Only what fits counts as earned: 300 - 100 leaves 200, so the grant adds cap - 200, however
    // much was offered.
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::SCEarned), cap - 200);
    // The starting amounts must be booked as grants too, or this sum would not come out for a
    // currency that was never touched.
    for (const auto& [currency, holding] : backend.Read<Balances>().holdings)
        EXPECT_EQ(holding.balance, holding.granted - holding.charged);
}

TEST(Wallet, NeverGoesBelowNothingOrTakesANegativeAmount)
{
    TestBackend backend;
    backend.With([](Career& career) {
        // One more than the 300 that a new career holds, so this is the smallest amount that must
        // be refused.
        EXPECT_FALSE(career.wallet().CanAfford(Currency::Money, 301));
        EXPECT_FALSE(career.wallet().CanAfford(Currency::Money, -1));
        EXPECT_THROW(career.wallet().Charge(Currency::Money, 301), CallError);
        // A negative charge would add money and a negative grant would take it, so both are
        // refused whatever the balance is.
        EXPECT_THROW(career.wallet().Charge(Currency::Money, -1), CallError);
        EXPECT_THROW(career.wallet().Grant(Currency::Money, -1), CallError);
    });
    EXPECT_EQ(backend.Balance(Currency::Money), 300);
}

TEST(Wallet, AHoldingThatNoCallCouldHaveLeftIsADamagedRecordAndNothingIsPaidOnIt)
{
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // Each holding breaks balance = granted - charged: the balances would have to be 11 - kMost,
    // kMost - 6, 0 and kMost. In the second and fourth, adding even 1 to granted would overflow
    // int64_t, so the check has to come before the sum.
    const struct
    {
        Currency currency;
        Balances::Holding holding;
    } cases[] = {
        {Currency::Money, {.balance = 5, .granted = 11, .charged = kMost}},
        {Currency::Money, {.balance = 5, .granted = kMost, .charged = 6}},
        {Currency::Money, {.balance = std::numeric_limits<int>::min(), .granted = 0, .charged = 0}},
        {Currency::Energy, {.balance = 0, .granted = kMost, .charged = 0}},
    };
    for (const auto& [currency, holding] : cases)
    {
        TestBackend backend;
        backend.With([&](Career& career) { career.Edit<Balances>().holdings[currency] = holding; });
        // Taken after the bad holding is stored, so the comparison below shows that the refused
        // calls neither mended nor worsened it.
        const auto damaged = backend.Snapshot();
        backend.With([&](Career& career) {
            EXPECT_THROW(career.wallet().Grant(currency, 1), StoreError);
            // Even a charge of 0, which would change no figure, must not pass on a damaged
            // holding.
            EXPECT_THROW(career.wallet().Charge(currency, 0), StoreError);
        });
        EXPECT_EQ(backend.Snapshot(), damaged);
    }

    // The energy clock counts on the energy's holding at every read of the wallet.
    TestBackend backend;
    backend.With([&](Career& career) { career.Edit<Balances>().holdings[Currency::Energy].granted = kMost; });
    // One whole interval makes a unit of energy due, so reading the inventory has something to add
    // to the full granted count.
    backend.clock.Advance(tuning::kEnergyRechargeInterval);
    EXPECT_EQ(backend.ErrorOf<ClientCall::GetUserInventory>(), BackendErrorCode::CareerDamaged);
}

TEST(Wallet, EnergyRechargesToItsMaximumAndTheNextBeatIsAlwaysAhead)
{
    TestBackend backend;
    constexpr TimeSpan kBeat = tuning::kEnergyRechargeInterval;
    // Moves the clock by the wait, which may be negative, and reads the energy as the game would.
    // On every step the next beat must lie after the present, and at most two beats away.
    const auto energyAfter = [&](TimeSpan wait) {
        backend.clock.SetUtcNow(backend.now() + wait);
        const auto inventory = backend.Call<ClientCall::GetUserInventory>();
        const DateTime next = inventory.VirtualCurrencyRechargeTimes.at("EN").RechargeTime;
        EXPECT_TRUE(next > backend.now() && next <= backend.now() + 2 * kBeat);
        return inventory.VirtualCurrency.at("EN");
    };

    EXPECT_EQ(energyAfter(kBeat - 1s), 3);
    // This second completes the first beat, so the 3 that a new career starts with become 4.
    EXPECT_EQ(energyAfter(1s), 4);
    EXPECT_EQ(energyAfter(100 * kBeat), tuning::kEnergyRechargeMax);
    backend.With([](Career& career) { career.wallet().Charge(Currency::Energy, tuning::kEnergyRechargeMax); });
    // The 100 beats waited above filled the energy long before they ended; had the surplus been
    // kept, the emptied energy would jump up at once.
    EXPECT_EQ(energyAfter(0s), 0) << "time spent full is not banked";
    // Setting the clock back neither gives nor takes energy, and the next beat must still be near,
    // not 50 beats off.
    EXPECT_EQ(energyAfter(-50 * kBeat), 0);
    // Granted energy lifts the 0 to 20, and the beat that follows neither adds to that nor cuts it
    // down.
    backend.Give(Currency::Energy, 20);
    EXPECT_EQ(energyAfter(kBeat), 20);
}

TEST(Career, CountersRestartWithTheirPeriodsAndRulesHearOfIt)
{
    TestBackend backend;
    constexpr auto kWins = PlayerStatsEnum::Wins;
    std::vector<int> weeksEnded;
    // The event has to be raised before the weekly counters are cleared, or this rule would read 0
    // for the week that ends.
    backend.server->handlers().On(CareerEvent::WeekEnding, [&](Career& career) {
        weeksEnded.push_back(career.stats().Get(kWins, StatType::WeeklyStats));
    });
    const auto winOn = [&](int month, int day) {
        backend.clock.SetUtcNow(MakeDateTime(2026, month, day));
        backend.With([](Career& career) { career.stats().Add(kWins); });
        return std::array{backend.Stat(kWins, StatType::DailyStats), backend.Stat(kWins, StatType::WeeklyStats),
                          backend.Stat(kWins, StatType::MonthlyStats), backend.Stat(kWins)};
    };

    // 7 and 8 March 2026 are a Saturday and the Sunday of the same week, so the second win
    // restarts the day alone. 31 March is a Tuesday in a later week of the same month, and 1 April
    // is the next day: new month, same week.
    EXPECT_THAT(winOn(3, 7), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(winOn(3, 8), ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(winOn(3, 31), ElementsAre(1, 1, 3, 3));
    EXPECT_THAT(winOn(4, 1), ElementsAre(1, 2, 1, 4));
    EXPECT_THAT(winOn(3, 2), ElementsAre(2, 3, 2, 5)) << "a clock that is set back turns no day";
    // Between 8 and 31 March several weeks go by without a call, yet the event comes once, with
    // the 2 wins of the last week played.
    EXPECT_THAT(weeksEnded, ElementsAre(2));
    // 6 April is the Monday after the week of 1 April; the later step back to 2 March must not
    // move it.
    EXPECT_EQ(backend.Read<MissionUserData>().lastClaimWeeklyQuickMatchRewardUTC, ToTicks(MakeDateTime(2026, 4, 6)));
}

TEST(Career, DrawsFollowFromTheSeedAndNeverRepeatAfterARestart)
{
    const auto drawsOf = [](int32_t seed) {
        TestBackend backend(TestBackend::Start::WithCareer, {.seed = seed});
        const auto draw = [](Career& career) { return career.random().NextDouble(); };
        const double first = backend.With(draw);
        backend.Restart();
        // The restart passes the same seed again, so a generator started from the seed alone would
        // repeat its first draw. The position reached has to be stored with the career.
        EXPECT_NE(backend.With(draw), first);
        return std::pair(first, backend.Snapshot());
    };
    // The pair includes the whole stored career, so nothing in it may depend on anything but the
    // seed and the virtual clock.
    EXPECT_EQ(drawsOf(5), drawsOf(5));
    EXPECT_NE(drawsOf(5).first, drawsOf(6).first);
}

TEST(Career, AnIdCountThatNoCallCouldHaveLeftIsADamagedRecordAndHandsOutNothing)
{
    // The largest count has no successor, and counting never leads below 0.
    for (const int64_t serial : {std::numeric_limits<int64_t>::max(), int64_t{-1}})
    {
        TestBackend backend;
        backend.With([&](Career& career) { career.Edit<Account>().serial = serial; });
        const auto damaged = backend.Snapshot();
        EXPECT_EQ(backend.ErrorOf<AzureFunction::RequestQuickMatchOpponent>({{}, {}, true}),
                  BackendErrorCode::CareerDamaged)
            << serial;
        EXPECT_THROW(backend.With([](Career& career) { career.NewUid(); }), StoreError) << serial;
        EXPECT_EQ(backend.Snapshot(), damaged) << serial;
    }
}

TEST(Cards, TheCollectionFollowsEveryCardThatComesAndGoes)
{
    TestBackend backend;
    // Reads the collection as the client gets it, then writes its players out again so that two
    // states can be compared as text.
    const auto collection = [&] {
        const auto entries = backend.Call<ClientCall::GetUserReadOnlyData>({"", {"CricketerCollection_0"}}).Data;
        return Serialise(Deserialise<CricketerCollection>(entries.at("CricketerCollection_0")).players);
    };
    const std::string atStart = collection();

    const auto cards = GrantText(backend, "Player_85_2-Unsellable");
    ASSERT_EQ(cards.size(), 2u);
    // Both cards are of one player, so only the first counts as new to the squad.
    EXPECT_TRUE(cards[0].isNewPlayer && !cards[1].isNewPlayer);
    EXPECT_EQ(collection(), Serialise(backend.Read<SquadUserData>().players));

    backend.With([&](Career& career) {
        EXPECT_EQ(career.BuildTeam()->players().size(), 14u);
        EXPECT_TRUE(career.cards().IsUnsellable(cards[1].uid));
        EXPECT_THROW(career.cards().Remove(career.Read<SquadUserData>().captainID), CallError);
        // Gives the card a fitness entry by hand, so that removing the card has one to clear; the
        // last line of the test checks that it went.
        career.Edit<FitnessUserData>().players.push_back({cards[0].uid, 50});
        career.cards().Remove(cards[0].uid);
        EXPECT_THROW(career.cards().Remove(cards[0].uid), CallError);
        career.cards().Remove(cards[1].uid);
    });
    EXPECT_EQ(collection(), atStart);
    EXPECT_TRUE(backend.Read<FitnessUserData>().players.empty());
}

TEST(Rewards, EachKindArrivesWhereItBelongs)
{
    TestBackend backend;
    // The kit comes twice on purpose: the second grant must not list it again.
    for (const char* text : {"Fitness_2", "Kit_44", "Kit_44", "Pack-gold_Unsellable-2", "XP_800"})
        GrantText(backend, text);

    EXPECT_EQ(backend.Balance(Currency::TeaBreak), tuning::kStartingTeaBreaks + 2);
    EXPECT_THAT(backend.Read<TeamCustomisationUserData>().unlockedKitStyleIDs, Contains(44).Times(1));
    const auto packs = backend.Read<PackUserData>().GetAvailablePacks();
    ASSERT_EQ(packs.size(), 2u);
    // Two packs of one kind still need ids of their own, or they could not be told apart when
    // opened.
    EXPECT_TRUE(packs[0].packID == "gold_Unsellable" && packs[0].id != packs[1].id);
    const auto road = backend.Read<CareerXPUserData>();
    EXPECT_EQ(std::tuple(road.tierID, road.currentLevelXP, road.achieved), std::tuple(2, 50, std::vector{1, 2}));

    EXPECT_EQ(GrantText(backend, "Player_Base_716").at(0).pid, 716);
    EXPECT_THROW(GrantText(backend, "Pack_nonsense_1"), std::invalid_argument);
    GrantText(backend, "XP_2000000000");
    // Two billion is close to the largest int, so adding it to the points already held must not
    // overflow; the player ends at tier 1.
    EXPECT_EQ(backend.Read<CareerXPUserData>().GetPlayerTierFromLevel(), 1);
}

TEST(Rewards, EveryRewardOfTheChallengesAndEventStoresCanBeGranted)
{
    TestBackend backend;
    backend.With([](Career& career) {
        // value() throws when a row's reward could not be read, so such a row fails here under its
        // own challenge id. All rewards go to one career, so later ones also meet a wallet and
        // squad that are already filled.
        for (const auto& row : TradeChallengeDesignData::instance()->challengeRewards)
            EXPECT_NO_THROW(Grant(career, row.rewardData.value(), RewardSource::None)) << row.challengeId;
        for (const EventStore& store : StoreEventDesignData::instance()->timedStoreEvents)
            for (const EventStoreItem& item : store.items)
                EXPECT_NO_THROW(Grant(career, item, RewardSource::None, store.eventTheme)) << item.uid();
    });
}
