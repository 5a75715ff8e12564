#pragma once

#include "platform/scene/Sprite.h"

#include <vector>

namespace presentation
{

/// A position in a chart's drawing area: from the area's centre, x to the right and y up, in interface units.
struct ChartPoint
{
    float x = 0, y = 0;

    bool operator==(const ChartPoint&) const = default;
    ChartPoint operator+(ChartPoint other) const { return {x + other.x, y + other.y}; }
    ChartPoint operator-(ChartPoint other) const { return {x - other.x, y - other.y}; }
};

/// A flat triangle list in chart space. Without colours of its own a mesh takes the colour it is drawn with.
struct ChartMesh
{
    std::vector<ChartPoint> vertices;
    /// One per vertex, or none.
    std::vector<ChartPoint> uvs;
    /// One per vertex, or none.
    std::vector<scene::Tint> colours;
    /// Three indices a triangle.
    std::vector<int> triangles;

    int triangleCount() const { return static_cast<int>(triangles.size()) / 3; }
};

/// A mesh and the colour to draw it in: what a chart hands to its renderers.
struct ChartLayer
{
    ChartMesh mesh;
    scene::Tint colour;
};

}
