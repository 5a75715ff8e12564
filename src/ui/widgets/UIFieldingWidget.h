#pragma once

#include "model/team/FieldingUserData.h"
#include "ui/controls/GridList.h"
#include "ui/controls/UIBase.h"
#include "ui/widgets/UIFieldingLoadouts.h"
#include "ui/widgets/UIFieldingSetupPitch.h"

#include <array>
#include <map>

namespace engine
{
class SimData;
class SimTeam;
}

namespace model
{
class Team;
}

namespace ui
{

/// The fielding editor: a pager through the layouts of a play style, the pitch, the fielders by zone and how well
/// they fit. Fielders are swapped and ordered on a working copy; the layout on show when it is left becomes the active
/// one. Outside a match it saves to the backend when its screen is left; inside one it writes into the running match.
class UIFieldingWidget : public UIBase
{
public:
    using Playstyle = model::Playstyle;
    using Action = std::function<void()>;

    using UIBase::UIBase;

    void OnStart() override;
    /// With a match, the widget edits the player's side of it and sends nothing.
    void OnEnter(Playstyle playstyle, std::shared_ptr<engine::SimData> match = {});
    void OnExit() override;
    /// True while a save runs, and the screen must wait for it. The callback runs when it has ended.
    bool SyncingUserData(Action callback);
    bool isSyncingUserData() const { return mSyncingUserData; }
    void EnableEvents(bool value);
    void EnableAutoOrderButton(bool value) const { autoOrderContainers.SetActive(value); }
    void SetCanvasGroupsInteractable(bool value) const;

    int shownLoadoutID() const { return mCurrentFieldingIndex; }
    /// Slot index -> uid, of the layout on show.
    const std::vector<std::string>& shownOrder() const;
    bool isSwapping() const { return mIsSwapping; }
    int cohesionShown() const { return mCohesion; }
    int bestCohesion() const { return mBestCohesion; }
    const std::vector<UIFieldingSetupPlayerEntry*>& entries() const { return mPlayers; }
    UIFieldingSetupPitch* pitch() const { return fieldingPitch.get(); }
    UIFieldingPager* pager() const { return fieldingPager.get(); }

    // What the controls call.

    void OnLoadoutChanged(int id);
    void OnDotSelected(int index);
    void OnSwapPlayer(int index);
    void OnConfirmSwapPlayer(int index);
    void OnAutoOrderButton();

    // Exchanging two places on the pitch rather than the fielders in them.

    void OnSwapPosition(int index);
    void OnConfirmSwapPosition(int index);
    void SwapPosition(int a, int b);

private:
    void OnCreate() override;

    const model::Team& GetPlayerTeam() const;
    const engine::SimTeam* GetMatchSide() const;
    int GetGuardPlayID() const;
    int GetPowerPlayID() const;
    /// Of the play style on show.
    int GetActiveLoadoutID() const;
    const std::vector<model::FieldingUserData>& SavedOrders() const;
    model::CricketerList PlayersOf(const std::vector<std::string>& order) const;
    void AutoOrderSim();
    void RefreshPlayersOnPitch();
    void RefreshCohesion();
    void SwapPlayer(int outIndex, int inIndex);
    /// Scrolls the list to the fielder of the place.
    void SnapToPlayer(int index);
    void EndSwap();
    void OnSaveEnded(const std::vector<model::FieldingUserData>& sent, int sentID, const Action& callback);
    /// The places of the layout on show, as they stand on the pitch, go into the working copy.
    void KeepShownPlaces();
    /// Empty where the layout keeps its own.
    std::vector<model::FieldData> MovedPlaces(int id) const;
    /// The layout's id, its fielders and its places, as the working copy has them.
    model::FieldingUserData WorkingField(int id, const std::vector<std::string>& order) const;

    /// The fielders of the places of each zone, by zone.
    std::array<GridList<UIFieldingSetupPlayerEntry>, 3> ringLists{{
        {this, "closeFielders"},
        {this, "ringFielders"},
        {this, "deepFielders"},
    }};
    scene::Button autoOrderButton{this, "autoOrderButton"};
    scene::One<UIFieldingSetupPitch> fieldingPitch{this, "fieldingPitch"};
    scene::One<UIFieldingPager> fieldingPager{this, "fieldingPager"};
    scene::Many<scene::Label> cohesion{this, "cohesion"};
    scene::Many<scene::Slider> cohesionBar{this, "cohesionBar"};
    scene::Many<scene::Label> maxCohesion{this, "maxCohesion"};
    scene::Many<scene::Slider> maxCohesionBar{this, "maxCohesionBar"};
    scene::Many<scene::Label> cohesionStatus{this, "cohesionStatus"};
    scene::Many<scene::Image> cohesionStatusBacking{this, "cohesionStatusBacking"};
    scene::Node autoOrderContainers{this, "autoOrderContainer"};
    scene::Many<scene::Label> playstyleLabel{this, "playstyleLabel"};
    scene::Many<scene::Label> playstyleOversLabel{this, "playstyleOversLabel"};
    scene::Node m_OutOfPositionNotification{this, "outOfPositionNotification"};
    scene::ScrollView m_ListScroll{this, "listScroll"};
    scene::Toggle m_PlayersToggle{this, "playersToggle"};

    bool mIsSwapping = false;
    int mSwappingIndex = -1;
    std::vector<UIFieldingSetupPlayerEntry*> mPlayers;
    Playstyle mPlaystyle = Playstyle::Guardplay;
    /// Layout id -> slot index -> uid, in the order of the saved list.
    std::vector<std::pair<int, std::vector<std::string>>> mCurrentFieldingOrder;
    /// Layout id -> its places as the club has moved them; a layout that keeps its own has none.
    std::vector<std::pair<int, std::vector<model::FieldData>>> mCurrentPlaces;
    int mCurrentFieldingIndex = 0;
    std::optional<model::FieldingSetupDatabaseEntry> mCurrentFielding;
    int mEntryCount = 0;
    std::shared_ptr<engine::SimData> mMatch;
    /// In a match: the widget writes into it and sends nothing.
    bool mSimMode = false;
    bool mSyncingUserData = false;
    /// A save whose answer could not be read: the edits are not sent again, so that leaving cannot loop.
    bool mSaveFailed = false;
    int mCohesion = 0;
    int mBestCohesion = 0;
};

}
