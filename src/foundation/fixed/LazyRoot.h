#pragma once

#include "foundation/fixed/FixMath.h"

inline namespace foundation
{

/// A length that is known by its square. It compares exactly as `FixMath::Sqrt` of that square does, but takes the
/// root only for a close call.
///
/// Comparing the squares alone would not do: the root is approximate, and even falls a little at each power of four.
class LazyRoot
{
public:
    constexpr explicit LazyRoot(Fix square) : mSquare(square) {}

    constexpr Fix value() const { return FixMath::Sqrt(mSquare); }

    friend constexpr std::strong_ordering operator<=>(LazyRoot a, LazyRoot b)
    {
        if (a.mSquare == b.mSquare || AreFarApart(a.mSquare, b.mSquare))
            return a.mSquare <=> b.mSquare;
        return a.value() <=> b.value();
    }

    friend constexpr std::strong_ordering operator<=>(LazyRoot a, Fix length)
    {
        const Fix square = length * FixMath::Abs(length);
        return AreFarApart(a.mSquare, square) ? a.mSquare <=> square : a.value() <=> length;
    }

private:
    /// A root is at most 2.5% too high, which is less than a sixteenth of its square. The rest allows for rounding.
    static constexpr bool AreFarApart(Fix a, Fix b)
    {
        const int64_t low = FixMath::Min(a, b).Raw();
        return FixMath::Max(a, b).Raw() > low + low / 16 + 2;
    }

    Fix mSquare;
};

}
