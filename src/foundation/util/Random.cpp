/*
 * Draws all numbers from one 64-bit state that moves on with each draw, so a seeded generator
 * repeats its results only if the calls come in the same order.
 */
#include "foundation/util/Random.h"

#include "foundation/util/FloatMath.h"

#include <random>

inline namespace foundation
{

Random::Random() : mState(RandomUtility::rng().NextBits()) {}

// SplitMix64: neighbouring seeds, such as the hashes of similar ids, still give unrelated numbers.
uint64_t Random::NextBits()
{
    uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::NextDouble()
{
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Next(int min, int max)
{
    // Widened first, because max - min can overflow int. Bounds 5 and 2 give a width of -3, which
    // truncates to -2, -1 or 0 and so yields 3, 4 or 5.
    const auto width = static_cast<double>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * width));
}

namespace RandomUtility
{

Random& rng()
{
    // Must pass a seed: the default constructor would call back into this function.
    thread_local Random shared(static_cast<int32_t>(std::random_device()()));
    return shared;
}

float GetRandom01(Random& random)
{
    return static_cast<float>(random.NextDouble());
}

bool GetCoinFlip(Random& random)
{
    return GetRandom01(random) < 0.5f;
}

int GetRandom(int min, int max)
{
    return rng().Next(min, max);
}

float GetRandomRange(float min, float max, Random& random)
{
    return FloatMath::Lerp(min, max, GetRandom01(random));
}

int GetRandomRange(int min, int max, Random& random)
{
    return FloatMath::RoundToInt(GetRandomRange(static_cast<float>(min), static_cast<float>(max), random));
}

}

}
