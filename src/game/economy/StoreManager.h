#pragma once

#include "client/calls/CallEnding.h"
#include "game/BaseGameManager.h"
#include "game/StoreBootWarning.h"
#include "game/economy/IAPStore.h"
#include "game/economy/StoreProduct.h"
#include "game/ports/ScreenRequests.h"
#include "model/save/StoreUserData.h"

namespace game
{

/// The store: the catalogue's products, their purchase for virtual or real money, and what the player has been shown.
/// It is ready before the catalogue has arrived, and has no products until then.
class StoreManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    using Products = std::vector<std::shared_ptr<StoreProduct>>;

    explicit StoreManager(Game& game);

    void OnStart() override;
    void OnHoldingUpStart() override;
    void OnUpdate() override;

    const std::shared_ptr<model::StoreUserData>& userData() const { return save().storeUserData; }
    /// In the catalogue's order.
    const Products& storeItems() const { return mStoreItems; }
    /// Null, with a line in the log, for an unknown id.
    std::shared_ptr<StoreProduct> GetStoreProductById(const std::string& id) const;

    // Purchases

    /// Holds the loading dialog until the purchase has been granted, refused or cancelled, and then runs one of the
    /// two actions. A second purchase takes the place of one that is under way, whose actions are dropped.
    void PurchaseCatalogItem(const StoreProduct& product, Action onComplete, Action onFailed = {});
    /// The platform's price, or else the catalogue's. Empty for a product that is not sold for real money.
    std::string GetIAPPriceString(const StoreProduct& product) const;
    /// -1 before the catalogue has arrived.
    float GetIAPInitialseTimer() const;
    /// The kit or badge of a bought bundle with packs, which is unwrapped once its packs have been revealed; taken
    /// once.
    std::optional<ItemReveal> TakeRevealAfterPacks() { return std::exchange(mRevealAfterPacks, std::nullopt); }

    // New bundles and upsells

    bool IsNewBundle(const std::string& id) const;
    int GetNewBundleCount() const;
    bool HasSeenUpsell(const std::string& id) const;
    /// With the event's unique id.
    void OnUpsellSeen(const std::string& id);
    /// False when it shows nothing.
    bool TryToShowUpsellDialog();

    // The store's day, and the player's cohort

    TimeSpan GetTimeToNewDailyDeals() const;
    /// On a new day, fetches the store's rotation behind the loading dialog and returns true.
    bool UpdateStoreTime(Action onComplete);
    model::Cohort CalculateCohortBundle() const;

    /// Every few matches, chooses a bundle to offer.
    void OnMatchEnd();
    /// False, and the choice stays, when every rotating bundle is owned or hidden.
    bool SelectRotationalBundle();
    /// The id of the bundle that was chosen last.
    const std::string& storeBundlePopupType() const { return mStoreBundlePopupType; }

private:
    struct Purchase
    {
        std::string itemID;
        Action onComplete;
        Action onFailed;
        client::DialogHold hold;
    };

    void GetStoreUserData();
    void RequestCatalog();
    void OnCatalogResult(const contract::GetCatalogItemsResult& result);
    void OnStoreResult(const contract::GetStoreItemsResult& result);
    void StartIAPStore();

    void PurchaseForRealMoney(const StoreProduct& product);
    void StartOrder(const std::string& itemID);
    void PayForOrder(const std::string& itemID, const contract::StartPurchaseResult& order);
    void ConfirmOrder(const std::string& itemID, const std::string& orderID);
    /// The grant that every purchase ends in. Only one for real money has a receipt.
    void RequestParse(const std::string& itemID, const std::string& receipt = {}, Action onGranted = {});
    client::CallOptions FailPurchaseOnError(const std::string& itemID);
    void EndPurchase(const std::string& itemID, bool wasGranted);
    void RevealCosmetic(const std::string& itemID);
    void RefreshScreen() const;

    Products mStoreItems;
    std::optional<IAPStore> mIAPStore;
    std::optional<Purchase> mPurchase;
    std::optional<ItemReveal> mRevealAfterPacks;
    StoreBootWarning mBootWarning;
    DateTime mLastUpdateTime;
    std::string mStoreBundlePopupType;
    int mMatchesThisSessionWithoutUpsell = 0;
};

}
