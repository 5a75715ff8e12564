/*
 * Produces repeatable chance: the same seed and the same order of calls give the same values. Each
 * draw advances two words of state in `NextLong`, and the other methods cut bits from its result
 * or scale them to a range.
 */
#include "engine/delivery/FastRandom.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr uint64_t kGoldenIncrement = 0x9E3779B97F4A7C15;
constexpr uint64_t kFirstMixMultiplier = 0xBF58476D1CE4E5B9;
constexpr uint64_t kSecondMixMultiplier = 0x94D049BB133111EB;

constexpr float kFloatStep = 0x1p-24f;

// Widened to 64 bits because the distance between two ints can exceed an int: from -2147483648 to
// 2147483647 it is 4294967295.
uint64_t Gap(int a, int b)
{
    return static_cast<uint64_t>(int64_t{std::max(a, b)} - std::min(a, b));
}

float Between(float a, float b, float fraction)
{
    const auto [low, high] = std::minmax(a, b);
    return low + (high - low) * fraction;
}

}

FastRandom::FastRandom(int64_t seed)
{
    // Seed 0 is replaced by the increment, so it gives the same sequence as a seed with those
    // bits.
    uint64_t state = seed == 0 ? kGoldenIncrement : static_cast<uint64_t>(seed);
    _s0 = SplitMix64(state);
    _s1 = SplitMix64(state);
}

uint64_t FastRandom::SplitMix64(uint64_t& state)
{
    state += kGoldenIncrement;
    uint64_t mixed = (state ^ (state >> 30)) * kFirstMixMultiplier;
    mixed = (mixed ^ (mixed >> 27)) * kSecondMixMultiplier;
    return mixed ^ (mixed >> 31);
}

uint64_t FastRandom::NextLong()
{
    const uint64_t older = _s0 ^ (_s0 << 23);
    _s0 = _s1;
    _s1 = older ^ _s0 ^ (older >> 17) ^ (_s0 >> 26);
    return _s1 + _s0;
}

bool FastRandom::CoinFlip()
{
    return NextLong() & 1;
}

float FastRandom::NextFloat01Exclusive()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds
    // up to 1.
    return static_cast<float>(NextLong() >> 40) * kFloatStep;
}

float FastRandom::NextFloat01()
{
    const float fraction = NextFloat01Exclusive();
    // Only the topmost step is moved to 1, which keeps all the steps equally likely.
    return fraction == 1 - kFloatStep ? 1 : fraction;
}

Fix FastRandom::NextFix01()
{
    const Fix fraction = Fix::FromRaw(static_cast<int64_t>(NextLong() >> 32));
    return fraction == Fix::one - Fix::Epsilon ? Fix::one : fraction;
}

int FastRandom::RangeInt(int min, int max)
{
    // For bounds 5 and 2 the gap is 3, the remainder modulo 4 is 0 to 3, and the result 2 to 5. A
    // negative minimum wraps in the unsigned sum, and the cast brings it back.
    return min == max ? min : static_cast<int>(std::min(min, max) + NextLong() % (Gap(min, max) + 1));
}

int FastRandom::RangeIntExclusive(int min, int max)
{
    return min == max ? min : static_cast<int>(std::min(min, max) + NextLong() % Gap(min, max));
}

float FastRandom::RangeFloat(float min, float max)
{
    return min == max ? min : Between(min, max, NextFloat01Exclusive());
}

float FastRandom::RangeFloatInclusive(float min, float max)
{
    return min == max ? min : Between(min, max, NextFloat01());
}

Fix FastRandom::RangeFix(Fix min, Fix max)
{
    return min == max ? min : DrawBetween(min, max);
}

Fix FastRandom::DrawBetween(Fix a, Fix b)
{
    const Fix fraction = NextFix01();
    const auto [low, high] = std::minmax(a, b);
    return low + (high - low) * fraction;
}

}
