#pragma once

#include "foundation/fixed/LazyRoot.h"

#include <climits>
#include <compare>

namespace engine
{

/// A length that many lazy roots are compared with, at every step of a flight or a chase, with its square taken once.
///
/// It compares exactly as `LazyRoot` compares with the length. A square more than an eighth above or below the
/// length's square compares as the squares do, and so does the lazy root there: it compares the squares themselves
/// whenever they are more than a sixteenth and two raw units apart, and its root, never more than 2.5% too high nor
/// below the true one by more than a raw unit, could not cross the length from so far either. A square nearer than
/// that is the lazy root's own comparison.
class LengthToCompare
{
public:
    constexpr explicit LengthToCompare(Fix length) : mLength(length)
    {
        // The length's square as the lazy root takes it.
        const int64_t square = (length * FixMath::Abs(length)).Raw();
        if (length >= 0 && square < INT64_MAX / 2)
        {
            mBelow = square - square / 8 - 4;
            mAbove = square + square / 8 + 4;
        }
    }

    /// How the root of `square` compares with the length.
    constexpr std::strong_ordering RootOf(Fix square) const
    {
        if (square.Raw() > mAbove)
            return std::strong_ordering::greater;
        if (square.Raw() < mBelow)
            return std::strong_ordering::less;
        return LazyRoot(square) <=> mLength;
    }

private:
    Fix mLength;
    /// Squares below the first or above the second need no root. A negative or a vast length has none.
    int64_t mBelow = INT64_MIN;
    int64_t mAbove = INT64_MAX;
};

}
