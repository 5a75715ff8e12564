#pragma once

#include "presentation/charts/ChartUtility.h"

#include <optional>
#include <string>

namespace presentation
{

/// A line from the centre of a round field to where each shot ended, the shots grouped into categories (by runs) with
/// a colour each. A hidden category loses its lines and keeps its place in the legend.
namespace WagonWheelChart
{

struct DataPoint
{
    /// 0 points straight down from the centre, growing clockwise on screen: 90 is left, 180 up and 270 right.
    float angleDegrees = 0;
    /// 1 reaches the edge of the field.
    float distance01 = 0;
};

struct DataCategory
{
    std::string name;
    std::vector<DataPoint> data;
    bool hidden = false;
    std::optional<scene::Tint> lineColor;
};

struct LegendEntry
{
    std::string name;
    std::string count;
    scene::Tint colour;
};

struct Drawing
{
    /// One a visible category, in order.
    std::vector<ChartLayer> layers;
    /// One a category, hidden ones included.
    std::vector<LegendEntry> legend;
};

/// Its own colour, else the default of its position (the first default past their end), else white.
scene::Tint GetCategoryColor(std::span<const DataCategory> categories, size_t position,
                             std::span<const scene::Tint> lineColors);

/// The centre offset is in diameters of the wheel, and moves only the start of the lines.
Drawing Draw(std::span<const DataCategory> categories, std::span<const scene::Tint> lineColors,
             ChartPoint centerOffsetNormalized, const ChartOptions& options, ChartArea area);

}

}
