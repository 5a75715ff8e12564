#pragma once

#include "model/cards/CricketVocabulary.h"
#include "ui/controls/UIBase.h"
#include "ui/match/live/UIMatchScoreCard.h"
#include "ui/match/live/UIMatchScreenLiveWidget.h"
#include "ui/match/live/UISimBattingOrderWidget.h"
#include "ui/match/live/UITacticsWidget.h"
#include "ui/widgets/UIFieldingWidget.h"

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

/// The user's batting order in the match, where each batter's mindset can be changed while it is played.
class UIMatchScreenBattingOrderPanel : public UIMatchScreenPanel
{
public:
    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnUIRefreshUpdate() override { UpdateData(); }
    void UpdateData();

private:
    scene::One<UISimBattingOrderWidget> battingOrderWidget{this, "battingOrderWidget"};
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
    virtual model::PlayerOrder order() const = 0;

private:
    scene::One<UITacticsWidget> tacticsWidget{this, "tacticsWidget"};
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
