/*
 * Plays an app store on the desktop: it prices the catalogue's entries, holds one offer at a time
 * and keeps paid purchases in a state file until they are confirmed. `InitiatePurchase` makes the
 * offer, `AcceptOffer` stores it with a receipt and announces it, and `ConfirmPendingPurchase`
 * removes it again. Outcomes go out through `Later`, so listeners do not run inside the call that
 * caused them. `IsPaid` reads `mUnconfirmed` from other threads, hence the mutex.
 */
#include "platform/device/Purchases.h"

#include "platform/core/Guid.h"
#include "platform/core/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace device
{

// Purchases kept before products had titles read without one.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Product, id, localizedTitle, isoCurrencyCode, localizedPrice,
                                                localizedPriceString, receipt)

constexpr std::string_view kStateName = "purchases";

namespace
{

/// A price in US dollars as a store writes it for the device's language, which the locale begins with.
std::string DollarsFor(std::string_view locale, int usCents)
{
    // 499 gives "4" and "99"; 1005 gives "10" and "05", as the format keeps the leading zero.
    const std::string whole = std::to_string(usCents / 100), cents = fmt::format("{:02}", usCents % 100);
    // An empty locale is no error here: the language is then empty too, and the price takes the
    // "$4.99" form at the end.
    const std::string_view language = locale.substr(0, 2);
    if (language == "de")
        return whole + "," + cents + " $";
    if (language == "fr")
        return whole + "," + cents + " $US";
    if (language == "it")
        return whole + "," + cents + " USD";
    if (language == "es")
        return whole + "," + cents + " US$";
    return "$" + whole + "." + cents;
}

}

LocalPurchasingService::LocalPurchasingService()
{
    LoadState(kStateName, [this](const nlohmann::json& state) { state.get_to(mUnconfirmed); });
}

void LocalPurchasingService::Initialize(std::vector<ProductDefinition> definitions,
                                        std::function<void(std::optional<StartFailure>)> onStarted)
{
    // A failing start leaves the products as they were and completes nothing.
    if (failingStarts > 0)
    {
        --failingStarts;
        return Later([onStarted] { onStarted(StartFailure::PurchasingUnavailable); });
    }

    mProducts.clear();
    const std::string locale = Platform::exists() ? Platform::instance().settings.Get("LOCALE") : std::string();
    for (auto& [id, usCents, title] : definitions)
        mProducts.push_back({id, title.empty() ? id : title, "USD", usCents / 100.0, DollarsFor(locale, usCents)});
    Later([onStarted] { onStarted(std::nullopt); });
    // These are the products as they were when paid for, with their receipts, so a purchase is
    // completed again even if its id has left the catalogue.
    for (const Product& product : mUnconfirmed)
        Complete(product);
}

void LocalPurchasingService::InitiatePurchase(const std::string& productId)
{
    // An offer for one product blocks purchases of the others too, while an unconfirmed payment
    // blocks only its own product.
    const auto product = std::ranges::find(mProducts, productId, &Product::id);
    if (product == mProducts.end())
        Fail(productId, PurchaseFailure::ProductUnavailable);
    else if (mOffer || std::ranges::find(mUnconfirmed, productId, &Product::id) != mUnconfirmed.end())
        Fail(productId, PurchaseFailure::ExistingPurchasePending);
    else
        mOffer = *product;
}

// A payment counts only once it is on disk. If the save fails, the purchase is taken back and
// reported as declined, so that no completed purchase can be lost by a restart.
void LocalPurchasingService::AcceptOffer()
{
    // Emptying the offer first makes a second call do nothing.
    auto product = std::exchange(mOffer, std::nullopt);
    if (!product)
        return;
    product->receipt = NewGuid();
    const std::lock_guard lock(mUnconfirmedMutex);
    mUnconfirmed.push_back(*product);
    // `Complete` only posts the event, so a listener that calls `ConfirmPendingPurchase` does not
    // meet the mutex held here.
    if (SaveState(kStateName, mUnconfirmed))
        return Complete(*product);
    mUnconfirmed.pop_back();
    Fail(product->id, PurchaseFailure::PaymentDeclined);
}

void LocalPurchasingService::CancelOffer()
{
    if (const auto product = std::exchange(mOffer, std::nullopt))
        Fail(product->id, PurchaseFailure::UserCancelled);
}

void LocalPurchasingService::ConfirmPendingPurchase(const std::string& productId)
{
    const std::lock_guard lock(mUnconfirmedMutex);
    // An id with no unconfirmed payment, such as one confirmed twice, writes no file.
    if (std::erase_if(mUnconfirmed, [productId](const Product& product) { return product.id == productId; }))
        SaveState(kStateName, mUnconfirmed);
}

bool LocalPurchasingService::IsPaid(const std::string& productId, const std::string& receipt) const
{
    // A receipt is good only until its purchase is confirmed, so a backend has to ask before that.
    const std::lock_guard lock(mUnconfirmedMutex);
    return std::ranges::any_of(mUnconfirmed,
                               [&](const Product& paid) { return paid.id == productId && paid.receipt == receipt; });
}

void LocalPurchasingService::Complete(const Product& product) const
{
    // The product is captured by copy, because its entry in `mUnconfirmed` may be gone when the
    // event runs.
    Later([this, product] { OnPurchaseCompleted(product); });
}

void LocalPurchasingService::Fail(const std::string& productId, PurchaseFailure reason) const
{
    Later([this, productId, reason] { OnPurchaseFailed(productId, reason); });
}

}
