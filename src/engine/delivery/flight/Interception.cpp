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

PathSearch ChooseSearch(const CatchReach& reach, Fix squaredToCurrent, PathSearch farSearch)
{
    return squaredToCurrent > reach.far ? farSearch : squaredToCurrent > reach.near ? kMiddleSearch : kNearSearch;
}

bool IsLowEnoughToTake(const FixVector3& ball)
{
    return ball.y <= SimConstants::catchMaxHeight;
}

// The short form of a squared ground distance: for coordinates below 2^40 raw units (256 km), a difference cannot
// overflow, its double is exact, and its square is small enough for `Fix`'s product to round it by adding a constant.
// Within those bounds it gives the bits that `Fix` arithmetic gives, without a test for overflow at every step.
constexpr int64_t kShortFormLimit = int64_t{1} << 40;

constexpr bool FitsShortForm(int64_t raw)
{
    return static_cast<uint64_t>(raw + kShortFormLimit) < static_cast<uint64_t>(2 * kShortFormLimit);
}

/// The raw value of `Fix::FromRaw(difference) * Fix::FromRaw(difference)`, for a difference of two coordinates that
/// fit the short form.
inline int64_t ShortFormSquare(int64_t difference)
{
    constexpr double kAligner = 0x1.8p52 * 0x1p32;
    const auto product = static_cast<double>(difference) * static_cast<double>(difference);
    return std::bit_cast<int64_t>(product + kAligner) - std::bit_cast<int64_t>(kAligner);
}

/// Above any squared distance of the short form: a sample that cannot be taken sorts after every one that can.
constexpr int64_t kOutOfReach = int64_t{1} << 62;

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

    const PathSearch search = ChooseSearch(reach, squaredToCurrent, farSearch);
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

void PathSampleSearch::TakeNewSamples(std::span<const BallPathPositionData> samples)
{
    for (size_t index = mX.size(); index < samples.size(); ++index)
    {
        const FixVector3& ball = samples[index].position;
        mX.push_back(ball.x.Raw());
        mZ.push_back(ball.z.Raw());
        mLowEnough.push_back(IsLowEnoughToTake(ball));
        if (mFirstFarOut == SIZE_MAX && !(FitsShortForm(ball.x.Raw()) && FitsShortForm(ball.z.Raw())))
            mFirstFarOut = index;
    }
}

ClosestSample PathSampleSearch::Find(const FixVector3& position, const CatchReach& reach, int currentIndex,
                                     Fix squaredToCurrent, PathSearch farSearch)
{
    const PathSearch search = ChooseSearch(reach, squaredToCurrent, farSearch);
    const int last = currentIndex + 1 + (search.maxSearch - 1) * search.searchStep;
    TakeNewSamples(mPath.SamplesThrough(last));

    const int end = std::min(last, static_cast<int>(mX.size()) - 1);
    const int64_t x = position.x.Raw();
    const int64_t z = position.z.Raw();
    const bool fits = FitsShortForm(x) && FitsShortForm(z) && squaredToCurrent >= 0 &&
                      squaredToCurrent.Raw() < kOutOfReach && static_cast<size_t>(end) < mFirstFarOut &&
                      currentIndex >= 0 && currentIndex <= end;
    if (!fits)
        return FindClosestSample(position, reach, currentIndex, squaredToCurrent, mPath, farSearch);

    // One key orders the samples as the search does: any that can be taken before any that cannot, then the
    // nearer. The first of the lowest keys wins.
    const int64_t reachSquared = reach.squared.Raw();
    const auto keyOf = [&](int64_t squared, bool lowEnough) {
        return lowEnough && squared <= reachSquared ? squared : squared | kOutOfReach;
    };
    int bestIndex = currentIndex;
    int64_t bestKey = keyOf(squaredToCurrent.Raw(), mLowEnough[currentIndex]);
    for (int index = currentIndex + 1; index <= end; index += search.searchStep)
    {
        const int64_t squared = ShortFormSquare(x - mX[index]) + ShortFormSquare(z - mZ[index]);
        const int64_t key = keyOf(squared, mLowEnough[index]);
        if (key < bestKey)
        {
            bestKey = key;
            bestIndex = index;
        }
    }
    return {bestIndex, Fix::FromRaw(bestKey & (kOutOfReach - 1))};
}

}
