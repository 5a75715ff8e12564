#pragma once

#include "game/ports/DialogRequests.h"
#include "model/save/AuctionUserData.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/players/UIMarketPriceRangeWidget.h"
#include "ui/widgets/players/UIMarketplaceEntry.h"

namespace ui
{

class UIDialogBoxManager;

/// A card that the player may tick to sell with others.
class UISellPlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Callback = std::function<void(int databaseId)>;

    void Setup(model::CricketerPtr card, bool ticked, int generalPosition, Callback onSelect, Callback onDeselect);
    const model::CricketerPtr& footballer() const { return mCurrentFootballer; }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> footballerEntry{this, "footballerEntry"};
    scene::Toggle toggle{this, "toggle"};
    model::CricketerPtr mCurrentFootballer;
    Callback mSelectFootballer;
    Callback mDeselectFootballer;
};

/// Where the player decides what to do with a card of his own on the transfer market: quick-sell it, list it at a
/// price in the card's band, or withdraw its listing. It shows comparable listings and the fee on a sale, and leaves
/// what is chosen to its caller.
class UISellPlayerDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Requests = std::tuple<game::SellPlayer>;

    /// Other areas open it with their own outcomes, as the market's list of sellable cards does.
    void OnRequest(const game::SellPlayer& request)
    {
        Show(request.card, request.onQuickSell, request.onAddToMarket, request.onRemoveFromMarket);
    }

    /// On a sale of `price`.
    static int Fee(int price);
    /// What a typed price becomes: 0 for what is no whole number, the ceiling of every band at most.
    static int ReadPrice(std::string_view text, int ceiling);

    void OnStart() override;
    void Show(model::CricketerPtr card, std::function<void()> onQuickSell, std::function<void(int price)> onAddToMarket,
              std::function<void(const std::string& listingId)> onRemoveFromMarket);

    /// Opens the dialog for a card of the squad with the managers' requests as its outcomes; `onSold` runs when a
    /// request has succeeded.
    static void OpenFor(const model::CricketerPtr& card, UIDialogBoxManager& dialogs, std::function<void()> onSold);

    int sellPrice() const { return m_SellPrice; }
    int minPriceOfCard() const { return mMinPrice; }
    int maxPriceOfCard() const { return mMaxPrice; }

    std::function<void()> OnQuickSell;
    std::function<void(int price)> OnAddToMarket;
    std::function<void(const std::string& listingId)> OnRemoveFromMarket;

private:
    using UIDialogBox::Show;

    void OnPriceChanged(const std::string& text);
    void OnQuickSellButton();
    void OnAuctionButton();
    void OnRemoveButton();
    void RefreshTimer();
    void ShowComparableListings();
    void ShowListingState();

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Button quickSellButton{this, "quickSellButton"};
    scene::Label sellReturn{this, "sellReturn"};
    scene::Node addToMarketContainer{this, "addToMarketContainer"};
    scene::InputField setPrice{this, "setPrice"};
    scene::Label m_FormattedSellPrice{this, "m_FormattedSellPrice"};
    scene::Label minFee{this, "minFee"};
    scene::Label charge{this, "charge"};
    GridList<UIMarketplaceEntry> marketlacePlayerGrid{this, "marketlacePlayerGrid"};
    scene::One<UIMarketPriceRangeWidget> marketPriceRangeWidget{this, "marketPriceRangeWidget"};
    scene::Button auctionButton{this, "auctionButton"};
    scene::Node expiredContainer{this, "expiredContainer"};
    scene::Node removeFromMarketContainer{this, "removeFromMarketContainer"};
    scene::Node exceedMaxPriceContainer{this, "exceedMaxPriceContainer"};
    scene::Label currentBid{this, "currentBid"};
    scene::Label remainingTime{this, "remainingTime"};
    scene::Button removeButtons{this, "removeButtons"};

    model::CricketerPtr mPlayer;
    std::optional<model::AuctionUserDataItem> mAuctionItem;
    RoutineHandle mCoroutine;
    int64_t mEndTime = -1;
    int mMinPrice = 0;
    int mMaxPrice = 0;
    int m_SellPrice = 0;
};

}
