#pragma once

#include "engine/match/MatchSetup.h"
#include "platform/core/Routine.h"
#include "ui/framework/UIBase.h"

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

/// A batter's card on the match: name, runs and balls, whether he is on strike, and a flash for a four, a six or his
/// wicket.
class UIBatterEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimPlayer& player, bool isStriker);
    /// The flash of a ball that he faced.
    void AnimateEvent(const engine::BallState& ball);
    const engine::SimPlayer* player() const { return mPlayer; }
    /// The flash on show: "out", "four", "six", or empty.
    const std::string& flash() const { return mFlash; }
    /// While a flash plays, the card keeps its batter, so that a dismissed one is seen going.
    bool isFlashing() const;
    static constexpr float flashSeconds = 1.3f;

private:
    scene::Label nameLabel{this, "name"};
    scene::Label runsLabel{this, "runs"};
    scene::Label ballsLabel{this, "balls"};
    scene::Label mindsetLabel{this, "mindset"};
    scene::Node strikerContainer{this, "striker"};
    scene::Node outContainer{this, "outFlash"};
    scene::Node fourContainer{this, "fourFlash"};
    scene::Node sixContainer{this, "sixFlash"};

    const engine::SimPlayer* mPlayer = nullptr;
    std::string mFlash;
    double mFlashEnd = 0;
};

/// The bowler's card: name, style, wickets and runs, and overs.
class UIBowlerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimPlayer& player);

private:
    scene::Label nameLabel{this, "name"};
    scene::Label styleLabel{this, "style"};
    scene::Label figuresLabel{this, "figures"};
    scene::Label oversLabel{this, "overs"};
};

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

/// What the match panel shows of the running match: the pips of the over, the batters, the bowler and the predictor.
/// It moves the match on from half time once the end-of-innings banner has closed, and starts the end of the match.
class UIMatchScreenLiveWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnScreenEnter();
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

    UIBatterEntry* batterEntry(int index) const { return batterEntries[index]; }

private:
    const engine::OverState* SelectOverStateForBowler(const engine::InningState& innings) const;
    void SetupPlayers(const engine::SimData& match);

    scene::Many<scene::Label> ballIndicators{this, "ballPip"};
    scene::Many<UIBatterEntry> batterEntries{this, "batterEntry"};
    scene::One<UIBowlerEntry> bowlerEntry{this, "bowlerEntry"};
    scene::One<UIMatchPredictorWidget> matchPredictorWidget{this, "matchPredictor"};
    scene::Node containersOnForFirstInning{this, "firstInningsContainer"};
    scene::Node containersOnForSecondInning{this, "secondInningsContainer"};

    engine::MatchState mMatchState = engine::MatchState::None;
    bool mShowMatchComplete = false;
    bool mShowEndOfInning = false;
};

}
