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

CatchReach::CatchReach(Fix catchRange) : squared(catchRange * catchRange), far(squared * kFar), near(squared * kNear) {}

std::optional<BallPathPositionData> GetClosestPositionData(const FixVector3& position, Fix catchRange, int currentIndex,
                                                           const BallPath& path, PathSearch farSearch)
{
    if (path.empty())
        return std::nullopt;
    const Fix squaredToCurrent = SimUtility::StraightLineDistanceSquared(position, path[currentIndex].position);
    const ClosestSample closest =
        FindClosestSample(position, CatchReach(catchRange), currentIndex, squaredToCurrent, path, farSearch);
    return path[closest.index];
}

ClosestSample FindClosestSample(const FixVector3& position, const CatchReach& reach, int currentIndex,
                                Fix squaredToCurrent, const BallPath& path, PathSearch farSearch)
{
    const auto canTake = [&](const FixVector3& ball, Fix squared) {
        return squared <= reach.squared && ball.y <= SimConstants::catchMaxHeight;
    };

    const PathSearch search = squaredToCurrent > reach.far    ? farSearch
                              : squaredToCurrent > reach.near ? kMiddleSearch
                                                              : kNearSearch;
    const int last = currentIndex + 1 + (search.maxSearch - 1) * search.searchStep;
    const auto samples = path.SamplesThrough(last);

    ClosestSample best{currentIndex, squaredToCurrent};
    bool canTakeBest = canTake(samples[currentIndex].position, squaredToCurrent);
    for (int index = currentIndex + 1; index <= last && index < std::ssize(samples); index += search.searchStep)
    {
        const Fix squared = SimUtility::StraightLineDistanceSquared(position, samples[index].position);
        const bool canTakeThis = canTake(samples[index].position, squared);
        if (canTakeThis == canTakeBest ? squared < best.squaredDistance : canTakeThis)
        {
            best = {index, squared};
            canTakeBest = canTakeThis;
        }
    }
    return best;
}

}
