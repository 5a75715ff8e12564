#pragma once

#include "contract/calls/PurchaseCalls.h"
#include "model/databases/store/StoreRules.h"
#include "model/design/StoreDesignData.h"
#include "services/ports/Session.h"

namespace model
{
struct StoreBundleEntry;
}

namespace game
{

/// One item of the catalogue as the store shows it: its kind, price and contents, and whether it is on offer. It joins
/// the catalogue's item, its row in the store-bundle database and, when there is one, an override store's prices.
/// What depends on the time or on the player is asked of the running game.
class StoreProduct
{
public:
    using Currency = model::Currency;

    static constexpr std::string_view MOST_POPULAR = model::StoreDesignData::kMostPopularTag;
    static constexpr std::string_view BEST_VALUE = model::StoreDesignData::kBestValueTag;

    explicit StoreProduct(model::CatalogItem item);

    /// Its prices replace the catalogue's altogether.
    void SetupOverrides(contract::StoreItem item) { mStoreOverrideItem = std::move(item); }

    const std::string& id() const { return mItem.ItemId; }
    // Both are empty for a product without a row in the database.
    std::string name() const;
    std::string description() const;
    /// -1 without a picture of its own.
    int spriteIndex() const { return mSpriteIndex; }
    std::string GetCategoryString() const;
    services::ProductFacts Facts() const;

    // Its kind

    bool IsBundlePurchase() const { return IsTagged(model::StoreTag::kBundle); }
    bool IsInfluncePurchase() const { return IsTagged(model::StoreTag::kInfluence); }
    bool IsMoneyPurchase() const { return IsTagged(model::StoreTag::kMoney); }
    bool IsEnergyPurchase() const { return IsTagged(model::StoreTag::kEnergy); }
    bool IsTeabreakPurchase() const { return IsTagged(model::StoreTag::kTeaBreak); }
    bool IsConsumablePurchase() const { return IsTagged(model::StoreTag::kConsumable); }
    bool IsBadgePurchase() const { return IsTagged(model::StoreTag::kBadge); }
    bool IsPackPurchase() const { return IsTagged(model::StoreTag::kPack); }
    bool IsKitPurchase() const { return IsTagged(model::StoreTag::kKit); }
    bool IsLimitedTimePurchase() const { return IsTagged(model::StoreTag::kLimitedTime); }
    bool IsNoEventActive() const { return IsTagged(model::StoreTag::kNoEventActive); }
    /// Sold for real money, by the catalogue's own prices.
    bool IsIAP() const { return model::CostsRealMoney(mItem); }
    bool IsSeasonItem() const { return Contents().isSeasonItem; }

    // Its price. Each amount is 0 in a currency that it is not sold for.

    int GetCurrencyCost(Currency currency) const;
    int GetMoneyCost() const { return GetCurrencyCost(Currency::Money); }
    int GetInfluenceCost() const { return GetCurrencyCost(Currency::Influence); }
    int GetUsCents() const;
    float GetUsdCost() const { return static_cast<float>(GetUsCents()) / 100; }
    /// The real-money price as the player reads it.
    std::string GetStorePriceString() const;
    /// "MN=5000;IN=20".
    std::string GetCostText() const;

    // Its contents

    bool HasCurrencyReward() const { return mItem.Bundle && !mItem.Bundle->BundledVirtualCurrencies.empty(); }
    int GetCurrencyReward(Currency currency) const;
    std::string GetCurrencyRewardText() const;
    const std::optional<model::StoreBundleCustomData>& GetStoreBundleCustomData() const { return mCustomData; }
    const std::vector<model::StoreBundlePlayerPack>& GetPacks() const { return Contents().packs; }
    const std::vector<int>& GetPurchasableKitList() const { return Contents().kitRewardIDs; }
    const std::vector<int>& GetPurchasableBadgeList() const { return Contents().badgeRewardsIDs; }
    /// "badge:3,4;kit:12;".
    std::string GetItemRewardText() const;

    // Its offer. The store shows a product that passes the first two tests and is not owned.

    /// By its requirement expression.
    bool IsVisible() const;
    /// By the store's events.
    bool IsVisibleInStore() const;
    bool IsOwnedAndSingleTimePurchase() const;

    bool IsItemOnSale() const { return Sale().has_value(); }
    float GetItemSaleMultiplier() const;
    TimeSpan GetItemTimeRemaining() const;
    bool HasDiscount() const { return mDiscount > 0; }
    int GetDiscount() const { return mDiscount; }
    bool HasExtraValue() const { return mExtraValue > 0; }
    int GetExtraValue() const { return mExtraValue; }
    /// For `MOST_POPULAR` and `BEST_VALUE`, which the title data hands out. They are not catalogue tags.
    bool HasTag(std::string_view tag) const;

private:
    void ReadNumericTag(std::string_view tag);
    bool IsTagged(std::string_view tag) const;
    const model::CurrencyAmounts& Prices() const;
    /// Empty without custom data.
    const model::StoreBundleCustomData& Contents() const;
    std::optional<model::StoreSaleItem> Sale() const;

    model::CatalogItem mItem;
    std::optional<contract::StoreItem> mStoreOverrideItem;
    const model::StoreBundleEntry* mData;
    std::optional<model::StoreBundleCustomData> mCustomData;
    int mSpriteIndex = -1;
    int mDiscount = 0;
    int mExtraValue = 0;
};

}
