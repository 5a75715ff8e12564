/*
 * Builds solids, flat shapes and ribbons as a list of vertices and a list of indices, three to a
 * triangle. Each shape method fills a new mesh and returns it; `Append` then joins meshes into
 * one, and `Colored` paints the vertices a mesh has so far. The order of a triangle's corners
 * tells which way it faces: for the solids, (b - a) x (c - a) points outwards, and `Append` keeps
 * that even under a mirroring scale.
 */
#include "platform/scene/Mesh3D.h"

namespace scene
{

namespace
{

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The two triangles of a four-cornered face whose corners go round its normal.
void AddFace(Mesh3D& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Returns the new vertex's index, for the triangles that will use it.
uint32_t AddVertex(Mesh3D& mesh, Vec3 position, Vec3 normal, float u = 0, float v = 0)
{
    mesh.vertices.push_back({position, normal, u, v});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// A cap of a cylinder or cone: a fan round the centre, facing up or down.
void AddCap(Mesh3D& mesh, float radius, float y, bool facesUp, int segments)
{
    // The cap has vertices of its own even where a side already has some at the same places,
    // because its normal differs; sharing them would shade the edge as if it were round.
    const Vec3 normal = facesUp ? Vec3::Up() : -Vec3::Up();
    const uint32_t centre = AddVertex(mesh, {0, y, 0}, normal, 0.5f, 0.5f);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    // One vertex more than there are segments: the last lies on the first, so that `a + 1` below
    // needs no wrapping. Callers pass at least 3 segments.
    for (int i = 0; i <= segments; ++i)
    {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, {radius * std::sin(angle), y, radius * std::cos(angle)}, normal);
    }
    for (int i = 0; i < segments; ++i)
    {
        const uint32_t a = first + static_cast<uint32_t>(i), b = a + 1;
        // Round the angle, z turns into x, which faces up.
        if (facesUp)
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
}

}

void Mesh3D::Append(const Mesh3D& other, Vec3 offset, Quat rotation, Vec3 scale)
{
    // Taken before any vertex is added, as the other mesh's indices count from its own first
    // vertex: with 24 vertices here, its index 0 becomes 24.
    const auto base = static_cast<uint32_t>(vertices.size());
    // Normals follow the inverse scale, so that a flattened sphere still lights as a flattened sphere.
    const Vec3 inverse{1 / scale.x, 1 / scale.y, 1 / scale.z};
    for (Vertex vertex : other.vertices)
    {
        // Scaled first, then turned, then moved, so the scale acts along the other mesh's own axes
        // and the offset is neither scaled nor turned.
        vertex.position = rotation * vertex.position.Scaled(scale) + offset;
        vertex.normal = (rotation * vertex.normal.Scaled(inverse)).Normalized();
        vertices.push_back(vertex);
    }
    // A mirroring scale turns the triangles inside out, so their corners go the other way round.
    const bool mirrors = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
    {
        // A scale of (-1, 1, 1) has the product -1, so a, b, c becomes a, c, b. Two negative parts
        // make a half turn, not a mirror, and the order stays.
        const uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base, c = other.indices[i + 2] + base;
        indices.insert(indices.end(), {a, mirrors ? c : b, mirrors ? b : c});
    }
}

// `Append` copies each vertex with its colour, so a part painted before it is appended keeps its
// own, while painting the joined mesh covers every part.
Mesh3D& Mesh3D::Colored(Tint color)
{
    for (Vertex& vertex : vertices)
        vertex.color = color;
    return *this;
}

// Centred on the origin. The sides share no vertices, 24 in all, so that each keeps its flat
// normal and a whole picture.
Mesh3D Mesh3D::Box(Vec3 size)
{
    Mesh3D mesh;
    const Vec3 h = size * 0.5f;
    struct Side
    {
        Vec3 normal, across, upward;
    };
    // Each side's across x upward is its normal.
    const Side sides[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Side& side : sides)
    {
        // For a size of (2, 4, 6), h is (1, 2, 3); the first side's centre is (1, 0, 0) and its
        // corner `a` is (1, -2, 3).
        const Vec3 centre = side.normal.Scaled(h);
        const Vec3 across = side.across.Scaled(h), upward = side.upward.Scaled(h);
        const uint32_t a = AddVertex(mesh, centre - across - upward, side.normal, 0, 0);
        const uint32_t b = AddVertex(mesh, centre + across - upward, side.normal, 1, 0);
        const uint32_t c = AddVertex(mesh, centre + across + upward, side.normal, 1, 1);
        const uint32_t d = AddVertex(mesh, centre - across + upward, side.normal, 0, 1);
        AddFace(mesh, a, b, c, d);
    }
    return mesh;
}

Mesh3D Mesh3D::Sphere(float radius, int segments)
{
    Mesh3D mesh;
    // Half as many rings as segments, since a ring's angle runs over half a turn only, from the
    // top pole to the bottom one.
    const int rings = std::max(segments / 2, 2);
    segments = std::max(segments, 3);
    for (int ring = 0; ring <= rings; ++ring)
    {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // The last column repeats the first with u at 1 instead of 0; otherwise the last segment
        // would squeeze the whole picture backwards into itself.
        for (int i = 0; i <= segments; ++i)
        {
            const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 normal{std::sin(polar) * std::sin(angle), std::cos(polar), std::sin(polar) * std::cos(angle)};
            AddVertex(mesh, normal * radius, normal, static_cast<float>(i) / static_cast<float>(segments),
                      1 - static_cast<float>(ring) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring)
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        {
            // With 8 segments a row holds 9 vertices, so ring 2 and i 3 give top 21 and bottom 30.
            const uint32_t top = ring * row + i, bottom = top + row;
            // At a pole all of a ring's vertices meet in one point, so one triangle of each square
            // would have no area and is left out. With 8 segments and 4 rings, 48 triangles remain
            // of 64.
            if (ring != 0)
                mesh.indices.insert(mesh.indices.end(), {top, bottom, top + 1});
            if (ring + 1 != static_cast<uint32_t>(rings))
                mesh.indices.insert(mesh.indices.end(), {top + 1, bottom, bottom + 1});
        }
    return mesh;
}

// Stands on y = 0 and rises to `height`, unlike the box and the sphere, which are centred.
Mesh3D Mesh3D::Cylinder(float radius, float height, int segments)
{
    Mesh3D mesh;
    segments = std::max(segments, 3);
    for (int i = 0; i <= segments; ++i)
    {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 normal{std::sin(angle), 0, std::cos(angle)};
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, normal * radius, normal, u, 0);
        AddVertex(mesh, normal * radius + Vec3{0, height, 0}, normal, u, 1);
    }
    // Vertices were added in pairs, even ones at the bottom and odd ones at the top, so segment 0
    // has the corners 0, 2, 3, 1.
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        AddFace(mesh, 2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    AddCap(mesh, radius, height, true, segments);
    AddCap(mesh, radius, 0, false, segments);
    return mesh;
}

Mesh3D Mesh3D::Cone(float radius, float height, int segments)
{
    Mesh3D mesh;
    segments = std::max(segments, 3);
    // The angle by which the side's normal tilts up. For radius 3 and height 4 the normal is 0.8
    // outwards and 0.6 up, at right angles to the side's line of 3 inwards and 4 up.
    const float slope = std::atan2(radius, height);
    for (int i = 0; i <= segments; ++i)
    {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 normal =
            Vec3{std::sin(angle) * std::cos(slope), std::sin(slope), std::cos(angle) * std::cos(slope)}.Normalized();
        AddVertex(mesh, {radius * std::sin(angle), 0, radius * std::cos(angle)}, normal);
        // The tip is repeated for each direction, as a single shared vertex could hold only one
        // normal.
        AddVertex(mesh, {0, height, 0}, normal);
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        mesh.indices.insert(mesh.indices.end(), {2 * i, 2 * i + 2, 2 * i + 1});
    AddCap(mesh, radius, 0, false, segments);
    return mesh;
}

Mesh3D Mesh3D::Plane(float width, float depth)
{
    Mesh3D mesh;
    const float x = width / 2, z = depth / 2;
    const uint32_t a = AddVertex(mesh, {-x, 0, -z}, Vec3::Up(), 0, 0);
    const uint32_t b = AddVertex(mesh, {-x, 0, z}, Vec3::Up(), 0, 1);
    const uint32_t c = AddVertex(mesh, {x, 0, z}, Vec3::Up(), 1, 1);
    const uint32_t d = AddVertex(mesh, {x, 0, -z}, Vec3::Up(), 1, 0);
    AddFace(mesh, a, b, c, d);
    return mesh;
}

// Flat at y = 0 and facing up only. The picture's u runs round the ring and its v from the inner
// edge to the outer.
Mesh3D Mesh3D::Ring(float innerRadius, float outerRadius, int segments)
{
    Mesh3D mesh;
    segments = std::max(segments, 3);
    for (int i = 0; i <= segments; ++i)
    {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 direction{std::sin(angle), 0, std::cos(angle)};
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, direction * innerRadius, Vec3::Up(), u, 0);
        AddVertex(mesh, direction * outerRadius, Vec3::Up(), u, 1);
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        AddFace(mesh, 2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    return mesh;
}

// Stands on y = 0, centred across x. `picture` picks the part of a texture to show: u 0.25 and
// width 0.5 give edges at 0.25 and 0.75.
Mesh3D Mesh3D::Quad(float width, float height, TextureArea picture)
{
    Mesh3D mesh;
    const float x = width / 2;
    const Vec3 back = -Vec3::Forward();
    const float left = picture.u, right = picture.u + picture.width;
    const float bottom = picture.v, top = picture.v + picture.height;
    const uint32_t a = AddVertex(mesh, {x, 0, 0}, back, right, bottom);
    const uint32_t b = AddVertex(mesh, {-x, 0, 0}, back, left, bottom);
    const uint32_t c = AddVertex(mesh, {-x, height, 0}, back, left, top);
    const uint32_t d = AddVertex(mesh, {x, height, 0}, back, right, top);
    AddFace(mesh, a, b, c, d);
    return mesh;
}

Mesh3D Mesh3D::Ribbon(std::span<const Vec3> path, float width, Vec3 up, std::span<const Tint> pathColors)
{
    // A point where the last one was adds no length, and would fold the strip over.
    std::vector<Vec3> points;
    std::vector<Tint> colors;
    // Distance is taken from the last point kept, so tiny steps add up: of points at 0, 0.00006
    // and 0.00012 the first and third stay. Colours are kept in step with the points, and a point
    // beyond the given colours gets a default `Tint`.
    for (size_t i = 0; i < path.size(); ++i)
        if (points.empty() || (path[i] - points.back()).Length() > 1e-4f)
        {
            points.push_back(path[i]);
            colors.push_back(i < pathColors.size() ? pathColors[i] : Tint());
        }
    Mesh3D mesh;
    // One distinct point has no direction, and would make the division for `v` below one by zero.
    if (points.size() < 2)
        return mesh;
    const float half = width / 2;
    const Vec3 facing = up.Normalized();
    // Used until the path first leaves the line of `up`.
    Vec3 side = Vec3::Right();
    for (size_t i = 0; i < points.size(); ++i)
    {
        // From the point before to the point after, so a bend takes a direction between its two
        // stretches; the ends have only one neighbour and use their own stretch.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        // Where the path runs straight along `up`, the strip keeps the width's last direction.
        if (const Vec3 across = facing.Cross(along).Normalized(); across != Vec3{})
            side = across;
        // Level paths give `up` itself: along z with `up` as y, the side is x and z x x is y. On a
        // slope the normal tilts with the strip.
        const Vec3 normal = along.Cross(side).Normalized();
        // Shared out by the count of points, not by length: three points get 0, 0.5 and 1 however
        // far apart they are.
        const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        mesh.vertices.push_back({points[i] - side * half, normal, 0, v, colors[i]});
        mesh.vertices.push_back({points[i] + side * half, normal, 1, v, colors[i]});
    }
    for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(points.size()); ++i)
        AddFace(mesh, 2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    return mesh;
}

}
