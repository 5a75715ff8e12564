/*
 * Fetches title data blocks as a client does and checks how they change with time. A block travels
 * as JSON under its key, and the catalogue turns it back into a typed object. The tests set the
 * backend's clock and fetch again after each move, since refresh times, rotations and events are
 * worked out for the moment of the call.
 */
#include "backend/TestBackend.h"
#include "backend/Tuning.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TitleDataCatalogue.h"
#include "model/design/TradeChallengeDesignData.h"

#include <gtest/gtest.h>

#include <set>

using namespace backend;
using namespace contract;
using namespace model;
using namespace std::chrono_literals;

namespace
{

template <class Block>
Block Fetch(TestBackend& backend)
{
    // One key is asked for, and `at` throws if the answer lacks it, so an undelivered block ends
    // the test here.
    const std::string key = TitleDataCatalogue::GetDataKey(Block::kBlock);
    const std::string json = backend.Call<ClientCall::GetTitleData>({{key}}).Data.at(key);
    return static_cast<const Block&>(*TitleDataCatalogue::Read(Block::kBlock, json));
}

}

TEST(TitleData, EveryKeyIsDeliveredAndReadsAndAnUnknownOneIsLeftOut)
{
    TestBackend backend(TestBackend::Start::LoggedOut);
    std::vector<std::string> keys = TitleDataCatalogue::GetAllTitleDataKeys();
    // The count below holds only if the unknown key is dropped without failing the login or
    // costing a real block.
    keys.emplace_back("Nonsense");

    const auto delivery = backend.LogIn("device", {.TitleDataKeys = keys}).Payload.TitleData;
    EXPECT_EQ(delivery.size(), kTitleBlockCount);
    for (const auto& [key, json] : delivery)
        EXPECT_NE(TitleDataCatalogue::Read(*TitleDataCatalogue::BlockOfKey(key), json), nullptr) << key;
}

TEST(TitleData, TheNextRefreshIsAheadEvenAtTheMomentOfTheLast)
{
    TestBackend backend(TestBackend::Start::LoggedIn);
    const DateTime monday = MakeDateTime(2026, 3, 9);
    backend.clock.SetUtcNow(monday - 1ms);
    EXPECT_EQ(Fetch<TimeGlobalData>(backend).weeklyRefreshTimeUTC, ToTicks(monday));

    // At the boundary itself the next refresh must be strictly later: 10 March for the daily one,
    // 16 March for the weekly one.
    backend.clock.SetUtcNow(monday);
    EXPECT_EQ(Fetch<TimeGlobalData>(backend).dailyRefreshTimeUTC, ToTicks(monday + 24h));
    EXPECT_EQ(Fetch<TimeGlobalData>(backend).weeklyRefreshTimeUTC, ToTicks(monday + 7 * 24h));
}

TEST(TitleData, TheMarketplaceRotatesWhenItsScreenAsksAndNeverReusesAnID)
{
    TestBackend backend(TestBackend::Start::LoggedIn);
    // Kept across all five rotations, so a failed insert shows an ID repeated within one market or
    // from an earlier one.
    std::set<int> ids;
    for (int rotation = 0; rotation < 5; ++rotation)
    {
        const auto market = Fetch<MarketplaceGlobalData>(backend);
        EXPECT_GT(market.players.size(), 20u);
        for (const MarketplaceData& listing : market.players)
            EXPECT_TRUE(ids.insert(listing.id).second && listing.cost > 0 && listing.cost % 5 == 0);

        backend.Restart();
        EXPECT_EQ(Serialise(Fetch<MarketplaceGlobalData>(backend)), Serialise(market));
        // Ten seconds before the announced time the next fetch must already bring the new market;
        // the old one would repeat its IDs.
        backend.clock.SetUtcNow(FromTicks(market.nextRotationUTC) - 10s);
    }
}

TEST(TitleData, EveryEventComesRoundInEachCycleUnderANewID)
{
    TestBackend backend(TestBackend::Start::LoggedIn);
    backend.clock.SetUtcNow(MakeDateTime(2031, 6, 1, 12));
    const auto storesBefore = Fetch<StoreEventDesignData>(backend);
    std::set<std::string> stores, bundles, challenges;
    int daysWithTokens = 0;
    // The schedule is sampled every 48 hours, with `day` and the clock moving together through one
    // whole cycle.
    for (auto day = 0h; day < tuning::kEventCycle; day += 48h, backend.clock.Advance(48h))
    {
        const auto schedule = Fetch<StoreEventDesignData>(backend);
        if (const auto store = schedule.GetActiveEventStore(backend.now()))
        {
            stores.insert(store->eventID);
            // Each sample stands for two days, so 15 samples with tokens make the 30 days required
            // below.
            daysWithTokens += 2 * store->CanEarnTokens(backend.now());
        }
        for (const auto& event : schedule.GetActiveBundleEvents(backend.now()))
            bundles.insert(event.eventID);
        for (const auto& event : Fetch<TradeChallengeDesignData>(backend).challengeEvents)
            if (event.IsActive(backend.now()))
                challenges.insert(event.eventID);
    }

    EXPECT_EQ(stores.size(), storesBefore.timedStoreEvents.size());
    EXPECT_GE(daysWithTokens, 30);
    EXPECT_GE(bundles.size(), 10u);
    EXPECT_EQ(challenges.size(), TradeChallengeDesignData().challengeEvents.size());
    // A cycle later the same slot must carry another unique ID, or it would pass for the event
    // already played.
    EXPECT_NE(Fetch<StoreEventDesignData>(backend).timedStoreEvents[0].GetUniqueID(),
              storesBefore.timedStoreEvents[0].GetUniqueID());
}
