#pragma once

#include "model/cards/CricketVocabulary.h"
#include "ui/framework/UIBase.h"
#include "ui/match/live/UIMatchScoreCard.h"
#include "ui/match/live/UIMatchScreenLiveWidget.h"
#include "ui/tactics/UIFieldingWidget.h"
#include "ui/tactics/UITacticWidget.h"

#include <functional>

namespace engine
{
class SimData;
class SimPlayer;
class SimTeam;
}

namespace ui
{

/// One of the match screen's seven panels. The screen starts it once and enters, updates and leaves it; while it is
/// not selected it is faded out and takes no input.
class UIMatchScreenPanel : public UIBase
{
public:
    using UIBase::UIBase;

    virtual void OnUIRefreshUpdate() {}
    void TogglePanel(bool value);
    bool isShown() const { return mShown; }

protected:
    /// The running match, or null.
    static engine::SimData* Match();
    static void QueueTutorialEvent(std::string_view name);

private:
    bool mShown = false;
};

/// The stadium view with the live widget.
class UIMatchScreenMatchPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnExit() override;
    void OnUIRefreshUpdate() override;
    UIMatchScreenLiveWidget* liveWidget() const { return mLiveWidget.get(); }
    /// The switch between the view from above and the 3D one, which names the view it goes to.
    void OnViewButton();

private:
    void OnCreate() override;
    void ShowViewButton();

    scene::One<UIMatchScreenLiveWidget> mLiveWidget{this, "liveWidget"};
    scene::Button viewButton{this, "viewButton"};
    scene::Label viewButtonLabel{this, "viewButtonLabel"};
};

/// Both innings, batter by batter and bowler by bowler, with a toggle for each side.
class UIMatchScreenScorecardPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnStart() override;
    void OnEnter() override;
    void OnUIRefreshUpdate() override { UpdateData(); }
    void UpdateData();
    /// The innings shown: 0 or 1.
    int shownInnings() const { return scoreCard ? scoreCard->inningID() : 0; }

private:
    scene::One<UIMatchScoreCard> scoreCard{this, "scoreCard"};
    scene::Label resultLabel{this, "resultLabel"};
    scene::Node emptyState{this, "scorecardEmpty"};
};

/// The chooser of a batter's mindset: defensive, balanced or aggressive.
class UIPlayerTacticPicker : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Listener = std::function<void(model::Mindset)>;

    void Setup(model::MindsetType type, Listener onValueChange);
    /// Raises the change when the mindset was not already chosen.
    void SetTactic(model::Mindset mindset);

private:
    void OnCreate() override;

    scene::Many<scene::Toggle> toggles{this, "mindsetToggle"};
    scene::Label header{this, "header"};
    Listener mOnValueChange;
};

/// A row of the batting order: the batter, his figures, his mindset, and whether he is in or out.
class UISimBattingPlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void(engine::SimPlayer&, model::Mindset)>;

    void Setup(engine::SimPlayer& player, int order, bool active, Action onMentalityChange);

private:
    scene::Label orderLabel{this, "orderLabel"};
    scene::Label nameLabel{this, "name"};
    scene::Label figuresLabel{this, "figures"};
    scene::Node activeContainer{this, "activeContainer"};
    scene::Node outContainer{this, "outContainer"};
    scene::One<UIPlayerTacticPicker> tacticPicker{this, "tacticPicker"};
    engine::SimPlayer* mPlayer = nullptr;
    Action mAction;
};

/// The user's batting order in the match, where each batter's mindset can be changed while it is played.
class UIMatchScreenBattingOrderPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnUIRefreshUpdate() override { UpdateData(); }
    void UpdateData();
    static void OnMentalityChange(engine::SimPlayer& player, model::Mindset mindset);

private:
    scene::Many<UISimBattingPlayerEntry> entries{this, "battingEntry"};
};

/// The options of the user's batting or bowling tactics in the match. A change goes to the side's tactics of this
/// match alone; the club's saved sets stay as they are.
class UIMatchScreenTacticsPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnUIRefreshUpdate() override { UpdateData(); }
    void UpdateData();
    void OnDataChanged(model::TacticsEnum tactic, int option) const;
    virtual model::PlayerOrder order() const = 0;

private:
    scene::Many<UITacticWidget> tacticWidgets{this, "tacticWidget"};
};

class UIMatchScreenBattingTacticsPanel : public UIMatchScreenTacticsPanel
{
public:
    using UIMatchScreenTacticsPanel::UIMatchScreenTacticsPanel;
    model::PlayerOrder order() const override { return model::PlayerOrder::Batting; }
};

class UIMatchScreenBowlingTacticsPanel : public UIMatchScreenTacticsPanel
{
public:
    using UIMatchScreenTacticsPanel::UIMatchScreenTacticsPanel;
    model::PlayerOrder order() const override { return model::PlayerOrder::Bowling; }
};

/// The field of the user's side in this match, guard play or power play as the over calls for.
class UIMatchScreenFieldingPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnExit() override;
    void OnUIRefreshUpdate() override;
    UIFieldingWidget* fieldingWidget() const { return mFieldingWidget.get(); }

private:
    void EnterFielding();

    scene::One<UIFieldingWidget> mFieldingWidget{this, "fieldingWidget"};
    bool mStarted = false;
    model::Playstyle mPlaystyle = model::Playstyle::Guardplay;
};

}
