#pragma once

#include "engine/match/SimConstants.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine
{

/// What a ball can hit.
struct BallCollisionOptions
{
    enum class StumpCollision
    {
        Disabled,
        Enabled,
        OnlyBattingSide,
    };

    StumpCollision stumpCollision = StumpCollision::Enabled;
    /// When false, the ball passes through players and the touch is only reported.
    bool playerCollisionsEnabled = false;
    std::vector<FixVector3> playerCollisionPositions;
};

/// A ball's state between two steps.
struct BallMotion
{
    FixVector3 position;
    FixVector3 velocity;
    Fix spinStrength;
};

/// The ball against stumps and players, which are upright elliptic cylinders.
namespace BallCollisions
{

/// Half the width of the stumps.
inline constexpr Fix stumpsHorizontalRadius = SimConstants::stumpsSize.x / 2;

/// A step that starts further from the stumps along the pitch than its own length along it and this misses them: the
/// first test of `ApplyStumpCollisions` settles it.
inline constexpr Fix stumpsClearance = SimConstants::stumpsSize.z / 2 + 1;
/// A step that starts further from the stumps across the pitch than its own length across and this, with its ends and
/// the stumps within 2^11 of the middle and the step shorter than 2^3 along the ground, misses them:
/// `TryGetCollisionPosWithStumps` says so at once.
inline constexpr Fix stumpsAcrossClearance = stumpsHorizontalRadius + 1;
/// A step that starts further from a player than its own length and this, along the pitch or across it, misses him.
/// Along the pitch the first test of `TryGetCollisionPosWithPlayer` settles it. Across it, every point that the test
/// takes between the step's ends lies nearer to its start than the step's length across, since a product with a
/// share of at most one is never rounded past the whole; so each lies more than the player's half-width and one from
/// his axis across the pitch, where its square over the half-width's square is above one and the point is outside him.
inline constexpr Fix playerClearance = std::max(SimConstants::playerSize.x, SimConstants::playerSize.z) / 2 + 1;

// Each takes a ball that has just moved on from `previous`, sends it off whatever lay in its way, and tells whether
// anything did.
bool ApplyStumpCollisions(const BallCollisionOptions& options, const FixVector3& previous, Fix deltaTime,
                          BallMotion& ball);
bool ApplyPlayerCollisions(const BallCollisionOptions& options, const FixVector3& previous, Fix deltaTime,
                           BallMotion& ball);

/// True when the first, cheap test of `ApplyStumpCollisions` finds a step along the pitch from `previousX` to
/// `positionX` well clear of every set of stumps that the options name: it then changes nothing and returns false.
/// Both are `Fix` values held as doubles, below 2^20 in size, whose sums a double holds exactly.
bool PassesWellClearOfStumps(const BallCollisionOptions& options, double previousX, double positionX);

/// The contact lies where the step passes nearest to the stumps' axis, not on their edge.
std::optional<FixVector3> TryGetCollisionPosWithStumps(const FixVector3& stumpsOrigin, const FixVector3& previous,
                                                       const FixVector3& position);
/// The stumps test itself, with none of `TryGetCollisionPosWithStumps`'s early answers: where the step's line passes
/// nearest to the stumps' axis, if it meets them there and within the step.
std::optional<FixVector3> SolveContactWithStumps(const FixVector3& stumpsOrigin, const FixVector3& previous,
                                                 const FixVector3& position);
std::optional<FixVector3> TryGetCollisionPosWithPlayer(const FixVector3& playerOrigin, const FixVector3& previous,
                                                       const FixVector3& position);
/// The player test itself, with none of `TryGetCollisionPosWithPlayer`'s early answers: the step is sampled at points
/// between its ends, each held against the ellipse of his body below his height.
std::optional<FixVector3> SampleContactWithPlayer(const FixVector3& playerOrigin, const FixVector3& previous,
                                                  const FixVector3& position);

/// The velocity after hitting the stumps. The lowest bits of the speed choose between bouncing off and breaking
/// through, and how much speed is lost, so that it looks random without a draw.
FixVector3 ReflectOrBreak(const FixVector3& velocity, const FixVector3& normal);

}

}
