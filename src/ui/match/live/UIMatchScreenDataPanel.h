#pragma once

#include "foundation/util/Enum.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/match/charts/UIRunrateWidget.h"
#include "ui/match/charts/UIWagonWheelWidget.h"
#include "ui/match/live/UIMatchScreenPanel.h"

namespace ui
{

/// The match in charts, a section at a time: ball by ball, the wagon wheel, the runs of each over and the score worm,
/// each the same widget as in the review of a finished match. The section open when it is left is the one shown when
/// it is entered again.
class UIMatchScreenDataPanel : public UIMatchScreenPanel
{
public:
    NESTED_ENUM(Section, BallByBall, WagonWheel, RunRate, ScoreWorm, Count);

    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUIRefreshUpdate() override { UpdateData(true); }
    void GoToSection(Section section, bool force);
    /// A refresh keeps the side, batter and runs that the player chose; a change of section shows the side that bats
    /// with every filter cleared.
    void UpdateData(bool refresh);
    Section section() const { return mSection; }
    UIBallByBallWidget* ballByBallWidget() const { return ballbyballWidget.get(); }
    UIWagonWheelWidget* wagonWheel() const { return wagonWheelWidget.get(); }
    UIRunrateWidget* runRate() const { return runRateWidget.get(); }
    UIScoreWormWidget* scoreWorm() const { return scoreWormWidget.get(); }

private:
    void SetToggleListeners(bool add);

    scene::Many<scene::Toggle> toggles{this, "sectionToggle"};
    scene::Many<scene::Node> sections{this, "section"};
    scene::One<UIBallByBallWidget> ballbyballWidget{this, "ballbyballWidget"};
    scene::One<UIWagonWheelWidget> wagonWheelWidget{this, "wagonWheelWidget"};
    scene::One<UIRunrateWidget> runRateWidget{this, "runRateWidget"};
    scene::One<UIScoreWormWidget> scoreWormWidget{this, "scoreWormWidget"};
    scene::Node emptyState{this, "dataEmpty"};

    Section mSection = Section::BallByBall;
    Lifetime mToggleActions;
};

}
