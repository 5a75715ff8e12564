#pragma once

#include "model/market/TransferMarketItem.h"
#include "model/team/CricketerList.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/filter/UICricketerFilter.h"
#include "ui/widgets/players/UIMarketPriceRangeWidget.h"
#include "ui/widgets/players/UIMarketplaceEntry.h"
#include "ui/widgets/players/UIPlayerGridList.h"
#include "ui/widgets/players/UIPlayerPositionWidgets.h"

namespace ui
{

/// One of the squad's cards beside a listing, with its place among the cards of its position.
class UIMarketComparePlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::CricketerPtr cricketer, int index);
    const model::CricketerPtr& player() const { return mPlayer; }

private:
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Label rank{this, "rank"};
    model::CricketerPtr mPlayer;
};

/// A listing held against the squad's cards of the same position, ranked by rating, with its market price range and
/// the button that buys it.
class UIMarketComparePlayerDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using BuyCallback = UIMarketplaceEntry::PurchaseCallback;

    void OnStart() override;
    void Show(model::CricketerPtr cricketer, const model::TransferMarketItem& listing, BuyCallback onBuy);
    /// The listing's own place in the ranking, from 0.
    int listingRank() const { return mListingRank; }

private:
    using UIDialogBox::Show;

    scene::Many<UIMarketplaceEntry> targetPlayerMarketInfo{this, "targetPlayerMarketInfo"};
    scene::Many<UIMarketComparePlayerEntry> targetPlayerCompareInfo{this, "targetPlayerCompareInfo"};
    GridList<UIMarketComparePlayerEntry> teamList{this, "teamList"};
    scene::One<UIPlayerPositionStats> positionStats{this, "positionStats"};
    scene::One<UIMarketPriceRangeWidget> marketPriceRangeWidget{this, "marketPriceRangeWidget"};
    int mListingRank = -1;
};

/// The transfer market: a search is put together in the filter panel, and at most thirty listings then show in one
/// list a position. A listing is compared with the squad and bought from the comparison. The screen counts down to
/// the market's next rotation, and reloads the market when it comes.
class MarketplaceScreen : public UIScreen
{
public:
    NESTED_ENUM(State, Filter, Marketplace, Refreshing, Searching, Count);
    using UIScreen::UIScreen;

    /// The rotation is reloaded this long before its time.
    static constexpr TimeSpan kRotationLead = std::chrono::seconds(10);
    /// A search's bar fills over this long while the answer is awaited, and over the short one once it has come.
    static constexpr float kSearchSpeed = 0.1f;
    static constexpr float kAnsweredSpeed = 5;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;
    NavigationResult OnBackButton() override;

    void SetState(State next);
    State state() const { return mState; }
    void OnPositionToggle(model::Position position, bool isOn);
    void OnCompareButton(const model::TransferMarketItem& listing);
    void OnPurchaseButton(const model::TransferMarketItem& listing);
    void OnPurchaseResult(const model::TransferMarketItem& listing, bool success);
    /// The one countdown of the screen; a new one stops the last.
    void RefreshTimer(DateTime end, const scene::Label& label, std::function<void()> callback);
    void OnDebugRefreshButton();

    const std::vector<model::TransferMarketItem>& availablePlayers() const { return mAvailablePlayers; }
    DateTime refreshDateTime() const { return m_RefreshDateTime; }
    DateTime countdownDateTime() const { return m_CountdownDateTime; }
    bool refreshingMarketplace() const { return m_RefreshingMarketplace; }
    UICricketerFilter* filterPanel() const { return m_CricketerFilter.get(); }

private:
    void OnCreate() override;
    void OnSearch();
    void OnSearchComplete(bool success);
    void BuildLists();
    void EnterRefreshing();
    void OnReloadFinished();
    /// Shows the lists of one position, or of every position with `Position::Count`, from their top.
    void ShowPosition(model::Position position);
    DateTime RotationTime() const;
    model::CricketerPtr CricketerOf(const model::TransferMarketItem& listing) const;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::One<UICricketerFilter> m_CricketerFilter{this, "m_CricketerFilter"};
    scene::Node m_PositionTogglesContainer{this, "m_PositionTogglesContainer"};
    scene::Many<scene::Toggle> positionToggles{this, "positionToggles"};
    scene::Toggle allPositionsToggle{this, "allPositionsToggle"};
    scene::Many<scene::Node> positionContainers{this, "positionContainers"};
    scene::One<UIPlayerPositionGridList> positionGridList{this, "positionGridList"};
    scene::ScrollView positionScroll{this, "positionScroll"};
    scene::Label refreshTimer{this, "refreshTimer"};
    scene::Label countdownTimer{this, "countdownTimer"};
    scene::Slider searchProgressBar{this, "searchProgressBar"};
    scene::Button debugRefershButton{this, "debugRefershButton"};
    scene::Node emptyContainers{this, "emptyContainers"};
    scene::Label resultsCount{this, "resultsCount"};

    State mState = State::Count;
    /// The listings shown, with the cards made for them, in the order of the view.
    std::vector<std::pair<model::TransferMarketItem, model::CricketerPtr>> entries;
    std::vector<model::TransferMarketItem> mAvailablePlayers;
    RoutineHandle mCountdown;
    DateTime m_RefreshDateTime = kLatestDateTime;
    DateTime m_CountdownDateTime{};
    bool m_RefreshingMarketplace = false;
    /// A purchase is under way, and a second press of its button buys nothing more.
    bool mPurchasing = false;
};

}
