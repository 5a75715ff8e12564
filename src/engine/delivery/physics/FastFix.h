#pragma once

#include "engine/delivery/physics/SideBySide.h"
#include "foundation/fixed/Fix.h"

/// `Fix` arithmetic carried in doubles, for the hottest steps of a chase. A value is held as its exact real value, the
/// raw value times 2^-32, which a double holds exactly while the raw value has at most 53 bits. Each operation gives
/// the bits that `Fix` gives, without the conversions, the overflow checks and the long ways for large values, so it
/// is only for values that are known to be small: every operand, product and quotient below 2^19 in size.
///
/// `Pair` and `Quad` carry two or four such values side by side, for as many players at once. The processor works on
/// several of them together where their operations do not wait on each other.
namespace engine::FastFix
{

// GCC warns, at every call, that lanes wider than the processor's registers would be passed in memory. These functions
// are always inlined, so no call passes them, and the warning is off for the rest of a file that uses them. A function
// that takes or gives lanes must be inlined too, even unoptimised: a call from code built for wider registers would
// pass them where the callee does not look.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

using Pair = double __attribute__((vector_size(2 * sizeof(double))));
using Mask = int64_t __attribute__((vector_size(2 * sizeof(int64_t))));
/// Four values, for a processor that has registers for them.
using Quad = double __attribute__((vector_size(4 * sizeof(double))));

/// The lanes of a comparison of `Lanes`: all bits set where it holds.
template <typename Lanes>
using MaskOf = decltype(Lanes{} < Lanes{});

/// Added and taken away again, it rounds a value below 2^19 in size to a whole raw unit, half to even, as `Fix` rounds
/// a product or a quotient.
inline constexpr double kRounder = 0x1.8p20;
/// Added and taken away again, it rounds a value below 2^51 to a whole number.
inline constexpr double kWholeRounder = 0x1p52;
/// A truncated quotient is worked out from the rounded one, which is at most 2^-21 of a raw unit out. A whole raw unit
/// below one is a double, so rounding can carry a quotient onto one but never past it; a quotient this near one is
/// left to the integers all the same.
inline constexpr double kTruncationMargin = 0x1p-20;

template <typename Lanes = Pair>
[[gnu::always_inline]] inline Lanes All(double value)
{
    return Lanes{} + value;
}

inline double FromFix(Fix value)
{
    return static_cast<double>(value.Raw()) * 0x1p-32;
}

/// The value must be a whole number of raw units.
inline Fix ToFix(double value)
{
    return Fix::FromRaw(static_cast<int64_t>(value * 0x1p32));
}

template <typename Value>
[[gnu::always_inline]] inline Value Round(Value value)
{
    return (value + kRounder) - kRounder;
}

template <typename Value>
[[gnu::always_inline]] inline Value Multiply(Value a, Value b)
{
    return Round(a * b);
}

/// Picks `a` where the mask is set, else `b`.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes Choose(MaskOf<Lanes> mask, Lanes a, Lanes b)
{
    using Bits = MaskOf<Lanes>;
    return reinterpret_cast<Lanes>((reinterpret_cast<Bits>(a) & mask) | (reinterpret_cast<Bits>(b) & ~mask));
}

template <typename Lanes>
[[gnu::always_inline]] inline Lanes Abs(Lanes value)
{
    using Bits = MaskOf<Lanes>;
    return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(value) & ~(Bits{} + INT64_MIN));
}

/// Either, where a value is not a number.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes Max(Lanes a, Lanes b)
{
    return Choose(a > b, a, b);
}

/// `Fix` division, for a divisor of at least one in size. `Fix` divides a dividend below one exactly and truncates;
/// that is the rounded quotient truncated, except right beside a whole raw unit, where the lane is marked unsure.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes Divide(Lanes a, Lanes b, MaskOf<Lanes>& unsure)
{
    const Lanes quotient = a / b;
    const Lanes units = Abs(quotient) * 0x1p32;
    Lanes whole = (units + kWholeRounder) - kWholeRounder;
    whole = Choose(whole > units, whole - 1, whole);
    const Lanes fraction = units - whole;
    const MaskOf<Lanes> small = Abs(a) < 1;
    unsure |= small & (((fraction < kTruncationMargin) & (units != 0)) | (fraction > 1 - kTruncationMargin));
    const Lanes truncated = Choose(quotient < 0, -whole, whole) * 0x1p-32;
    return Choose(small, truncated, Round(quotient));
}

/// The halving of the root's steps: (a + b + 1) / 2 rounded down, as the integers round it, which is the sum rounded
/// below its halves.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes MeanRoundedDown(Lanes a, Lanes b)
{
    return Round((a + b) * 0.5 + 0x1p-34);
}

template <typename Lanes>
[[gnu::always_inline]] inline Lanes PowerOfTwo(MaskOf<Lanes> exponent)
{
    return reinterpret_cast<Lanes>((exponent + 1023) << 52);
}

/// `FixMath::Sqrt` of values from one to 2^20, which holds a sum of three squares below 2^18.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes SqrtOfAtLeastOne(Lanes value)
{
    using Bits = MaskOf<Lanes>;
    // The highest bit of the raw value is the exponent plus 32, and the guess is half-way to it from bit 32.
    const Bits exponent = (reinterpret_cast<Bits>(value) >> 52) - 1023;
    const Bits guessExponent = ((exponent + 64) >> 1) - 32;
    const Lanes better =
        MeanRoundedDown(PowerOfTwo<Lanes>(guessExponent), Round(value * PowerOfTwo<Lanes>(-guessExponent)));
    return MeanRoundedDown(better, Round(value / better));
}

}
