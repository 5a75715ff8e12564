#pragma once

#include "engine/delivery/physics/BallPath.h"

namespace engine
{

/// How far ahead a player who is a long way from the ball looks along its path.
struct PathSearch
{
    int maxSearch = 10;
    int searchStep = 20;
};

/// The sample, from the ball's current one on, that a player should run to: the nearest at which he could take the
/// ball, or else the nearest. The closer he is, the more finely he looks. Nothing for an empty path.
std::optional<BallPathPositionData> GetClosestPositionData(const FixVector3& position, Fix catchRange, int currentIndex,
                                                           const BallPath& path, PathSearch farSearch = {});

}
