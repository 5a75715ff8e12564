#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/squad/UITeamData.h"

namespace engine
{
class BallState;
class OverState;
class SimPlayer;
}

namespace ui
{

/// One cricketer of a match: who he is, how fit, and his batting and bowling figures. Every row of the match that
/// shows a player places its own layout of it, with only the elements it needs; one set-up fills what is there.
class UIPlayerStats : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The name, portrait and colours are written only when the player changes, so refreshes stay cheap.
    void Setup(const engine::SimPlayer& player, bool isActiveBatter);
    /// Shows the kind of dismissal of a ball that took a wicket, and hides it otherwise.
    void SetWicketReason(const engine::BallState* ball);
    /// The balls of an over that this player bowled, each on its pip.
    void SetBallIndicators(const engine::SimPlayer& player, const engine::OverState& over) const;

    const engine::SimPlayer* currentPlayer() const { return mCurrentPlayer; }

private:
    void SetupIdentity(const engine::SimPlayer& player);
    void SetupDismissal(const engine::SimPlayer& player, bool isActiveBatter);
    void SetupBatting(const engine::SimPlayer& player);
    void SetupBowling(const engine::SimPlayer& player);
    void SetupCard(const engine::SimPlayer& player);

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Label nameLabel{this, "nameLabel"};
    scene::Label maindHandLabel{this, "maindHandLabel"};
    scene::Node m_CaptainObject{this, "m_CaptainObject"};
    scene::Image teamColors{this, "teamColors"};
    scene::Label mainStatNumericLabel{this, "mainStatNumericLabel"};
    scene::Node activeBatterContainer{this, "activeBatterContainer"};
    scene::Label mainStatLabel{this, "mainStatLabel"};
    /// By `Position`.
    scene::Many<scene::Node> mainStatContainer{this, "mainStatContainer"};
    /// By `Stat`.
    scene::Many<scene::Label> statLabels{this, "statLabels"};
    scene::Label matchesPlayed{this, "matchesPlayed"};
    scene::Label averageRuns{this, "averageRuns"};

    scene::Node fitnessContainer{this, "fitnessContainer"};
    scene::Slider fitnessSlider{this, "fitnessSlider"};
    scene::Label fitnessLabel{this, "fitnessLabel"};
    scene::Node wicketLostStatusContainer{this, "wicketLostStatusContainer"};
    scene::Label wicketLostBowlerStatus{this, "wicketLostBowlerStatus"};
    scene::Label wicketLostWicketStatus{this, "wicketLostWicketStatus"};
    scene::Node wicketLostTypeContainer{this, "wicketLostTypeContainer"};
    scene::Label wicketLostTypeLabel{this, "wicketLostTypeLabel"};
    scene::Node ducks{this, "ducks"};

    scene::Label runsLabels{this, "runsLabels"};
    scene::Label ballsPlayedLabels{this, "ballsPlayedLabels"};
    scene::Label strikeRateLabels{this, "strikeRateLabels"};
    scene::Many<scene::Label> runsPerAmount{this, "runsPerAmount"};
    scene::Label ballsBowledLabels{this, "ballsBowledLabels"};
    scene::Label runsAndWicketsLabels{this, "runsAndWicketsLabels"};
    scene::Label runsGiven{this, "runsGiven"};
    scene::Label oversBowled{this, "oversBowled"};
    scene::Label oversTotalBowled{this, "oversTotalBowled"};
    scene::Label maidens{this, "maidens"};
    scene::Label wicketsTaken{this, "wicketsTaken"};
    scene::Label econ{this, "econ"};
    /// A slot for each over bowled, with its runs and wickets.
    scene::Many<scene::Node> bowledContainers{this, "bowledContainers"};
    scene::Many<scene::Label> overBowledResults{this, "overBowledResults"};
    scene::Many<UIBallResultIndicator> currentOverBallsBowled{this, "currentOverBallsBowled"};

    const engine::SimPlayer* mCurrentPlayer = nullptr;
};

}
