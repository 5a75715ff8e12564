#pragma once

#include "model/design/TitleData.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace model
{

/// For a time, a store item grants more of its currencies.
struct StoreSaleItem
{
    std::string itemID;
    float saleMultiplier = 0;
    int64_t startDateUTC = 0;
    int64_t endDateUTC = 0;
    int64_t uniqueID = 0;

    /// Unlike an event, a sale excludes both its ends.
    bool IsActive(DateTime now) const { return startDateUTC < ToTicks(now) && ToTicks(now) < endDateUTC; }
    TimeSpan GetTimeRemaining(DateTime now) const { return FromTicks(endDateUTC) - now; }

    RECORD(StoreSaleItem, itemID, saleMultiplier, startDateUTC, endDateUTC, uniqueID);
};

/// The store's sales, badges and tuning values.
struct StoreDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::StoreDesignData;
    static auto instance() { return GetInstance<StoreDesignData>(); }

    static constexpr std::string_view kMostPopularTag = "most_popular";
    static constexpr std::string_view kBestValueTag = "best_value";

    int maxDailyTick = 16;
    int tickHourUTC = 24;
    int vipMoneyAmount = 3000;
    int vipInfluenceAmount = 10;
    float moneyToInfluenceRate = 0.008f;
    int storeBundlePopupAfterMatchesPlayed = 5;
    std::vector<StoreSaleItem> storeSaleItems;
    std::vector<std::string> mostPopular = {"kvo_rq_bundle_influence_three"};
    std::vector<std::string> bestValue = {"kvo_rq_bundle_influence_six"};

    /// Whether any offer of influence is on sale.
    bool IsTokenSaleActive(DateTime now) const;
    /// The item's first running sale.
    std::optional<StoreSaleItem> GetSaleItem(std::string_view itemID, DateTime now) const;
    bool HasTag(std::string_view itemID, std::string_view tag) const;
    /// The store has no permanent bundles.
    bool IsPermanentBundleVisible(std::string_view /*itemID*/) const { return false; }

    RECORD(StoreDesignData, maxDailyTick, tickHourUTC, vipMoneyAmount, vipInfluenceAmount, moneyToInfluenceRate,
           storeBundlePopupAfterMatchesPlayed, storeSaleItems, mostPopular, bestValue);
};

}
