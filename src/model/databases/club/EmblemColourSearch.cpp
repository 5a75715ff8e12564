/*
 * Picks an emblem's main colour by walking inwards from points along its four edges and counting
 * the first opaque pixel that each walk meets. `FindMostFrequentColor` sets the stride and keeps
 * the tally, while `GetColorTowardsCenter` does one walk. A transparent result means that nothing
 * was found, so such samples are left out of the count.
 */
#include "model/databases/club/EmblemColourSearch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace model
{

namespace
{

constexpr int kProbesPerEdge = 10;
constexpr int kTrimmedPixels = 2;
constexpr float kSamePointSquared = 9.9999994e-11f;

struct Point
{
    float x, y;
};

float SquaredDistance(Point a, Point b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

Point MoveTowards(Point from, Point to, float stride)
{
    const float squared = SquaredDistance(from, to);
    // Prevents overshooting, and also covers equal points, where the division below would be by
    // zero.
    if (squared <= stride * stride)
        return to;
    const float length = std::sqrt(squared);
    return {from.x + (to.x - from.x) / length * stride, from.y + (to.y - from.y) / length * stride};
}

bool IsOpaque(Color colour)
{
    return colour.a > 0.5f;
}

bool Contains(const PixelGrid& picture, Point point)
{
    return point.x >= 0 && point.x < static_cast<float>(picture.width) && point.y >= 0 &&
           point.y < static_cast<float>(picture.height);
}

Color PixelAt(const PixelGrid& picture, Point point)
{
    // Positions are fractional; the casts drop the fraction to choose the pixel.
    const size_t index = static_cast<size_t>(point.y) * picture.width + static_cast<size_t>(point.x);
    if (index >= picture.pixels.size())
        throw std::out_of_range("The picture has fewer pixels than its size says");
    return picture.pixels[index];
}

}

Color GetColorTowardsCenter(const PixelGrid& picture, int startX, int startY, int step)
{
    const Point centre{static_cast<float>(picture.width / 2), static_cast<float>(picture.height / 2)};
    // Integer halving: a step of 5 gives 2, and a step of 1 gives 0, which leaves the same-point
    // test below to end the walk.
    const auto closeEnough = static_cast<float>(step / 2);

    for (Point position{static_cast<float>(startX), static_cast<float>(startY)}; Contains(picture, position);)
    {
        if (const Color colour = PixelAt(picture, position); IsOpaque(colour))
            return colour;
        const Point next = MoveTowards(position, centre, static_cast<float>(step));
        // Tested before `next` is read, so a walk stops short of the middle. The second test ends
        // a walk that no longer moves, which would otherwise loop forever.
        if (std::sqrt(SquaredDistance(next, centre)) < closeEnough ||
            SquaredDistance(next, position) < kSamePointSquared)
            break;
        position = next;
    }
    return kTransparent;
}

Color FindMostFrequentColor(const PixelGrid& picture)
{
    // The same pixels are read at the narrower width, so each row starts a little earlier than in the picture.
    const PixelGrid working{picture.width - kTrimmedPixels, picture.height - kTrimmedPixels, picture.pixels};
    const int step = std::min(working.width, working.height) / kProbesPerEdge;
    // A working side below 10 gives a step of 0, with which the loop below would never advance.
    if (step <= 0)
        return kTransparent;

    std::vector<Color> samples;
    Color best = kTransparent;
    std::ptrdiff_t bestCount = 0;
    // Corners are skipped. A working size of 100 by 100 has a step of 10, so `along` runs from 10
    // to 80: eight positions on each edge, 32 walks.
    for (int along = step; along < working.width - step; along += step)
    {
        const std::pair<int, int> edgePoints[] = {
            {along, 0}, {working.width - 1, along}, {along, working.height - 1}, {0, along}};
        for (const auto& [x, y] : edgePoints)
        {
            const Color sample = GetColorTowardsCenter(working, x, y, step);
            if (!IsOpaque(sample))
                continue;
            samples.push_back(sample);
            // The count includes the sample just added. On a tie the colour that reached the count
            // first stays: red, blue, blue, red gives blue.
            if (const auto count = std::ranges::count(samples, sample); count > bestCount)
            {
                bestCount = count;
                best = sample;
            }
        }
    }
    return best;
}

}
