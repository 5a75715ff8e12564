#pragma once

#include <cstdint>
#include <stdexcept>

inline namespace foundation
{

/// Rounds to the nearest whole number, a tie to the even one. Throws `std::overflow_error` when that is no 64-bit
/// integer.
///
/// It adds a half in double precision, and that sum itself rounds in two cases: the double just below one half gives
/// 1, and an odd integer between 2^52 and 2^53 moves one away from zero. Matches depend on both, so `std::llrint` is
/// no substitute.
constexpr int64_t RoundHalfEven(double value)
{
    if (!(value >= -0x1p63 && value < 0x1p63))
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");

    const double half = value < 0 ? -0.5 : 0.5;
    const auto whole = static_cast<int64_t>(value);
    if (value - static_cast<double>(whole) == half)
        return whole + whole % 2;
    return static_cast<int64_t>(value + half);
}

}
