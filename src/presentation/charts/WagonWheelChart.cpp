/*
 * Draws shots as lines from one shared start point, with one merged mesh for each visible
 * category, and builds the legend beside them. A category's colour is chosen once and used for
 * both.
 */
#include "presentation/charts/WagonWheelChart.h"

namespace presentation::WagonWheelChart
{

// The position must be a valid index into the categories.
scene::Tint GetCategoryColor(std::span<const DataCategory> categories, size_t position,
                             std::span<const scene::Tint> lineColors)
{
    if (const auto& own = categories[position].lineColor)
        return *own;
    if (!lineColors.empty())
        return position < lineColors.size() ? lineColors[position] : lineColors.front();
    return {1, 1, 1, 1};
}

Drawing Draw(std::span<const DataCategory> categories, std::span<const scene::Tint> lineColors,
             ChartPoint centerOffsetNormalized, const ChartOptions& options, ChartArea area)
{
    Drawing drawing;
    const float radius = ChartUtility::CalculateRadius(std::abs(area.width), std::abs(area.height));
    // An offset of 0.1 with a radius of 100 moves the start by 20, as the square's side is 200.
    const ChartPoint start =
        area.TransformPositionRadius({0.5f + centerOffsetNormalized.x, 0.5f + centerOffsetNormalized.y}, radius);
    for (size_t c = 0; c < categories.size(); ++c)
    {
        const DataCategory& category = categories[c];
        const scene::Tint colour = GetCategoryColor(categories, c, lineColors);
        // Added before the hidden check, so legend and layer indices part after a hidden category.
        drawing.legend.push_back({category.name, std::to_string(category.data.size()), colour});
        if (category.hidden)
            continue;
        std::vector<ChartMesh> lines;
        for (const DataPoint& point : category.data)
        {
            const ChartPoint end = area.TransformPositionRadius(
                ChartUtility::GetPositionNormalized(point.angleDegrees, point.distance01), radius);
            lines.push_back(ChartUtility::GenerateLine(start, end, options.lineWidth));
        }
        // A visible category without shots still gets its layer.
        drawing.layers.push_back({ChartUtility::MergeMeshes(lines), colour});
    }
    return drawing;
}

}
