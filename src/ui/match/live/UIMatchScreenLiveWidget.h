#pragma once

#include "engine/match/MatchSetup.h"
#include "platform/core/Routine.h"
#include "ui/controls/UIBase.h"
#include "ui/match/live/UIBatterListWidget.h"

namespace engine
{
class BallState;
class InningState;
class OverState;
class SimData;
class SimPlayer;
class SimTeam;
}

namespace ui
{

/// Each side's chance of winning, as two bars with their percentages.
class UIMatchPredictorWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void UpdateValues(const engine::SimData& match, bool instant);
    /// Each between 0 and 100.
    void SetValues(float homePercent, float awayPercent);
    bool isAnimating() const { return mAnimating; }

    float durationSec = 1.0f;

private:
    Routine Animate(float homePercent, float awayPercent);

    scene::Slider homeSlider{this, "homeSlider"};
    scene::Slider awaySlider{this, "awaySlider"};
    scene::Label homeLabel{this, "homeLabel"};
    scene::Label awayLabel{this, "awayLabel"};
    float mHome = 0;
    float mAway = 0;
    bool mAnimating = false;
    RoutineOwner mRoutines;
};

/// What the match panel shows of the running match: the pips of the over, the batters and bowlers of both sides and the
/// predictor.
/// It moves the match on from half time once the end-of-innings banner has closed, and starts the end of the match.
class UIMatchScreenLiveWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void OnScreenEnter();
    void OnScreenExit() {}
    /// With the match panel.
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    void OnNewBallStart();
    void OnOutcomeApplied();
    void OnCurrentOverComplete();
    void OnCurrentInningComplete();
    void ShowOutcomeOnPlayerWidgets(const engine::BallState& ball);
    void ShowEndOfInnings();
    void SetupBallIndicators();
    void ResetBallIndicators();
    void SetSimSlowDownSpeed();

    /// Of the first side of the match, and of the second.
    UIBatterListWidget* batterList(bool home) const
    {
        return home ? homeBatterListWidget.get() : awayBatterListWidget.get();
    }
    UIBowlerListWidget* bowlerList(bool home) const
    {
        return home ? homeBowlerListWidget.get() : awayBowlerListWidget.get();
    }

private:
    const engine::OverState* SelectOverStateForBowler(const engine::InningState& innings) const;
    /// The batting side's batters and the bowling side's bowlers, as the ball on show leaves them.
    void SetupLists(const engine::SimData& match);
    void SetupBowlers(const engine::SimData& match, const engine::SimPlayer& bowler);
    void SetupBatters(const engine::SimData& match);

    scene::Many<scene::Label> ballIndicators{this, "ballPip"};
    scene::One<UIBatterListWidget> homeBatterListWidget{this, "homeBatterList"};
    scene::One<UIBowlerListWidget> homeBowlerListWidget{this, "homeBowlerList"};
    scene::One<UIBatterListWidget> awayBatterListWidget{this, "awayBatterList"};
    scene::One<UIBowlerListWidget> awayBowlerListWidget{this, "awayBowlerList"};
    scene::One<UIMatchPredictorWidget> matchPredictorWidget{this, "matchPredictor"};
    scene::Node containersOnForFirstInning{this, "firstInningsContainer"};
    scene::Node containersOnForSecondInning{this, "secondInningsContainer"};

    engine::MatchState mMatchState = engine::MatchState::None;
    bool mShowMatchComplete = false;
    bool mShowEndOfInning = false;
};

}
