#pragma once

#include "engine/delivery/physics/SideBySide.h"
#include "foundation/fixed/Fix.h"
#include "foundation/fixed/FixMath.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <vector>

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
/// A truncated quotient is worked out from the rounded one, which is a little out: one within this many raw units of a
/// whole raw unit is left to the integers.
inline constexpr double kTruncationMargin = 0x1p-20;

template <typename Lanes = Pair>
[[gnu::always_inline]] inline Lanes All(double value)
{
    return Lanes{} + value;
}

/// The least squared distance from `place` of the points from `first` while two remain before `end`, each point's x
/// and z side by side in `xz`, in each of the two lanes: the lanes take the points two at a time, the earlier in the
/// first. A point left over at the end is the caller's.
[[gnu::always_inline]] inline Pair LeastSquaredInPairs(const double* xz, int first, int end, Pair place)
{
    Pair nearest = All<Pair>(std::numeric_limits<double>::infinity());
    for (int next = first; next + 1 < end; next += 2)
    {
        Pair one = Pair{xz[2 * next], xz[2 * next + 1]} - place;
        Pair other = Pair{xz[2 * next + 2], xz[2 * next + 3]} - place;
        one *= one;
        other *= other;
        const Pair squared = Pair{one[0], other[0]} + Pair{one[1], other[1]};
        nearest = squared < nearest ? squared : nearest;
    }
    return nearest;
}

/// The least squared distance from `place` of the points from `first` to before `end`: the least of the two lanes of
/// `LeastSquaredInPairs`, and of the point left over at the end, if any, on its own.
[[gnu::always_inline]] inline double LeastSquared(const double* xz, int first, int end, Pair place)
{
    const Pair nearest = LeastSquaredInPairs(xz, first, end, place);
    double least = std::min(nearest[0], nearest[1]);
    if ((end - first) % 2 != 0)
    {
        const double dx = xz[2 * end - 2] - place[0], dz = xz[2 * end - 1] - place[1];
        least = std::min(least, dx * dx + dz * dz);
    }
    return least;
}

/// How many points a box of `BoxPoints` holds: those from a multiple of it on.
inline constexpr int kBoxedPoints = 16;

/// Keeps, for each `kBoxedPoints` points of `xz` from the first (x and z side by side), the least and the greatest of
/// their x and z: least x, least z, greatest x, greatest z. `boxes` holds the boxes of the points before `from`, the
/// last perhaps with only some of its points; the points from `from` to before `to` are added.
inline void BoxPoints(std::vector<double>& boxes, const double* xz, int from, int to)
{
    boxes.resize(4 * static_cast<size_t>((to + kBoxedPoints - 1) / kBoxedPoints));
    for (int point = from; point < to;)
    {
        double* const box = &boxes[4 * static_cast<size_t>(point / kBoxedPoints)];
        const int end = std::min(to, (point / kBoxedPoints + 1) * kBoxedPoints);
        Pair low = Pair{xz[2 * point], xz[2 * point + 1]}, high = low;
        if (point % kBoxedPoints != 0)
        {
            low = low < Pair{box[0], box[1]} ? low : Pair{box[0], box[1]};
            high = high > Pair{box[2], box[3]} ? high : Pair{box[2], box[3]};
        }
        for (++point; point < end; ++point)
        {
            const Pair at{xz[2 * point], xz[2 * point + 1]};
            low = at < low ? at : low;
            high = at > high ? at : high;
        }
        box[0] = low[0];
        box[1] = low[1];
        box[2] = high[0];
        box[3] = high[1];
    }
}

/// At most the least squared distance from `place` of the points from `first` to before `end`, as
/// `LeastSquaredInPairs` works each out, by the boxes of `BoxPoints` that hold them. A point's difference from the
/// place is at least its box's nearest side's in size, since a rounded difference grows with what it is taken from,
/// and the squares and their sum keep that order.
[[gnu::always_inline]] inline double LeastSquaredByBoxes(const double* boxes, int first, int end, Pair place)
{
    double least = std::numeric_limits<double>::infinity();
    for (int box = first / kBoxedPoints; box * kBoxedPoints < end; ++box)
    {
        const Pair low{boxes[4 * box], boxes[4 * box + 1]}, high{boxes[4 * box + 2], boxes[4 * box + 3]};
        const Pair below = low - place, above = place - high;
        Pair gap = below > above ? below : above;
        gap = gap > 0 ? gap : Pair{};
        gap *= gap;
        least = std::min(least, gap[0] + gap[1]);
    }
    return least;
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

/// `Fix` division, for a divisor of at least one in size. `Fix` divides a dividend below one exactly and truncates;
/// that is the rounded quotient taken half a raw unit towards zero and rounded, except right beside a whole raw unit,
/// where the lane is marked unsure. The quotient's sign is that of the operands, known before the division ends.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes Divide(Lanes a, Lanes b, MaskOf<Lanes>& unsure)
{
    using Bits = MaskOf<Lanes>;
    constexpr int64_t kHalfUnit = std::bit_cast<int64_t>(0x1p-33);
    const Bits truncated = (Abs(a) < 1) & (a != 0);
    const Lanes towardsZero = reinterpret_cast<Lanes>(
        (((reinterpret_cast<Bits>(a) ^ reinterpret_cast<Bits>(b)) & INT64_MIN) | kHalfUnit) & truncated);
    const Lanes nearer = a / b - towardsZero;
    const Lanes rounded = Round(nearer);
    // The rounded quotient is at most 2^-21 of a raw unit out, and taking half a unit away rounds by 2^-22 at most.
    unsure |= truncated & (Abs(nearer - rounded) > 0x1p-33 - kTruncationMargin * 0x1p-32);
    return rounded;
}

template <typename Lanes>
[[gnu::always_inline]] inline Lanes PowerOfTwo(MaskOf<Lanes> exponent)
{
    return reinterpret_cast<Lanes>((exponent + 1023) << 52);
}

/// Added and taken away again, it rounds a value below 2^18 in size to a whole half of a raw unit, half to even: half
/// of what `Round` gives of twice the value.
inline constexpr double kHalvesRounder = kRounder / 2;

template <typename Value>
[[gnu::always_inline]] inline Value RoundToHalves(Value value)
{
    return (value + kHalvesRounder) - kHalvesRounder;
}

/// `FixMath::Sqrt` of values from one to 2^20, which holds a sum of three squares below 2^18.
///
/// Each of its steps takes the mean of two values a and b as the integers do, (a + b + 1) / 2 rounded down, which is
/// a / 2 + b / 2 + 2^-34 rounded. Where b is itself a rounded quotient, b / 2 is the same quotient halved and rounded
/// to a half of a raw unit, which can begin before a / 2 is known, and the sum is exact.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes SqrtOfAtLeastOne(Lanes value)
{
    using Bits = MaskOf<Lanes>;
    // The highest bit of the raw value is the exponent plus 32, and the guess is half-way to it from bit 32.
    const Bits exponent = (reinterpret_cast<Bits>(value) >> 52) - 1023;
    const Bits guessExponent = ((exponent + 64) >> 1) - 32;
    const Lanes better = Round(RoundToHalves(value * PowerOfTwo<Lanes>(-guessExponent - 1)) +
                               (PowerOfTwo<Lanes>(guessExponent - 1) + 0x1p-34));
    return Round(RoundToHalves((value * 0.5) / better) + (better * 0.5 + 0x1p-34));
}

/// The first step of `FixMath::Sqrt` for one value, as `SqrtOfAtLeastOne` takes it for lanes: the mean of the power of
/// two half-way from bit 32 to the raw value's highest bit and the value over that power.
[[gnu::always_inline]] inline double FirstGuessAtRoot(double value)
{
    const auto powerOfTwo = [](int64_t exponent) { return std::bit_cast<double>((exponent + 1023) << 52); };
    const int64_t exponent = (std::bit_cast<int64_t>(value) >> 52) - 1023;
    const int64_t guessExponent = ((exponent + 64) >> 1) - 32;
    return Round(RoundToHalves(value * powerOfTwo(-guessExponent - 1)) + (powerOfTwo(guessExponent - 1) + 0x1p-34));
}

/// The same for one value, in the processor's own registers.
[[gnu::always_inline]] inline double SqrtOfAtLeastOne(double value)
{
    const double better = FirstGuessAtRoot(value);
    return Round(RoundToHalves((value * 0.5) / better) + (better * 0.5 + 0x1p-34));
}

/// `Fix` division of a dividend above zero and below one, which `Fix` divides exactly and truncates, by a divisor above
/// zero, for a quotient of at most one. The double quotient is within 2^-21 of a raw unit of the true one; less half a
/// raw unit (exactly, but for a quotient below 2^-34, which ends at zero anyway) and rounded, it is the truncated one,
/// except within 2^-20 of a raw unit of a whole one, where `unsure` is set.
[[gnu::always_inline]] inline double DivideBelowOne(double a, double b, bool& unsure)
{
    const double nearer = a / b - 0x1p-33;
    const double rounded = Round(nearer);
    unsure |= std::abs(nearer - rounded) > 0x1p-33 - kTruncationMargin * 0x1p-32;
    return rounded;
}

/// `FixMath::Sqrt` of a value above zero and below one. Its steps are those from one up, but for its division, which
/// `Fix` truncates there, as `DivideBelowOne` does: the guess is at least the root, so the quotient is below one.
/// `unsure` is set where that division is.
[[gnu::always_inline]] inline double SqrtBelowOne(double value, bool& unsure)
{
    const double better = FirstGuessAtRoot(value);
    return Round(DivideBelowOne(value, better, unsure) * 0.5 + (better * 0.5 + 0x1p-34));
}

/// The share's product with the whole, in doubles, and the raw values s, p and r that `TakenShare` tells its share by.
struct ShareOfAWhole
{
    double product;
    int64_t s, p, r;

    [[gnu::always_inline]] ShareOfAWhole(Fix share, double whole)
        : product(Multiply(FromFix(share), whole)), s(static_cast<int64_t>(whole * 0x1p32)),
          p(static_cast<int64_t>(product * 0x1p32)),
          r(static_cast<int64_t>((static_cast<uint64_t>(p) << 32) - static_cast<uint64_t>(share.Raw()) * s))
    {}

    /// Whether the share that `TakenShare` takes is the share itself or a raw unit less.
    [[gnu::always_inline]] bool IsTheShareOrAUnitLess() const
    {
        return p < Fix::FRACTION_RANGE ? -s <= r && r < s : 2 * std::abs(r) + (int64_t{1} << 20) < s;
    }
};

/// `FixMath::Min(share * whole, whole) / whole`, for a share from zero to below one and a whole above zero and below
/// 2^8. In raw units f, s and p for the share, the whole and their product: the product is that of doubles, rounded
/// once to 53 bits and once to a raw unit, so r = p 2^32 - f s, that rounding in raw units times 2^32, is below
/// 2^31 + 2^19 in size, and the integers give it exactly, wrapping, since it fits. The quotient p 2^32 / s is
/// f + r / s:
/// - `Fix` divides a product below one exactly and truncates, to f + floor(r / s), which is f for 0 <= r < s and
///   f - 1 for -s <= r < 0;
/// - a larger one it divides in doubles, which give the true quotient to 2^-21 of a raw unit (it is at most one), and
///   rounds, to f while 2 |r| + 2^20 < s.
/// Both ranges hold only where the product is below the whole: a product above it makes r at least s (2^32 - f),
/// which is s or more. Elsewhere a product below one is divided by `DivideBelowOne`, unless it is unsure (the product,
/// rounded from less than the whole, is not above it), and anything else in `Fix`.
[[gnu::always_inline]] inline double TakenShare(Fix share, double whole)
{
    const ShareOfAWhole taken(share, whole);
    const auto [product, s, p, r] = taken;
    const int64_t f = share.Raw();
    if (taken.IsTheShareOrAUnitLess())
        return FromFix(Fix::FromRaw(p < Fix::FRACTION_RANGE && r < 0 ? f - 1 : f));
    if (p < Fix::FRACTION_RANGE)
    {
        bool unsure = false;
        const double quotient = DivideBelowOne(product, whole, unsure);
        if (!unsure)
            return quotient;
    }
    return FromFix(FixMath::Min(ToFix(product), ToFix(whole)) / ToFix(whole));
}

/// The square of a whole from which `TakenShare` is the share itself, for a whole that is `FixMath::Sqrt` of that
/// square. From one up that root is never a raw unit below the true one (its last step is the mean of a value and the
/// square's quotient by it, rounded to a raw unit, which is at least the root less half a unit), so here the whole is
/// at least 1% above the share's
/// reciprocal, and above 1.01: the product is above one, and 2 |r| + 2^20 is below 2^32 + 2^21, which is below the
/// whole's raw value. None for a share that is not above zero and below one.
constexpr double SquareTakingTheWholeShare(Fix share)
{
    const auto value = static_cast<double>(share);
    if (!(value > 0 && value < 1))
        return std::numeric_limits<double>::infinity();
    const double least = 1.01 / value;
    return least * least;
}

}
