#pragma once

#include "presentation/charts/ChartUtility.h"

#include <optional>
#include <string>

namespace presentation
{

/// Line graphs over a common pair of axes: each a polyline through its points, with an optional fill under it, up to
/// three layered markers at each point and a stack of extra markers above it. The match's statistics draw the runs of
/// each over and the score worm with it, a graph a side.
namespace LineChart
{

struct DataPoint
{
    float x_series = 0;
    float y_value = 0;
    /// Markers stacked above the point, such as the wickets of an over.
    int extras = 0;
};

/// A colour given here wins over the chart's own for the graph.
struct DataGraph
{
    std::vector<DataPoint> points;
    std::optional<scene::Tint> lineColor, pointColor, fillColor, innerColor, outerColor, extraColor;
};

enum class Kind
{
    Line,
    Fill,
    Outer,
    Point,
    Inner,
    Extra,
    Count,
};

/// What the chart's layout sets: the markers, and the colours of each kind by graph.
struct Style
{
    ChartShape pointShape = ChartShape::Circle;
    ChartShape outerPointShape = ChartShape::None;
    ChartShape innerPointShape = ChartShape::None;
    ChartShape extraShape = ChartShape::None;
    ChartShapeOptions shapeOptions, shapeOuterOptions, shapeInnerOptions, shapeExtraOptions;
    /// By kind, then by graph.
    std::vector<scene::Tint> colours[static_cast<int>(Kind::Count)];
    /// For a graph that neither it nor the chart gives a colour of a kind.
    scene::Tint defaultColour;

    std::vector<scene::Tint>& ColoursOf(Kind kind) { return colours[static_cast<int>(kind)]; }
    const std::vector<scene::Tint>& ColoursOf(Kind kind) const { return colours[static_cast<int>(kind)]; }
};

struct Labels
{
    /// Bottom to top.
    std::vector<std::string> values;
    /// Left to right, each with its opacity.
    std::vector<std::string> series;
    std::vector<float> seriesOpacity;
};

struct Drawing
{
    ChartBounds bounds;
    /// Back to front: the fills of all graphs, then each graph's line and markers.
    std::vector<ChartLayer> layers;
    Labels labels;
};

struct LabelCounts
{
    int values = 0;
    int series = 0;
};

/// The smallest or largest over all points of all graphs, or -1 without any point.
float GetLowestValue(std::span<const DataGraph> graphs);
float GetHighestValue(std::span<const DataGraph> graphs);
float GetLowestSeries(std::span<const DataGraph> graphs);
float GetHighestSeries(std::span<const DataGraph> graphs);

/// A graph of fewer than two points draws nothing, but still counts for the axes.
Drawing Draw(std::span<const DataGraph> graphs, const Style& style, const ChartOptions& options, ChartArea area,
             LabelCounts labelCounts);

/// Whole numbers are truncated toward zero; with decimals the number has its thousands grouped by ",".
std::string FormatAxisNumber(float value, int decimals);

}

}
