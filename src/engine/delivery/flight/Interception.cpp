#include "engine/delivery/flight/Interception.h"

#include "engine/match/SimUtility.h"

namespace engine
{
namespace
{

// Squared distances from the ball, in squared catch ranges.
constexpr Fix kFar = 100;
constexpr Fix kNear = 25;

constexpr PathSearch kMiddleSearch{.maxSearch = 25, .searchStep = 2};
constexpr PathSearch kNearSearch{.maxSearch = 50, .searchStep = 1};

}

std::optional<BallPathPositionData> GetClosestPositionData(const FixVector3& position, Fix catchRange, int currentIndex,
                                                           const BallPath& path, PathSearch farSearch)
{
    if (path.empty())
        return std::nullopt;

    const Fix rangeSquared = catchRange * catchRange;
    const auto canTake = [&](const FixVector3& ball, Fix squared) {
        return squared <= rangeSquared && ball.y <= SimConstants::catchMaxHeight;
    };

    const FixVector3 ballNow = path[currentIndex].position;
    int best = currentIndex;
    Fix bestSquared = SimUtility::StraightLineDistanceSquared(position, ballNow);
    bool canTakeBest = canTake(ballNow, bestSquared);

    const PathSearch search = bestSquared > rangeSquared * kFar    ? farSearch
                              : bestSquared > rangeSquared * kNear ? kMiddleSearch
                                                                   : kNearSearch;
    const int last = currentIndex + 1 + (search.maxSearch - 1) * search.searchStep;
    const auto samples = path.SamplesThrough(last);
    for (int index = currentIndex + 1; index <= last && index < std::ssize(samples); index += search.searchStep)
    {
        const Fix squared = SimUtility::StraightLineDistanceSquared(position, samples[index].position);
        const bool canTakeThis = canTake(samples[index].position, squared);
        if (canTakeThis == canTakeBest ? squared < bestSquared : canTakeThis)
        {
            best = index;
            bestSquared = squared;
            canTakeBest = canTakeThis;
        }
    }
    return samples[best];
}

}
