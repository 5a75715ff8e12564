/*
 * Blends the two stops on either side of a value.
 */
#include "presentation/graphics/ColorGradient.h"

#include <algorithm>

namespace presentation
{

ColorGradient::ColorGradient(std::initializer_list<uint32_t> stops)
{
    for (const uint32_t rgb : stops)
        mStops.push_back(Color::FromRgb(rgb));
}

Color ColorGradient::Evaluate(float value01) const
{
    if (mStops.empty())
        return kWhite;
    const size_t last = mStops.size() - 1;
    // With three stops, 0.75 gives position 1.5, halfway between stops 1 and 2. A NaN fails the
    // comparison and counts as 0.
    const float position = value01 > 0 ? std::min(value01, 1.0f) * static_cast<float>(last) : 0;
    const auto below = static_cast<size_t>(position);
    return Color::Lerp(mStops[below], mStops[std::min(below + 1, last)], position - static_cast<float>(below));
}

}
