#pragma once

#include "platform/core/Lifetime.h"
#include "platform/device/Purchases.h"

#include <memory>

namespace game
{

class StoreProduct;

/// Sells the catalogue's real-money products through the device's purchasing service. A payment is confirmed to the
/// service only once the backend has granted it, so one that is interrupted comes back at the next start.
class IAPStore
{
public:
    using Action = std::function<void()>;

    enum class State
    {
        None,
        Ready,
        FailedToInitialize,
    };

    struct Listener
    {
        /// Has a payment granted, and runs the action when it has been.
        std::function<void(const device::Product& paid, Action onGranted)> grant;
        /// With the product's id.
        std::function<void(const std::string&)> onPurchaseFailed;
    };

    static constexpr int kStartAttempts = 3;

    IAPStore(device::PurchasingService& service, Listener listener);
    IAPStore(const IAPStore&) = delete;

    /// Starts the service, unless no product is sold for real money.
    void Initialise(const std::vector<std::shared_ptr<StoreProduct>>& products);
    State state() const { return mState; }
    /// The game time at which the service was first asked to start.
    float GetInitialisationStartTimer() const { return mInitialisationTimer; }

    /// Fails at once unless the service has started.
    void PurchaseItem(const StoreProduct& item);
    /// Empty while the service has no price for it.
    std::string GetIAPPriceString(const StoreProduct& item) const;
    /// Has the payments granted that were made while the game was loading. Later ones do not wait.
    void OnGameActive();

private:
    using Service = device::PurchasingService;

    void StartService();
    void OnInitializeFailed(Service::StartFailure reason);
    void OnPurchaseCompleted(const device::Product& paid);
    void OnPurchaseFailed(const std::string& id, Service::PurchaseFailure reason);
    /// False for a product that the service does not sell.
    bool ConfirmPendingPurchase(const std::string& id);
    const device::Product* FindProduct(const std::string& id) const;

    Service& mService;
    Listener mListener;
    State mState = State::None;
    std::vector<Service::ProductDefinition> mInitializationProducts;
    int mInitialisationCount = 0;
    float mInitialisationTimer = 0;
    bool mIsGameActive = false;
    std::vector<device::Product> mDeferredPayments;
    Lifetime mLifetime;
};

}
