/*
 * Turns a match into two line graphs by over, one a side, and hands them to the chart. Setup
 * builds both through CreateChartData, where the subclass's IsCumulative picks runs per over or
 * the running score, and OversGraph does the work without touching the widget. The team backings
 * take their colour from the finished graphs, so they match the lines.
 */
#include "ui/match/charts/UIRunrateWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

namespace
{

constexpr float kFillAlpha = 0.25f;
/// A club colour darker than this is lifted, so that its line shows on the night panels.
constexpr float kDarkestLine = 0.3f;

Color Readable(Color colour)
{
    const float luminance = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
    if (luminance >= kDarkestLine)
        return colour;
    // Mixing in white by lift alone would bring the luminance to exactly 0.3; doubling it gives
    // 0.6 minus the old value. Black becomes a 0.6 grey, and 0.2 becomes 0.4. As lift is at most
    // 0.3, channels between 0 and 1 stay there.
    const float lift = (kDarkestLine - luminance) / (1 - luminance);
    return {colour.r + (1 - colour.r) * lift * 2, colour.g + (1 - colour.g) * lift * 2,
            colour.b + (1 - colour.b) * lift * 2, colour.a};
}

}

KVOLineChart::DataGraph UIOverChartWidget::CreateChartData(const engine::SimData& match, bool home) const
{
    return OversGraph(match, home, IsCumulative());
}

KVOLineChart::DataGraph UIOverChartWidget::OversGraph(const engine::SimData& match, bool home, bool isCumulative)
{
    const engine::SimTeam& side = *match.teams()[home ? 0 : 1];
    KVOLineChart::DataGraph graph;
    int total = 0;
    for (const engine::OverState* over : match.FindOverStates(
             [&](const engine::OverState& candidate) { return &candidate.inning().battingTeam() == &side; }))
    {
        const int runs = over->GetTotalRuns();
        // The running score needs the overs in order of play: 6, 4 and 9 runs plot as 6, 10 and
        // 19.
        total += runs;
        graph.points.push_back({.x_series = static_cast<float>(over->index + 1),
                                .y_value = static_cast<float>(isCumulative ? total : runs),
                                .extras = over->GetTotalWickets()});
    }
    const Color colour = Readable(side.GetColor());
    const scene::Tint tint{colour.r, colour.g, colour.b, colour.a};
    graph.lineColor = graph.pointColor = graph.outerColor = graph.extraColor = tint;
    graph.fillColor = scene::Tint{colour.r, colour.g, colour.b, kFillAlpha};
    return graph;
}

void UIOverChartWidget::Setup(const engine::SimData& match)
{
    mHomeGraph = CreateChartData(match, true);
    mAwayGraph = CreateChartData(match, false);
    for (int i = 0; i < teamsData.size() && i < engine::SimData::teamCount; ++i)
        teamsData[i]->Setup(match.teams()[i]->team);
    // OversGraph sets pointColor even for a side with no overs, so it can be read before a ball is
    // bowled.
    teamBackings[0].SetColor(*mHomeGraph.pointColor);
    teamBackings[1].SetColor(*mAwayGraph.pointColor);
    if (lineChart)
        lineChart->Draw({mHomeGraph, mAwayGraph});
}

}
