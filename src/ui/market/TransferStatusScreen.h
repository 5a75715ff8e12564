#pragma once

#include "foundation/util/OrderedMap.h"
#include "game/ports/ScreenRequests.h"
#include "model/save/AuctionUserData.h"
#include "model/team/CricketerList.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "ui/controls/GridList.h"
#include "ui/controls/UICooldownButton.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIPlayerData.h"

#include <optional>

namespace ui
{

/// The sections of the club's side of the market. A section's tab has its number.
ENUM(TransferSection, Sellable, Active, Expired, Sold);

/// A card sold at once brings this; nothing for a card that no sell band reaches.
int QuicksellValueOf(const model::Cricketer& card);
/// The lowest price at which the card may be listed.
int StartingPriceOf(const model::Cricketer& card);

/// One card of a section: the card, what its listing asks or has fetched, how long it has left, and the section's one
/// action. A card that can be sold may be ticked, to be sold with others.
class UITransferStatusScreenEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Handler = std::function<void(UITransferStatusScreenEntry&)>;
    using TickHandler = std::function<void(UITransferStatusScreenEntry&, int value)>;

    void Setup(TransferSection state, model::CricketerPtr card, std::optional<model::AuctionUserDataItem> listing,
               Handler onAction, Handler onRemove, TickHandler onTick, bool ticked);
    void SetToggle(bool isOn) const;
    void DisableActionButton(bool disabled) const;
    void RefreshTimer();
    void OnInfoButton() const;

    const model::CricketerPtr& Player() const { return mPlayer; }
    std::string itemID() const { return mItem ? mItem->id : std::string(); }
    const std::optional<model::AuctionUserDataItem>& item() const { return mItem; }
    bool isTicked() const { return m_QuicksellToggle.isOn(); }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Label remainingTime{this, "remainingTime"};
    scene::Node timeContainer{this, "timeContainer"};
    scene::Node priceContainer{this, "priceContainer"};
    scene::Label priceText{this, "priceText"};
    scene::Node minPriceContainer{this, "minPriceContainer"};
    scene::Label minPriceText{this, "minPriceText"};
    scene::Button actionButton{this, "actionButton"};
    scene::Button removeButton{this, "removeButton"};
    scene::Button infoButton{this, "infoButton"};
    scene::Label actionText{this, "actionText"};
    scene::Toggle m_QuicksellToggle{this, "m_QuicksellToggle"};
    scene::Label m_QuicksellPriceText{this, "m_QuicksellPriceText"};

    Handler mOnAction;
    Handler mOnRemove;
    TickHandler m_OnQuicksellToggle;
    std::optional<model::AuctionUserDataItem> mItem;
    int64_t mTimer = -1;
    model::CricketerPtr mPlayer;
    RoutineHandle mCoroutine;
    bool mReporting = false;
};

/// The cards ticked to be sold at once, by uid, with what each brings, in the order they were ticked.
using QuicksellSelection = OrderedMap<std::string, int>;
/// A change of a row's tick: its card joins the selection with its value, or leaves it when it was in. False for a
/// row without a card.
bool ToggleQuicksell(QuicksellSelection& selection, const UITransferStatusScreenEntry& row, int value);

/// The club's own side of the transfer market, in four sections: the cards that can be sold now, the listings that
/// run, those that ended unsold and those that sold and wait to be collected. A row's button does its section's one
/// action, and several sellable cards can be ticked and sold at once. After every change the screen is built again
/// from the managers.
class TransferStatusScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using ToggleState = TransferSection;
    using Requests = std::tuple<game::TransferStatusSection>;

    /// Rows a page, unless the layout says otherwise.
    static constexpr int kDefaultEntriesPerPage = 6;

    void OnRequest(const game::TransferStatusSection& request) { SetSection(request.section); }
    void OnStart() override;
    void OnEnter() override;

    void SetSection(int state);
    void SetupReserves();
    void SetPlayers();
    void ChangePage(bool forward);
    void CancelQuicksell();
    void ShowConfirmQuicksellPlayers();
    void OnRefreshListButton();

    ToggleState state() const { return mState; }
    model::Position position() const { return m_Position; }
    int currentPage() const { return m_CurrentPage; }
    int LastPageIndex() const;
    int RequiredReservesToUsePages() const { return m_MaximumEntriesPerPage + 1; }
    int maximumEntriesPerPage() const { return m_MaximumEntriesPerPage; }
    const QuicksellSelection& playersToQuicksell() const { return m_PlayersToQuicksell; }
    /// The cards of the section, in the order shown.
    model::CricketerList current() const;
    int totalPlayers() const { return m_TotalPlayersForPosition; }

    /// True while some card is ticked.
    Signal<bool> onSelectedPlayersChanged;

private:
    void OnCreate() override;
    void OnPositionToggle(int state, bool isOn);
    void OnPositionToggled(int index, bool isOn);
    void OnAction(UITransferStatusScreenEntry& row);
    void OnRemove(UITransferStatusScreenEntry& row);
    void OnQuicksellToggle(UITransferStatusScreenEntry& row, int value);
    void OnQuickSell();
    void OnAddToMarket(int price);
    void OnRemoveFromMarket(const std::string& listingId);
    void Refresh();
    void ShowSelection();
    void ShowPager() const;

    scene::Many<scene::Toggle> toggles{this, "toggles"};
    GridList<UITransferStatusScreenEntry> m_PlayerGrid{this, "m_PlayerGrid"};
    scene::Node timeContainers{this, "timeContainers"};
    scene::Node priceContainers{this, "priceContainers"};
    scene::Node minPriceContainers{this, "minPriceContainers"};
    scene::Node upgradeContainers{this, "upgradeContainers"};
    scene::Node emptyContainers{this, "emptyContainers"};
    scene::Many<scene::Node> sectionTexts{this, "sectionTexts"};
    scene::One<UICooldownButton> refreshButton{this, "refreshButton"};
    scene::Node m_PlayerToggleContainer{this, "m_PlayerToggleContainer"};
    scene::Toggle m_SelectAllToggle{this, "m_SelectAllToggle"};
    scene::Button m_PlayerToggleActionButton{this, "m_PlayerToggleActionButton"};
    scene::Button m_PlayerToggleCancelButton{this, "m_PlayerToggleCancelButton"};
    scene::Label m_PlayersSelectedText{this, "m_PlayersSelectedText"};
    scene::Label m_PlayerToggleActionText{this, "m_PlayerToggleActionText"};
    scene::Label m_PlayerToggleHeaderText{this, "m_PlayerToggleHeaderText"};
    scene::Node m_PageObject{this, "m_PageObject"};
    scene::Button m_LeftButton{this, "m_LeftButton"};
    scene::Button m_RightButton{this, "m_RightButton"};
    scene::Label m_PageNumberText{this, "m_PageNumberText"};
    scene::Node m_PositionTogglesContainer{this, "m_PositionTogglesContainer"};
    scene::Many<scene::Toggle> m_PositionToggles{this, "m_PositionToggles"};
    scene::Many<scene::Node> m_PositionNotificationObjects{this, "m_PositionNotificationObjects"};
    scene::Many<scene::Label> m_PositionNotificationCount{this, "m_PositionNotificationCount"};

    int m_MaximumEntriesPerPage = kDefaultEntriesPerPage;
    ToggleState mState = ToggleState::Sellable;
    model::CricketerPtr mSelectedPlayer;
    QuicksellSelection m_PlayersToQuicksell;
    std::vector<std::function<void(bool)>> m_OnToggleAll;
    /// Each card with its own listing, so that two sold copies of a player are two listings.
    std::vector<std::pair<model::CricketerPtr, std::optional<model::AuctionUserDataItem>>> m_Current;
    int m_CurrentPage = 0;
    int m_TotalPlayersForPosition = 0;
    model::Position m_Position = model::Position::Batter;
};

}
