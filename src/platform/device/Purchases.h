#pragma once

#include "platform/core/Signal.h"
#include "platform/device/StandIn.h"

#include <mutex>
#include <optional>
#include <vector>

namespace device
{

/// A consumable product of the device's app store.
struct Product
{
    std::string id;
    /// The name that the store's sheet gives the product.
    std::string localizedTitle;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    /// As the device's language writes it: "$4.99", "4,99 $".
    std::string localizedPriceString;
    /// Set in a product that has been paid for.
    std::string receipt;
};

/// The service that sells real-money products. It answers on the main thread.
class PurchasingService
{
public:
    struct ProductDefinition
    {
        std::string id;
        /// The catalogue's price, for a store that has no prices of its own.
        int usCents = 0;
        /// The catalogue's name, for a store that has no names of its own.
        std::string title;
    };

    enum class StartFailure
    {
        PurchasingUnavailable,
        NoProductsAvailable,
        AppNotKnown,
    };

    enum class PurchaseFailure
    {
        UserCancelled,
        ProductUnavailable,
        ExistingPurchasePending,
        DuplicateTransaction,
        PaymentDeclined,
    };

    virtual ~PurchasingService() = default;

    /// After a start that succeeds, every purchase that was paid for and never confirmed is completed again.
    virtual void Initialize(std::vector<ProductDefinition> definitions,
                            std::function<void(std::optional<StartFailure>)> onStarted) = 0;
    virtual const std::vector<Product>& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Tells the store that the product has been granted.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    Signal<const Product&> OnPurchaseCompleted;
    Signal<const std::string&, PurchaseFailure> OnPurchaseFailed;
};

/// Charges nothing. A purchase waits as an offer until whoever shows it accepts or cancels. Prices are in US dollars,
/// written as the device's language writes them.
class LocalPurchasingService final : public PurchasingService, StandIn
{
public:
    LocalPurchasingService();

    void Initialize(std::vector<ProductDefinition> definitions,
                    std::function<void(std::optional<StartFailure>)> onStarted) override;
    const std::vector<Product>& products() const override { return mProducts; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    const std::optional<Product>& offer() const { return mOffer; }
    void AcceptOffer();
    void CancelOffer();

    /// What a backend asks of the store: whether the receipt is of an unconfirmed payment for the product. Any thread.
    bool IsPaid(const std::string& productId, const std::string& receipt) const;

    /// So many starts fail before one succeeds.
    int failingStarts = 0;

private:
    void Complete(const Product& product) const;
    void Fail(const std::string& productId, PurchaseFailure reason) const;

    std::vector<Product> mProducts;
    std::vector<Product> mUnconfirmed;
    /// Held to change `mUnconfirmed`, and to read it from another thread.
    mutable std::mutex mUnconfirmedMutex;
    std::optional<Product> mOffer;
};

}
