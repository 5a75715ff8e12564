/*
 * Answers the store's questions about one product: its texts, prices, rewards, sale, visibility
 * and whether the player owns it. It joins the catalogue's item with the bundle database's entry,
 * the custom data parsed from the item, and the prices of an override store. The entry, the custom
 * data and the override may each be absent, and the methods fall back to empty or neutral values.
 * Costs are read through Prices, which picks between override and catalogue, whereas currency
 * rewards come from the catalogue's bundle. Sales, events and ownership are looked up anew on each
 * call, so answers can change with the clock and the save.
 */
#include "game/economy/StoreProduct.h"

#include "foundation/json/Serialise.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "game/economy/StoreManager.h"
#include "model/databases/Databases.h"
#include "model/databases/store/StoreBundlesDatabase.h"
#include "model/save/TeamCustomisationUserData.h"

#include <fmt/format.h>

namespace game
{

using namespace model;

namespace
{

std::string TextOf(const std::string& textID)
{
    return textID.empty() ? "" : Localisation::Localise(textID);
}

// Amounts of 100 in A and 5 in B give "A=100;B=5".
std::string AmountsText(const CurrencyAmounts& amounts)
{
    const auto parts = Select(amounts, [](const auto& each) { return fmt::format("{}={}", each.first, each.second); });
    return fmt::to_string(fmt::join(parts, ";"));
}

// Ids 4 and 9 under "kit" give "kit:4,9;". The closing semicolon lets lists be joined end to end,
// and an empty list adds nothing.
std::string ListText(std::string_view label, const std::vector<int>& ids)
{
    return ids.empty() ? "" : fmt::format("{}:{};", label, fmt::join(ids, ","));
}

// Codes that FindCurrency does not know are dropped, whereas AmountsText keeps them.
std::map<Currency, int> ByCurrency(const CurrencyAmounts& amounts)
{
    std::map<Currency, int> byCurrency;
    for (const auto& [code, amount] : amounts)
        if (const auto currency = FindCurrency(code))
            byCurrency[*currency] = AmountOf(amounts, code);
    return byCurrency;
}

}

// The lookup reads mItem because the parameter has been moved from by then. This needs mItem to be
// declared before mData, as members are initialised in order of declaration.
StoreProduct::StoreProduct(CatalogItem item)
    : mItem(std::move(item)), mData(Databases::instance().storeBundlesDatabase().GetData(mItem.ItemId))
{
    if (!mItem.CustomData.empty())
        mCustomData = Deserialise<std::optional<StoreBundleCustomData>>(mItem.CustomData);
    for (const std::string& tag : mItem.Tags)
        ReadNumericTag(tag);
}

/// A tag whose number cannot be read is passed over.
void StoreProduct::ReadNumericTag(std::string_view tag)
{
    // Each pair refers to a member, so writing to the pair that was found sets the member itself.
    const std::pair<std::string_view, int&> figures[] = {
        {"discount_", mDiscount}, {"extraValue_", mExtraValue}, {"sprite_", mSpriteIndex}};
    // The tag "discount_25" splits at the underscore and sets mDiscount to 25; "discount_x" leaves
    // it as it was.
    if (const auto* figure = Find(figures, [tag](const auto& each) { return tag.find(each.first) != tag.npos; }))
        figure->second = TryParseInt(Split(tag, '_').at(1)).value_or(figure->second);
}

std::string StoreProduct::name() const
{
    return mData ? TextOf(mData->nameID) : "";
}

std::string StoreProduct::description() const
{
    return mData ? TextOf(mData->descriptionID) : "";
}

std::string StoreProduct::GetCategoryString() const
{
    return fmt::to_string(fmt::join(mItem.Tags, ","));
}

services::ProductFacts StoreProduct::Facts() const
{
    // The price is kept in cents, and dividing by 100.0 keeps the fraction: 499 becomes 4.99. The
    // reward text names currencies if there are any, and otherwise badges and kits.
    return {
        .id = id(),
        .category = GetCategoryString(),
        .usdCost = GetUsCents() / 100.0,
        .prices = ByCurrency(Prices()),
        .rewards = ByCurrency(mItem.Bundle.value_or(CatalogItemBundleInfo()).BundledVirtualCurrencies),
        .costText = GetCostText(),
        .rewardText = HasCurrencyReward() ? GetCurrencyRewardText() : GetItemRewardText(),
        .isBundle = IsBundlePurchase(),
        .isPack = IsPackPurchase(),
        .isMoney = IsMoneyPurchase(),
    };
}

bool StoreProduct::IsTagged(std::string_view tag) const
{
    return ContainsElement(mItem.Tags, tag);
}

const CurrencyAmounts& StoreProduct::Prices() const
{
    // An override replaces the whole price table and is not merged: a currency that it leaves out
    // does not fall back to the catalogue's price.
    return mStoreOverrideItem ? mStoreOverrideItem->VirtualCurrencyPrices : mItem.VirtualCurrencyPrices;
}

int StoreProduct::GetCurrencyCost(Currency currency) const
{
    return AmountOf(Prices(), GetCurrencyKey(currency));
}

int StoreProduct::GetUsCents() const
{
    return AmountOf(Prices(), kRealMoneyKey);
}

std::string StoreProduct::GetStorePriceString() const
{
    return Game::instance().storeManager.GetIAPPriceString(*this);
}

std::string StoreProduct::GetCostText() const
{
    return AmountsText(Prices());
}

const StoreBundleCustomData& StoreProduct::Contents() const
{
    // One shared empty object, so that a reference can be returned even without custom data.
    static const StoreBundleCustomData nothing;
    return mCustomData ? *mCustomData : nothing;
}

int StoreProduct::GetCurrencyReward(Currency currency) const
{
    return mItem.Bundle ? AmountOf(mItem.Bundle->BundledVirtualCurrencies, GetCurrencyKey(currency)) : 0;
}

std::string StoreProduct::GetCurrencyRewardText() const
{
    return mItem.Bundle ? AmountsText(mItem.Bundle->BundledVirtualCurrencies) : "";
}

std::string StoreProduct::GetItemRewardText() const
{
    return ListText("badge", GetPurchasableBadgeList()) + ListText("kit", GetPurchasableKitList());
}

bool StoreProduct::IsVisible() const
{
    if (!mData)
        return false;
    // A copy, so that the item id set for this check does not leak into other checks.
    model::CriteriaContext context = Game::instance().criteriaContext();
    context.variables.storeItemID = id();
    return mData->IsVisible(context);
}

bool StoreProduct::IsVisibleInStore() const
{
    return IsOfferedByEvents(mItem, Game::instance().now());
}

bool StoreProduct::IsOwnedAndSingleTimePurchase() const
{
    // A product without custom data, or one that is meant to stay on show, never counts as owned.
    if (!mCustomData || StoreDesignData::instance()->IsPermanentBundleVisible(id()))
        return false;

    const SaveData& save = Game::instance().save();
    const auto& look = save.teamCustomisationUserData;
    const auto& kits = mCustomData->kitRewardIDs;
    const bool ownsKit = look && !kits.empty() && ContainsElement(look->unlockedKitStyleIDs, kits.front());

    const StoreBundleUserData* bought = save.storeUserData ? save.storeUserData->FindOwnedBundle(id()) : nullptr;
    const int limit = mData ? mData->storeBundleData.maxPurchases : 0;
    // With a limit of 3, two purchases are below it and the third reaches it. With a limit of 0,
    // any recorded purchase does.
    const bool isAtLimit = bought && bought->times >= limit;

    // The first tag that decides ends the search, so the order of tags matters. An official bundle
    // whose first kit is not owned decides nothing, and the next tag is read.
    for (const std::string& tag : mItem.Tags)
    {
        if (tag == StoreTag::kOfficialBundle && ownsKit)
            return true;
        // A bundle with a limit of 0 may be bought again and again, so it is never owned.
        if (tag == StoreTag::kBundle)
            return isAtLimit && limit > 0;
        // A kit or a badge without a limit is owned once it has been bought.
        if (tag == StoreTag::kKit || tag == StoreTag::kBadge)
            return isAtLimit;
    }
    return false;
}

std::optional<StoreSaleItem> StoreProduct::Sale() const
{
    // With no sale the multiplier is 1 and the time remaining zero, so callers can use both
    // without asking first.
    return mCustomData ? StoreDesignData::instance()->GetSaleItem(id(), Game::instance().now()) : std::nullopt;
}

float StoreProduct::GetItemSaleMultiplier() const
{
    const auto sale = Sale();
    return sale ? sale->saleMultiplier : 1;
}

TimeSpan StoreProduct::GetItemTimeRemaining() const
{
    const auto sale = Sale();
    return sale ? sale->GetTimeRemaining(Game::instance().now()) : TimeSpan::zero();
}

bool StoreProduct::HasTag(std::string_view tag) const
{
    // Asks the store's design data by id, whereas IsTagged looks at the tags on the catalogue's
    // item.
    return StoreDesignData::instance()->HasTag(id(), tag);
}

}
