#include "engine/delivery/flight/Interception.h"

#include "engine/delivery/physics/FastFix.h"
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

// A chase works out the squared ground distances in doubles, two samples at a time. While every coordinate is below
// 2^40 raw units (256, well beyond the rope) each step is exact, and gives the bits that `Fix` arithmetic gives: a
// difference of two raw values and its double are exact, its square rounds as `Fix`'s product does, and adding and
// taking away a large constant rounds that to a whole raw unit, as `Fix` does. The sum of two such squares is exact
// too.
constexpr int64_t kShortFormLimit = int64_t{1} << 40;
/// One raw unit of a squared distance, in those doubles.
constexpr double kSquaredUnit = 0x1p32;
constexpr double kRounder = 0x1.8p52 * kSquaredUnit;
/// Added to the key of a sample that cannot be taken: it is above every squared distance, and the sum stays exact.
constexpr double kOutOfReach = 0x1p84;
constexpr int64_t kLargestSquare = int64_t{1} << 51;

constexpr bool FitsShortForm(int64_t raw)
{
    return static_cast<uint64_t>(raw + kShortFormLimit) < static_cast<uint64_t>(2 * kShortFormLimit);
}

constexpr bool IsShortSquare(Fix squared)
{
    return squared >= 0 && squared.Raw() < kLargestSquare;
}

using FastFix::Pair;
using PairMask = FastFix::Mask;
using FastFix::All;
using FastFix::Choose;

Pair RoundedSquare(Pair difference)
{
    return (difference * difference + All(kRounder)) - All(kRounder);
}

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
        mX.push_back(static_cast<double>(ball.x.Raw()));
        mZ.push_back(static_cast<double>(ball.z.Raw()));
        mLowEnough.push_back(IsLowEnoughToTake(ball) ? -1 : 0);
        if (mFirstFarOut == SIZE_MAX && !(FitsShortForm(ball.x.Raw()) && FitsShortForm(ball.z.Raw())))
            mFirstFarOut = index;
    }
}

ClosestSample PathSampleSearch::Find(const FixVector3& position, const CatchReach& reach, int currentIndex,
                                     Fix squaredToCurrent, PathSearch farSearch)
{
    const PathSearch search = ChooseSearch(reach, squaredToCurrent, farSearch);
    const int last = currentIndex + 1 + (search.maxSearch - 1) * search.searchStep;
    if (last >= std::ssize(mX))
        TakeNewSamples(mPath.SamplesThrough(last));

    const int end = std::min(last, static_cast<int>(mX.size()) - 1);
    const bool fits = FitsShortForm(position.x.Raw()) && FitsShortForm(position.z.Raw()) &&
                      IsShortSquare(squaredToCurrent) && IsShortSquare(reach.squared) && currentIndex >= 0 &&
                      currentIndex <= end && static_cast<size_t>(end) < mFirstFarOut;
    if (!fits)
        return FindClosestSample(position, reach, currentIndex, squaredToCurrent, mPath, farSearch);

    // One key orders the samples as the search does: any that can be taken before any that cannot, then the nearer.
    // Each lane keeps the first of its lowest keys; of the lanes' the lower wins, and on a tie the earlier sample.
    const Pair x = All(static_cast<double>(position.x.Raw()));
    const Pair z = All(static_cast<double>(position.z.Raw()));
    const Pair reachSquared = All(static_cast<double>(reach.squared.Raw()) * kSquaredUnit);
    Pair bestKeys = All(std::numeric_limits<double>::infinity());
    PairMask bestIndexes{currentIndex, currentIndex};
    const auto take = [&](int first, int second, PairMask indexes) {
        const Pair squared =
            RoundedSquare(x - Pair{mX[first], mX[second]}) + RoundedSquare(z - Pair{mZ[first], mZ[second]});
        const PairMask canTake = (squared <= reachSquared) & PairMask{mLowEnough[first], mLowEnough[second]};
        const Pair keys = squared + Choose(canTake, All(0), All(kOutOfReach));
        const PairMask better = keys < bestKeys;
        bestKeys = Choose(better, keys, bestKeys);
        bestIndexes = Choose(better, indexes, bestIndexes);
    };
    // The samples go two at a time, their indexes counted along in lanes of their own. An odd sample out at the end
    // is searched twice, which changes nothing.
    const int step = search.searchStep;
    int first = currentIndex + 1;
    PairMask indexes{first, first + step};
    for (; first + step <= end; first += 2 * step)
    {
        take(first, first + step, indexes);
        indexes += 2 * step;
    }
    if (first <= end)
        take(first, first, PairMask{first, first});

    const bool secondLane =
        bestKeys[1] < bestKeys[0] || (bestKeys[1] == bestKeys[0] && bestIndexes[1] < bestIndexes[0]);
    const double bestKey = bestKeys[secondLane];
    const bool canTakeCurrent = squaredToCurrent <= reach.squared && mLowEnough[currentIndex];
    const double currentKey =
        static_cast<double>(squaredToCurrent.Raw()) * kSquaredUnit + (canTakeCurrent ? 0 : kOutOfReach);
    if (!(bestKey < currentKey))
        return {currentIndex, squaredToCurrent};
    const double squared = bestKey >= kOutOfReach ? bestKey - kOutOfReach : bestKey;
    return {static_cast<int>(bestIndexes[secondLane]), Fix::FromRaw(static_cast<int64_t>(squared / kSquaredUnit))};
}

}
