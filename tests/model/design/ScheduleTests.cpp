/*
 * Checks which events, sales, stores and rewards count as active at a given moment, and what is
 * shown when several or none are. Some tests use tiny schedules in bare ticks, to hit the borders
 * exactly; others ask the built-in data about moments in December 2025. Lookups that may find
 * nothing are compared by event id, with "none" for no result. The last tests cover disabled
 * challenges and the texts from which rewards are parsed.
 */
#include "foundation/json/Serialise.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/MissionsDesignData.h"
#include "model/design/StoreDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace model;
using namespace testing;

namespace
{

DateTime December(int day, int hour = 0, int minute = 0)
{
    return MakeDateTime(2025, 12, day, hour, minute);
}

// Takes whatever can be tested for a value and has an eventID behind it, so that found and missing
// events fit in one table of expected texts.
std::string IdOf(const auto& event)
{
    return event ? event->eventID : "none";
}

}

TEST(Schedules, AnEventIncludesItsEndsAndASaleOrSeasonStoreExcludesThem)
{
    const TimedEvent event{"event", 100, 200};
    const StoreSaleItem sale{.startDateUTC = 100, .endDateUTC = 200};
    const SeasonStoreData store{.startTimeUTC = 100, .endTimeUTC = 200};
    const struct
    {
        int64_t ticks;
        // The two kinds of schedule differ only at the ends: at 100 and at 200 the event is
        // active, while the sale and the store are not.
        bool inclusive, exclusive;
    } cases[] = {{99, false, false}, {100, true, false}, {150, true, true}, {200, true, false}, {201, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(event.IsActive(FromTicks(c.ticks)), c.inclusive) << c.ticks;
        EXPECT_EQ(sale.IsActive(FromTicks(c.ticks)), c.exclusive) << c.ticks;
        EXPECT_EQ(store.IsOpen(FromTicks(c.ticks)), c.exclusive) << c.ticks;
    }
}

TEST(Schedules, ASubEventMovesByHoursAndStaysInTheCalendar)
{
    const int64_t ticks = ToTicks(December(5));
    // Offsets are in hours and may be negative or fractional: 1.5 gives half past one on the 5th,
    // and -24 gives midnight on the 4th.
    const TimedSubEventData near{.startTimeHoursOffset = 1.5f, .endTimeHoursOffset = -24};
    EXPECT_EQ(near.GetStartDate(ticks), December(5, 1, 30));
    EXPECT_EQ(near.GetEndDate(ticks), December(4));

    // Offsets this large don't fit into ticks. The result must stop at the earliest or latest date
    // and not wrap round, even when the base is already the largest integer.
    const TimedSubEventData far{.startTimeHoursOffset = -3e38f, .endTimeHoursOffset = 3e38f};
    EXPECT_EQ(far.GetStartDate(ticks), DateTime{});
    EXPECT_EQ(far.GetEndDate(INT64_MAX), kLatestDateTime);
}

TEST(Schedules, TheEarningStoreWinsAnOverlapAndPurchasesWaitForTheSpendingStore)
{
    SeasonGlobalData seasons;
    // Without a season no store is open, yet purchases are allowed; the limit applies only while a
    // season is active.
    EXPECT_FALSE(seasons.IsStoreOpen(FromTicks(15)));
    EXPECT_TRUE(seasons.AreStorePurchasesEnabled(FromTicks(15)));

    // The stores overlap between 10 and 20. At 15 both are open and the earning store is chosen,
    // which holds purchases back; at 25 only the spending store is left. At 35 both have closed,
    // but the season is still set, so purchases stay off.
    seasons.activeSeason = SeasonData{.storeToEarn = {{"earn", 0, 20}}, .storeToSpend = {{"spend", 10, 30}}};
    EXPECT_EQ(seasons.GetActiveSeasonStore(FromTicks(15)).value().id, "earn");
    EXPECT_FALSE(seasons.AreStorePurchasesEnabled(FromTicks(15)));
    EXPECT_TRUE(seasons.AreStorePurchasesEnabled(FromTicks(25)));
    EXPECT_FALSE(seasons.AreStorePurchasesEnabled(FromTicks(35)));
}

TEST(Schedules, TheCosmeticRotationIsNoneOutsideItsList)
{
    // The list has two entries, so index 1 gives the second, 9, while -1 and 2 lie just outside it
    // and give -1.
    for (const auto& [index, rotation] : {std::pair{-1, -1}, {1, 9}, {2, -1}})
    {
        const StoreGlobalData store{.currentStoreCosmeticIndex = index, .storeCosmeticOrderList = {4, 9}};
        EXPECT_EQ(store.GetCurrentCosmeticRotation(), rotation);
    }
}

TEST(Schedules, AnItemsFirstRunningSaleCounts)
{
    // At 15 the first sale is over and the next two both run, so the one listed earlier wins with
    // 3. The sale of "Influence" starts only at 20.
    const StoreDesignData store{.storeSaleItems = {{"big_influence", 2, 0, 10},
                                                   {"big_influence", 3, 10, 20},
                                                   {"big_influence", 4, 10, 20},
                                                   {"Influence", 5, 20, 30}}};
    EXPECT_EQ(store.GetSaleItem("big_influence", FromTicks(15)).value().saleMultiplier, 3);
    EXPECT_FALSE(store.GetSaleItem("Influence", FromTicks(15)));
    EXPECT_TRUE(store.IsTokenSaleActive(FromTicks(15)));
    // At 25 the "Influence" sale is running, but it does not count as a token sale.
    EXPECT_FALSE(store.IsTokenSaleActive(FromTicks(25)));
    // Only the sales were replaced above; the tags are still the built-in ones.
    EXPECT_TRUE(store.HasTag("kvo_rq_bundle_influence_three", "most_popular"));
    EXPECT_FALSE(store.HasTag("kvo_rq_bundle_influence_three", "best_value"));
}

TEST(Schedules, TheLastStoreAdvertPaysTokensOnlyWhileAnEventStoreIsEarning)
{
    // The second case is the telling one: by noon on the 10th the same store is still active, but
    // it pays HC again, because earning ends before the store does.
    const struct
    {
        DateTime now;
        const char* store;
        RewardItemType reward;
    } cases[] = {
        {December(10), "snowbowl_event", RewardItemType::EventStoreToken},
        {December(10, 12), "snowbowl_event", RewardItemType::HC},
        {December(14), "none", RewardItemType::HC},
        {December(18), "celebration_event", RewardItemType::EventStoreToken},
    };
    const auto& tiers = FreeRewardDesignData::instance()->dailyStoreAdRewards;
    for (const auto& c : cases)
    {
        // GetReward is given only the time, so the store active at that time is checked beside it
        // to show which event the reward belongs to.
        EXPECT_EQ(IdOf(StoreEventDesignData::instance()->GetActiveEventStore(c.now)), c.store);
        EXPECT_EQ(tiers.at(3).GetReward(c.now).value().itemType, c.reward);
        // The first advert's reward does not depend on the event store.
        EXPECT_EQ(tiers.at(0).GetReward(c.now).value().itemType, RewardItemType::SC);
    }
    // A store that was given no earning window must not count the earliest date as inside one.
    EXPECT_FALSE(EventStore{}.CanEarnTokens(DateTime{}));
}

TEST(Schedules, BundleEventsAreFoundByTimeAndByItem)
{
    const StoreEventDesignData events;
    const auto active = events.GetActiveBundleEvents(December(5, 12));
    // The entries are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[0].upsellPackID, "snowbowl_mega");
    EXPECT_THAT(active[1].itemIDs, ElementsAre("kvo_rq_pack_prime_keepers_wk", "kvo_rq_bundle_prime_keepers_wk_plus",
                                               "kvo_rq_bundle_prime_keepers_wk_mega"));
    // The unique id joins the event id and its start in ticks, which tells two runs of one event
    // apart.
    EXPECT_EQ(events.TryGetBundleEventForItemID("kvo_rq_pack_heatwave").value().GetUniqueID(),
              "heatwave_638922816000000000");
    EXPECT_EQ(events.timedStoreEvents.at(0).items.at(0).uid(), "Player_967");
}

TEST(Schedules, AnEventIsUpsoldOnceAndUntilItsLastHour)
{
    const StoreEventDesignData bundles;
    const TradeChallengeDesignData challenges;
    // Both events are listed as starting at 11:00 on 1 December, so this completes the unique ids
    // used in the fourth case.
    const std::string start = std::to_string(ToTicks(December(1, 11)));
    const struct
    {
        DateTime now;
        // Holds unique ids, not event ids. With the real start time the event counts as seen and
        // the next one is offered. "snowbowl_1" belongs to another run, so the event is offered
        // again.
        std::vector<std::string> seen;
        const char *bundle, *challenge;
    } cases[] = {
        {December(2, 10, 30), {}, "snowbowl", "winter_25"},
        {December(8, 10), {}, "snowbowl", "winter_25"},
        {December(8, 10, 1), {}, "none", "none"},
        {December(6), {"snowbowl_" + start, "winter_25_" + start}, "prime_keepers", "prime_keepers"},
        {December(6), {"snowbowl_1", "winter_25_1"}, "snowbowl", "winter_25"},
    };
    for (const auto& c : cases)
    {
        // Bundles and challenges are separate blocks that follow the same rule: both still show at
        // 10:00 on the 8th and are gone a minute later.
        EXPECT_EQ(IdOf(bundles.GetNextUpsellBundleToShow(c.now, c.seen)), c.bundle) << FormatIso8601(c.now);
        EXPECT_EQ(IdOf(challenges.GetNextUpsellToShow(c.now, c.seen)), c.challenge) << FormatIso8601(c.now);
    }
}

TEST(Schedules, TheHomeScreenAdvertisesTheRunningChallengeEventOrElseItsOwnPacks)
{
    const TradeChallengeDesignData design;
    EXPECT_THAT(design.GetActiveEventUpsellReward(December(5, 12)),
                ElementsAre("snowbowl_mega", "snowbowl_plus", "snowbowl"));
    // No challenge event runs on the 12th, so the widget falls back to its own list.
    EXPECT_EQ(design.GetActiveEventUpsellReward(December(12)), design.homeScreenWidgetPacks);
    // The event is found by one of its challenge ids and needs no time, so one that is not running
    // can be found too.
    EXPECT_EQ(IdOf(design.GetTimedEventData(118)), "halloween_25");
    EXPECT_EQ(IdOf(design.GetTimedEventData(1)), "none");
}

TEST(Schedules, OnlyTheFirstEntryOfTheRunningVersionDisablesAnything)
{
    TradeChallengeDesignData design;
    // The built-in list already has an entry for this version, so the one appended here comes
    // second and its challenge 26 stays enabled.
    design.disabledChallenges.push_back({"2025.4.0", std::vector{26}});
    for (const auto& [id, isDisabled] : {std::pair{26, false}, {27, true}, {140, true}})
    {
        EXPECT_EQ(design.IsChallengeDisabled(id, "2025.4.0"), isDisabled);
        // Without a version the running one is used, and the entry for 2025.4.0 must not affect
        // it.
        EXPECT_FALSE(design.IsChallengeDisabled(id));
    }

    MissionsDesignData missions;
    missions.disabledMissions = {{std::string(ApplicationVersion()), std::vector{5}}};
    EXPECT_TRUE(missions.IsDisabled(5));
    EXPECT_FALSE(missions.IsDisabled(5, "2025.4.0"));

    // An entry that lists no ids, or an empty list, still hides the entries after it.
    for (const char* ids : {"", R"(,"challengeIDs":null)", R"(,"challengeIDs":[])"})
    {
        const auto sent = Deserialise<TradeChallengeDesignData>(
            R"({"disabledChallenges":[{"disabledVersion":"9.9.0")" + std::string(ids) +
                R"(},{"disabledVersion":"9.9.0","challengeIDs":[3]}]})",
            JsonRules::KVOSerializationStrategy);
        // Challenge 3 is listed in the second entry alone, so true would mean that the search went
        // on past the first.
        EXPECT_FALSE(sent.IsChallengeDisabled(3, "9.9.0")) << ids;
    }
}

TEST(Schedules, EveryBuiltInRewardTextGivesAReward)
{
    // The capture starts before the blocks are built, so that a complaint made while their reward
    // texts are parsed is caught too.
    const LogCapture log;
    const TradeChallengeDesignData design;
    const MissionsDesignData missions;

    ASSERT_EQ(design.challengeRewards.size(), 141);
    ASSERT_EQ(missions.missionRewards.size(), 48);
    // A text that gave no reward makes value() throw; one that was read without an amount fails
    // the comparison and prints its id.
    for (const auto* rewards : {&design.challengeRewards, &missions.missionRewards})
        for (const DatabaseEntryReward& reward : *rewards)
            EXPECT_GT(reward.rewardData.value().amount, 0) << reward.challengeId;

    using enum RewardItemType;
    EXPECT_EQ(design.challengeRewards[0].rewardData, (RewardItemData{Pack, "ptc_65", 1}));
    EXPECT_EQ(design.challengeRewards[27].rewardData, (RewardItemData{Player, "TradeChallenge", 750, true}));
    EXPECT_EQ(missions.missionRewards[0].rewardData, (RewardItemData{Pack, "silver", 1}));
    // A bare pack id is a complete reward text and means one pack.
    EXPECT_EQ(ParseChallengeReward("snowbowl_mega"), (RewardItemData{Pack, "snowbowl_mega", 1}));
    EXPECT_THAT(log.Entries(), IsEmpty());
}
