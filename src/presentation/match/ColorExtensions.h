#pragma once

#include "foundation/util/Color.h"
#include "foundation/util/Random.h"

#include <utility>

namespace presentation
{

namespace ColorExtensions
{

/// Half way to white, opacity included: the soft shades in which the balls of an over are told apart.
constexpr Color Pastel(Color color)
{
    const auto soften = [](float channel) { return channel + (1 - channel) * 0.5f; };
    return {soften(color.r), soften(color.g), soften(color.b), soften(color.a)};
}

/// In place, from the end, on the shared unseeded generator, so that it never touches a match.
template <class List>
void Shuffle(List& list)
{
    for (int n = static_cast<int>(std::size(list)); n > 1;)
    {
        const int k = RandomUtility::GetRandom(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

}

}
