#pragma once

#include "ui/controls/UIBase.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/charts/KVOLineChart.h"

namespace engine
{
class SimData;
}

namespace ui
{

/// A match as line charts by over, a graph a side in the side's colour, with a marker above an over for each wicket
/// that fell in it. The over in play counts with the balls bowled so far.
class UIOverChartWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void Setup(const engine::SimData& match);
    KVOLineChart::DataGraph CreateChartData(const engine::SimData& match, bool home) const;
    /// One side's overs as a graph in the side's colour: each over's runs, or the running score.
    static KVOLineChart::DataGraph OversGraph(const engine::SimData& match, bool home, bool isCumulative);

    const KVOLineChart::DataGraph& homeGraph() const { return mHomeGraph; }
    const KVOLineChart::DataGraph& awayGraph() const { return mAwayGraph; }

protected:
    /// Each over's runs, or the running score.
    virtual bool IsCumulative() const = 0;

private:
    scene::One<KVOLineChart> lineChart{this, "lineChart"};
    scene::Many<scene::Image> teamBackings{this, "teamBackings"};
    scene::Many<UITeamData> teamsData{this, "teamsData"};
    KVOLineChart::DataGraph mHomeGraph, mAwayGraph;
};

/// The runs of each over.
class UIRunrateWidget : public UIOverChartWidget
{
public:
    using UIOverChartWidget::UIOverChartWidget;

protected:
    bool IsCumulative() const override { return false; }
};

/// The score after each over.
class UIScoreWormWidget : public UIOverChartWidget
{
public:
    using UIOverChartWidget::UIOverChartWidget;

protected:
    bool IsCumulative() const override { return true; }
};

}
