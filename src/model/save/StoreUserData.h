#pragma once

#include "foundation/json/Record.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model
{

/// How often one item of the catalogue has been bought.
struct StoreBundleUserData
{
    std::string key;
    int times = 0;
    int64_t unlockedPurchaseTime = 0;

    RECORD(StoreBundleUserData, key, times, unlockedPurchaseTime);
};

/// What the player has bought and seen in the store. Times are ticks.
struct StoreUserData
{
    std::vector<StoreBundleUserData> ownedBundles;
    bool disableInterstitialAds = false;
    /// 0 until the first purchase.
    int64_t lastPurchaseTimeUTC = 0;
    std::string cohortBundleID;
    int64_t cohortBundleExpiryTimeUTC = 0;
    std::vector<std::string> cohortBundlesTimeExpired;
    /// Without the list no bundle counts as new.
    std::optional<std::vector<std::string>> bundlesSeen{std::in_place};
    std::vector<std::string> upsellsSeen;

    RECORD(StoreUserData, ownedBundles, disableInterstitialAds, lastPurchaseTimeUTC, cohortBundleID,
           cohortBundleExpiryTimeUTC, cohortBundlesTimeExpired, bundlesSeen, upsellsSeen);

    /// Null for an item that was never bought.
    const StoreBundleUserData* FindOwnedBundle(std::string_view itemID) const
    {
        const auto found = std::ranges::find(ownedBundles, itemID, &StoreBundleUserData::key);
        return found != ownedBundles.end() ? &*found : nullptr;
    }

    bool IsNewBundle(std::string_view id) const { return bundlesSeen && std::ranges::count(*bundlesSeen, id) == 0; }
    bool HasSeenUpsell(std::string_view id) const { return std::ranges::count(upsellsSeen, id) > 0; }
};

}
