#pragma once

#include "presentation/charts/LineChart.h"
#include "ui/widgets/charts/KVOChartBase.h"

namespace ui
{

/// Line graphs over shared axes, with numbered axis labels: the runs of each over and the score worm of a match, a
/// graph a side. The layout gives the markers (`pointShape` and its kin, each with a size) and the colours by side
/// ("lineColors", "pointColors" and so on).
class KVOLineChart : public KVOChartBase
{
public:
    using KVOChartBase::KVOChartBase;
    using DataPoint = presentation::LineChart::DataPoint;
    using DataGraph = presentation::LineChart::DataGraph;

    void Draw(std::vector<DataGraph> graphs);
    void Redraw() override;
    /// As last drawn.
    const std::vector<DataGraph>& graphs() const { return mGraphs; }

    presentation::LineChart::Style style;
    const scene::Many<scene::Label> seriesLabels{this, "seriesLabels"};
    const scene::Many<scene::Label> valueLabels{this, "valueLabels"};
    const scene::Many<scene::Node> seriesCanvasGroup{this, "seriesCanvasGroup"};

protected:
    void OnCreate() override;

private:
    void ReadStyle();
    void SetSeriesAndLabels(const presentation::LineChart::Labels& labels) const;

    std::vector<DataGraph> mGraphs;
};

}
