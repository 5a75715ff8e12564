#pragma once

#include "foundation/util/Vector.h"

#include <cmath>

namespace presentation
{

/// The little arithmetic that figures, balls and cameras share while they ease between recorded frames.
namespace Pose
{

constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

constexpr float DistanceSquared(Vector3 a, Vector3 b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

/// The engine's approximate equality of points.
constexpr bool Approximately(Vector3 a, Vector3 b)
{
    return DistanceSquared(a, b) < 9.9999994e-11f;
}

/// Into [0, 360].
inline float WrapDegrees(float degrees)
{
    const float wrapped = degrees + 360 - 360 * std::floor((degrees + 360) / 360);
    return std::clamp(wrapped, 0.0f, 360.0f);
}

/// From one heading towards another the short way round, so that 350 to 10 passes through 0 and not 180.
inline float LerpDegrees(float from, float to, float t)
{
    const float turn = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return WrapDegrees(from + turn * t);
}

constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

}

}
