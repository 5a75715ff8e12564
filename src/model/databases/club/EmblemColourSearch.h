#pragma once

#include "foundation/util/Color.h"

#include <span>

namespace model
{

/// A view of a picture's pixels, row after row.
struct PixelGrid
{
    int width = 0;
    int height = 0;
    std::span<const Color> pixels;
};

/// The opaque colour met most often when an emblem is probed from its four edges. Transparent when the picture is
/// too small or nothing is met.
Color FindMostFrequentColor(const PixelGrid& picture);

/// The first opaque pixel on the way from a point to the centre, in strides of `step`. Transparent when there is none.
Color GetColorTowardsCenter(const PixelGrid& picture, int startX, int startY, int step);

}
