#pragma once

#include "ui/controls/UIBase.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/charts/KVOBallByBallChart.h"

#include <memory>

namespace engine
{
class BallState;
class SimData;
}

namespace ui
{

/// The small pip of one ball's outcome: its runs, a dot, a wicket or the kind of extra.
class UIBallResultIndicator : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Without a decided ball it shows an empty pip.
    void Setup(const engine::BallState* ball, bool visible);

    /// Set by the layout.
    scene::Tint defaultColor{0.35f, 0.42f, 0.53f, 1};

private:
    scene::Image backing{this, "backing"};
    scene::Label label{this, "label"};
    scene::Label extraLabel{this, "extraLabel"};
    scene::Node scoreContainer{this, "scoreContainer"};
    scene::Node dotballContainer{this, "dotballContainer"};
    scene::Node extraContainer{this, "extraContainer"};
};

/// One side's deliveries as the ball-by-ball chart: a bar a ball grouped by over, with its commentary, the running
/// score and the ball's place under the tracker. Two toggles pick the side.
class UIBallByBallWidget : public UIBase
{
public:
    using UIBase::UIBase;
    using Data = KVOBallByBallChart::Data;

    // Event types of the bars; the chart's layout gives each its colours.
    static constexpr int kOtherBall = 0;
    static constexpr int kWicketBall = 1;
    static constexpr int kFourBall = 2;
    static constexpr int kSixBall = 3;

    void OnStart() override;
    void OnUpdate() override;
    /// Picking the side again is for when the section opens; a refresh keeps the player's choice.
    void Setup(engine::SimData& match, bool setTeam);
    void DrawChart(engine::SimData& match, bool home);
    /// One side's deliveries, grouped by over, as the chart reads them.
    static void FillData(engine::SimData& match, bool home, Data& data);

    bool isHomeSelected() const { return mSelectedHomeTeam; }
    const Data& data(bool home) const { return home ? *mHomeData : *mAwayData; }

    /// Set by the layout.
    bool hideTogglesFirstInning = false;
    /// Where the tracker goes while the side is batting, and where it rests otherwise; set by the layout.
    KVOBallByBallChart::TrackingActiveType activeTracking = KVOBallByBallChart::TrackingActiveType::SnapLastBall;
    KVOBallByBallChart::TrackingInactiveType inactiveTracking = KVOBallByBallChart::TrackingInactiveType::FirstBall;

private:
    void OnCreate() override;
    void OnTeamToggle(bool isOn);
    void SetTogglesQuietly(bool isHomeOn);

    scene::One<KVOBallByBallChart> chart{this, "chart"};
    scene::Many<scene::Toggle> teamToggles{this, "teamToggles"};
    scene::Many<scene::Label> teamNameLabels{this, "teamNameLabels"};
    scene::Node togglesContainers{this, "togglesContainers"};
    scene::One<UITeamData> teamData{this, "teamData"};

    // One data object a side, kept so that the chart tells a refresh from a change of side.
    std::shared_ptr<Data> mHomeData = std::make_shared<Data>();
    std::shared_ptr<Data> mAwayData = std::make_shared<Data>();
    engine::SimData* mSimData = nullptr;
    bool mSelectedHomeTeam = true;
    bool mIsSettingToggles = false;
};

}
