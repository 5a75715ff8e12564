#pragma once

#include "model/cards/CricketVocabulary.h"
#include "model/design/TitleData.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

// The state that the backend maintains for all players. Every time in it is in ticks.

namespace model
{

/// Which rotation the store is in.
struct StoreGlobalData : GlobalData
{
    static constexpr TitleBlock kBlock = TitleBlock::StoreGlobalData;
    static auto instance() { return GetInstance<StoreGlobalData>(); }

    int currentStoreIndex = 0;
    /// A position in `storeCosmeticOrderList`.
    int currentStoreCosmeticIndex = -1;
    std::vector<int> storeCosmeticOrderList;

    /// The cosmetic rotation now running, or -1.
    int GetCurrentCosmeticRotation() const;

    RECORD(StoreGlobalData, currentStoreIndex, currentStoreCosmeticIndex, storeCosmeticOrderList);
};

/// One fixed-price listing.
struct MarketplaceData
{
    int id = 0;
    int playerID = 0;
    Variant variant = Variant::Base;
    int cost = 0;
    bool onCooldown = false;
    int64_t timerUTC = 0;

    RECORD(MarketplaceData, id, playerID, variant, cost, onCooldown, timerUTC);
};

/// What the fixed-price marketplace offers, and until when.
struct MarketplaceGlobalData : GlobalData
{
    static constexpr TitleBlock kBlock = TitleBlock::MarketplaceGlobalData;
    static auto instance() { return GetInstance<MarketplaceGlobalData>(); }

    int64_t nextRotationUTC = 0;
    std::vector<MarketplaceData> players;

    RECORD(MarketplaceGlobalData, nextRotationUTC, players);
};

/// When the daily and the weekly missions next start afresh.
struct TimeGlobalData : GlobalData
{
    static constexpr TitleBlock kBlock = TitleBlock::TimeGlobalData;
    static auto instance() { return GetInstance<TimeGlobalData>(); }

    int64_t dailyRefreshTimeUTC = 0;
    int64_t weeklyRefreshTimeUTC = 0;

    RECORD(TimeGlobalData, dailyRefreshTimeUTC, weeklyRefreshTimeUTC);
};

struct SeasonStoreData
{
    std::string id;
    int64_t startTimeUTC = 0;
    int64_t endTimeUTC = 0;
    int playerOne = 0;
    int playerTwo = 0;
    int playerThree = 0;

    /// Closed at both bounds.
    bool IsOpen(DateTime now) const { return startTimeUTC < ToTicks(now) && ToTicks(now) < endTimeUTC; }

    RECORD(SeasonStoreData, id, startTimeUTC, endTimeUTC, playerOne, playerTwo, playerThree);
};

struct SeasonData
{
    std::string uid;
    int iteration = 0;
    int64_t startTimeUTC = 0;
    int64_t endTimeUTC = 0;
    /// The periods in which the seasonal currency is earned and spent.
    std::optional<SeasonStoreData> storeToEarn;
    std::optional<SeasonStoreData> storeToSpend;
    /// The id of a `SeasonPlayerData`.
    std::string playerSetID;

    RECORD(SeasonData, uid, iteration, startTimeUTC, endTimeUTC, storeToEarn, storeToSpend, playerSetID);
};

struct SeasonPlayerData
{
    std::string id;
    std::vector<int> playerIDs;

    RECORD(SeasonPlayerData, id, playerIDs);
};

/// The seasons, and which of them is running.
struct SeasonGlobalData : GlobalData
{
    static constexpr TitleBlock kBlock = TitleBlock::SeasonGlobalData;
    static auto instance() { return GetInstance<SeasonGlobalData>(); }

    /// Nothing between seasons.
    std::optional<SeasonData> activeSeason;
    std::vector<SeasonData> seasons;
    std::vector<SeasonPlayerData> players;

    std::optional<SeasonData> GetActiveSeason() const { return activeSeason; }
    /// Where the two periods overlap, the earning store wins.
    std::optional<SeasonStoreData> GetActiveSeasonStore(DateTime now) const;
    bool IsStoreOpen(DateTime now) const { return OpenStore(now) != nullptr; }
    /// Whether the open store is the spending one. Having neither counts too, as between seasons.
    bool AreStorePurchasesEnabled(DateTime now) const;
    bool AreMissionsAvailable() const { return activeSeason.has_value(); }
    /// No store is open outside a season, so the season alone decides.
    bool ShouldShowTopBarWidget() const { return activeSeason.has_value(); }

    RECORD(SeasonGlobalData, activeSeason, seasons, players);

private:
    const SeasonStoreData* OpenStore(DateTime now) const;
};

}
