/*
 * Lets a card be sold at once, listed at a typed price or withdrawn from the market. Show takes
 * the card and three callbacks, reads the price band from the design data, and lets
 * ShowListingState choose which controls appear. OnPriceChanged keeps m_SellPrice in step with the
 * input, and the button handlers test the stored state again, hide the dialog and only then call
 * back. OpenFor is the route that binds those callbacks to the squad service and the auction
 * manager. UISellPlayerEntry stands apart from this flow: it is a row that reports its ticks by
 * database id.
 */
#include "ui/squad/player/UISellPlayerDialogBox.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Parsing.h"
#include "foundation/util/Random.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/MarketplaceManager.h"
#include "model/design/DesignData.h"
#include "model/text/Icons.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIDialogBoxManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

// The fee is 5 percent of the price: 1000 gives 50.
constexpr float kFeeShare = 0.05f;
// A sale of a card compares it with this many listings at least, made up where the market has too few.
constexpr int kFewestListings = 6;
constexpr int kMostListingsExcluded = 12;

using GameUtility::CurrencyMode;

std::string Money(int amount, CurrencyMode mode, bool withSign, bool withSuffix)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, mode, model::Currency::Money, withSign, withSuffix);
}

// Gives null when there is no design data, so callers must test the result.
const model::MarketplaceDesignData* BandOf(const model::Cricketer& card)
{
    const auto design = model::DesignData::instance();
    return design ? model::Marketplace::GetDesignData(design->sellDesignData, card.data()) : nullptr;
}

/// The most that any card may be listed for.
int PriceCeiling()
{
    const auto design = model::DesignData::instance();
    if (!design || design->sellDesignData.empty() || design->sellDesignData.back().maxAuctionPrice.empty())
        return 0;
    // Taking the last price of the last band relies on both lists rising. The 0 returned above for
    // absent data makes ReadPrice turn every text into 0.
    return design->sellDesignData.back().maxAuctionPrice.back();
}

}

// A card to tick

void UISellPlayerEntry::OnCreate()
{
    // The callbacks are looked up when the toggle changes, so a row that is set up again reports
    // to its newest owner.
    toggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (!mCurrentFootballer)
            return;
        const Callback& callback = isOn ? mSelectFootballer : mDeselectFootballer;
        if (callback)
            callback(mCurrentFootballer->databaseId);
    });
}

void UISellPlayerEntry::Setup(model::CricketerPtr card, bool ticked, int, Callback onSelect, Callback onDeselect)
{
    // The toggle is set before the callbacks, so that setting it up reports nothing.
    mCurrentFootballer = nullptr;
    // On a reused row the old callbacks are still stored at this point; it is the cleared card
    // that makes the handler return early.
    toggle.SetIsOn(ticked);
    toggle.SetInteractable(true);
    mCurrentFootballer = std::move(card);
    mSelectFootballer = std::move(onSelect);
    mDeselectFootballer = std::move(onDeselect);
    if (footballerEntry && mCurrentFootballer)
        footballerEntry->Setup(mCurrentFootballer, model::KitMode::Count);
}

// The dialog

int UISellPlayerDialogBox::Fee(int price)
{
    // Halves go to the even neighbour: 0.5 gives 0, 7.5 gives 8.
    return static_cast<int>(std::nearbyint(static_cast<float>(price) * kFeeShare));
}

// With a ceiling of 1000, "1,250" loses its comma and becomes 1000, and "-5" becomes 0. A number
// outside the 32-bit range gives 0, not the ceiling.
int UISellPlayerDialogBox::ReadPrice(std::string_view text, int ceiling)
{
    std::string digits;
    for (const char letter : text)
        if (letter != ',')
            digits += letter;
    const std::optional<int64_t> number = TryParseLong(digits);
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int>(std::clamp<int64_t>(*number, 0, ceiling));
}

void UISellPlayerDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    quickSellButton.OnClick(lifetime, [this] { OnQuickSellButton(); });
    auctionButton.OnClick(lifetime, [this] { OnAuctionButton(); });
    removeButtons.OnClick(lifetime, [this] { OnRemoveButton(); });
    setPrice.OnValueChanged(lifetime, [this](const std::string& text) { OnPriceChanged(text); });
    marketlacePlayerGrid.HidePrefab();
}

void UISellPlayerDialogBox::Show(model::CricketerPtr card, std::function<void()> onQuickSell,
                                 std::function<void(int price)> onAddToMarket,
                                 std::function<void(const std::string& listingId)> onRemoveFromMarket)
{
    if (!card)
        return;
    // Stored first, because ShowListingState and ShowComparableListings read the card from here.
    mPlayer = std::move(card);
    if (playerData)
        playerData->Setup(mPlayer, model::KitMode::Count);
    OnQuickSell = std::move(onQuickSell);
    OnAddToMarket = std::move(onAddToMarket);
    OnRemoveFromMarket = std::move(onRemoveFromMarket);

    const model::MarketplaceDesignData* band = BandOf(*mPlayer);
    const int variant = ToIndex(mPlayer->variant);
    // A band counts only if all three price lists have entries. Otherwise the return stays blank,
    // both limits are 0 and the card cannot be listed.
    const bool hasBand =
        band && !band->quicksellSC.empty() && !band->startingAuctionPrice.empty() && !band->maxAuctionPrice.empty();
    sellReturn.SetText(hasBand ? Money(band->GetQuicksellSC(variant), CurrencyMode::Full, true, false) : "");
    mMinPrice = hasBand ? band->GetStartingAuctionPrice(variant) : 0;
    mMaxPrice = hasBand ? band->GetMaxAuctionPrice(variant) : 0;
    // Needs mMinPrice set already, since an unlisted card shows that price and the fee on it.
    ShowListingState();
    ShowComparableListings();

    // Every opening starts from the card's minimum price, with nothing typed.
    setPrice.SetText({});
    // Comes after the field is cleared: if clearing it reports a change, OnPriceChanged sets the
    // price to 0, and this puts the minimum back.
    m_SellPrice = mMinPrice;
    m_FormattedSellPrice.SetText(Money(mMinPrice, CurrencyMode::Full, false, false));
    exceedMaxPriceContainer.SetActive(false);
    auctionButton.SetInteractable(hasBand);
    if (marketPriceRangeWidget)
        marketPriceRangeWidget->Show(mMinPrice, mMaxPrice);
    UIDialogBox::Show();
}

void UISellPlayerDialogBox::ShowListingState()
{
    const model::AuctionUserData::Listing listing = game::Game::isActive()
                                                        ? game::Game::instance().auctionManager.GetItem(mPlayer->uid)
                                                        : model::AuctionUserData::Listing{};
    mAuctionItem.reset();
    if (listing.item)
        mAuctionItem = *listing.item;
    // The state counts only together with an item, so the branches below may read mAuctionItem
    // whenever isListed is true.
    const model::AuctionState state = mAuctionItem ? listing.state : model::AuctionState::Invalid;
    const bool isListed = state == model::AuctionState::Active || state == model::AuctionState::Expired;
    addToMarketContainer.SetActive(!isListed);
    expiredContainer.SetActive(state == model::AuctionState::Expired);
    removeFromMarketContainer.SetActive(state == model::AuctionState::Active);
    quickSellButton.SetInteractable(!isListed);
    // Here -1 means no countdown. Only an active listing replaces it, and RefreshTimer still runs
    // in the other cases to stop the countdown of an earlier card.
    mEndTime = -1;
    if (isListed)
        currentBid.SetText(Money(mAuctionItem->price, CurrencyMode::Full, false, true));
    else
    {
        minFee.SetText(Money(mMinPrice, CurrencyMode::Full, false, true));
        charge.SetText(Money(Fee(mMinPrice), CurrencyMode::Full, false, true));
    }
    if (state == model::AuctionState::Active)
        mEndTime = mAuctionItem->endTimeUTC;
    RefreshTimer();
}

void UISellPlayerDialogBox::ShowComparableListings()
{
    // The layout may leave the comparison out, and a closed career has no market to compare with.
    if (!marketlacePlayerGrid || !game::Game::isActive())
        return;
    const game::MarketplaceManager& market = game::Game::instance().marketplaceManager;
    std::vector<model::TransferMarketItem> listings = market.GetPlayersFromMarket(*mPlayer);
    // Real listings are never dropped to meet this number. If 8 are wanted and 3 exist, 5 are made
    // up; if 14 exist, all 14 are shown. The additions go into a local list, not into the market.
    const int wanted = RandomUtility::GetRandom(kFewestListings, kMostListingsExcluded);
    while (static_cast<int>(listings.size()) < wanted)
        listings.push_back(market.GenerateMarketplacePlayerData(*mPlayer));
    // Dearest first; at equal cost the real listings stay ahead of the made-up ones, which were
    // appended after them.
    std::ranges::stable_sort(listings, std::greater<>(), &model::TransferMarketItem::cost);
    // The filler holds `listings` by reference, so it must not be called after this method
    // returns.
    marketlacePlayerGrid.Show(static_cast<int>(listings.size()), [&](UIMarketplaceEntry& row, int index) {
        const model::TransferMarketItem& listing = listings[index];
        row.Setup(model::Cricketer::Create(listing.playerID, listing.variant), listing);
    });
}

void UISellPlayerDialogBox::OnPriceChanged(const std::string& text)
{
    // The limit is that of all bands, not the card's own, so that a price too high for this card
    // can stay visible with its warning. With a card maximum of 5000 and a ceiling of 20000, 8000
    // stays and 30000 becomes 20000.
    const int price = ReadPrice(text, PriceCeiling());
    m_SellPrice = price;
    m_FormattedSellPrice.SetText(Money(price, CurrencyMode::Full, false, false));
    // What is typed shows as plain digits: separators go, and too much becomes the ceiling.
    if (!text.empty())
        setPrice.SetText(std::to_string(price));
    exceedMaxPriceContainer.SetActive(price > mMaxPrice);
    // Both ends of the band are allowed prices.
    auctionButton.SetInteractable(mMinPrice <= price && price <= mMaxPrice);
    charge.SetText(Money(Fee(price), CurrencyMode::Full, false, false));
}

void UISellPlayerDialogBox::OnQuickSellButton()
{
    // A listed card is sold by its listing; its quick sale is not on offer.
    if (mAuctionItem)
        return;
    // Hidden before the callback, here and in the next two handlers, so that a callback which
    // shows this dialog again is not undone by a late Hide.
    Hide();
    if (OnQuickSell)
        OnQuickSell();
}

// Without a band the opening price and both limits are 0, which passes the first two tests; the
// test of mMaxPrice is what refuses that case.
void UISellPlayerDialogBox::OnAuctionButton()
{
    // The button only looks unavailable, so a price outside the card's band is refused here too.
    if (m_SellPrice < mMinPrice || m_SellPrice > mMaxPrice || mMaxPrice <= 0)
        return;
    Hide();
    if (OnAddToMarket)
        OnAddToMarket(m_SellPrice);
}

void UISellPlayerDialogBox::OnRemoveButton()
{
    if (!mAuctionItem)
        return;
    // Hiding leaves mAuctionItem in place, so its id can still be passed on below.
    Hide();
    if (OnRemoveFromMarket)
        OnRemoveFromMarket(mAuctionItem->id);
}

void UISellPlayerDialogBox::RefreshTimer()
{
    // The old countdown must end first, or it would go on writing the same label and could hide
    // the dialog for a listing no longer shown.
    mCoroutine.Stop();
    mCoroutine = {};
    if (mEndTime <= 0 || !game::Game::isActive())
        return;
    // Runs for the listing's end time less the game's present time. At the end the dialog closes,
    // because the active state it shows no longer holds.
    mCoroutine = GameUtility::AutoUpdateTimer(
        FromTicks(mEndTime) - game::Game::instance().now(), lifetime.Guard([this] {
            mCoroutine = {};
            Hide();
        }),
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); }, remainingTime);
}

void UISellPlayerDialogBox::OpenFor(const model::CricketerPtr& card, UIDialogBoxManager& dialogs,
                                    std::function<void()> onSold)
{
    if (!card || !game::Game::isActive())
        return;
    const std::string uid = card->uid;
    // Holds its own copy of onSold, since the requests may answer after OpenFor has returned. A
    // failed request does not run it.
    const auto done = [onSold](bool success) {
        if (success && onSold)
            onSold();
    };
    dialogs.GetDialog<UISellPlayerDialogBox>().Show(
        card,
        [uid, done] {
            UILoadingDialogBox::ShowDialog();
            // This callback carries no result, so its arrival is taken as success, while the
            // auction requests pass their own flag to `done`.
            game::Game::instance().squadService.ReleasePlayers({uid}, [done] {
                UILoadingDialogBox::HideDialog();
                done(true);
            });
        },
        [card, done](int price) { game::Game::instance().auctionManager.RequestAuctionPlayer(*card, price, done); },
        [done](const std::string& listingId) {
            game::Game::instance().auctionManager.RequestWithdrawAuction(listingId, done);
        });
}

}
