// Buying the catalogue's products: by an order in virtual currency, with a receipt for real money, or a pack outright.

#include "backend/career/Account.h"
#include "backend/career/OwnRecords.h"
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/packs/PackOpening.h"
#include "model/criteria/CriteriaResolvers.h"
#include "model/databases/Databases.h"
#include "model/databases/store/CatalogDatabase.h"
#include "model/databases/store/StoreBundlesDatabase.h"
#include "model/databases/store/StoreRules.h"
#include "model/design/StoreDesignData.h"
#include "model/save/SaveData.h"
#include "platform/core/Hashing.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Product = CatalogDatabaseEntry;

using Order = StoreOrders::Order;

// CheckCanBuy and Charge both take this from VirtualPriceOf, so the amount that is checked is the
// amount that is charged.
struct Price
{
    Currency currency;
    int amount;
};

// Returns a reference into the catalogue or throws, so callers need no null check. Naming any
// other store is an error, as there is only the one catalogue.
const Product& ProductOf(const std::string& itemID, const std::string& storeID = {})
{
    if (!storeID.empty())
        throw CallError(BackendErrorCode::StoreNotFound, "There is no such store");
    if (const Product* product = Databases::instance().catalogDatabase().GetItem(itemID))
        return *product;
    throw CallError(BackendErrorCode::ItemNotFound, "The catalogue has no such item");
}

Price VirtualPriceOf(const Product& product)
{
    const CurrencyAmounts& prices = product.VirtualCurrencyPrices;
    // The price must be in exactly one currency that FindCurrency knows. The size is tested before
    // begin() is dereferenced, so an item without prices gives WrongPrice, as does one with two.
    const auto currency = prices.size() == 1 ? FindCurrency(prices.begin()->first) : std::nullopt;
    if (!currency)
        throw CallError(BackendErrorCode::WrongPrice, "The item is not sold for one virtual currency");
    return {*currency, AmountOf(prices, prices.begin()->first)};
}

// Evaluates a bundle's condition for this player. An empty expression is met by everyone and
// returns before the profile and the save are put together.
bool MeetsRequirement(Career& career, const StoreBundleEntry& entry)
{
    if (entry.requirementExpression.empty())
        return true;

    const auto profile =
        ProfileOf(career, career.id(), {.ShowCreated = true, .ShowLastLogin = true, .ShowTotalValueToDateInUsd = true});
    // Install day, days since purchase and total revenue are computed here and handed to the
    // expression as constants, because they come from the profile and store record and not from
    // the save.
    const Cohort cohort = Cohort::Of(profile.get(), &career.Read<StoreUserData>(), career.now());
    CriteriaResolvers resolvers = ModelCriteria();
    resolvers.AddRootConstant(Criteria::InstallDay, cohort.installDay);
    resolvers.AddRootConstant(Criteria::DSP, cohort.daysSincePurchase);
    resolvers.AddRootConstant(Criteria::TotalRevenue, cohort.totalRevenue);

    // The evaluation gets raw pointers to the save and the resolvers, so both are held in locals
    // that outlive the call.
    const auto save = career.Save();
    return entry.IsVisible({.save = save.get(), .now = career.now(), .resolvers = &resolvers});
}

// The shared gate for everything bought with virtual currency. It changes nothing, which lets an
// order run it at the start, at payment and again at the grant. A product without a single virtual
// price throws here instead of being refused.
Refusal CheckCanBuy(Career& career, const Product& product)
{
    const Price price = VirtualPriceOf(product);
    const StoreBundleEntry* entry = Databases::instance().storeBundlesDatabase().GetData(product.ItemId);
    if (!entry || !IsOfferedByEvents(product, career.now()) || !MeetsRequirement(career, *entry))
        return "The item is not on offer";

    const StoreBundleUserData* owned = career.Read<StoreUserData>().FindOwnedBundle(product.ItemId);
    // A maxPurchases of 0 means no limit. With a limit of 1, a bundle owned once is refused, and
    // one never bought has no record and passes.
    if (owned && product.contents.maxPurchases > 0 && owned->times >= product.contents.maxPurchases)
        return "The item has been bought as often as it may be";
    if (!career.wallet().CanAfford(price.currency, price.amount))
        return "The club cannot afford the item";
    return std::nullopt;
}

void Charge(Career& career, const Product& product, FinanceCategory category)
{
    const Price price = VirtualPriceOf(product);
    career.wallet().Charge(price.currency, price.amount, category);
}

// Keeps the count that CheckCanBuy compares with maxPurchases, so every way of buying must come
// through here exactly once.
void CountPurchase(Career& career, const Product& product)
{
    StoreUserData& store = career.Edit<StoreUserData>();
    // A first purchase adds the record. The pointer into ownedBundles stays valid because nothing
    // more is added to that list in this method.
    auto* owned = Find(store.ownedBundles, [&](const auto& bundle) { return bundle.key == product.ItemId; });
    if (!owned)
        owned = &store.ownedBundles.emplace_back(StoreBundleUserData{product.ItemId});
    ++owned->times;
    owned->unlockedPurchaseTime = ToTicks(career.now());
    // A bought bundle stops being new at once, without waiting for the pass at the start of the
    // day that rebuilds the list.
    if (store.IsNewBundle(product.ItemId) && ContainsElement(product.Tags, StoreTag::kBundle))
        store.bundlesSeen->push_back(product.ItemId);
}

void GrantCurrencies(Career& career, const Product& product)
{
    if (!product.Bundle)
        return;
    // The sale is looked up at the time of the grant, so its multiplier applies only if it is
    // still running then, whenever the order was started.
    const auto sale = StoreDesignData::instance()->GetSaleItem(product.ItemId, career.now());
    for (const auto& [code, amount] : product.Bundle->BundledVirtualCurrencies)
    {
        // An unknown currency code in the catalogue makes value() throw, so it does not go
        // unnoticed as a missing grant.
        const Currency currency = FindCurrency(code).value();
        // A sale raises only Money and Influence; other currencies are granted as listed. With a
        // multiplier of 1.5, 1000 becomes 1500, and 333 becomes 499.5, which rounds to 500.
        const bool isBoosted = sale && (currency == Currency::Money || currency == Currency::Influence);
        const double granted = std::round(amount * (isBoosted ? double{sale->saleMultiplier} : 1));
        career.wallet().Grant(currency,
                              static_cast<int>(std::clamp<double>(granted, 0, std::numeric_limits<int>::max())),
                              FinanceCategory::Misc);
    }
}

/// Its packs stay unopened.
void GrantContents(Career& career, const Product& product)
{
    constexpr RewardSource kSource = RewardSource::StorePurchaseInternal;
    GrantCurrencies(career, product);
    for (const StoreBundlePlayerPack& pack : product.contents.packs)
        GrantPacks(career, pack.id, 1, kSource);
    for (const int kitID : product.contents.kitRewardIDs)
        Grant(career, {RewardItemType::Kit, std::to_string(kitID)}, kSource);
    for (const int emblemID : product.contents.badgeRewardsIDs)
        Grant(career, {RewardItemType::Emblem, std::to_string(emblemID)}, kSource);
    // The purchase is counted here for both orders and real payments, so their callers must not
    // count it again.
    CountPurchase(career, product);
}

// An order's three steps. A refusal is an answer without an order's id.

StartPurchaseResult StartOrder(Career& career, const StartPurchaseRequest& request)
{
    Require(request.Items.size() == 1 && request.Items.front().Quantity == 1, "An order is for one of one item");
    const Product& product = ProductOf(request.Items.front().ItemId, request.StoreId);
    if (const auto refusal = CheckCanBuy(career, product))
        return Refused<StartPurchaseResult>(*refusal);

    std::vector<Order>& orders = career.Edit<StoreOrders>().orders;
    // The list is bounded. At the limit the oldest order makes room, and a later step that names
    // it gets OrderNotFound.
    if (std::ssize(orders) >= tuning::kOrdersKept)
        orders.erase(orders.begin());
    orders.push_back({career.NewUid(), product.ItemId});
    return {orders.back().id, {{product.ItemId, product.VirtualCurrencyPrices}}};
}

// Finds the order through Edit because its callers change the state through the returned
// reference. That reference points into the vector, so do not add or remove orders while holding
// it.
Order& OrderOf(Career& career, const std::string& orderID)
{
    if (Order* order = Find(career.Edit<StoreOrders>().orders, [&](const Order& each) { return each.id == orderID; }))
        return *order;
    throw CallError(BackendErrorCode::OrderNotFound, "There is no such order");
}

// Marks the order as paid but moves no currency; the wallet is charged in GrantOrder. The named
// currency must be the product's own.
OrderResult PayForOrder(Career& career, const PayForPurchaseRequest& request)
{
    Order& order = OrderOf(career, request.OrderId);
    const Product& product = ProductOf(order.itemID);
    if (request.Currency != GetCurrencyKey(VirtualPriceOf(product).currency))
        throw CallError(BackendErrorCode::WrongPrice, "The item is not sold for that currency");

    // Only a started order is checked and advanced. Repeating the call for an order that is
    // further on returns its id and leaves its state as it is.
    if (order.state == OrderState::Started)
    {
        if (const auto refusal = CheckCanBuy(career, product))
            return Refused<OrderResult>(*refusal);
        order.state = OrderState::Paid;
    }
    return {order.id};
}

OrderResult ConfirmOrder(Career& career, const ConfirmPurchaseRequest& request)
{
    Order& order = OrderOf(career, request.OrderId);
    if (order.state == OrderState::Started)
        return Refused<OrderResult>("The order has not been paid");
    // Taking the larger state keeps a repeated confirmation from turning a granted order back into
    // one that could be granted again. This relies on the states being declared in the order in
    // which they are reached.
    order.state = std::max(order.state, OrderState::Confirmed);
    return {order.id};
}

// The grant

Refusal GrantOrder(Career& career, const Product& product)
{
    const auto& orders = career.Read<StoreOrders>().orders;
    // Searches from the newest order backwards. If a resent call finds the newest confirmed or
    // granted order of the item already granted, the first attempt did the work and nothing is
    // charged. If a newer order is only confirmed, the call goes on to grant that one.
    const auto latest = std::find_if(orders.rbegin(), orders.rend(), [&](const Order& order) {
        return order.itemID == product.ItemId && order.state >= OrderState::Confirmed;
    });
    if (latest != orders.rend() && latest->state == OrderState::Granted && career.isResend())
        return std::nullopt;

    // A new call needs an order that is confirmed and not yet granted, so each order pays for one
    // grant. Among several, the oldest is used.
    const Order* order = Find(orders, [&](const Order& each) {
        return each.itemID == product.ItemId && each.state == OrderState::Confirmed;
    });
    if (!order)
        return "No order of the item is waiting";
    // Checked again because the balance, the offer or the purchase count may have changed since
    // the order was paid, and the charge is only made now.
    if (const auto refusal = CheckCanBuy(career, product))
        return refusal;

    // The order came from a read-only view, so it is looked up again by id to change it. Leaving
    // it confirmed would let the next call grant it once more.
    OrderOf(career, order->id).state = OrderState::Granted;
    Charge(career, product, FinanceCategory::Misc);
    GrantContents(career, product);
    return std::nullopt;
}

/// The money has been taken, so the product is granted even when its offer has ended meanwhile.
Refusal GrantPayment(Career& career, const Product& product, const std::string& receipt)
{
    // The receipt is kept only as a hash. One that is already listed counts as success without a
    // second grant, so the client can repeat the call until it gets its answer, even if the call
    // is not marked as resent.
    const std::string receiptHash = ToHex(Sha256(receipt));
    if (ContainsElement(career.Read<Account>().grantedReceiptHashes, receiptHash))
        return std::nullopt;
    const auto& isPaid = career.world().circumstances.isPaid;
    // Without a payment check installed, every real payment is refused.
    if (!isPaid || !isPaid(product.ItemId, receipt))
        return "The app store knows of no such payment";

    Account& account = career.Edit<Account>();
    account.grantedReceiptHashes.push_back(receiptHash);
    // The amount is the product's catalogue price under the real money key, counted in cents.
    account.centsPaid += AmountOf(product.VirtualCurrencyPrices, kRealMoneyKey);

    StoreUserData& store = career.Edit<StoreUserData>();
    store.lastPurchaseTimeUTC = ToTicks(career.now());
    store.disableInterstitialAds = true;
    GrantContents(career, product);
    return std::nullopt;
}

// The product's price decides the route: real money needs a receipt, anything else a confirmed
// order. Both routes end in GrantContents, so one answer serves them, including the pack record,
// since packs bought this way stay unopened.
ParsePurchaseResult GrantPurchase(Career& career, const RequestParsePurchases& request)
{
    const Product& product = ProductOf(request.itemID, request.storeOverrideID);
    const Refusal refusal =
        CostsRealMoney(product) ? GrantPayment(career, product, request.receipt) : GrantOrder(career, product);
    if (refusal)
        return Refused<ParsePurchaseResult>(*refusal);
    return {
        .financeResult = career.wallet().Result(),
        .storeUserData = career.Share<StoreUserData>(),
        .teamCustomisationUserData = career.Share<TeamCustomisationUserData>(),
        .packUserData = career.Share<PackUserData>(),
    };
}

PurchasePackResult PurchasePack(Career& career, const RequestPurchasePack& request)
{
    const Product& product = ProductOf(request.storeItemID, request.storeOverrideID);
    const auto& packs = product.contents.packs;
    // The item must be tagged as a pack, and the id in the request must match its first pack. This
    // also runs for resent calls, ahead of anything that is charged.
    Require(ContainsElement(product.Tags, StoreTag::kPack) && !packs.empty() && packs.front().id == request.packID,
            "The item is not that pack");

    if (!career.isResend())
    {
        if (const auto refusal = CheckCanBuy(career, product))
            return Refused<PurchasePackResult>(*refusal);

        // This purchase bypasses orders and GrantContents, so it charges and counts for itself,
        // and the pack is opened at once instead of being added to those held.
        Charge(career, product, FinanceCategory::Players);
        CountPurchase(career, product);
        OpenPack(career, request.packID,
                 product.contents.isSeasonItem ? RewardSource::StorePurchaseSeasonItem
                                               : RewardSource::StorePurchasePack);
    }
    return {OpeningOfThisCall(career), career.Share<StoreUserData>(), career.wallet().Result()};
}

}

// The first three calls advance an order, and RequestParsePurchases completes it or redeems a
// receipt. RequestPurchasePack stands alone and needs no order.
void RegisterPurchases(Handlers& handlers)
{
    handlers.Add<ClientCall::StartPurchase>(StartOrder);
    handlers.Add<ClientCall::PayForPurchase>(PayForOrder);
    handlers.Add<ClientCall::ConfirmPurchase>(ConfirmOrder);
    handlers.Add<AzureFunction::RequestParsePurchases>(GrantPurchase);
    handlers.Add<AzureFunction::RequestPurchasePack>(PurchasePack);
}

}
