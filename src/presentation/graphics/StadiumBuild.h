#pragma once

#include "platform/scene/View3D.h"

#include <cstdint>

namespace presentation
{

/// How much of the stadium is drawn. Each step up adds detail that costs frames on a slow device.
struct StadiumDetail
{
    /// Spectators in the stands.
    int crowd = 4000;
    /// Points of light in the sky.
    int stars = 400;
    /// Segments round each circle of the ground and the stands.
    int segments = 64;
    /// Flares round the floodlights' lamps, and the glow over the stands.
    bool flares = true;
    bool shadows = false;
    bool smoothEdges = false;

    /// The detail of each graphics quality level, from the lowest.
    static StadiumDetail ForLevel(int level);
};

/// The ground, in the match's own space: the origin is the middle of the pitch, x runs along it and the unit is the
/// match's. These are the stadium's measures and its meshes, which depend on nothing but them.
namespace StadiumBuild
{

inline constexpr float kFieldRadius = 152;
inline constexpr float kPitchLength = 56.6f;
inline constexpr float kPitchWidth = 12;
inline constexpr float kStumpsApart = 49.6f;
/// The popping creases stand this far in front of the stumps.
inline constexpr float kCreaseAhead = 3;
inline constexpr float kStumpHeight = 4.4f;
/// The inner fielding ring, about thirty yards out.
inline constexpr float kInnerRingRadius = 68;
inline constexpr float kStandsInner = 168;
inline constexpr float kTierDepth = 26;
inline constexpr int kTiers = 4;
inline constexpr float kTierRise = 11;
inline constexpr float kFloodlightRadius = 290;
inline constexpr float kFloodlightHeight = 150;
inline constexpr float kSkyRadius = 1600;

/// Striped turf inside the rope, lighter where the floodlights meet in the middle.
scene::Mesh3D Turf(int segments);
/// The grass out to the stands, under the turf and between the rope and the stands.
scene::Mesh3D Outfield(int segments);
/// The creases, white lines a little above the pitch, and the dotted inner ring.
scene::Mesh3D FieldMarkings();
/// The rope round the boundary.
scene::Mesh3D Rope(int segments);
/// The strip of the pitch, worn paler down the middle where the bowlers land the ball.
scene::Mesh3D Pitch();
/// Three stumps with their bails, upright at the origin, across z.
scene::Mesh3D Stumps();
/// The tiers, each sloping up and away from the field, with the walk between them darker.
scene::Mesh3D Stands(int segments);
/// The seats of the crowd, spread over the tiers from a seed, each facing the middle.
std::vector<scene::Instance3D> Crowd(int count, uint32_t seed);
/// A dome of sky, dark blue at the horizon to black overhead, seen from inside.
scene::Mesh3D Sky(int segments);
/// Small points of light high in the sky, from a seed.
scene::Mesh3D Stars(int count, uint32_t seed);
/// A tower and its lamp bank, standing at the origin and facing forward.
scene::Mesh3D FloodlightTower();
scene::Mesh3D FloodlightLamps();

}

}
