/*
 * Fills one row of the transfer market with a listing's price, buy button and countdown. Setup and
 * Bind both store the listing and the purchase handler first and then call ShowListing, which
 * draws from those members and restarts the timer. The click asks CanAfford again, as the club's
 * money may have changed since the row was drawn.
 */
#include "ui/widgets/players/UIMarketplaceEntry.h"

#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "model/text/Icons.h"
#include "ui/controls/Timers.h"

namespace ui
{

void UIMarketplaceEntry::OnCreate()
{
    UIPlayerInfoEntry::OnCreate();
    purchaseButton.OnClick(lifetime, [this] {
        // The button only looks unavailable while the club cannot pay.
        if (mOnPurchase && CanAfford())
            mOnPurchase(mListing);
    });
}

void UIMarketplaceEntry::Setup(model::CricketerPtr player, const model::TransferMarketItem& listing,
                               PurchaseCallback onPurchase)
{
    UIPlayerInfoEntry::Setup(std::move(player), {});
    mListing = listing;
    mOnPurchase = std::move(onPurchase);
    ShowListing();
}

void UIMarketplaceEntry::Bind(const PlayerGridRow& row)
{
    UIPlayerInfoEntry::Bind(row);
    mListing.cost = row.cost;
    mListing.timerUTC = row.timerUTC;
    // Emptied first, so a row bound without an action does not keep the handler of the row it
    // showed before.
    mOnPurchase = {};
    if (row.onAction)
        mOnPurchase = [action = row.onAction](const model::TransferMarketItem&) { action(); };
    ShowListing();
}

bool UIMarketplaceEntry::CanAfford() const
{
    return game::Game::isActive() &&
           game::Game::instance().financesManager.CanAffordTransaction(mListing.cost, model::Currency::Money);
}

void UIMarketplaceEntry::ShowListing()
{
    // The money's icon stands beside the label, which holds only the figure.
    priceLabels.SetText(
        GameUtility::GetAutoScaledCurrencyString(mListing.cost, GameUtility::CurrencyMode::Full, false));
    purchaseButton.SetActive(static_cast<bool>(mOnPurchase));
    if (mOnPurchase)
        purchaseButton.SetInteractabilityState(CanAfford());
    debugP2PContainer.SetActive(false);
    RefreshTimer();
}

void UIMarketplaceEntry::RefreshTimer()
{
    // A row can be bound again, and the old countdown would go on writing the label and hide the
    // row at the earlier listing's end.
    mCountdown.Stop();
    mCountdown = {};
    const bool hasEnd = mListing.timerUTC > 0 && game::Game::isActive();
    timerLabels.SetActive(hasEnd);
    if (!hasEnd)
        return;
    const TimeSpan left = FromTicks(mListing.timerUTC) - game::Game::instance().now();
    const auto format = [](TimeSpan remaining) {
        // A listing already over reads as zero, not as a negative time.
        return GameUtility::GetSimpleTimeSpanString(std::max(TimeSpan{}, remaining), true);
    };
    timerLabels.SetText(format(left));
    mCountdown = GameUtility::AutoUpdateTimer(left, lifetime.Guard([this] {
        mCountdown = {};
        node.SetActive(false);
    }),
                                              format, timerLabels);
}

}
