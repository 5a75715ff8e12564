#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

inline namespace foundation
{

/// A generator for everything outside a match. The same seed gives the same numbers on every device.
class Random
{
public:
    /// Starts somewhere new each time. The start comes from the shared generator, so seeding that fixes this too.
    Random();
    explicit Random(int32_t seed) : mState(static_cast<uint32_t>(seed)) {}

    /// In [0, 1).
    double NextDouble();
    /// In [0, max), or 0 when that is empty.
    int Next(int max) { return Next(0, max); }
    /// In [min, max), or min when the two are equal. Bounds the wrong way round give (max, min].
    int Next(int min, int max);

private:
    uint64_t NextBits();

    uint64_t mState;
};

/// The small random choices. They draw from the shared generator unless they are given another.
namespace RandomUtility
{

/// The shared generator: one for each thread, unseeded. A test may assign it a seeded one.
Random& rng();

/// In [0, 1]: a double just below 1 rounds up to it.
float GetRandom01(Random& random = rng());
bool GetCoinFlip(Random& random = rng());
/// In [min, max), each equally likely.
int GetRandom(int min, int max);
float GetRandomRange(float min, float max, Random& random = rng());
/// In [min, max] by rounding, so each end comes up half as often as a value between them.
int GetRandomRange(int min, int max, Random& random = rng());

/// Every element is equally likely, unlike the `GetRandomElement` of Collections.h. Fails for an empty list.
template <class List>
decltype(auto) GetRandomElement(List& list)
{
    if (std::empty(list))
        throw std::out_of_range("Cannot pick from an empty list");
    return list[GetRandom(0, static_cast<int>(std::size(list)))];
}

}

}
