#pragma once

#include "model/design/DesignDataRows.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreenPopup.h"
#include "ui/widgets/UISquadCricketerWidget.h"

namespace ui
{

/// A popup of the squad screen, which fades that screen out behind itself while it is open.
class UISquadScreenPopup : public UIScreenPopup
{
public:
    using UIScreenPopup::UIScreenPopup;

    void Show() override;
    void Hide() override;

private:
    static void FadeSquadScreen(bool isFaded);
};

/// The bubble over a picked reserve: its profile, or a swap into the eleven. A card on the market cannot be swapped
/// until its listing has ended, and an ended listing is withdrawn first.
class UISquadSelectCricketerWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void()>;

    void OnStart(Action onProfile, Action onSwap);
    void Open() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SelectCricketer(model::CricketerPtr card);

    const model::CricketerPtr& player() const { return mPlayer; }
    scene::Node cardTransform() const { return node; }

private:
    void OnCreate() override;
    void OnSwap();

    scene::One<UISquadCricketerWidget> playerWidget{this, "playerWidget"};
    scene::Button cancelButton{this, "cancelButton"};
    scene::Button profileButton{this, "profileButton"};
    scene::Button swapButton{this, "swapButton"};
    Action OnSelectProfile;
    Action OnSelectSwap;
    model::CricketerPtr mPlayer;
};

/// The chooser of the starter whom a reserve replaces. With a single candidate there is nothing to choose.
class UISquadSwapCricketerWidget : public UIScreenPopup
{
public:
    using UIScreenPopup::UIScreenPopup;

    void Setup(const model::CricketerPtr& incoming, const model::CricketerList& candidates,
               UISquadCricketerWidget::OnSelect onSelect);
    /// False when the only candidate was taken at once.
    bool Open();

private:
    scene::One<UISquadCricketerWidget> swapInCricketer{this, "swapInCricketer"};
    scene::Many<UISquadCricketerWidget> cricketers{this, "cricketers"};
    int mPlayerCount = 0;
};

/// One formation in the chooser, with the ratings of the best eleven that the squad can field in it.
class UISquadScreenFormationEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using OnSelect = std::function<void(int index)>;

    void OnStart(const model::FormationData& formation);
    void Show(OnSelect onSelect, bool selected, int batters, int bowlers, int allRounders,
              const std::optional<model::FormationData>& best);

    bool isLocked() const { return mIsLocked; }
    const scene::Toggle& toggle() const { return mToggle; }

private:
    void OnCreate() override;

    scene::Toggle mToggle{this, "toggle"};
    scene::Node lockedContainers{this, "lockedContainers"};
    scene::Node unlockedContainers{this, "unlockedContainers"};
    scene::Label batterCount{this, "batterCount"};
    scene::Label bowlerCount{this, "bowlerCount"};
    scene::Label allrounderCount{this, "allrounderCount"};
    scene::Label teamAverageOVR{this, "teamAverageOVR"};
    scene::Label teamBattingOVR{this, "teamBattingOVR"};
    scene::Label teamBowlingOVR{this, "teamBowlingOVR"};
    scene::Node canUpgradeContainer{this, "canUpgradeContainer"};
    scene::Image teamAverageOVRGradients{this, "teamAverageOVRGradients"};

    int mIndex = 0;
    model::FormationData mFormation;
    OnSelect mOnSelect;
    bool mIsLocked = false;
};

/// The formation chooser. It sends nothing itself: closing it hands the chosen formation to the squad screen.
class UISquadScreenFormationPopup : public UISquadScreenPopup
{
public:
    using UISquadScreenPopup::UISquadScreenPopup;
    using OnSelect = std::function<void(int formation)>;

    void OnStart();
    void Show(OnSelect onSelect, const model::FormationData& current);
    void Hide() override;
    void OnSelectFormation(int index) { mCurrentFormationID = index; }

    int SelectedFormationID() const { return mCurrentFormationID; }

private:
    using UISquadScreenPopup::Show;

    GridList<UISquadScreenFormationEntry> formationGrid{this, "formationGrid"};
    OnSelect mSelectAction;
    int mCurrentFormationID = -1;
};

}
