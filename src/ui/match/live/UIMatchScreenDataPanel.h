#pragma once

#include "foundation/util/Enum.h"
#include "ui/match/live/UIMatchScreenPanel.h"
#include "ui/widgets/charts/KVOBallByBallChart.h"
#include "ui/widgets/charts/KVOLineChart.h"
#include "ui/widgets/charts/KVOWagonWheelChart.h"

#include <array>
#include <memory>

namespace ui
{

/// The match in charts, a section at a time: ball by ball, the wagon wheel, the runs of each over and the score worm.
/// The section open when it is left is the one shown when it is entered again.
class UIMatchScreenDataPanel : public UIMatchScreenPanel
{
public:
    NESTED_ENUM(Section, BallByBall, WagonWheel, RunRate, ScoreWorm, Count);

    using UIMatchScreenPanel::UIMatchScreenPanel;

    void OnEnter() override;
    void OnExit() override;
    void OnUIRefreshUpdate() override { UpdateData(true); }
    void OnUpdate() override;
    void GoToSection(Section section, bool force);
    /// A refresh keeps the side chosen for the ball-by-ball row and the wagon wheel; a change of section picks it anew.
    void UpdateData(bool refresh);
    /// The side whose balls are charted: 0 or 1.
    void ShowSide(int side);
    Section section() const { return mSection; }
    int shownSide() const { return mSide; }
    const KVOBallByBallChart* ballByBallChart() const { return ballByBall.get(); }
    const KVOLineChart* runRateChart() const { return runRate.get(); }
    const KVOLineChart* scoreWormChart() const { return scoreWorm.get(); }

private:
    void SetToggleListeners(bool add);

    scene::Many<scene::Toggle> toggles{this, "sectionToggle"};
    scene::Many<scene::Node> sections{this, "section"};
    scene::Many<scene::Toggle> sideToggles{this, "sideToggle"};
    scene::One<KVOBallByBallChart> ballByBall{this, "ballByBall"};
    scene::One<KVOWagonWheelChart> wagonWheel{this, "wagonWheel"};
    scene::One<KVOLineChart> runRate{this, "runRate"};
    scene::One<KVOLineChart> scoreWorm{this, "scoreWorm"};
    scene::Node emptyState{this, "dataEmpty"};

    Section mSection = Section::BallByBall;
    int mSide = 0;
    Lifetime mToggleActions;
    Lifetime mSideListeners;
    /// One per side, kept across refreshes, so that the chart tells a refresh from a change of side.
    std::array<std::shared_ptr<KVOBallByBallChart::Data>, 2> mBalls;
};

}
