/*
 * Turns graphs into line and marker layers and axis labels, using a style read once from the
 * layout. Draw keeps the graphs, has the presentation code work out the drawing for the current
 * area and label counts, then sets the labels and renders the layers. Redraw repeats this with the
 * kept graphs when the area changes size.
 */
#include "ui/widgets/charts/KVOLineChart.h"

#include <algorithm>

namespace ui
{

using presentation::ChartShape;
using presentation::ChartShapeOptions;
using Kind = presentation::LineChart::Kind;

namespace
{

/// Every shape of a marker kind at one size: its width, or its diameter.
ChartShapeOptions SizedShapes(float size, float angleDegrees)
{
    // Radii are half the size so that round shapes are as wide as square ones. A size of 8 gives a
    // circle radius of 4, a cross line of 2 and a star's inner radius of 3.
    ChartShapeOptions o;
    o.triangleAngleDegrees = o.crossAngleDegrees = angleDegrees;
    o.squareWidth = o.squareHeight = size;
    o.rectangleBorderWidth = o.rectangleBorderHeight = size;
    o.rectangleBorderRadius = size / 4;
    o.circleRadius = size / 2;
    o.triangleBaseLength = o.triangleHeight = size;
    o.diamondWidth = o.diamondHeight = size;
    o.pentagonRadius = o.hexagonRadius = size / 2;
    o.crossWidth = o.crossHeight = size;
    o.crossLineWidth = size / 4;
    o.starOuterRadius = size / 2;
    o.starInnerRadius = size * 0.375f;
    return o;
}

}

void KVOLineChart::OnCreate()
{
    KVOChartBase::OnCreate();
    ReadStyle();
}

void KVOLineChart::ReadStyle()
{
    // The rows hold references into style, so the loop below writes straight to its fields.
    const struct
    {
        const char *shape, *size, *angle;
        ChartShape& into;
        ChartShapeOptions& sizes;
    } markers[] = {
        {"pointShape", "pointSize", "pointAngle", style.pointShape, style.shapeOptions},
        {"outerPointShape", "outerPointSize", "outerPointAngle", style.outerPointShape, style.shapeOuterOptions},
        {"innerPointShape", "innerPointSize", "innerPointAngle", style.innerPointShape, style.shapeInnerOptions},
        {"extraShape", "extraSize", "extraAngle", style.extraShape, style.shapeExtraOptions}};
    for (const auto& marker : markers)
    {
        // The layout's number is cast unchecked, so it must be one of ChartShape's values.
        if (node.Has(marker.shape))
            marker.into = static_cast<ChartShape>(node.GetInt(marker.shape));
        // An angle counts only together with a size; a size without one means 0 degrees.
        if (node.Has(marker.size))
            marker.sizes =
                SizedShapes(node.GetFloat(marker.size), node.Has(marker.angle) ? node.GetFloat(marker.angle) : 0);
    }
    const struct
    {
        const char* name;
        Kind kind;
    } colours[] = {{"lineColors", Kind::Line},   {"fillColors", Kind::Fill},   {"outerColors", Kind::Outer},
                   {"pointColors", Kind::Point}, {"innerColors", Kind::Inner}, {"extraColors", Kind::Extra}};
    // Each kind's list is replaced outright by what the layout gives.
    for (const auto& [name, kind] : colours)
        style.ColoursOf(kind) = ColoursOf(scene::Node(this, name));
    if (node.Has("defaultColor"))
        style.defaultColour = node.GetColor("defaultColor");
}

// Takes the graphs by value, so Redraw can pass mGraphs itself: the move is from a copy. A missing
// area throws before the kept graphs are touched.
void KVOLineChart::Draw(std::vector<DataGraph> graphs)
{
    CheckValid();
    mGraphs = std::move(graphs);
    // The label counts go in because SetSeriesAndLabels reads a text for each label by index.
    const presentation::LineChart::Drawing drawing = presentation::LineChart::Draw(
        mGraphs, style, options, area(), {.values = valueLabels.size(), .series = seriesLabels.size()});
    SetSeriesAndLabels(drawing.labels);
    Render(drawing.layers);
}

void KVOLineChart::Redraw()
{
    if (!mGraphs.empty())
        Draw(mGraphs);
}

void KVOLineChart::SetSeriesAndLabels(const presentation::LineChart::Labels& labels) const
{
    // Without a point the axes read -1, and with a single value every label reads the same: a player is shown neither.
    const bool hasPoints = std::ranges::any_of(mGraphs, [](const DataGraph& graph) { return !graph.points.empty(); });
    for (int i = 0; i < valueLabels.size(); ++i)
    {
        valueLabels[i].SetText(labels.values[i]);
        // Rounding can give neighbours the same text: of 0, 1, 1, 2 the second 1 is hidden.
        const bool repeatsTheOneBelow = i > 0 && labels.values[i] == labels.values[i - 1];
        valueLabels[i].SetAlpha(hasPoints && !repeatsTheOneBelow ? 1 : 0);
    }
    for (int i = 0; i < seriesLabels.size(); ++i)
    {
        seriesLabels[i].SetText(labels.series[i]);
        const bool repeatsTheOneBefore = i > 0 && labels.series[i] == labels.series[i - 1];
        // The fade is set on the group at the label's index, so the layout needs a group for each
        // series label.
        seriesCanvasGroup[i].SetAlpha(hasPoints && !repeatsTheOneBefore ? labels.seriesOpacity[i] : 0);
    }
}

}
