#include "engine/delivery/flight/Interception.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimUtility.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine
{
namespace
{

// Squared distances from the ball, in squared catch ranges.
constexpr Fix kFar = 100;
constexpr Fix kNear = 25;

bool IsLowEnoughToTake(const FixVector3& ball)
{
    return ball.y <= SimConstants::catchMaxHeight;
}

using namespace SampleWeighing;

/// Added and taken away again, it rounds a square in those doubles to a whole raw unit, as `Fix` rounds a product.
constexpr double kRounder = 0x1.8p52 * kSquaredUnit;

using FastFix::Pair;
using PairMask = FastFix::Mask;
using FastFix::All;
using FastFix::Choose;

Pair RoundedSquare(Pair difference)
{
    return (difference * difference + All(kRounder)) - All(kRounder);
}

#if defined(__x86_64__)
/// Where the other lane's key is lower, or the same with an earlier sample, it takes the other's key and sample.
[[gnu::target("avx2"), gnu::always_inline]] inline void KeepTheLower(__m256d& keys, __m256i& indexes, __m256d otherKeys,
                                                                     __m256i otherIndexes)
{
    const __m256d tie = _mm256_and_pd(_mm256_cmp_pd(otherKeys, keys, _CMP_EQ_OQ),
                                      _mm256_castsi256_pd(_mm256_cmpgt_epi64(indexes, otherIndexes)));
    const __m256d other = _mm256_or_pd(_mm256_cmp_pd(otherKeys, keys, _CMP_LT_OQ), tie);
    keys = _mm256_blendv_pd(keys, otherKeys, other);
    indexes =
        _mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(indexes), _mm256_castsi256_pd(otherIndexes), other));
}

/// Of four lanes' lowest keys, the lowest, and on a tie the earlier sample. Each lane is held against the lane across
/// the halves and then against its neighbour, keeping the lower key, or on a tie the earlier sample: that is the least
/// of the four by key and then by sample, however they are paired.
[[gnu::target("avx2"), gnu::always_inline]] inline Lowest LowestOfTheLanes(__m256d keys, __m256i indexes)
{
    KeepTheLower(keys, indexes, _mm256_permute2f128_pd(keys, keys, 1), _mm256_permute2x128_si256(indexes, indexes, 1));
    KeepTheLower(keys, indexes, _mm256_permute_pd(keys, 0b0101),
                 _mm256_castpd_si256(_mm256_permute_pd(_mm256_castsi256_pd(indexes), 0b0101)));
    return {_mm256_cvtsd_f64(keys), _mm_cvtsi128_si64(_mm256_castsi256_si128(indexes))};
}

/// `count` samples from `first` on, every `kStep`-th, four at a time, where the processor has the registers for it: a
/// search with a step of one or two, whose samples lie side by side or every second. Each sample's ground coordinates
/// lie side by side in `xz`, and the squares of two samples' differences are summed across, which gives the samples of
/// each four in the order 0, 2, 1, 3; each lane's index counts along in that order, so that every lane weighs its
/// samples as the pairs do, in order, keeping the first of its lowest keys, and a lane past the last sample weighs
/// nothing. Of the lanes' keys the lowest wins, and on a tie the earlier sample. That is the first of the lowest keys
/// of all, whichever lane weighed which sample. The arrays must have room for eight samples past the last.
template <int kStep>
[[gnu::target("avx2"), gnu::always_inline]] inline Lowest WeighFourAtATime(const double* xz, const int64_t* lowEnough,
                                                                           int first, int count, double x, double z,
                                                                           double reachSquared)
{
    static_assert(kStep == 1 || kStep == 2);
    const __m256d from = _mm256_setr_pd(x, z, x, z), reach = _mm256_set1_pd(reachSquared);
    const __m256d rounder = _mm256_set1_pd(kRounder), outOfReach = _mm256_set1_pd(kOutOfReach);
    const __m256d none = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    const __m256i lanes = _mm256_setr_epi64x(0, 2, 1, 3);
    __m256i indexes = _mm256_setr_epi64x(first, first + 2 * kStep, first + kStep, first + 3 * kStep);
    const __m256i along = _mm256_set1_epi64x(4 * kStep);
    __m256d bestKeys = none;
    __m256i bestIndexes = indexes;
    for (int taken = 0; taken < count; taken += 4)
    {
        const int at = first + kStep * taken;
        const double* const sample = xz + 2 * at;
        const __m256i* const low = reinterpret_cast<const __m256i*>(lowEnough + at);
        // Two samples to a load, and the lows in the lanes' order.
        __m256d ab, cd;
        __m256i canBeLow;
        if constexpr (kStep == 1)
        {
            ab = _mm256_loadu_pd(sample);
            cd = _mm256_loadu_pd(sample + 4);
            canBeLow = _mm256_permute4x64_epi64(_mm256_loadu_si256(low), 0b11'01'10'00);
        }
        else
        {
            ab = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(sample)), _mm_loadu_pd(sample + 4), 1);
            cd = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(sample + 8)), _mm_loadu_pd(sample + 12), 1);
            canBeLow = _mm256_unpacklo_epi64(_mm256_loadu_si256(low), _mm256_loadu_si256(low + 1));
        }
        const __m256d dab = _mm256_sub_pd(from, ab), dcd = _mm256_sub_pd(from, cd);
        const __m256d squared = _mm256_hadd_pd(_mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dab, dab), rounder), rounder),
                                               _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dcd, dcd), rounder), rounder));
        const __m256d canTake = _mm256_and_pd(_mm256_cmp_pd(squared, reach, _CMP_LE_OQ), _mm256_castsi256_pd(canBeLow));
        const __m256d inSearch = _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(count - taken), lanes));
        const __m256d keys =
            _mm256_blendv_pd(none, _mm256_add_pd(squared, _mm256_andnot_pd(canTake, outOfReach)), inSearch);
        const __m256d better = _mm256_cmp_pd(keys, bestKeys, _CMP_LT_OQ);
        bestKeys = _mm256_blendv_pd(bestKeys, keys, better);
        bestIndexes = _mm256_castpd_si256(
            _mm256_blendv_pd(_mm256_castsi256_pd(bestIndexes), _mm256_castsi256_pd(indexes), better));
        indexes = _mm256_add_epi64(indexes, along);
    }
    return LowestOfTheLanes(bestKeys, bestIndexes);
}

/// The far search as a chase asks it, `kCount` samples from `first` on, every `kStep`-th, four at a time, where all
/// of them are known. Each sample's ground coordinates lie side by side in `xz`, so that one load takes both, and the
/// squares of two samples' differences are summed across: that gives the samples of each four in the order 0, 2, 1,
/// 3, and each lane's index counts along in that order, so that every lane takes its samples in order. A lane past the
/// last sample weighs the first sample again under a later index, which changes nothing: the first lane weighed that
/// sample before any other, so its lowest key is that one or a lower one, under an earlier index. The keys, the lanes
/// and the choice among them are those of `WeighFourAtATime`.
template <int kStep, int kCount>
[[gnu::target("avx2"), gnu::always_inline]] inline Lowest WeighFarFourAtATime(const double* xz,
                                                                              const int64_t* lowEnough, int first,
                                                                              double x, double z, double reachSquared)
{
    static_assert(kCount > 0);
    const __m256d from = _mm256_setr_pd(x, z, x, z), reach = _mm256_set1_pd(reachSquared);
    const __m256d rounder = _mm256_set1_pd(kRounder), outOfReach = _mm256_set1_pd(kOutOfReach);
    const __m256d none = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    __m256i indexes = _mm256_add_epi64(_mm256_set1_epi64x(first), _mm256_setr_epi64x(0, 2 * kStep, kStep, 3 * kStep));
    __m256d bestKeys = none;
    __m256i bestIndexes = indexes;
    const double* const at = xz + 2 * first;
    const int64_t* const low = lowEnough + first;
    for (int taken = 0; taken < kCount; taken += 4)
    {
        // The offsets of the four samples, the first again for any past the last.
        const auto offset = [taken](int lane) { return taken + lane < kCount ? (taken + lane) * kStep : 0; };
        const int a = offset(0), b = offset(1), c = offset(2), d = offset(3);
        const __m256d ab =
            _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(at + 2 * a)), _mm_loadu_pd(at + 2 * b), 1);
        const __m256d cd =
            _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(at + 2 * c)), _mm_loadu_pd(at + 2 * d), 1);
        const __m256d dab = _mm256_sub_pd(from, ab), dcd = _mm256_sub_pd(from, cd);
        const __m256d squared = _mm256_hadd_pd(_mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dab, dab), rounder), rounder),
                                               _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dcd, dcd), rounder), rounder));
        const __m256i canBeLow = _mm256_setr_epi64x(low[a], low[c], low[b], low[d]);
        const __m256d canTake = _mm256_and_pd(_mm256_cmp_pd(squared, reach, _CMP_LE_OQ), _mm256_castsi256_pd(canBeLow));
        const __m256d keys = _mm256_add_pd(squared, _mm256_andnot_pd(canTake, outOfReach));
        const __m256d better = _mm256_cmp_pd(keys, bestKeys, _CMP_LT_OQ);
        bestKeys = _mm256_blendv_pd(bestKeys, keys, better);
        bestIndexes = _mm256_castpd_si256(
            _mm256_blendv_pd(_mm256_castsi256_pd(bestIndexes), _mm256_castsi256_pd(indexes), better));
        indexes = _mm256_add_epi64(indexes, _mm256_set1_epi64x(4 * kStep));
    }
    return LowestOfTheLanes(bestKeys, bestIndexes);
}
#endif

/// `WeighInPairs`, which has a function of its own, so that a search that weighs four at a time does not pay for the
/// pairs' registers.
[[gnu::always_inline]] inline Lowest WeighPairs(const double* xz, const int64_t* lowEnough, int currentIndex, int step,
                                                int end, double fromX, double fromZ, double reachSquared)
{
    const Pair x = All(fromX);
    const Pair z = All(fromZ);
    const Pair reach = All(reachSquared);
    Pair bestKeys = All(std::numeric_limits<double>::infinity());
    PairMask bestIndexes{currentIndex, currentIndex};
    const auto take = [&](int first, int second, PairMask indexes) {
        const Pair squared = RoundedSquare(x - Pair{xz[2 * first], xz[2 * second]}) +
                             RoundedSquare(z - Pair{xz[2 * first + 1], xz[2 * second + 1]});
        const PairMask canTake = (squared <= reach) & PairMask{lowEnough[first], lowEnough[second]};
        const Pair keys = squared + Choose(canTake, All(0), All(kOutOfReach));
        const PairMask better = keys < bestKeys;
        bestKeys = Choose(better, keys, bestKeys);
        bestIndexes = Choose(better, indexes, bestIndexes);
    };
    // The samples go two at a time, their indexes counted along in lanes of their own. An odd sample out at the end
    // is searched twice, which changes nothing.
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
    return {bestKeys[secondLane], bestIndexes[secondLane]};
}

/// Room past the last sample, for the searches that weigh four at a time.
constexpr size_t kRoomPastTheEnd = 8;

/// The arrays of searches that have ended, for the next searches on the same thread. Whatever they hold past a
/// search's known samples is never weighed: the lanes past the last sample are masked.
struct SpareArrays
{
    std::vector<double> xz;
    std::vector<int64_t> lowEnough;
};
constexpr size_t kMostSpareArrays = 4;
thread_local std::vector<SpareArrays> spareArrays;

}

CatchReach::CatchReach(Fix catchRange)
    : squared(catchRange * catchRange), far(squared * kFar), near(squared * kNear),
      squaredKey(static_cast<double>(squared.Raw()) * kSquaredUnit), weighable(IsShortSquare(squared))
{}

int FurthestLookedAhead(PathSearch farSearch)
{
    const auto reach = [](PathSearch search) { return 1 + (search.maxSearch - 1) * search.searchStep; };
    return std::max({reach(kNearSearch), reach(kMiddleSearch), reach(farSearch)});
}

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

PathSampleSearch::PathSampleSearch(const BallPath& path, SideBySide sideBySide)
    : mPath(path), mInQuads(sideBySide == SideBySide::AsManyAsTheProcessorCan && FastFix::HasQuads())
{
    if (spareArrays.empty())
        return;
    mXZ = std::move(spareArrays.back().xz);
    mLowEnough = std::move(spareArrays.back().lowEnough);
    spareArrays.pop_back();
}

PathSampleSearch::~PathSampleSearch()
{
    if (spareArrays.size() < kMostSpareArrays && !mLowEnough.empty())
        spareArrays.push_back({std::move(mXZ), std::move(mLowEnough)});
}

void PathSampleSearch::TakeNewSamples(std::span<const BallPathPositionData> samples)
{
    if (samples.size() <= mCount)
        return;
    // The path grows a few samples at a time, the arrays by half again.
    if (samples.size() + kRoomPastTheEnd > mLowEnough.size())
    {
        const size_t room = std::max(samples.size() + kRoomPastTheEnd, mLowEnough.size() * 3 / 2);
        mXZ.resize(2 * room);
        mLowEnough.resize(room);
    }
    for (size_t index = mCount; index < samples.size(); ++index)
    {
        const FixVector3& ball = samples[index].position;
        mXZ[2 * index] = static_cast<double>(ball.x.Raw());
        mXZ[2 * index + 1] = static_cast<double>(ball.z.Raw());
        mLowEnough[index] = IsLowEnoughToTake(ball) ? -1 : 0;
        if (mFirstFarOut == SIZE_MAX && !(FitsShortForm(ball.x.Raw()) && FitsShortForm(ball.z.Raw())))
            mFirstFarOut = index;
    }
    mCount = samples.size();
}

std::span<const double> PathSampleSearch::GroundThrough(int index)
{
    if (index >= static_cast<int>(mCount))
        TakeNewSamples(mPath.SamplesThrough(index));
    return std::span(mXZ).first(2 * mCount);
}

Lowest SampleWeighing::WeighInPairs(const double* xz, const int64_t* lowEnough, int currentIndex, int step, int end,
                                    double fromX, double fromZ, double reachSquared)
{
    return WeighPairs(xz, lowEnough, currentIndex, step, end, fromX, fromZ, reachSquared);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] Lowest SampleWeighing::WeighNearInQuads(const double* xz, const int64_t* lowEnough, int first,
                                                                int count, double x, double z, double reachSquared)
{
    return WeighFourAtATime<1>(xz, lowEnough, first, count, x, z, reachSquared);
}

[[gnu::target("avx2")]] Lowest SampleWeighing::WeighMiddleInQuads(const double* xz, const int64_t* lowEnough, int first,
                                                                  int count, double x, double z, double reachSquared)
{
    return WeighFourAtATime<2>(xz, lowEnough, first, count, x, z, reachSquared);
}

[[gnu::target("avx2")]] Lowest SampleWeighing::WeighFarInQuads(const double* xz, const int64_t* lowEnough, int first,
                                                               double x, double z, double reachSquared)
{
    constexpr PathSearch kFarSearch;
    return WeighFarFourAtATime<kFarSearch.searchStep, kFarSearch.maxSearch>(xz, lowEnough, first, x, z, reachSquared);
}
#endif

}
