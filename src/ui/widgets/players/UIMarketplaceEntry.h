#pragma once

#include "model/market/TransferMarketItem.h"
#include "platform/core/Routine.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"

namespace ui
{

/// A listing on the transfer market: the card, its price and the time it has left. A list of them sorts by either.
/// The row counts its time down and hides itself when the listing ends.
class UIMarketplaceEntry : public UIPlayerInfoEntry
{
public:
    using UIPlayerInfoEntry::UIPlayerInfoEntry;
    using PurchaseCallback = std::function<void(const model::TransferMarketItem&)>;

    /// Without a purchase handler the listing is only shown. The buy button looks available only while the club can
    /// pay the price.
    void Setup(model::CricketerPtr player, const model::TransferMarketItem& listing, PurchaseCallback onPurchase = {});
    /// A row of a list buys through the row's action.
    void Bind(const PlayerGridRow& row) override;

    const model::TransferMarketItem& mData() const { return mListing; }
    const model::TransferMarketItem& Data() const { return mListing; }
    const model::CricketerPtr& Player() const { return mPlayer; }
    bool CanAfford() const;

private:
    void OnCreate() override;
    void ShowListing();
    void RefreshTimer();

    scene::Label priceLabels{this, "priceLabels"};
    scene::Label timerLabels{this, "timerLabels"};
    scene::Button purchaseButton{this, "purchaseButton"};
    scene::Node debugP2PContainer{this, "debugP2PContainer"};
    model::TransferMarketItem mListing;
    PurchaseCallback mOnPurchase;
    RoutineHandle mCountdown;
};

}
