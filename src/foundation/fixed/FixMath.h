#pragma once

#include "foundation/fixed/Fix.h"

#include <span>

inline namespace foundation
{

/// Functions over `Fix`. Their approximations are part of the game's rules: a better one changes every match.
/// Angles are in radians.
namespace FixMath
{

inline constexpr Fix PI = Fix::FromRaw(13493037705);
inline constexpr Fix TWO_PI = PI * 2;
inline constexpr Fix Rad2Deg{57.29578f};
inline constexpr Fix Deg2Rad = PI / 180;

/// The minimum is tested first, which decides when the bounds are crossed.
constexpr Fix Clamp(Fix value, Fix min, Fix max)
{
    if (value < min)
        return min;
    return value < max ? value : max;
}

constexpr Fix Clamp01(Fix value)
{
    return Clamp(value, 0, 1);
}

constexpr Fix Abs(Fix value)
{
    return value < 0 ? -value : value;
}

constexpr Fix Sign(Fix value)
{
    return (value > 0) - (value < 0);
}

constexpr Fix Floor(Fix value)
{
    return Fix::FromRaw(value.Raw() & Fix::INTEGER_MASK);
}

constexpr Fix Ceiling(Fix value)
{
    return -Floor(-value);
}

constexpr Fix Min(Fix a, Fix b)
{
    return a < b ? a : b;
}

constexpr Fix Max(Fix a, Fix b)
{
    return b < a ? a : b;
}

/// Of no values, zero.
Fix Min(std::span<const Fix> values);
Fix Max(std::span<const Fix> values);

/// `t` is clamped to 0..1.
constexpr Fix Lerp(Fix from, Fix to, Fix t)
{
    return from + (to - from) * Clamp01(t);
}

constexpr Fix InverseLerp(Fix from, Fix to, Fix value)
{
    return from == to ? Fix::zero : Clamp01((value - from) / (to - from));
}

/// Wraps `t` into 0..length.
constexpr Fix Repeat(Fix t, Fix length)
{
    return Clamp(t - Floor(t / length) * length, 0, length);
}

/// Two Newton steps from a power of two: up to 2.5% too high, just below a power of four. Zero for a negative value.
constexpr Fix Sqrt(Fix value)
{
    if (value <= 0)
        return 0;

    const auto mean = [](Fix a, Fix b) { return Fix::FromRaw((a.Raw() + b.Raw() + 1) >> 1); };
    const int highestBit = 63 - std::countl_zero(static_cast<uint64_t>(value.Raw()));
    const int guessBit = (highestBit + Fix::FRACTIONAL_BITS) / 2;
    // Multiplying by the reciprocal of a power of two gives the bits of the division, sooner.
    const Fix reciprocal = Fix::FromRaw(int64_t{1} << (2 * Fix::FRACTIONAL_BITS - guessBit));
    const Fix better = mean(Fix::FromRaw(int64_t{1} << guessBit), value * reciprocal);
    return mean(better, value / better);
}

/// Whether `Sqrt(value)` is at least `least`, told without taking the root: true exactly where the true root of the
/// value is at least `least`, or where `least` is not above zero. A caller who keeps the least of many roots can pass
/// over the values for which it is true. It is sound because `Sqrt` never comes out half a raw unit or more below the
/// true root: each of its means of a guess and the value over the guess is at least the root (the mean of two numbers
/// whose product is the value), the second step's mean is rounded up, and its quotient is rounded down by less than a
/// raw unit; so the root is a whole number of raw units more than the true root less a half, which is at least
/// `least` whenever the true root is.
constexpr bool SqrtIsSurelyAtLeast(Fix value, Fix least)
{
    if (value <= 0 || least <= 0)
        return least <= 0;
    __extension__ typedef unsigned __int128 Wide;
    const auto leastRaw = static_cast<uint64_t>(least.Raw());
    // The true root, in raw units, is that of the raw value times 2^32.
    return (static_cast<Wide>(static_cast<uint64_t>(value.Raw())) << Fix::FRACTIONAL_BITS) >=
           static_cast<Wide>(leastRaw) * leastRaw;
}

Fix Sin(Fix radians);
Fix Cos(Fix radians);

/// The angle of the point (x, y), good to about a thousandth: even that of (1, 0) is not quite zero.
Fix Atan2(Fix y, Fix x);

/// The value is clamped to -1..1.
Fix Asin(Fix value);
Fix Acos(Fix value);

}

}
