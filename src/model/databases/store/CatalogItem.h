#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model
{

/// Amounts by two-letter currency code. "RM" is real money, in cents.
using CurrencyAmounts = OrderedMap<std::string, uint32_t>;

struct CatalogItemBundleInfo
{
    CurrencyAmounts BundledVirtualCurrencies;

    RECORD(CatalogItemBundleInfo, BundledVirtualCurrencies);
};

/// One product of the store, as the backend serves it.
struct CatalogItem
{
    std::string ItemId;
    /// Say what kind of product it is, and so where the store shows it.
    std::vector<std::string> Tags;
    CurrencyAmounts VirtualCurrencyPrices;
    /// The currencies that it grants, if any.
    std::optional<CatalogItemBundleInfo> Bundle;
    /// A `StoreBundleCustomData` as JSON text.
    std::string CustomData;

    RECORD(CatalogItem, ItemId, Tags, VirtualCurrencyPrices, Bundle, CustomData);
};

struct StoreBundlePlayerPack
{
    /// A pack of the pack database.
    std::string id;
    int amount = 0;

    RECORD(StoreBundlePlayerPack, id, amount);
};

/// What a product grants besides currencies, and how often it may be bought.
struct StoreBundleCustomData
{
    int maxPurchases = 0;
    /// Emblem ids.
    std::vector<int> badgeRewardsIDs;
    std::vector<int> kitRewardIDs;
    int consumableAmount = 0;
    /// Sold in the season store only.
    bool isSeasonItem = false;
    std::string seasonPlayerIdentifier;
    /// The store counts and reveals one pack for each element.
    std::vector<StoreBundlePlayerPack> packs;

    RECORD(StoreBundleCustomData, maxPurchases, badgeRewardsIDs, kitRewardIDs, consumableAmount, isSeasonItem,
           seasonPlayerIdentifier, packs);
};

}
