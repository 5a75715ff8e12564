/*
 * Computes the stadium's meshes, its crowd and its detail levels from constants, a segment count
 * and seeds, and keeps no state between calls. Round shapes go through Lathe or a similar loop
 * that lays vertices in rows and joins neighbouring rows with AddQuad. AddTriangle settles the
 * winding from the vertex normals, so a builder has to get its normals right but not its corner
 * order. The layers on the ground sit at slightly different heights, from -0.05 for the outfield
 * to 0.09 for the rope, so that they don't fight for the same depth.
 */
#include "presentation/graphics/StadiumBuild.h"

#include <array>

namespace presentation
{

using scene::Instance3D;
using scene::Mesh3D;
using scene::Quat;
using scene::Tint;
using scene::Vec3;

StadiumDetail StadiumDetail::ForLevel(int level)
{
    // Very low, low, medium, high, very high.
    static constexpr std::array<StadiumDetail, 5> kLevels = {{
        {.crowd = 1500, .stars = 150, .segments = 40, .flares = false, .shadows = false, .smoothEdges = false},
        {.crowd = 2500, .stars = 250, .segments = 48, .flares = false, .shadows = false, .smoothEdges = false},
        {.crowd = 4000, .stars = 400, .segments = 64, .flares = true, .shadows = false, .smoothEdges = false},
        {.crowd = 6000, .stars = 600, .segments = 80, .flares = true, .shadows = false, .smoothEdges = true},
        {.crowd = 9000, .stars = 800, .segments = 96, .flares = true, .shadows = true, .smoothEdges = true},
    }};
    // Levels outside the table take its nearest end: -1 gives the first row and 9 the last.
    return kLevels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1))];
}

namespace StadiumBuild
{

namespace
{

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A small generator of its own, so that the same seed dresses the stadium the same way everywhere.
class Dice
{
public:
    // A state of zero would stay zero through every shift and exclusive or, so a zero seed is
    // swapped for another value.
    explicit Dice(uint32_t seed) : mState(seed ? seed : 0x9e3779b9u) {}

    float Unit()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // The top 24 bits fit a float exactly, so the result starts at 0 and stays below 1.
        return static_cast<float>(mState >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t mState;
};

// Scales the colour but not its alpha. Nothing is clamped, so a brightness above 1 can push a
// channel past 1.
Tint Shade(Tint colour, float brightness)
{
    return {colour.r * brightness, colour.g * brightness, colour.b * brightness, colour.a};
}

// Appends a vertex with zero texture coordinates and returns its index, which the triangle helpers
// take.
uint32_t Add(Mesh3D& mesh, Vec3 position, Vec3 normal, Tint colour)
{
    mesh.vertices.push_back({position, normal, 0, 0, colour});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// A triangle that faces its corners' normals whichever way round they were given.
void AddTriangle(Mesh3D& mesh, uint32_t a, uint32_t b, uint32_t c)
{
    // These references hold because only the index list grows below; adding a vertex here could
    // move the array under them.
    const Mesh3D::Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    // The cross product points to the side from which the corners run in the given order. If it
    // points against the summed normals, b and c change places.
    const Vec3 facing = (vb.position - va.position).Cross(vc.position - va.position);
    if (facing.Dot(va.normal + vb.normal + vc.normal) >= 0)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    else
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
}

// The corners must follow one another round the edge, in either direction, because the quad is
// split from a to c. Where two corners coincide, one half is merely an empty triangle.
void AddQuad(Mesh3D& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Angle 0 lies on +z and a quarter turn on +x: a quarter turn at radius 10 and height 3 gives {10,
// 3, 0}.
Vec3 Around(float angle, float radius, float height = 0)
{
    return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

// One corner of the cross-section that Lathe turns, with the colour that blends towards its
// neighbours.
struct ProfilePoint
{
    float radius, height;
    Tint colour;
};

/// Turns a profile of the stands round the ground's centre. Each face looks towards the field and the sky.
Mesh3D Lathe(const std::vector<ProfilePoint>& profile, int segments)
{
    Mesh3D mesh;
    // Bands share no vertices, so a fold between two of them stays sharp. A profile with fewer
    // than two points gives an empty mesh.
    for (size_t j = 0; j + 1 < profile.size(); ++j)
    {
        const ProfilePoint &near = profile[j], &far = profile[j + 1];
        const float dr = far.radius - near.radius, dh = far.height - near.height;
        const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        // The last pair repeats the first angle, so the closing quad needs no wrapping of indices:
        // 64 segments make 65 pairs.
        for (int i = 0; i <= segments; ++i)
        {
            const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 out = Around(angle, 1);
            // The band's direction turned a quarter. A wall that rises (dr 0, dh 3) gets a normal
            // towards the centre, and a floor that runs outwards (dr 26, dh 0) gets one straight
            // up. Two equal neighbouring points would leave no direction at all.
            const Vec3 normal = (out * -dh + Vec3::Up() * dr).Normalized();
            Add(mesh, Around(angle, near.radius, near.height), normal, near.colour);
            Add(mesh, Around(angle, far.radius, far.height), normal, far.colour);
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        {
            // Even offsets are near points and odd ones far points, so a, a + 1, a + 3, a + 2 runs
            // round the quad's edge.
            const uint32_t a = first + 2 * i;
            AddQuad(mesh, a, a + 1, a + 3, a + 2);
        }
    }
    return mesh;
}

/// A flat box lying on the ground, for a line of paint.
void AddLine(Mesh3D& mesh, Vec3 centre, float alongX, float alongZ, Tint colour)
{
    Mesh3D line = Mesh3D::Plane(alongX, alongZ);
    line.Colored(colour);
    mesh.Append(line, centre);
}

constexpr Tint kPaint{0.96f, 0.97f, 0.95f};

}

Mesh3D Turf(int segments)
{
    constexpr Tint kLight{0.30f, 0.62f, 0.30f}, kDark{0.25f, 0.53f, 0.26f};
    // An even count puts a stripe's edge on z = 0, so that no stripe straddles the centre and each
    // has one edge clearly nearer to it.
    constexpr int kStripes = 16;
    // Mown on a slant to the pitch, as the ground staff do for the cameras.
    const Quat slant = Quat::Euler(0, 30);
    // One unit past the rope's radius, so the turf ends under the rope's outer side: 153 in all,
    // which makes each stripe 19.125 wide.
    const float radius = kFieldRadius + 1;
    const float width = 2 * radius / kStripes;
    const int steps = std::max(segments / 2, 8);
    // Half the circle's width at a distance from its centre. The clamp keeps rounding at the rim
    // from giving the root a negative number.
    const auto halfChord = [&](float along) { return std::sqrt(std::max(radius * radius - along * along, 0.0f)); };
    // The floodlights meet in the middle, and the grass darkens towards the rope.
    const auto lit = [&](Vec3 p) { return 1.12f - 0.32f * (p.x * p.x + p.z * p.z) / (radius * radius); };
    Mesh3D mesh;
    for (int k = 0; k < kStripes; ++k)
    {
        const float z0 = -radius + width * static_cast<float>(k), z1 = z0 + width;
        // The edge nearer the centre has the longer chord and so decides how far the stripe
        // reaches.
        const float near = std::abs(z0) < std::abs(z1) ? z0 : z1, far = near == z0 ? z1 : z0;
        // Both edges are cut off by the circle, so that the stripe's ends follow it.
        const float reach = halfChord(std::min(std::abs(z0), std::abs(z1)));
        const Tint colour = k % 2 == 0 ? kLight : kDark;
        const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= steps; ++i)
        {
            // Closer together towards the ends, where the circle turns fastest.
            const float x =
                reach * std::sin(std::lerp(-1.5708f, 1.5708f, static_cast<float>(i) / static_cast<float>(steps)));
            const float edge = halfChord(x);
            // Pulls an edge in to the circle but keeps its side. The last stripe runs from z =
            // 133.875 to 153 and reaches x = 74.07; there the chord is 133.875 too, so both edges
            // meet in a point.
            const auto clip = [&](float z) { return std::copysign(std::min(std::abs(z), edge), z); };
            // The slant comes after the clipping, which works along the axes. Turning about the
            // centre leaves the circle, and the light that depends on the distance from it,
            // unchanged.
            const Vec3 a = slant * Vec3{x, 0, clip(near)}, b = slant * Vec3{x, 0, clip(far)};
            Add(mesh, a, Vec3::Up(), Shade(colour, lit(a)));
            Add(mesh, b, Vec3::Up(), Shade(colour, lit(b)));
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(steps); ++i)
        {
            const uint32_t a = first + 2 * i;
            AddQuad(mesh, a, a + 1, a + 3, a + 2);
        }
    }
    return mesh;
}

Mesh3D Outfield(int segments)
{
    // It runs under the turf too, so that no seam of the stripes shows the night through.
    constexpr Tint kUnder{0.27f, 0.56f, 0.28f};
    // The first band starts at radius 0, where half of each quad is empty. The second begins at
    // 144, inside the turf's edge at 153, and darkens towards the stands at 168.
    return Lathe({{0, -0.05f, kUnder},
                  {kFieldRadius - 8, -0.05f, {0.20f, 0.42f, 0.22f}},
                  {kStandsInner, -0.05f, {0.10f, 0.24f, 0.15f}}},
                 segments);
}

Mesh3D Pitch()
{
    constexpr Tint kEdge{0.74f, 0.64f, 0.44f}, kWorn{0.86f, 0.77f, 0.56f};
    Mesh3D mesh;
    const float x = kPitchLength / 2, z = kPitchWidth / 2;
    // Two halves share the middle row c and d, so the colour blends from the edge to the worn
    // centre line and back.
    const uint32_t a = Add(mesh, {-x, 0.04f, -z}, Vec3::Up(), kEdge);
    const uint32_t b = Add(mesh, {x, 0.04f, -z}, Vec3::Up(), kEdge);
    const uint32_t c = Add(mesh, {x, 0.04f, 0}, Vec3::Up(), kWorn);
    const uint32_t d = Add(mesh, {-x, 0.04f, 0}, Vec3::Up(), kWorn);
    const uint32_t e = Add(mesh, {x, 0.04f, z}, Vec3::Up(), kEdge);
    const uint32_t f = Add(mesh, {-x, 0.04f, z}, Vec3::Up(), kEdge);
    AddQuad(mesh, a, b, c, d);
    AddQuad(mesh, d, c, e, f);
    return mesh;
}

Mesh3D FieldMarkings()
{
    // The markings lie above the pitch, which is at 0.04; at the same height the two would
    // flicker.
    constexpr float kLine = 0.3f, kHeight = 0.07f;
    constexpr float kBowlingWidth = 6.5f, kReturnLength = 6;
    Mesh3D mesh;
    for (const float end : {-1.0f, 1.0f})
    {
        // For the positive end the stumps are at x = 24.8 and the popping crease at 21.8; the
        // other end mirrors both.
        const float stumps = end * kStumpsApart / 2;
        const float popping = stumps - end * kCreaseAhead;
        AddLine(mesh, {stumps, kHeight, 0}, kLine, kBowlingWidth, kPaint);
        AddLine(mesh, {popping, kHeight, 0}, kLine, kPitchWidth, kPaint);
        for (const float side : {-1.0f, 1.0f})
            AddLine(mesh, {popping + end * (kReturnLength / 2 - kCreaseAhead), kHeight, side * kBowlingWidth / 2},
                    kReturnLength, kLine, kPaint);
    }
    // One dot every 4 degrees, about 4.7 apart at the ring's radius of 68. The squares are not
    // turned with the angle.
    constexpr int kDots = 90;
    for (int i = 0; i < kDots; ++i)
    {
        const Vec3 at = Around(kTurn * static_cast<float>(i) / kDots, kInnerRingRadius, kHeight);
        AddLine(mesh, at, 0.7f, 0.7f, {0.9f, 0.95f, 0.9f});
    }
    return mesh;
}

Mesh3D Rope(int segments)
{
    // Twice the segments of the other circles, as a thin bright line shows its corners sooner: 64
    // give 128.
    Mesh3D rope = Mesh3D::Ring(kFieldRadius - 0.5f, kFieldRadius + 0.5f, segments * 2);
    Mesh3D mesh;
    mesh.Append(rope.Colored(kPaint), {0, 0.09f, 0});
    return mesh;
}

Mesh3D Stumps()
{
    constexpr Tint kWood{0.93f, 0.88f, 0.72f};
    constexpr float kApart = 0.55f, kRadius = 0.13f;
    Mesh3D mesh;
    for (const float z : {-kApart, 0.0f, kApart})
        mesh.Append(Mesh3D::Cylinder(kRadius, kStumpHeight, 8).Colored(kWood), {0, 0, z});
    // Each bail is 0.5 long and centred between two stumps, which leaves a gap of 0.05 in the
    // middle. It is raised by 0.06, half its thickness.
    for (const float z : {-kApart / 2, kApart / 2})
        mesh.Append(Mesh3D::Box({0.16f, 0.12f, kApart - 0.05f}).Colored(kWood), {0, kStumpHeight + 0.06f, z});
    return mesh;
}

Mesh3D Stands(int segments)
{
    constexpr Tint kFront{0.07f, 0.12f, 0.24f}, kSeats{0.11f, 0.17f, 0.32f}, kBack{0.08f, 0.13f, 0.27f},
        kWalk{0.05f, 0.08f, 0.17f};
    std::vector<ProfilePoint> profile{{kStandsInner, -0.05f, kFront}, {kStandsInner, 3, kFront}};
    // The first tier runs through radius and height 169, 3 then 171, 3 then 193, 12.5 then 194,
    // 14. The next starts at 195, 14, so a flat walk joins them. Crowd repeats this slope in its
    // own sums, so the two must change together.
    for (int tier = 0; tier < kTiers; ++tier)
    {
        const float inner = kStandsInner + kTierDepth * static_cast<float>(tier);
        const float base = 3 + kTierRise * static_cast<float>(tier);
        profile.push_back({inner + 1, base, kWalk});
        profile.push_back({inner + 3, base, kSeats});
        profile.push_back({inner + kTierDepth - 1, base + kTierRise - 1.5f, kBack});
        profile.push_back({inner + kTierDepth, base + kTierRise, kWalk});
    }
    const float top = 3 + kTierRise * kTiers;
    const float back = kStandsInner + kTierDepth * kTiers;
    // A last rim behind the top tier climbs from 272, 47 to 276, 53.
    profile.push_back({back + 4, top + 6, kFront});
    return Lathe(profile, segments);
}

std::vector<Instance3D> Crowd(int count, uint32_t seed)
{
    // Shirts and flags under the lights: many blues and whites, some of the home colours, a few in shadow.
    static constexpr std::array<Tint, 8> kColours = {{{0.85f, 0.88f, 0.95f},
                                                      {0.35f, 0.55f, 0.95f},
                                                      {0.95f, 0.80f, 0.25f},
                                                      {0.90f, 0.30f, 0.30f},
                                                      {0.25f, 0.35f, 0.70f},
                                                      {0.55f, 0.65f, 0.85f},
                                                      {0.20f, 0.25f, 0.45f},
                                                      {0.65f, 0.45f, 0.85f}}};
    Dice dice(seed);
    std::vector<Instance3D> seats;
    // A negative count would turn into a huge size here, so it is held at zero; the loop then adds
    // nobody.
    seats.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        // Each spectator takes the same number of draws in the same order. A smaller crowd is
        // therefore the first part of a larger one from the same seed, and a draw added or moved
        // would rearrange everybody.
        const int tier = static_cast<int>(dice.Unit() * kTiers) % kTiers;
        const float across = dice.Between(0.1f, 0.9f);
        const float inner = kStandsInner + kTierDepth * static_cast<float>(tier);
        const float base = 3 + kTierRise * static_cast<float>(tier);
        // Radius and height share one fraction, which keeps the seat on the slope built by Stands.
        // In the first tier, 0.5 across gives radius 182 and height 7.75.
        const float radius = inner + 3 + (kTierDepth - 4) * across;
        const float height = base + (kTierRise - 1.5f) * across;
        const float angle = dice.Between(0, kTurn);
        const Tint colour = kColours[static_cast<size_t>(dice.Unit() * kColours.size()) % kColours.size()];
        const float size = dice.Between(1.6f, 2.4f);
        seats.push_back({.position = Around(angle, radius, height),
                         .rotation = Quat::Euler(0, angle * scene::kDegrees),
                         .scale = {size, size, size},
                         .color = Shade(colour, dice.Between(0.7f, 1.1f))});
    }
    return seats;
}

Mesh3D Sky(int segments)
{
    constexpr Tint kHorizon{0.09f, 0.16f, 0.33f}, kHigh{0.01f, 0.02f, 0.06f};
    constexpr int kRings = 8;
    Mesh3D mesh;
    // From a little below the horizon to the top, seen from inside.
    for (int ring = 0; ring <= kRings; ++ring)
    {
        // The upper end stops just short of a right angle, so the top ring keeps a tiny width.
        const float elevation = std::lerp(-0.15f, 1.5707f, static_cast<float>(ring) / kRings);
        // The first two rings both get 0 and hold the horizon's colour. The power below 1 then
        // darkens quickly at first: the third ring is already at about 0.31, the last at 1.
        const float t = std::pow(std::max(static_cast<float>(ring - 1), 0.0f) / (kRings - 1), 0.6f);
        const Tint colour{std::lerp(kHorizon.r, kHigh.r, t), std::lerp(kHorizon.g, kHigh.g, t),
                          std::lerp(kHorizon.b, kHigh.b, t)};
        for (int i = 0; i <= segments; ++i)
        {
            const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 out = Around(angle, std::cos(elevation), std::sin(elevation));
            // The normals point to the centre, and through AddTriangle they make the dome face
            // inwards.
            Add(mesh, out * kSkyRadius, -out, colour);
        }
    }
    // One more than the segments, since each ring repeats its first vertex at the end.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < kRings; ++ring)
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        {
            const uint32_t a = ring * row + i;
            AddQuad(mesh, a, a + 1, a + row + 1, a + row);
        }
    return mesh;
}

Mesh3D Stars(int count, uint32_t seed)
{
    Dice dice(seed);
    Mesh3D mesh;
    for (int i = 0; i < count; ++i)
    {
        const float angle = dice.Between(0, kTurn);
        // Staying below a right angle keeps the star's direction away from straight up, where the
        // cross product with up would vanish.
        const float elevation = dice.Between(0.12f, 1.45f);
        const Vec3 out = Around(angle, std::cos(elevation), std::sin(elevation));
        // A little inside the dome, at 1552 of 1600, so that the sky doesn't cover the stars.
        const Vec3 at = out * (kSkyRadius * 0.97f);
        // Side and up span the plane across the line of sight, so the triangle faces the centre
        // squarely.
        const Vec3 side = Vec3::Up().Cross(out).Normalized();
        const Vec3 up = out.Cross(side).Normalized();
        const float size = dice.Between(2.5f, 6);
        const Tint colour = Shade({0.85f, 0.9f, 1}, dice.Between(0.4f, 1));
        const uint32_t a = Add(mesh, at + up * size, -out, colour);
        const uint32_t b = Add(mesh, at - up * (size / 2) + side * size, -out, colour);
        const uint32_t c = Add(mesh, at - up * (size / 2) - side * size, -out, colour);
        AddTriangle(mesh, a, b, c);
    }
    return mesh;
}

Mesh3D FloodlightTower()
{
    constexpr Tint kSteel{0.16f, 0.19f, 0.27f};
    Mesh3D mesh;
    mesh.Append(Mesh3D::Cylinder(2.2f, kFloodlightHeight, 10).Colored(kSteel));
    // The bank is centred on height 156 and tilted by 30 degrees; FloodlightLamps uses the same
    // two numbers and has to follow any change here.
    mesh.Append(Mesh3D::Box({34, 16, 2}).Colored(kSteel), {0, kFloodlightHeight + 6, 0}, Quat::Euler(30, 0));
    return mesh;
}

Mesh3D FloodlightLamps()
{
    Mesh3D mesh;
    const Quat tilt = Quat::Euler(30, 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column)
        {
            // Columns run from -13.5 to 13.5 and rows lie at -3.3, 1.5 and 6.3, all measured on
            // the bank before it tilts. Turning the offset as well as the box keeps the lamps on
            // its face.
            const Vec3 at{-13.5f + 5.4f * static_cast<float>(column), 1.5f + 4.8f * static_cast<float>(row) - 4.8f,
                          1.2f};
            mesh.Append(Mesh3D::Box({4, 3.6f, 0.6f}).Colored({1, 0.97f, 0.88f}),
                        Vec3{0, kFloodlightHeight + 6, 0} + tilt * at, tilt);
        }
    return mesh;
}

}

}
