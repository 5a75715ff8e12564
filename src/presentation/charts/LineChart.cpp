/*
 * Turns graphs of points into coloured mesh layers and axis label texts. Draw settles the bounds
 * first, from the points of all graphs, because the labels, the height where fills start and each
 * point's position are all measured against them. Every graph's pieces are then built in chart
 * space, gathered by kind and merged into one mesh a kind, so that a layer needs a single colour.
 * The order in which layers are pushed or inserted is the order in which they stack.
 */
#include "presentation/charts/LineChart.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace presentation::LineChart
{

namespace
{

// The optional stands for "nothing seen yet", so the first point is taken whatever its value.
// Values of -5 and -3 thus give a highest of -3, where a search starting from 0 would give 0.
template <class Pick, class Better>
float Extreme(std::span<const DataGraph> graphs, Pick pick, Better better)
{
    std::optional<float> found;
    for (const DataGraph& graph : graphs)
        for (const DataPoint& point : graph.points)
            if (!found || better(pick(point), *found))
                found = pick(point);
    return found.value_or(-1);
}

constexpr auto kValue = [](const DataPoint& p) { return p.y_value; };
constexpr auto kSeries = [](const DataPoint& p) { return p.x_series; };

/// The step between two labels of an axis, made a whole number of the labels' last decimal and rounded up to a
/// readable size (a whole number below 10, a multiple of 5 below 100, of 50 below 1,000), so that each label reads
/// the value that its line stands at.
float LabelledStep(float rawStep, int decimals)
{
    // The smallest difference that a label can show: 1 without decimals, 0.01 with two.
    const float unit = decimals < 1 ? 1.0f : std::pow(10.0f, static_cast<float>(-decimals));
    // Half the power of ten at or below the step, but no finer than the unit. Without decimals a
    // raw step of 23 has grain 5 and becomes 25, and one of 7.2 has grain 1 and becomes 8. The
    // logarithm needs a step above 0; FitToLabels leaves early when the range has no width.
    const float grain = std::max(unit, std::pow(10.0f, std::floor(std::log10(rawStep))) / 2);
    // A step that is already whole is not pushed up by the float's rounding.
    return std::ceil(rawStep / grain - 1e-4f) * grain;
}

/// Stretches the far end of an axis so that its labels, evenly spaced from the near end, stand on whole steps.
void FitToLabels(float& low, float& high, int labels, int decimals)
{
    // One label has no step, and a range without width has nothing to divide. The negated
    // comparison also catches NaN.
    if (labels < 2 || !(high > low))
        return;
    const float unit = decimals < 1 ? 1.0f : std::pow(10.0f, static_cast<float>(-decimals));
    // The near end only has to reach a whole unit, and the small allowance keeps a value a hair
    // under one from dropping by a full unit.
    low = std::floor(low / unit + 1e-4f) * unit;
    // With 6 labels and no decimals, -1.2 to 25.2 first becomes -2 to 25.2. The raw step of 5.44
    // rounds up to 6, so the far end moves to 28 and the labels read -2, 4, 10, 16, 22 and 28.
    high = low + LabelledStep((high - low) / static_cast<float>(labels - 1), decimals) * static_cast<float>(labels - 1);
}

ChartBounds BoundsOf(std::span<const DataGraph> graphs, const ChartOptions& options, LabelCounts counts)
{
    // These are the raw extremes, kept apart from the bounds because the padding is a share of the
    // distance between them. If all values are equal, that distance is 0 and no padding is added.
    const float low = GetLowestValue(graphs), high = GetHighestValue(graphs);
    const float lowSeries = GetLowestSeries(graphs), highSeries = GetHighestSeries(graphs);
    ChartBounds bounds{.xMin = lowSeries - (highSeries - lowSeries) * options.seriesPaddingLeftPerc,
                       .yMin = low - (high - low) * options.valuePaddingBotPerc,
                       .xMax = highSeries + (highSeries - lowSeries) * options.seriesPaddingRightPerc,
                       .yMax = high + (high - low) * options.valuePaddingTopPerc};
    const bool hasPoints = std::ranges::any_of(graphs, [](const DataGraph& graph) { return !graph.points.empty(); });
    // Without points each extreme is -1, so all four bounds are -1 here.
    if (!hasPoints)
        return bounds;
    if (options.valueAxisFromZero && bounds.yMin > 0)
    {
        // The range now starts at 0, so the top padding is taken again from the whole height.
        // Values from 100 to 200 with a top padding of 0.1 end at 220 rather than 210. An axis
        // that already reaches 0 or below keeps its bounds.
        bounds.yMin = 0;
        bounds.yMax = high + high * options.valuePaddingTopPerc;
    }
    // This comes after padding and the move to zero, since a later change to either end would take
    // the labels off their whole steps.
    FitToLabels(bounds.yMin, bounds.yMax, counts.values, options.valueDecimals);
    FitToLabels(bounds.xMin, bounds.xMax, counts.series, options.seriesDecimals);
    return bounds;
}

Labels LabelsFor(const ChartBounds& bounds, size_t maxPoints, LabelCounts counts, const ChartOptions& options)
{
    // A single label gets a step of 0 and stands at the near end, which also avoids dividing by 0.
    const float valueStep = counts.values > 1 ? (bounds.yMax - bounds.yMin) / static_cast<float>(counts.values - 1) : 0;
    const float seriesStep =
        counts.series > 1 ? (bounds.xMax - bounds.xMin) / static_cast<float>(counts.series - 1) : 0;
    // The longest graph decides how many series labels are worth showing.
    const int shown = static_cast<int>(std::min<size_t>(counts.series, maxPoints));

    Labels labels;
    for (int i = 0; i < counts.values; ++i)
        labels.values.push_back(
            FormatAxisNumber(bounds.yMin + valueStep * static_cast<float>(i), options.valueDecimals));
    for (int i = 0; i < counts.series; ++i)
    {
        // Hidden labels are still added, with opacity 0, so texts and opacities stay the same
        // length and the spacing holds.
        labels.series.push_back(
            FormatAxisNumber(bounds.xMin + seriesStep * static_cast<float>(i), options.seriesDecimals));
        // With 7 labels, a longest graph of 2 points shows just the first and last, one of 5
        // points shows labels 0, 2, 4 and 6, and one of 7 or more shows them all.
        bool isShown = true;
        if (shown <= 2)
            isShown = i == 0 || i == counts.series - 1;
        else if (shown < counts.series)
            isShown = i % 2 == 0;
        labels.seriesOpacity.push_back(isShown ? 1.0f : 0.0f);
    }
    return labels;
}

scene::Tint ColourOf(const DataGraph& graph, Kind kind, size_t graphIndex, const Style& style)
{
    // Indexed by Kind, so the order must follow the enum: Line, Fill, Outer, Point, Inner, Extra.
    const std::optional<scene::Tint> own[] = {graph.lineColor,  graph.fillColor,  graph.outerColor,
                                              graph.pointColor, graph.innerColor, graph.extraColor};
    if (const auto& colour = own[static_cast<int>(kind)])
        return *colour;
    const std::vector<scene::Tint>& defaults = style.ColoursOf(kind);
    // The index is the graph's place among all graphs, so one that draws nothing still uses up its
    // colour.
    return graphIndex < defaults.size() ? defaults[graphIndex] : style.defaultColour;
}

/// The meshes of one graph by kind, before they are merged.
struct GraphMeshes
{
    std::vector<ChartMesh> byKind[static_cast<int>(Kind::Count)];

    std::vector<ChartMesh>& operator[](Kind kind) { return byKind[static_cast<int>(kind)]; }
};

// Positions go through two steps: the bounds turn a point into fractions of the area, and the area
// turns those into chart space. The fill base is such a fraction, not a value.
GraphMeshes MeshesOf(const DataGraph& graph, const Style& style, const ChartOptions& options, ChartArea area,
                     const ChartBounds& bounds, float fillBase)
{
    GraphMeshes meshes;
    const auto at = [&](const DataPoint& p) {
        return ChartUtility::GetPositionNormalized(bounds, p.x_series, p.y_value);
    };
    // Each segment joins a point to the one before it, so 4 points give 3 lines and up to 3 fill
    // quads.
    for (size_t k = 1; k < graph.points.size(); ++k)
    {
        const ChartPoint a = at(graph.points[k - 1]), b = at(graph.points[k]);
        const ChartPoint from = area.TransformPosition(a), to = area.TransformPosition(b);
        meshes[Kind::Line].push_back(ChartUtility::GenerateLine(from, to, options.lineWidth));
        if (options.lineAddFill)
        {
            const float base = options.lineFillToBottom ? 0 : fillBase;
            meshes[Kind::Fill].push_back(ChartUtility::GenerateQuad(area.TransformPosition({a.x, base}),
                                                                    area.TransformPosition({b.x, base}), from, to));
        }
    }
    for (const DataPoint& point : graph.points)
    {
        const ChartPoint p = area.TransformPosition(at(point));
        // Each marker goes to its own kind, and the stacking is decided later in Draw, not by this
        // order.
        const struct
        {
            Kind kind;
            ChartShape shape;
            const ChartShapeOptions& sizes;
        } markers[] = {{Kind::Point, style.pointShape, style.shapeOptions},
                       {Kind::Inner, style.innerPointShape, style.shapeInnerOptions},
                       {Kind::Outer, style.outerPointShape, style.shapeOuterOptions}};
        // The check must come first, because GenerateShapeMesh throws for `None`.
        for (const auto& marker : markers)
            if (IsValidShape(marker.shape))
                meshes[marker.kind].push_back(ChartUtility::GenerateShapeMesh(marker.shape, marker.sizes, p));
        if (IsValidShape(style.extraShape))
            for (int j = 1; j <= point.extras; ++j)
            {
                // The offsets are added after the mapping, so they are in chart units and are not
                // clamped to the area. As j starts at 1, an offset of 10 and a spacing of 8 put
                // the first marker 18 above the point and the second 26.
                const ChartPoint above{p.x, p.y + options.extraInitialOffset + options.extraSpacing * j};
                meshes[Kind::Extra].push_back(
                    ChartUtility::GenerateShapeMesh(style.extraShape, style.shapeExtraOptions, above));
            }
    }
    return meshes;
}

}

float GetLowestValue(std::span<const DataGraph> graphs)
{
    return Extreme(graphs, kValue, std::less<>());
}

float GetHighestValue(std::span<const DataGraph> graphs)
{
    return Extreme(graphs, kValue, std::greater<>());
}

float GetLowestSeries(std::span<const DataGraph> graphs)
{
    return Extreme(graphs, kSeries, std::less<>());
}

float GetHighestSeries(std::span<const DataGraph> graphs)
{
    return Extreme(graphs, kSeries, std::greater<>());
}

Drawing Draw(std::span<const DataGraph> graphs, const Style& style, const ChartOptions& options, ChartArea area,
             LabelCounts labelCounts)
{
    Drawing drawing{.bounds = BoundsOf(graphs, options, labelCounts)};
    const ChartBounds& bounds = drawing.bounds;
    size_t maxPoints = 0;
    for (const DataGraph& graph : graphs)
        maxPoints = std::max(maxPoints, graph.points.size());
    drawing.labels = LabelsFor(bounds, maxPoints, labelCounts, options);

    // The lowest value as a fraction of the axis: a lowest value of 10 on an axis from 0 to 50
    // gives 0.2. The condition prevents a division by 0 and matches GetPositionNormalized, which
    // maps an axis whose maximum is not above 0 to 0.
    const float fillBase =
        bounds.yMax > 0 && bounds.yMax != bounds.yMin
            ? std::clamp((GetLowestValue(graphs) - bounds.yMin) / (bounds.yMax - bounds.yMin), 0.0f, 1.0f)
            : 0;
    size_t fillInsertion = 0;
    for (size_t g = 0; g < graphs.size(); ++g)
    {
        const DataGraph& graph = graphs[g];
        if (graph.points.size() < 2)
            continue;
        GraphMeshes meshes = MeshesOf(graph, style, options, area, bounds, fillBase);
        // This list sets the stacking within a graph, with the outer marker behind the point and
        // the inner one in front of it.
        for (const Kind kind : {Kind::Line, Kind::Outer, Kind::Point, Kind::Inner, Kind::Extra})
            if (!meshes[kind].empty())
                drawing.layers.push_back({ChartUtility::MergeMeshes(meshes[kind]), ColourOf(graph, kind, g, style)});
        // The counter is the number of fills already placed. After a first graph gives fill A and
        // line A, the second pushes line B and then inserts its fill at index 1, giving fill A,
        // fill B, line A, line B.
        if (options.lineAddFill && !meshes[Kind::Fill].empty())
            drawing.layers.insert(
                drawing.layers.begin() + static_cast<std::ptrdiff_t>(fillInsertion++),
                {ChartUtility::MergeMeshes(meshes[Kind::Fill]), ColourOf(graph, Kind::Fill, g, style)});
    }
    return drawing;
}

std::string FormatAxisNumber(float value, int decimals)
{
    // This branch adds no separators: 12345 stays "12345", while one decimal gives "12,345.0".
    if (decimals < 1)
        return std::to_string(static_cast<long long>(std::trunc(value)));
    std::string text = fmt::format("{:.{}f}", value, decimals);
    const size_t start = text.front() == '-' ? 1 : 0;
    // Works leftward from the point, so an insertion never shifts a place still to come:
    // "1234567.50" becomes "1234,567.50", then "1,234,567.50". Stopping at the first digit avoids
    // a comma in front of "123.00" or after the minus of "-123.00". The position is signed because
    // it goes below 0 for short numbers.
    for (auto digits = static_cast<std::ptrdiff_t>(text.find('.')) - 3; digits > static_cast<std::ptrdiff_t>(start);
         digits -= 3)
        text.insert(static_cast<size_t>(digits), ",");
    return text;
}

}
