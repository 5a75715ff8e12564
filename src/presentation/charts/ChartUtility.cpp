/*
 * Turns chart values into positions and shapes into triangle meshes. `GetPositionNormalized`
 * brings a value into the range 0 to 1, and `ChartArea::TransformPosition` spreads that over a
 * drawing area whose origin is its centre. The generators build vertices around a given centre and
 * index them as triangles; `GenerateShapeMesh` picks one by shape, and `MergeMeshes` joins several
 * results into one. The functions share no state, but the indices depend on the order in which
 * vertices are added, so the two must be changed together.
 */
#include "presentation/charts/ChartUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace presentation
{

namespace
{

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr float kShortestDirection = 0.00001f;

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Angle 0 points right and growing angles run counter-clockwise, since y goes up.
ChartPoint OnCircle(ChartPoint centre, float radius, float angleRadians)
{
    return {centre.x + std::cos(angleRadians) * radius, centre.y + std::sin(angleRadians) * radius};
}

/// Vertices around the centre, with the centre last and a fan of triangles from it.
ChartMesh Fan(std::vector<ChartPoint> rim, ChartPoint centre)
{
    ChartMesh mesh{.vertices = std::move(rim)};
    // Counted before the centre is added, so the same number is the centre's index. The remainder
    // below closes the rim: with five corners the last triangle is 5, 4, 0.
    const int count = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(centre);
    for (int k = 0; k < count; ++k)
        mesh.triangles.insert(mesh.triangles.end(), {count, k, (k + 1) % count});
    return mesh;
}

// `angleDegrees` is in degrees but `step` is in radians. A start of 90 puts the first corner
// straight above the centre.
ChartMesh RegularPolygon(int corners, float radius, float angleDegrees, float step, ChartPoint centre)
{
    std::vector<ChartPoint> rim;
    for (int k = 0; k < corners; ++k)
        rim.push_back(OnCircle(centre, radius, angleDegrees * kDegreesToRadians + static_cast<float>(k) * step));
    return Fan(std::move(rim), centre);
}

}

ChartPoint ChartArea::TransformPosition(ChartPoint normalised) const
{
    // A negative size counts as its absolute value, and a position outside 0 to 1 lands on the
    // area's edge. With a width of 200, an x of 0.25 becomes 50 - 100 = -50.
    const float w = std::abs(width), h = std::abs(height);
    return {Clamp01(normalised.x) * w - w / 2, Clamp01(normalised.y) * h - h / 2};
}

ChartPoint ChartArea::TransformPositionRadius(ChartPoint normalised, float radius) const
{
    const float w = std::abs(width), h = std::abs(height);
    return {2 * radius * normalised.x - radius + (w - 2 * radius) / 2,
            2 * radius * normalised.y - radius + (h - 2 * radius) / 2};
}

namespace ChartUtility
{

ChartMesh GenerateLine(ChartPoint start, ChartPoint end, float lineWidth)
{
    const ChartPoint along = end - start;
    const float length = std::hypot(along.x, along.y);
    // Ends that nearly coincide give a zero direction instead of a division by zero. The offset
    // `n` is then zero too, and the mesh keeps its four vertices but covers no area.
    const ChartPoint d = length > kShortestDirection ? ChartPoint{along.x / length, along.y / length} : ChartPoint{};
    // `n` is the direction turned a quarter left and scaled to half the width. A line from (0, 0)
    // to (10, 0) of width 4 has n = (0, 2), so its edges run at y 2 and y -2.
    const ChartPoint n{-d.y * lineWidth / 2, d.x * lineWidth / 2};
    return {.vertices = {start + n, start - n, end + n, end - n}, .triangles = {0, 1, 2, 1, 3, 2}};
}

ChartMesh GenerateQuad(ChartPoint bottomLeft, ChartPoint bottomRight, ChartPoint topLeft, ChartPoint topRight)
{
    // The two triangles share the diagonal from bottom right to top left. For an upright quad they
    // wind clockwise, while those of `GenerateCircle` run counter-clockwise.
    return {.vertices = {bottomLeft, bottomRight, topLeft, topRight}, .triangles = {0, 2, 1, 2, 3, 1}};
}

ChartMesh GenerateSquare(float width, float height, ChartPoint c)
{
    return GenerateQuad({c.x - width / 2, c.y - height / 2}, {c.x + width / 2, c.y - height / 2},
                        {c.x - width / 2, c.y + height / 2}, {c.x + width / 2, c.y + height / 2});
}

ChartMesh GenerateCircle(float radius, ChartPoint centre, int segments)
{
    ChartMesh mesh{.vertices = {centre}};
    // Without segments the mesh is the centre alone, with no triangles, and the division below is
    // never reached.
    if (segments <= 0)
        return mesh;
    for (int k = 0; k < segments; ++k)
        mesh.vertices.push_back(OnCircle(centre, radius, 2 * std::numbers::pi_v<float> * k / segments));
    for (int k = 0; k < segments - 1; ++k)
        mesh.triangles.insert(mesh.triangles.end(), {0, k + 1, k + 2});
    // The centre is vertex 0 and the rim runs from 1 to `segments`, so this last triangle joins
    // the end of the rim to its start. Four segments give 0-1-2, 0-2-3, 0-3-4 and then 0-4-1.
    mesh.triangles.insert(mesh.triangles.end(), {0, segments, 1});
    return mesh;
}

void CreateRoundedCorner(std::vector<ChartPoint>& vertices, std::vector<int>& triangles, ChartPoint centre,
                         float radius, float startAngleDegrees, int segments)
{
    // The arrays may already hold other parts, so the new indices start from the present vertex
    // count. It must be read before the centre is added.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(centre);
    if (segments < 0)
        return;
    const float step = segments == 0 ? 0 : 90.0f / static_cast<float>(segments);
    // A quarter arc is open and needs both its ends, hence one rim point more than segments: 16
    // segments make 17 rim points, 5.625 degrees apart, and 16 triangles. Zero segments leave a
    // single rim point and no triangle.
    for (int k = 0; k <= segments; ++k)
        vertices.push_back(
            OnCircle(centre, radius, (startAngleDegrees + static_cast<float>(k) * step) * kDegreesToRadians));
    for (int j = 0; j < segments; ++j)
        triangles.insert(triangles.end(), {base, base + 1 + j, base + 2 + j});
}

void CreateCenterRectangle(std::vector<ChartPoint>& vertices, std::vector<int>& triangles, ChartPoint c,
                           float halfWidth, float halfHeight)
{
    const int b = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{c.x - halfWidth, c.y - halfHeight},
                                     {c.x + halfWidth, c.y - halfHeight},
                                     {c.x + halfWidth, c.y + halfHeight},
                                     {c.x - halfWidth, c.y + halfHeight}});
    triangles.insert(triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

ChartMesh GenerateRectangleWithBorders(float width, float height, float r, int segments, ChartPoint c)
{
    ChartMesh mesh;
    const float w = width / 2, h = height / 2;
    const struct
    {
        ChartPoint centre;
        float startAngle;
    } corners[] = {
        {{c.x - w + r, c.y - h + r}, 0},
        {{c.x + w - r, c.y - h + r}, 90},
        {{c.x + w - r, c.y + h - r}, 180},
        {{c.x - w + r, c.y + h - r}, 270},
    };
    // The corners and the rectangle append to the same arrays and offset their own indices, so no
    // merge is needed afterwards. With 16 segments that makes 4 * 18 + 4 = 76 vertices.
    for (const auto& corner : corners)
        CreateRoundedCorner(mesh.vertices, mesh.triangles, corner.centre, r, corner.startAngle, segments);
    CreateCenterRectangle(mesh.vertices, mesh.triangles, c, w - r, h - r);
    return mesh;
}

ChartMesh GenerateCross(float width, float height, float lineWidth, float angleDegrees, ChartPoint c)
{
    const float w = width / 2, h = height / 2, l = lineWidth / 2;
    // Two separate bars, the horizontal first. They overlap in the middle, so that square is
    // covered twice.
    ChartMesh mesh{.vertices = {{c.x - w, c.y + l},
                                {c.x + w, c.y + l},
                                {c.x + w, c.y - l},
                                {c.x - w, c.y - l},
                                {c.x - l, c.y + h},
                                {c.x + l, c.y + h},
                                {c.x + l, c.y - h},
                                {c.x - l, c.y - h}},
                   .triangles = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}};
    for (ChartPoint& vertex : mesh.vertices)
        vertex = RotatePoint(vertex, c, angleDegrees * kDegreesToRadians);
    return mesh;
}

ChartMesh GenerateTriangle(float baseLength, float height, float angleDegrees, ChartPoint c)
{
    // `c` is the middle of the height, not the centroid: at height 20 the base lies 10 below it
    // and the tip 10 above. The turn that follows pivots on that point.
    ChartMesh mesh{.vertices = {{c.x - baseLength / 2, c.y - height / 2},
                                {c.x + baseLength / 2, c.y - height / 2},
                                {c.x, c.y + height / 2}},
                   .triangles = {0, 1, 2}};
    for (ChartPoint& vertex : mesh.vertices)
        vertex = RotatePoint(vertex, c, angleDegrees * kDegreesToRadians);
    // Copied after the turn, so the texture coordinates equal the final corner positions in chart
    // units.
    mesh.uvs = mesh.vertices;
    return mesh;
}

ChartMesh GenerateDiamond(float width, float height, ChartPoint c)
{
    return {
        .vertices = {{c.x, c.y + height / 2}, {c.x - width / 2, c.y}, {c.x, c.y - height / 2}, {c.x + width / 2, c.y}},
        .triangles = {0, 1, 2, 0, 2, 3}};
}

ChartMesh GeneratePentagon(float radius, float angleDegrees, ChartPoint centre)
{
    // The step is a fifth of a full turn in radians, which spaces the corners evenly.
    return RegularPolygon(5, radius, angleDegrees, 1.2566371f, centre);
}

ChartMesh GenerateHexagon(float radius, float angleDegrees, ChartPoint centre)
{
    // Here the step is a sixth of a full turn.
    return RegularPolygon(6, radius, angleDegrees, 1.0471976f, centre);
}

ChartMesh GenerateStar(float innerRadius, float outerRadius, float angleDegrees, int points, ChartPoint centre)
{
    if (points <= 0)
        return {.vertices = {centre}};
    std::vector<ChartPoint> rim;
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    // Tips and notches alternate, tips at even k, so the rim has two vertices a point. Five points
    // give ten rim vertices 36 degrees apart, with the first tip at the start angle.
    for (int k = 0; k < 2 * points; ++k)
        rim.push_back(OnCircle(centre, k % 2 == 0 ? outerRadius : innerRadius,
                               angleDegrees * kDegreesToRadians + static_cast<float>(k) * step));
    ChartMesh mesh{.vertices = std::move(rim)};
    const int count = 2 * points;
    mesh.vertices.push_back(centre);
    // The centre sits at index `count`, and at the last k the remainder wraps to vertex 0, which
    // closes the star.
    for (int k = 1; k <= count; ++k)
        mesh.triangles.insert(mesh.triangles.end(), {count, k - 1, k % count});
    return mesh;
}

ChartMesh GenerateShapeMesh(ChartShape shape, const ChartShapeOptions& o, ChartPoint c)
{
    switch (shape)
    {
    case ChartShape::Square:
        return GenerateSquare(o.squareWidth, o.squareHeight, c);
    case ChartShape::RectangleBorders:
        return GenerateRectangleWithBorders(o.rectangleBorderWidth, o.rectangleBorderHeight, o.rectangleBorderRadius,
                                            o.rectangleBorderSegments, c);
    case ChartShape::Circle:
        return GenerateCircle(o.circleRadius, c, o.circleSegments);
    case ChartShape::Triangle:
        return GenerateTriangle(o.triangleBaseLength, o.triangleHeight, o.triangleAngleDegrees, c);
    case ChartShape::Diamond:
        return GenerateDiamond(o.diamondWidth, o.diamondHeight, c);
    case ChartShape::Pentagon:
        return GeneratePentagon(o.pentagonRadius, o.pentagonAngleDegrees, c);
    case ChartShape::Hexagon:
        return GenerateHexagon(o.hexagonRadius, o.hexagonAngleDegrees, c);
    case ChartShape::Cross:
        return GenerateCross(o.crossWidth, o.crossHeight, o.crossLineWidth, o.crossAngleDegrees, c);
    case ChartShape::Star:
        return GenerateStar(o.starInnerRadius, o.starOuterRadius, o.starAngleDegrees, o.starPoints, c);
    // These two name no drawable shape and fall through to the throw, as would a value outside the
    // enum. `IsValidShape` tells them apart beforehand.
    case ChartShape::None:
    case ChartShape::Count:
        break;
    }
    throw std::logic_error("A chart has no mesh for this shape");
}

ChartMesh MergeMeshes(std::span<const ChartMesh> meshes)
{
    ChartMesh merged;
    int offset = 0;
    for (const ChartMesh& mesh : meshes)
    {
        merged.vertices.insert(merged.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        // Indices count from the start of their own mesh, so they are shifted by the vertices
        // already merged. A square after a triangle of three vertices has its 0, 2, 1 turned into
        // 3, 5, 4.
        for (const int index : mesh.triangles)
            merged.triangles.push_back(index + offset);
        merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
        offset += static_cast<int>(mesh.vertices.size());
    }
    return merged;
}

// The shorter side decides, so the circle fits in both directions.
float CalculateRadius(float width, float height)
{
    return std::min(width, height) / 2;
}

// `a` is in radians, unlike the generators' angles, and a positive one turns counter-clockwise:
// (1, 0) turned by half of pi about the origin becomes (0, 1).
ChartPoint RotatePoint(ChartPoint p, ChartPoint pivot, float a)
{
    const float x = p.x - pivot.x, y = p.y - pivot.y;
    return {pivot.x + std::cos(a) * x - std::sin(a) * y, pivot.y + std::cos(a) * y + std::sin(a) * x};
}

ChartPoint GetPositionNormalized(const ChartBounds& b, float series, float value)
{
    // A range of no width would divide by zero; its points sit at the low end of the axis.
    const auto along = [](float v, float min, float max) {
        // On an axis from 0 to 20 a value of 5 gives 0.25, and a value of 25 is held at 1.
        return max > 0 && max != min ? Clamp01((v - min) / (max - min)) : 0.0f;
    };
    return {along(series, b.xMin, b.xMax), along(value, b.yMin, b.yMax)};
}

ChartPoint GetPositionNormalized(float angleDegrees, float distance)
{
    const float a = angleDegrees * kDegreesToRadians;
    // The centre is (0.5, 0.5) and a distance of 1 reaches the edge. Angle 0 points down, to (0.5,
    // 0), and 90 points left, to (0, 0.5), so angles run clockwise from the bottom.
    return {0.5f - std::sin(a) * distance / 2, 0.5f - std::cos(a) * distance / 2};
}

}

}
