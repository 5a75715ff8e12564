/*
 * Pins the geometry behind the charts with numbers worked by hand: the order of corners, the
 * triangle indices, and how data turns into positions. Shapes are generated around a given centre,
 * may be merged into one mesh, and are placed in an area whose origin is its middle. Vertex order
 * matters as much as the positions, since the chart tests find a shape by its index in a merged
 * mesh.
 */
#include "presentation/charts/ChartUtility.h"

#include <gmock/gmock.h>

using namespace presentation;
using namespace presentation::ChartUtility;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{

// Compares each axis on its own, with room for the rounding that sines and cosines bring.
MATCHER_P2(Near, x, y, "")
{
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f;
}

}

TEST(ChartMesh, ALineIsABandOfItsWidthAlongTheSegment)
{
    // Half the width, 2.5, lies on either side of the segment. The corners come in pairs, start
    // then end, with the one to the left of the direction first.
    const ChartMesh line = GenerateLine({0, 0}, {10, 0}, 5);
    EXPECT_THAT(line.vertices, ElementsAre(Near(0, 2.5f), Near(0, -2.5f), Near(10, 2.5f), Near(10, -2.5f)));
    EXPECT_THAT(line.triangles, ElementsAre(0, 1, 2, 1, 3, 2));

    // A segment without length has no direction; its corners must fall together on the point
    // instead of becoming not-a-number.
    const ChartMesh point = GenerateLine({3, 4}, {3, 4}, 5);
    EXPECT_THAT(point.vertices, ElementsAre(Near(3, 4), Near(3, 4), Near(3, 4), Near(3, 4)));
}

TEST(ChartMesh, ShapesHaveTheirCornersAndFans)
{
    // The hub is vertex 0 and the rim follows, 36 + 1 = 37. Rim points stand 10 degrees apart, so
    // vertex 10 is nine steps on, at 90 degrees. The last triangle returns to vertex 1 to close
    // the ring.
    const ChartMesh circle = GenerateCircle(20, {5, 5}, 36);
    ASSERT_EQ(circle.vertices.size(), 37u);
    ASSERT_EQ(circle.triangleCount(), 36);
    EXPECT_THAT(std::vector(circle.triangles.end() - 3, circle.triangles.end()), ElementsAre(0, 36, 1));
    EXPECT_THAT(circle.vertices[1], Near(25, 5));
    EXPECT_THAT(circle.vertices[10], Near(5, 25));
    // No segments leave the hub alone and no triangles.
    EXPECT_EQ(GenerateCircle(20, {}, 0).vertices.size(), 1u);
    EXPECT_TRUE(GenerateCircle(20, {}, 0).triangles.empty());

    const ChartMesh rounded = GenerateRectangleWithBorders(5, 5, 10, 16, {0, 0});
    EXPECT_EQ(rounded.vertices.size(), 76u);
    EXPECT_EQ(rounded.triangleCount(), 66);
    EXPECT_THAT(rounded.vertices[0], Near(7.5f, 7.5f));
    // The first arc opens away from the centre.
    EXPECT_THAT(rounded.vertices[1], Near(17.5f, 7.5f));

    // Five points give ten rim vertices, and the hub comes last, at index 10, not first as in the
    // circle. The 90 degrees turn the first point, 20 out, straight up.
    const ChartMesh star = GenerateStar(15, 20, 90, 5, {0, 0});
    EXPECT_EQ(star.vertices.size(), 11u);
    EXPECT_THAT(star.vertices[0], Near(0, 20));
    EXPECT_THAT(std::vector(star.triangles.begin(), star.triangles.begin() + 3), ElementsAre(10, 0, 1));
    EXPECT_THAT(std::vector(star.triangles.end() - 3, star.triangles.end()), ElementsAre(10, 9, 0));
    EXPECT_EQ(GenerateStar(15, 20, 0, 0, {1, 2}).vertices.size(), 1u);

    const ChartMesh pentagon = GeneratePentagon(20, 90, {0, 0});
    EXPECT_THAT(pentagon.vertices[0], Near(0, 20));
    EXPECT_THAT(pentagon.vertices[5], Near(0, 0));
    EXPECT_THAT(std::vector(pentagon.triangles.end() - 3, pentagon.triangles.end()), ElementsAre(5, 4, 0));
    EXPECT_EQ(GenerateHexagon(20, 0, {0, 0}).triangleCount(), 6);

    // Two bars of four corners. The first corner is half the thickness of 4 to the left and half
    // the length of 20 down.
    const ChartMesh cross = GenerateCross(20, 20, 4, 90, {0, 0});
    EXPECT_THAT(cross.vertices[0], Near(-2, -10));
    EXPECT_THAT(cross.triangles, ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));

    const ChartMesh triangle = GenerateTriangle(20, 20, 0, {0, 0});
    EXPECT_THAT(triangle.vertices, ElementsAre(Near(-10, -10), Near(10, -10), Near(0, 10)));
    EXPECT_EQ(triangle.uvs, triangle.vertices);
    EXPECT_TRUE(GenerateSquare(20, 20, {}).uvs.empty());
    EXPECT_TRUE(GenerateSquare(20, 20, {}).colours.empty());
}

TEST(ChartMesh, MergingOffsetsEachMeshsTriangles)
{
    const ChartMesh parts[] = {GenerateSquare(10, 10, {0, 0}), GenerateDiamond(10, 10, {20, 0})};
    const ChartMesh merged = MergeMeshes(parts);
    EXPECT_EQ(merged.vertices.size(), 8u);
    // The square has four vertices, so the diamond's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    EXPECT_THAT(merged.triangles, ElementsAre(0, 2, 1, 2, 3, 1, 4, 5, 6, 4, 6, 7));
    EXPECT_THAT(merged.vertices[4], Near(20, 5));
    EXPECT_TRUE(MergeMeshes({}).vertices.empty());

    const ChartMesh triangles[] = {GenerateTriangle(2, 2, 0, {}), GenerateTriangle(2, 2, 0, {5, 5})};
    EXPECT_EQ(MergeMeshes(triangles).uvs.size(), 6u);
}

TEST(ChartMesh, ShapesAreBuiltFromTheirOwnSizes)
{
    ChartShapeOptions sizes;
    sizes.squareWidth = 8;
    sizes.circleSegments = 12;
    // Half of the width 8 left of x 1 is -3, while y -9 shows the height still at its default of
    // 20.
    EXPECT_THAT(GenerateShapeMesh(ChartShape::Square, sizes, {1, 1}).vertices[0], Near(-3, -9));
    EXPECT_EQ(GenerateShapeMesh(ChartShape::Circle, sizes, {}).vertices.size(), 13u);
    EXPECT_EQ(GenerateShapeMesh(ChartShape::RectangleBorders, sizes, {}).vertices.size(), 76u);
    EXPECT_THROW(GenerateShapeMesh(ChartShape::None, sizes, {}), std::logic_error);
    EXPECT_FALSE(IsValidShape(ChartShape::Count));
}

TEST(ChartArea, FractionsMapToTheAreaAndToItsCentredSquare)
{
    const ChartArea area{300, 200};
    EXPECT_THAT(area.TransformPosition({0, 0}), Near(-150, -100));
    EXPECT_THAT(area.TransformPosition({1, 1}), Near(150, 100));
    // Fractions outside 0 to 1 are clamped: 2 and -1 count as 1 and 0.
    EXPECT_THAT(area.TransformPosition({2, -1}), Near(150, -100));
    // The middle of the circle lies one radius in from the right edge, 150 - 100 = 50, which is
    // not the middle of a wide area.
    EXPECT_THAT(area.TransformPositionRadius({0.5f, 0.5f}, 100), Near(50, 0));
    EXPECT_THAT((ChartArea{200, 200}.TransformPositionRadius({0, 1}, 100)), Near(-100, 100));
    EXPECT_FLOAT_EQ(CalculateRadius(300, 200), 100);
}

TEST(ChartArea, DataPointsMapToFractions)
{
    const ChartBounds bounds{.xMin = 1, .yMin = 0, .xMax = 20, .yMax = 13.2f};
    EXPECT_THAT(GetPositionNormalized(bounds, 20, 13.2f), Near(1, 1));
    EXPECT_THAT(GetPositionNormalized(bounds, 0, -5), Near(0, 0));
    // With an upper bound of 0 the x fraction is 0, although -1 lies inside -3 to 0; y is 5 of 10.
    EXPECT_THAT(GetPositionNormalized({.xMin = -3, .xMax = 0, .yMax = 10}, -1, 5), Near(0, 0.5f));
    // One over alone is a range of no width.
    EXPECT_THAT(GetPositionNormalized({.xMin = 1, .yMin = 4, .xMax = 1, .yMax = 4}, 1, 4), Near(0, 0));

    // The arguments here are degrees and a share of the radius. 0 points down, 90 left, 180 up and
    // 270 right; half the radius upwards is 0.5 + 0.25 = 0.75.
    EXPECT_THAT(GetPositionNormalized(90, 1), Near(0, 0.5f));
    EXPECT_THAT(GetPositionNormalized(0, 1), Near(0.5f, 0));
    EXPECT_THAT(GetPositionNormalized(180, 0.5f), Near(0.5f, 0.75f));
    EXPECT_THAT(GetPositionNormalized(270, 1), Near(1, 0.5f));
    // RotatePoint takes radians instead, and turns anticlockwise.
    EXPECT_THAT(RotatePoint({1, 0}, {0, 0}, std::numbers::pi_v<float> / 2), Near(0, 1));
}
