#pragma once

#include "ui/controls/UIBase.h"
#include "ui/match/live/UIMatchCommentaryWidget.h"

#include <functional>
#include <vector>

namespace engine
{
class SimData;
}

namespace ui
{

/// The speed button: steps the player's speed of play through those that the match's mode offers, and back to the
/// first after the last.
class UISimSpeedControlsWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    /// Shows the player's chosen speed, which a banner's slow-down does not change.
    void SetSpeed();
    void CycleSpeedUp();
    void OnButton() { CycleSpeedUp(); }

private:
    scene::Button button{this, "speedButton"};
    /// One for each speed that the mode offers, in its order.
    scene::Many<scene::Node> speedContainers{this, "speedLevel"};
    /// How many times as fast as the normal speed the chosen one plays: "3×".
    scene::Label speedLabel{this, "speedLabel"};
};

/// The strip over the match: the batting side's score and overs, the chase, the powerplay and free-hit marks, the
/// line of commentary, the speed button, the skips, the way out, and the developer's menu in a developer's game.
class UIMatchScreenTopBar : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnUIRefreshUpdate();
    void UpdateSkipButtonsState();

    void OnSkipMatchButton();
    void OnSkipMidMatchButton();

    /// Offers a continue button in place of play, for a caller that holds the match until it is pressed. It answers
    /// while every predicate given holds, and runs its actions once.
    void ShowContinueStateButton(std::function<bool()> isInteractable, std::function<void()> onContinue,
                                 const std::string& label);
    void OnContinueStateButton();

    bool skippedMatch() const { return mSkippedMatch; }

private:
    void OnCreate() override;
    void ShowScore(const engine::SimData& match);

    scene::One<UIMatchCommentaryWidget> commentary{this, "commentary"};
    scene::Button matchExitButton{this, "matchExitButton"};
    scene::Label teamName{this, "teamName"};
    scene::Label teamScore{this, "teamScore"};
    scene::Label otherTeamName{this, "otherTeamName"};
    scene::Label otherTeamScore{this, "otherTeamScore"};
    scene::Label oversLabel{this, "oversLabel"};
    scene::Slider oversSlider{this, "oversSlider"};
    scene::Label topLineText{this, "topLineText"};
    scene::Node continueStateContainer{this, "continueStateContainer"};
    scene::Button continueStateButton{this, "continueStateButton"};
    scene::Label continueButtonLabel{this, "continueButtonLabel"};
    scene::Button skipButton{this, "skipButton"};
    scene::Button skipMidMatchButton{this, "skipMidMatchButton"};
    scene::Node powerPlay{this, "powerPlay"};
    scene::Node freehit{this, "freehit"};
    scene::One<UISimSpeedControlsWidget> speedControls{this, "speedControls"};
    /// Opens the developer's menu, in a developer's game only.
    scene::Button debugButton{this, "debugButton"};

    std::vector<std::function<void()>> mOnContinueButton;
    std::vector<std::function<bool()>> mContinueButtonInteractable;
    bool mSkippedMatch = false;
    bool mSkippedMatchMidway = false;
};

}
