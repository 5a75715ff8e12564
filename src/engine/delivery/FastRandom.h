#pragma once

#include "foundation/fixed/Fix.h"

#include <cstdint>

namespace engine
{

/// A match's only source of chance: xorshift128+, seeded through SplitMix64. The order of draws is behaviour, so make
/// one draw a statement.
///
/// A range takes its bounds in either order. Equal bounds take no draw; saved matches depend on that.
class FastRandom
{
public:
    explicit FastRandom(int64_t seed);

    static uint64_t SplitMix64(uint64_t& state);

    uint64_t NextLong();
    bool CoinFlip();
    /// In [0, 1).
    float NextFloat01Exclusive();
    /// In [0, 1].
    float NextFloat01();
    /// In [0, 1].
    Fix NextFix01();

    /// Both bounds can come up.
    int RangeInt(int min, int max);
    /// The larger bound cannot come up.
    int RangeIntExclusive(int min, int max);
    float RangeFloat(float min, float max);
    float RangeFloatInclusive(float min, float max);
    Fix RangeFix(Fix min, Fix max);
    Fix RangeFix(std::same_as<float> auto min, std::same_as<float> auto max)
    {
        return min == max ? Fix(min) : DrawBetween(Fix(min), Fix(max));
    }

    /// The two words of the state, for traces and fingerprints.
    uint64_t s0() const { return _s0; }
    uint64_t s1() const { return _s1; }

    bool operator==(const FastRandom&) const = default;

private:
    Fix DrawBetween(Fix a, Fix b);

    uint64_t _s0;
    uint64_t _s1;
};

}
