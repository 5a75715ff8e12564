#pragma once

#include "foundation/util/Color.h"

#include <initializer_list>
#include <vector>

namespace presentation
{

/// A run of evenly spaced colours. On a shape it goes from top to bottom.
class ColorGradient
{
public:
    ColorGradient() = default;
    /// From colours written as 0xRRGGBB.
    ColorGradient(std::initializer_list<uint32_t> stops);
    explicit ColorGradient(std::vector<Color> stops) : mStops(std::move(stops)) {}

    const std::vector<Color>& stops() const { return mStops; }
    Color top() const { return Evaluate(0); }
    Color bottom() const { return Evaluate(1); }

    /// The colour at a value from 0 to 1. Beyond either end it is that end's, and without stops it is white.
    Color Evaluate(float value01) const;

    bool operator==(const ColorGradient&) const = default;

private:
    std::vector<Color> mStops;
};

}
