#include "ui/widgets/players/UIMarketplaceEntry.h"

#include "game/Game.h"
#include "model/text/Icons.h"

namespace ui
{

void UIMarketplaceEntry::OnCreate()
{
    UIPlayerInfoEntry::OnCreate();
    purchaseButton.OnClick(lifetime, [this] {
        if (mOnPurchase)
            mOnPurchase(mListing);
    });
}

void UIMarketplaceEntry::Setup(model::CricketerPtr player, const model::TransferMarketItem& listing,
                               PurchaseCallback onPurchase)
{
    UIPlayerInfoEntry::Setup(std::move(player), {});
    mListing = listing;
    mOnPurchase = std::move(onPurchase);
    purchaseButton.SetActive(static_cast<bool>(mOnPurchase));
    ShowListing();
}

void UIMarketplaceEntry::Bind(const PlayerGridRow& row)
{
    UIPlayerInfoEntry::Bind(row);
    mListing.cost = row.cost;
    mListing.timerUTC = row.timerUTC;
    purchaseButton.SetActive(false);
    ShowListing();
}

void UIMarketplaceEntry::ShowListing() const
{
    priceLabels.SetText(GameUtility::GetAutoScaledCurrencyString(mListing.cost, GameUtility::CurrencyMode::Full,
                                                                 model::Currency::Money, false, false));
    const bool hasEnd = mListing.timerUTC > 0 && game::Game::isActive();
    timerLabels.SetActive(hasEnd);
    if (hasEnd)
    {
        const TimeSpan left = std::max(TimeSpan{}, FromTicks(mListing.timerUTC) - game::Game::instance().now());
        timerLabels.SetText(GameUtility::GetSimpleTimeSpanString(left, true));
    }
}

}
