#pragma once

#include "presentation/charts/ChartMesh.h"
#include "presentation/charts/ChartOptions.h"

#include <span>

namespace presentation
{

/// The bounds of a line chart's values: series along x, values along y.
struct ChartBounds
{
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// The size of a chart's drawing area, and the mapping of fractions of it to chart space.
struct ChartArea
{
    float width = 0, height = 0;

    /// (0, 0) is the bottom-left corner and (1, 1) the top-right; fractions outside are clamped.
    ChartPoint TransformPosition(ChartPoint normalised) const;
    /// Into a square of side twice the radius, placed as a square area would centre it; not clamped.
    ChartPoint TransformPositionRadius(ChartPoint normalised, float radius) const;
};

// The flat meshes of the charts, in chart space. Each call makes a new mesh.
namespace ChartUtility
{

ChartMesh GenerateLine(ChartPoint start, ChartPoint end, float lineWidth);
ChartMesh GenerateQuad(ChartPoint bottomLeft, ChartPoint bottomRight, ChartPoint topLeft, ChartPoint topRight);
ChartMesh GenerateSquare(float width, float height, ChartPoint centre);
ChartMesh GenerateCircle(float radius, ChartPoint centre, int segments);
ChartMesh GenerateRectangleWithBorders(float width, float height, float borderRadius, int segments, ChartPoint centre);
void CreateRoundedCorner(std::vector<ChartPoint>& vertices, std::vector<int>& triangles, ChartPoint centre,
                         float radius, float startAngleDegrees, int segments);
void CreateCenterRectangle(std::vector<ChartPoint>& vertices, std::vector<int>& triangles, ChartPoint centre,
                           float halfWidth, float halfHeight);
ChartMesh GenerateCross(float width, float height, float lineWidth, float angleDegrees, ChartPoint centre);
ChartMesh GenerateTriangle(float baseLength, float height, float angleDegrees, ChartPoint centre);
ChartMesh GenerateDiamond(float width, float height, ChartPoint centre);
ChartMesh GeneratePentagon(float radius, float angleDegrees, ChartPoint centre);
ChartMesh GenerateHexagon(float radius, float angleDegrees, ChartPoint centre);
ChartMesh GenerateStar(float innerRadius, float outerRadius, float angleDegrees, int points, ChartPoint centre);
/// A drawable shape with its sizes from the options. `None` and `Count` throw.
ChartMesh GenerateShapeMesh(ChartShape shape, const ChartShapeOptions& options, ChartPoint centre);

/// One mesh that holds them all, in order. Meshes merged together either all have UVs or none has.
ChartMesh MergeMeshes(std::span<const ChartMesh> meshes);

/// Half the smaller side.
float CalculateRadius(float width, float height);
/// Counter-clockwise about the pivot.
ChartPoint RotatePoint(ChartPoint point, ChartPoint pivot, float angleRadians);

/// A line chart's point within its bounds; an axis whose maximum is not above 0 maps to 0, and so does an axis of no
/// width.
ChartPoint GetPositionNormalized(const ChartBounds& bounds, float series, float value);
/// A wagon wheel's shot: angle 0 points straight down from the centre, 90 left, 180 up and 270 right; distance 1
/// reaches the edge of the unit square.
ChartPoint GetPositionNormalized(float angleDegrees, float distance);

}

}
