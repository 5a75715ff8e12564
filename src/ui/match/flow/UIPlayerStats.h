#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"
#include "ui/controls/CountingLabels.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/match/live/UIConfidenceBar.h"
#include "ui/widgets/PlayerEntries.h"
#include "ui/widgets/UICardColors.h"
#include "ui/widgets/UITeamData.h"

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
    void SetupMatchState(const engine::SimPlayer& player);

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::One<UICardColors> cardColors{this, "cardColors"};
    scene::Image flag{this, "flag"};
    scene::Image portrait{this, "portrait"};
    scene::Label positionDescriptionLabel{this, "positionDescriptionLabel"};
    /// The role, or for a bowler his kind of bowling.
    scene::Image positionSprite{this, "positionSprite"};
    scene::Image teamColorBackings{this, "teamColorBackings"};
    scene::Node traitIconActiveContainers{this, "traitIconActiveContainers"};
    scene::One<UITraitEntry> traitContainer{this, "traitContainer"};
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
    scene::One<UIConfidenceBar> confidenceBar{this, "confidenceBar"};
    /// The mindset he plays with now.
    scene::Image mentalities{this, "mentalities"};
    scene::Node wicketLostStatusContainer{this, "wicketLostStatusContainer"};
    scene::Label wicketLostBowlerStatus{this, "wicketLostBowlerStatus"};
    scene::Label wicketLostWicketStatus{this, "wicketLostWicketStatus"};
    scene::Node wicketLostTypeContainer{this, "wicketLostTypeContainer"};
    scene::Label wicketLostTypeLabel{this, "wicketLostTypeLabel"};
    scene::Node ballOutcomeContainers{this, "ballOutcomeContainers"};
    /// How he was out.
    scene::Image ballOutcomes{this, "ballOutcomes"};
    scene::Node ducks{this, "ducks"};
    /// Coloured by the worst duck he made.
    scene::Image ducksGradients{this, "ducksGradients"};

    scene::Label runs{this, "runs"};
    scene::Label runsLabels{this, "runsLabels"};
    scene::One<UIRunsTextLerpHelper> runsLerp{this, "runsLerp"};
    scene::Many<UIRunsTextLerpHelper> runsLerps{this, "runsLerps"};
    scene::Label ballsPlayed{this, "ballsPlayed"};
    scene::Label ballsPlayedLabels{this, "ballsPlayedLabels"};
    scene::Label strikeRateLabels{this, "strikeRateLabels"};
    scene::Many<scene::Label> runsPerAmount{this, "runsPerAmount"};
    scene::Label ballsBowledLabels{this, "ballsBowledLabels"};
    scene::Label runsAndWickets{this, "runsAndWickets"};
    scene::Label runsAndWicketsLabels{this, "runsAndWicketsLabels"};
    scene::One<UIRunsTextLerpHelper> runsAndWicketsLerp{this, "runsAndWicketsLerp"};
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
    /// The portrait asked for; renewed when the player changes, so a late answer for the last one is dropped.
    Lifetime mPortraitRequest;
};

}
