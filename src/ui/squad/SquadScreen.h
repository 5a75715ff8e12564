#pragma once

#include "client/calls/HeldDialog.h"
#include "game/ports/ScreenRequests.h"
#include "model/design/DesignDataRows.h"
#include "ui/controls/GridList.h"
#include "ui/controls/Scrolling.h"
#include "ui/framework/UIScreen.h"
#include "ui/squad/UISquadScreenWidgets.h"
#include "ui/squad/player/UIPlayerDialogBox.h"
#include "ui/widgets/UITeamData.h"

#include <map>

namespace ui
{

/// The club's squad, one position at a time: that position's starters and its reserves in pages. Swaps and automatic
/// picks change only the local squad; they go to the backend in one request when the screen is left, or before a
/// request that needs the squad as the player sees it. A formation goes as soon as its chooser closes.
class SquadScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::HideSquadPopups>;
    using Position = model::Position;
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    /// Held while the squad's changes are being saved. A further change asked for meanwhile is dropped.
    bool AllowScreenChange(std::function<void()> resume) override;

    /// The back key and the back button close the player popup before they leave the screen.
    bool OnRequest(const game::HideSquadPopups&);
    game::NavigationResult OnBackButton() override;
    bool AnyPopupVisible() const;
    void HidePopups();
    /// Card presses. A card's swap animation gives them back when it ends.
    void SetCanvasGroupInteractable(bool interactable) const { node.SetInteractable(interactable); }
    /// The squad again when this screen is current, or else a way to it.
    void RefreshScreen();

    /// True while a save runs. Sends the chosen formation, or else the local swaps; with nothing to send it is false
    /// and the action does not run. The action runs when the save that this call started returns.
    bool SyncingUserData(std::function<void()> callback);

    void OnPositionToggled(Position position);
    void OnSelectCricketer(const model::CricketerPtr& card, bool showOptions);
    void OnProfileButton();
    void OnSwapButton();
    void OnAutoPickButton();
    void OnSelectFormation(int index);
    void ChangePage(bool forward);

    /// The sell dialog of the picked card: a quick sale, a listing at a price, or the listing withdrawn.
    void OnSellButton();
    void OnQuickSell();
    void OnConfirmRelease();
    void OnAddToMarket(int price);
    void OnRemoveFromMarket(const std::string& itemId);
    void OnRecoverFitnessButton(bool watchAd);

    Position selectedPosition() const { return mSelectedPosition; }
    const model::CricketerPtr& selectedPlayer() const { return mSelectedPlayer; }
    const model::CricketerList& reserves() const { return m_ReserveCricketers; }
    int currentPage() const { return m_CurrentPage; }
    int lastPage() const;
    bool isSyncing() const { return mSyncingUserData; }
    bool isRequestingRecoverTimer() const { return mRequestingRecoverTimer; }
    /// The widget that shows the card on this tab, or null.
    UISquadCricketerWidget* WidgetOf(const std::string& uid) const;
    UIPlayerDialogBox* playerPopup() const { return playerDialogBox.get(); }

    /// The rating of each position's starters as the tabs show it: keepers summed, the others averaged over their
    /// places in the formation, each rounded down.
    static std::array<float, 4> PositionRatings(const model::CricketerList& starters,
                                                const model::FormationData& formation);

private:
    void OnCreate() override;
    void BindControls();
    void RefreshData();
    void RefreshTeamRating();
    void RefreshFormation();
    void RefreshButtons();
    void SetupCricketers();
    void SetupReserves();
    void SetupPage();
    void SwapCricketer(const model::CricketerPtr& out);
    void PlaySwap(const std::string& uid) const;
    void ShowSelectWidget();
    void MarkDirtyAndRefresh();
    void RequestTimerUpdate();
    const model::FormationData* FormationOfRecord() const;
    bool HasPlayedLeagueMatch() const;

    scene::Many<scene::Toggle> positionToggles{this, "positionToggles"};
    scene::Many<scene::Label> positionRatings{this, "positionRatings"};
    /// The objects shown on one tab only: each is tagged with its position.
    scene::Many<scene::Node> positionContainers{this, "positionContainers"};
    scene::Many<UISquadCricketerWidget> starters{this, "starters"};
    GridList<UISquadCricketerWidget> reservePlayerList{this, "reservePlayerList"};
    scene::Label reserveSize{this, "reserveSize"};
    scene::Node reserveEmpty{this, "reserveEmpty"};
    scene::One<UISquadSelectCricketerWidget> selectCricketerWidget{this, "selectCricketerWidget"};
    scene::One<UISquadSwapCricketerWidget> swapCricketerWidget{this, "swapCricketerWidget"};
    ScrollToBehaviourKVO* scrollBehaviour = nullptr;
    scene::Node cardView{this, "cardView"};
    scene::Node mainCanvasGroup{this, "mainCanvasGroup"};
    scene::Button battingOrderButton{this, "battingOrderButton"};
    scene::Button bowlingOrderButton{this, "bowlingOrderButton"};
    scene::Button formationButton{this, "formationButton"};
    scene::Button autoPickButton{this, "autoPickButton"};
    scene::Button m_RankingsScreenButton{this, "m_RankingsScreenButton"};
    /// Says why the rankings wait.
    scene::Node rankingsLocked{this, "rankingsLocked"};
    scene::Button m_LeftButton{this, "m_LeftButton"};
    scene::Button m_RightButton{this, "m_RightButton"};
    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Node m_BattingOrderUpgradeNotification{this, "m_BattingOrderUpgradeNotification"};
    scene::Node m_BowlingOrderUpgradeNotification{this, "m_BowlingOrderUpgradeNotification"};
    scene::One<UISquadScreenFormationPopup> formationPopup{this, "formationPopup"};
    /// A layout without it offers no card's details.
    scene::One<UIPlayerDialogBox> playerDialogBox{this, "playerDialogBox"};
    scene::Label batterCount{this, "batterCount"};
    scene::Label bowlerCount{this, "bowlerCount"};
    scene::Label allrounderCount{this, "allrounderCount"};
    scene::Node m_PageObject{this, "m_PageObject"};
    scene::Label m_PageNumberText{this, "m_PageNumberText"};
    /// Reserves a page, as the layout has room for.
    int m_EntriesPerPage = 10;

    bool mIsDataDirty = true;
    model::CricketerPtr mSelectedPlayer;
    bool mSquadChanged = false;
    bool mRequestingRecoverTimer = false;
    bool mSyncingUserData = false;
    Position mSelectedPosition = Position::Batter;
    std::map<std::string, UISquadCricketerWidget*> mCricketerWidgets;
    model::FormationData mCurrentFormation;
    int m_CurrentPage = 0;
    model::CricketerList m_ReserveCricketers;
    client::DialogHold mSaveLoading;
    /// Renewed on each pick, so that a scroll that ends after another pick opens nothing.
    Lifetime mPick;
};

}
