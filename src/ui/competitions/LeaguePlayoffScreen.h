#pragma once

#include "ui/competitions/UIPlayoffFixtureEntry.h"
#include "ui/framework/UIScreen.h"

namespace ui
{

/// The play-off bracket of the player's group of four: the two qualifiers, the eliminator and the final, with their
/// results as they are played.
class LeaguePlayoffScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    enum class State
    {
        NotStarted,
        Active,
    };

    void OnStart() override;
    void OnEnter() override;
    void SetState(State state);
    /// The group of the player's play-off state; none outside the range.
    void SetPlayoffState(int state);

private:
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<scene::Node> playoffStateContainers{this, "playoffStateContainers"};
    scene::One<UIPlayoffFixtureEntry> qualifier1{this, "qualifier1"};
    scene::One<UIPlayoffFixtureEntry> eliminator1{this, "eliminator1"};
    scene::One<UIPlayoffFixtureEntry> qualifier2{this, "qualifier2"};
    scene::One<UIPlayoffFixtureEntry> final{this, "final"};
    scene::Button showRewardButton{this, "showRewardButton"};
};

}
