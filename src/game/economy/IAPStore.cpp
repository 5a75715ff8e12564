/*
 * Takes a real-money product from the catalogue to a confirmed payment. `Initialise` gathers the
 * products and starts the service, trying again after a failure until the attempts run out;
 * purchases and prices need the `Ready` state that a successful start sets. Completed payments
 * arrive by signal and are held back until `OnGameActive`. From then on each goes to the listener
 * to be granted, and the listener's answer leads to confirmation and then to analytics.
 */
#include "game/economy/IAPStore.h"

#include "client/Client.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/economy/StoreProduct.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"

namespace game
{

namespace
{

// In the order of the service's enumerations.
constexpr std::array kStartFailureNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
// Indexed by the reason's numeric value, so a new reason in the service needs its name at the same
// place here. `at` throws for a value beyond the end.
constexpr std::array kPurchaseFailureNames{"UserCancelled", "ProductUnavailable", "ExistingPurchasePending",
                                           "DuplicateTransaction", "PaymentDeclined"};

services::AnalyticsManager& Analytics()
{
    return services::Services::instance().analytics;
}

}

IAPStore::IAPStore(Service& service, Listener listener) : mService(service), mListener(std::move(listener))
{
    // Connected on construction, before the service is asked to start, so that payments it reports
    // while starting are heard.
    service.OnPurchaseCompleted.Connect(mLifetime, [this](const device::Product& paid) { OnPurchaseCompleted(paid); });
    service.OnPurchaseFailed.Connect(
        mLifetime, [this](const std::string& id, Service::PurchaseFailure reason) { OnPurchaseFailed(id, reason); });
}

void IAPStore::Initialise(const std::vector<std::shared_ptr<StoreProduct>>& products)
{
    Debug::Log("-----IAP STORE INTIALISE BGEIN-----");
    for (const auto& product : products)
        if (product->IsIAP())
            mInitializationProducts.push_back({product->id(), product->GetUsCents(), product->name()});
    // The state stays `None` in this case, so a later purchase fails at once through the listener.
    if (mInitializationProducts.empty())
        return;

    Debug::Log("-----IAP STORE INTIALISE START-----");
    // Set here and not in `StartService`, because retries go through that too and would move the
    // time.
    mInitialisationTimer = static_cast<float>(FrameLoop::instance().frame().time);
    StartService();
}

void IAPStore::StartService()
{
    mService.Initialize(mInitializationProducts, mLifetime.Guard([this](std::optional<Service::StartFailure> failure) {
        if (failure)
            return OnInitializeFailed(*failure);
        mState = State::Ready;
        Debug::Log("*** OnInitialized  Success");
    }));
}

void IAPStore::OnInitializeFailed(Service::StartFailure reason)
{
    const std::string name = kStartFailureNames.at(static_cast<size_t>(reason));
    const Json::Array products = Select(mInitializationProducts, [](const auto& product) { return Json(product.id); });
    // Sent for each failed attempt, not just the last. The count goes up inside this call, and the
    // test below relies on the new value: with three attempts, failures 1 and 2 start again and
    // failure 3 gives up.
    Analytics().SendAzureAnalytics("IAP_Initialize_Fail", Json::Object{{"ErrorType", name},
                                                                       {"InitializationCount", ++mInitialisationCount},
                                                                       {"InitializationProducts", products}});
    if (mInitialisationCount < kStartAttempts)
    {
        Debug::LogWarning("*** OnInitializeFailed  " + name + " Retrying");
        return StartService();
    }

    // A device without purchasing is not logged as an exception; the other reasons are.
    if (reason != Service::StartFailure::PurchasingUnavailable)
        DebugUtility::LogExceptionSilent(name);
    mState = State::FailedToInitialize;
}

void IAPStore::PurchaseItem(const StoreProduct& item)
{
    if (mState == State::Ready)
        mService.InitiatePurchase(item.id());
    else
        mListener.onPurchaseFailed(item.id());
}

std::string IAPStore::GetIAPPriceString(const StoreProduct& item) const
{
    const device::Product* product = FindProduct(item.id());
    // A price of zero counts as no price, and so does a product that cannot be found, which before
    // `Ready` means any product.
    return product && product->localizedPrice > 0 ? product->localizedPriceString : "";
}

void IAPStore::OnGameActive()
{
    // The flag must be set before the loop, or `OnPurchaseCompleted` would put each payment
    // straight back in the list. The exchange empties the member first, so the loop runs over a
    // list that nothing else can change.
    mIsGameActive = true;
    for (const device::Product& paid : std::exchange(mDeferredPayments, {}))
        OnPurchaseCompleted(paid);
}

void IAPStore::OnPurchaseCompleted(const device::Product& paid)
{
    if (!mIsGameActive)
        return mDeferredPayments.push_back(paid);

    // The payment is captured by copy, since the grant may finish after the signal's reference has
    // gone. Confirmation waits for that moment, and a payment that cannot be confirmed is left out
    // of the analytics.
    mListener.grant(paid, mLifetime.Guard([this, paid] {
        if (!ConfirmPendingPurchase(paid.id))
            return;
        Debug::LogFormat("*** Analysing purchase for: {} Staging: {}", paid.id,
                         client::Client::instance().Account().isStaggingAccount);
        Analytics().OnRMStorePurchase(paid);
    }));
}

void IAPStore::OnPurchaseFailed(const std::string& id, Service::PurchaseFailure reason)
{
    Debug::LogFormat("*** OnPurchaseFailed {} Reason: {}", id, kPurchaseFailureNames.at(static_cast<size_t>(reason)));
    if (reason == Service::PurchaseFailure::DuplicateTransaction)
        ConfirmPendingPurchase(id);
    mListener.onPurchaseFailed(id);
}

bool IAPStore::ConfirmPendingPurchase(const std::string& id)
{
    Debug::Log("*** Trying to confirm purchase for " + id);
    if (!FindProduct(id))
    {
        Debug::Log("*** Failed to find product for " + id);
        return false;
    }
    Debug::Log("*** Confirming purchase for " + id);
    mService.ConfirmPendingPurchase(id);
    return true;
}

const device::Product* IAPStore::FindProduct(const std::string& id) const
{
    // Before `Ready` nothing is found, so prices are empty and confirmations return false.
    if (mState != State::Ready)
        return nullptr;
    return Find(mService.products(), [&](const device::Product& product) { return product.id == id; });
}

}
