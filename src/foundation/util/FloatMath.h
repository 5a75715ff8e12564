#pragma once

#include "foundation/fixed/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

inline namespace foundation
{

/// Clamps, blends and roundings that are defined for every input. Blends stay in single precision.
namespace FloatMath
{

/// Unlike `std::clamp` it allows crossed bounds: a value below min gives min, any other above max gives max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far the value lies from one end to the other, in [0, 1]. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Towards zero. A value out of range gives the nearest integer there is, and not-a-number gives 0.
constexpr int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour, by the game's one rounding of a double (so the double just below a half gives 1).
/// A value out of range gives the nearest integer there is, and not-a-number gives 0.
constexpr int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(RoundHalfEven(Clamp(value, Limits::min(), Limits::max())));
}

inline int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

inline int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

/// Equal to about six digits.
inline bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}

}

namespace GameUtility
{

constexpr bool ApproximatelyZero(float value)
{
    return value > -0.00001 && value < 0.00001;
}

}
