/*
 * Loads the store's catalogue, carries each purchase from the tap to the grant, and chooses which
 * bundles to put before the player. The catalogue's answer becomes the product list, takes prices
 * from an override store if the account has one, and then starts the real-money store. Purchases
 * for virtual currency pass through StartOrder, PayForOrder and ConfirmOrder, while those for real
 * money go through mIAPStore; both kinds meet in RequestParse, where the backend grants the goods.
 * EndPurchase closes them, matching the item id against mPurchase, the one purchase that somebody
 * waits for.
 */
#include "game/economy/StoreManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/text/Formatting.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/career/SquadService.h"
#include "game/ports/Application.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/databases/Databases.h"
#include "model/databases/store/StoreBundlesDatabase.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/StoreEventDesignData.h"
#include "platform/device/Device.h"
#include "services/Services.h"

namespace game
{

namespace
{

using namespace contract;
using namespace model;
using client::PlayfabUtilities::GetCatalogVersion;

client::PlayfabAccountManager& Account()
{
    return client::Client::instance().playfabAccountManager;
}

// Gathers the currency codes that an order is priced in, without repeats and without regard to the
// amounts. Two items that both cost A give one code; an item with prices in A and B gives two,
// which PayForOrder refuses.
std::vector<std::string> CurrenciesOf(const StartPurchaseResult& order)
{
    std::vector<std::string> codes;
    for (const StoreItem& item : order.Contents)
        for (const auto& [code, amount] : item.VirtualCurrencyPrices)
            codes.push_back(code);
    return Distinct(codes);
}

}

StoreManager::StoreManager(Game& game) : BaseGameManager(game) {}

void StoreManager::OnStart()
{
    BaseGameManager::OnStart();
    // Gives UpdateStoreTime a real time to compare with, so its first call does not take the start
    // of the session for a new day.
    mLastUpdateTime = mGame.now();
    if (userData())
        RequestCatalog();
    else
        GetStoreUserData();
}

void StoreManager::OnHoldingUpStart()
{
    // The timer reads -1 until the real-money store has been created, which happens only after the
    // catalogue's answer.
    mBootWarning.Update(mGame, GetIAPInitialseTimer());
}

void StoreManager::OnUpdate()
{
    if (mIAPStore)
        mIAPStore->OnGameActive();
}

// The catalogue

void StoreManager::GetStoreUserData()
{
    client::Execute<AzureFunction::RequestInitialStoreData>({}, mLifetime,
                                                            [this](const InitialStoreDataResult& result) {
                                                                mGame.Apply(result);
                                                                RequestCatalog();
                                                            });
}

void StoreManager::RequestCatalog()
{
    // Comes before the call, so that start-up does not wait for the catalogue.
    SetReady();
    client::Call<ClientCall::GetCatalogItems>({GetCatalogVersion()}, mLifetime,
                                              [this](const GetCatalogItemsResult& result) { OnCatalogResult(result); });
}

void StoreManager::OnCatalogResult(const GetCatalogItemsResult& result)
{
    mStoreItems = Select(result.Catalog, [](const CatalogItem& item) { return std::make_shared<StoreProduct>(item); });
    // Both branches end in StartIAPStore. With an override store it has to wait for a second
    // answer, so that the products have their overrides before they are handed to the real-money
    // store.
    if (Account().storeOverride.empty())
        return StartIAPStore();
    client::Call<ClientCall::GetStoreItems>({GetCatalogVersion(), Account().storeOverride}, mLifetime,
                                            [this](const GetStoreItemsResult& store) { OnStoreResult(store); });
}

void StoreManager::OnStoreResult(const GetStoreItemsResult& result)
{
    // Overrides are matched by item id. An item that the catalogue lacks is passed over, and a
    // product that the override store lacks keeps its catalogue prices.
    for (const StoreItem& item : result.Store)
        for (const auto& product : mStoreItems)
            if (product->id() == item.ItemId)
                product->SetupOverrides(item);
    StartIAPStore();
}

void StoreManager::StartIAPStore()
{
    // The platform reports here both for a purchase just made and for a payment left from an
    // earlier launch. The receipt and onGranted travel on to RequestParse, which runs onGranted
    // only after the backend has granted the goods.
    const IAPStore::Listener listener{
        .grant = [this](const device::Product& paid,
                        Action onGranted) { RequestParse(paid.id, paid.receipt, onGranted); },
        .onPurchaseFailed = [this](const std::string& itemID) { EndPurchase(itemID, false); },
    };
    Debug::Log("-----IAP STORE SETUP START-----");
    mIAPStore.emplace(device::Device::instance().purchasing, listener);
    Debug::Log("-----IAP STORE CREATED-----");
    mIAPStore->Initialise(mStoreItems);
}

std::shared_ptr<StoreProduct> StoreManager::GetStoreProductById(const std::string& id) const
{
    auto product = FirstOrDefault(mStoreItems, [&](const auto& each) { return each->id() == id; });
    if (!product)
        Debug::Log("Couldn't find store product with Id: " + id);
    return product;
}

std::string StoreManager::GetIAPPriceString(const StoreProduct& product) const
{
    const std::string price = mIAPStore ? mIAPStore->GetIAPPriceString(product) : "";
    // The catalogue's dollar price stands in while the platform has none to give; a product
    // without a dollar price keeps the empty text.
    return price.empty() && product.GetUsdCost() > 0 ? GameUtility::GetCurrencyString(product.GetUsdCost()) : price;
}

float StoreManager::GetIAPInitialseTimer() const
{
    return mIAPStore ? mIAPStore->GetInitialisationStartTimer() : -1;
}

// Purchases

void StoreManager::PurchaseCatalogItem(const StoreProduct& product, Action onComplete, Action onFailed)
{
    // Set before either path starts, because a path can fail at once, and EndPurchase ignores an
    // item that mPurchase does not name.
    mPurchase = Purchase{product.id(), std::move(onComplete), std::move(onFailed), client::HoldLoadingDialog()};
    if (product.IsIAP())
        PurchaseForRealMoney(product);
    else
        StartOrder(product.id());
}

void StoreManager::PurchaseForRealMoney(const StoreProduct& product)
{
    // Until the catalogue has arrived there is no real-money store, so the purchase ends as failed
    // and the loading dialog is let go.
    if (!mIAPStore)
        return EndPurchase(product.id(), false);

    // The platform's purchase screen takes the player out of the game for a while.
    mGame.application.MarkAppLongTimeout(true);
    // A missing store record or a time of 0 counts as no earlier purchase. The event is sent
    // before the platform is asked for payment.
    if (!userData() || userData()->lastPurchaseTimeUTC == 0)
        services::Services::instance().analytics.firebase.SendFirstRMPurchase(product.Facts());
    mIAPStore->PurchaseItem(product);
}

void StoreManager::StartOrder(const std::string& itemID)
{
    // The item id is handed from step to step, since each of them may have to end the purchase by
    // that id.
    const auto onStarted = [this, itemID](const StartPurchaseResult& order) { PayForOrder(itemID, order); };
    client::Call<ClientCall::StartPurchase>({GetCatalogVersion(), Account().storeOverride, {{itemID, 1}}}, mLifetime,
                                            onStarted, FailPurchaseOnError(itemID));
}

void StoreManager::PayForOrder(const std::string& itemID, const StartPurchaseResult& order)
{
    const std::vector<std::string> currencies = CurrenciesOf(order);
    if (currencies.size() > 1)
        Debug::LogError("Store purchase of item for multiple currencies not yet supported.");
    // An order is paid in exactly one currency. One without any price fails here quietly, and one
    // with two or more fails after the log line above.
    if (currencies.size() != 1)
        return EndPurchase(itemID, false);

    // Virtual currency is paid through the title itself, so a title id of AB12 gives the provider
    // TitleAB12.
    const std::string provider = "Title" + client::PlayfabUtilities::GetPlayfabTitleId();
    const auto onPaid = [this, itemID](const OrderResult& paid) { ConfirmOrder(itemID, paid.OrderId); };
    client::Call<ClientCall::PayForPurchase>({order.OrderId, currencies.front(), provider}, mLifetime, onPaid,
                                             FailPurchaseOnError(itemID));
}

void StoreManager::ConfirmOrder(const std::string& itemID, const std::string& orderID)
{
    // A payment without an order id leaves nothing to confirm, and counts as failed.
    if (orderID.empty())
        return EndPurchase(itemID, false);

    const auto onConfirmed = [this, itemID] {
        if (Game::isActive())
            RequestParse(itemID);
    };
    client::Call<ClientCall::ConfirmPurchase>({orderID}, mLifetime, onConfirmed, FailPurchaseOnError(itemID));
}

void StoreManager::RequestParse(const std::string& itemID, const std::string& receipt, Action onGranted)
{
    const RequestParsePurchases request{{}, GetCatalogVersion(), itemID, Account().storeOverride, receipt};
    const auto onResult = [this, itemID, onGranted](const ParsePurchaseResult& result) {
        mGame.Apply(result);
        // The store record in the answer is the sign of a grant; without it the purchase ends as
        // failed, even though the call succeeded.
        const bool wasGranted = result.storeUserData != nullptr;
        if (wasGranted)
            client::RunIfSet(onGranted);
        // onGranted has run by now, but the waiting caller hears only after the squad has been
        // rebuilt, so that its action finds the new cards in place.
        mGame.squadService.WhenRebuilt([this, itemID, wasGranted] { EndPurchase(itemID, wasGranted); });
        RefreshScreen();
    };
    // Starts from the shared error handling and adds a hold on the loading dialog, which a payment
    // without a waiting purchase would otherwise lack.
    client::CallOptions options = FailPurchaseOnError(itemID);
    options.hold = client::HoldLoadingDialog();
    client::Execute<AzureFunction::RequestParsePurchases>(request, mLifetime, onResult, std::move(options));
}

// Shared by the order steps and the grant, so that an error in any of them is reported and then
// ends the purchase, which releases the dialog and runs onFailed.
client::CallOptions StoreManager::FailPurchaseOnError(const std::string& itemID)
{
    return {.onError = [this, itemID](const BackendError& error) {
        client::PlayfabUtilities::OnErrorCallback(error);
        EndPurchase(itemID, false);
    }};
}

/// A payment of an earlier launch is granted with nobody waiting for it.
void StoreManager::EndPurchase(const std::string& itemID, bool wasGranted)
{
    if (!mPurchase || mPurchase->itemID != itemID)
        return;
    // Taken out of mPurchase before its actions run, so that an action may start another purchase
    // without this one being in the way or clearing it afterwards.
    Purchase ended = *std::exchange(mPurchase, std::nullopt);
    ended.hold.Release();
    client::RunIfSet(wasGranted ? ended.onComplete : ended.onFailed);
    // Follows onComplete, so the reveal opens on top of whatever that action has done.
    if (wasGranted)
        RevealCosmetic(itemID);
}

/// A bought kit is unwrapped on the item reveal, or else a bought badge; the other waits marked as new in the lists. A
/// bundle with packs shows its packs first, and the reveal waits for the pack reveal to hand over to it.
void StoreManager::RevealCosmetic(const std::string& itemID)
{
    const std::shared_ptr<StoreProduct> product = GetStoreProductById(itemID);
    if (!product || !product->GetStoreBundleCustomData())
        return;
    const model::StoreBundleCustomData& contents = *product->GetStoreBundleCustomData();
    std::optional<ItemReveal> reveal;
    // Only the first id of a list is revealed: kits 7 and 8 with badge 3 give kit 7 alone.
    if (!contents.kitRewardIDs.empty())
        reveal = ItemReveal{.kitID = contents.kitRewardIDs.front()};
    else if (!contents.badgeRewardsIDs.empty())
        reveal = ItemReveal{.badgeID = contents.badgeRewardsIDs.front()};
    if (!reveal)
        return;
    if (!product->GetPacks().empty())
        mRevealAfterPacks = reveal;
    else
        mGame.screens.Open(*reveal);
}

void StoreManager::RefreshScreen() const
{
    // The store gets its own message, and a pack reveal is left undisturbed. Any other screen is
    // refreshed as a whole.
    const Screen screen = mGame.screens.currentScreen();
    if (screen == Screen::StoreScreen)
        mGame.screens.Send(RefreshStore{});
    else if (screen != Screen::PackRevealScreen)
        mGame.screens.RefreshCurrentScreen();
}

// New bundles and upsells

bool StoreManager::IsNewBundle(const std::string& id) const
{
    return userData() && userData()->IsNewBundle(id);
}

int StoreManager::GetNewBundleCount() const
{
    return static_cast<int>(std::ranges::count_if(mStoreItems, [this](const auto& product) {
        // Kits and badges can be bundles too, but are left out of this count. Without a store
        // record nothing is new, and the count is 0.
        return product->IsBundlePurchase() && !product->IsKitPurchase() && !product->IsBadgePurchase() &&
               IsNewBundle(product->id());
    }));
}

bool StoreManager::HasSeenUpsell(const std::string& id) const
{
    return userData() && userData()->HasSeenUpsell(id);
}

void StoreManager::OnUpsellSeen(const std::string& id)
{
    // The check for an id already seen keeps the list free of duplicates and spares a request.
    if (!userData() || HasSeenUpsell(id))
        return;
    // The local record changes at once and the whole list is sent, so the next choice of an upsell
    // need not wait for the backend.
    userData()->upsellsSeen.push_back(id);
    client::Execute<AzureFunction::RequestUpdateStoreUpsellData>({{}, userData()->upsellsSeen});
}

bool StoreManager::TryToShowUpsellDialog()
{
    const auto& player = save().playerUserData;
    // New players get no upsell, and neither does anyone whose player or store record has not
    // loaded.
    if (!userData() || !player || player->IsNewPlayer(mGame.now()))
        return false;
    const auto event =
        StoreEventDesignData::instance()->GetNextUpsellBundleToShow(mGame.now(), userData()->upsellsSeen);
    // Showing the dialog does not mark the event as seen here; that takes a call to OnUpsellSeen.
    if (event)
        mGame.dialogs.Show(PackUpsell{*event});
    return event.has_value();
}

// The store's day, and the player's cohort

TimeSpan StoreManager::GetTimeToNewDailyDeals() const
{
    const DateTime now = mGame.now();
    // Counts to the next midnight of the game's clock: 21:30 gives two and a half hours, and
    // midnight itself gives a full day.
    return StartOfDay(now) + std::chrono::days(1) - now;
}

bool StoreManager::UpdateStoreTime(Action onComplete)
{
    // The stored time moves on with every call, not only on a new day. A call at 23:59 and the
    // next at 00:01 count as different days.
    const DateTime last = std::exchange(mLastUpdateTime, mGame.now());
    // On the same day onComplete is dropped without being run, so the caller has to go by the
    // returned value.
    if (DateOf(last).day() == DateOf(mLastUpdateTime).day())
        return false;
    client::Client::instance().titleDataManager.RequestSpecificData<StoreGlobalData>(mLifetime, std::move(onComplete),
                                                                                     client::HoldLoadingDialog());
    return true;
}

Cohort StoreManager::CalculateCohortBundle() const
{
    return Cohort::Of(Account().playerProfile.get(), userData().get(), mGame.now());
}

void StoreManager::OnMatchEnd()
{
    // With a limit of 3, the first two matches return here, and the third resets the count and
    // chooses a bundle. The count is kept in memory and starts at 0 with each manager.
    if (++mMatchesThisSessionWithoutUpsell < StoreDesignData::instance()->storeBundlePopupAfterMatchesPlayed)
        return;
    mMatchesThisSessionWithoutUpsell = 0;
    SelectRotationalBundle();
}

bool StoreManager::SelectRotationalBundle()
{
    const auto isOffered = [this](const StoreBundleEntry* bundle) {
        // Without a store record no bundle counts as owned, and visibility alone decides.
        const bool isOwned = userData() && userData()->FindOwnedBundle(bundle->itemID);
        return !isOwned && bundle->IsVisible(mGame.criteriaContext());
    };
    const auto bundles =
        Where(Databases::instance().storeBundlesDatabase().GetStoreItemsWithTag(StoreTag::kDailyRotation), isOffered);
    // A random element needs a list that is not empty. The last choice is not excluded, so the
    // same bundle may come up again.
    if (!bundles.empty())
        mStoreBundlePopupType = GetRandomElement(bundles)->itemID;
    return !bundles.empty();
}

}
