#pragma once

#include "model/market/TransferMarketItem.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"

namespace ui
{

/// A listing on the transfer market: the card, its price and the time it has left. A list of them sorts by either.
class UIMarketplaceEntry : public UIPlayerInfoEntry
{
public:
    using UIPlayerInfoEntry::UIPlayerInfoEntry;
    using PurchaseCallback = std::function<void(const model::TransferMarketItem&)>;

    /// Without a purchase handler the listing is only shown.
    void Setup(model::CricketerPtr player, const model::TransferMarketItem& listing, PurchaseCallback onPurchase = {});
    void Bind(const PlayerGridRow& row) override;

    const model::TransferMarketItem& mData() const { return mListing; }

private:
    void OnCreate() override;
    void ShowListing() const;

    scene::Label priceLabels{this, "priceLabels"};
    scene::Label timerLabels{this, "timerLabels"};
    scene::Button purchaseButton{this, "purchaseButton"};
    model::TransferMarketItem mListing;
    PurchaseCallback mOnPurchase;
};

}
