#include "engine/delivery/flight/Interception.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/match/SimUtility.h"

#include <algorithm>
#include <bit>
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

using FastFix::Pair;
using PairMask = FastFix::Mask;
using FastFix::All;
using FastFix::Choose;

#if defined(__x86_64__)
/// Added to a sample's rounded square, shifted up past the places, it leaves the sample's number at place 0: it takes
/// away the rounder's bits, which are the same for every square, and adds the base. The sum wraps as it must.
constexpr int64_t kPackedFromRounded =
    static_cast<int64_t>(static_cast<uint64_t>(kPackedBase) - (std::bit_cast<uint64_t>(kSquareRounder) << kPlaceBits));

/// The numbers of four samples from the rounder plus their squared distances, exact (see below), whether each is low
/// enough to take, and their places less the rounded squares' bits, all in the lanes' order. The sum's bits are the
/// rounder's plus the squared distance in raw units; held against the rounder plus the squared catch range (exact in
/// the same way) it says whether the sample is in reach as the pairs do.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d NumbersOf(__m256d summed, __m256i canBeLow,
                                                                     __m256d reachRounded, __m256i places)
{
    const __m256i canTake =
        _mm256_and_si256(_mm256_castpd_si256(_mm256_cmp_pd(summed, reachRounded, _CMP_LE_OQ)), canBeLow);
    const __m256i numbers = _mm256_add_epi64(_mm256_slli_epi64(_mm256_castpd_si256(summed), kPlaceBits), places);
    return _mm256_castsi256_pd(
        _mm256_add_epi64(numbers, _mm256_andnot_si256(canTake, _mm256_set1_epi64x(kPackedOutOfReach))));
}

/// The rounder plus four samples' squared distances, from their x in one register and their z in another.
///
/// Each difference is squared and rounded to a whole raw unit by adding the rounder, as the pairs round it; the x's
/// rounder is taken away again, exactly, and the z's kept, so that adding the two gives the rounder plus the squared
/// distance, exactly: it is a whole number of raw units below 2^51, and the rounder's binade holds every such sum with
/// a unit in the last place of one raw unit.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d SummedApart(__m256d xs, __m256d zs, __m256d fromX,
                                                                       __m256d fromZ)
{
    const __m256d rounder = _mm256_set1_pd(kSquareRounder);
    const __m256d dx = _mm256_sub_pd(fromX, xs), dz = _mm256_sub_pd(fromZ, zs);
    return _mm256_add_pd(_mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), rounder), rounder),
                         _mm256_add_pd(_mm256_mul_pd(dz, dz), rounder));
}

/// Of four lanes' numbers, the lowest. The numbers are the bits of plain positive doubles, which order as the
/// numbers do, so the doubles' least is the numbers' least.
[[gnu::target("avx2"), gnu::always_inline]] inline int64_t LowestOfTheLanes(__m256d numbers)
{
    const __m128d half = _mm_min_pd(_mm256_castpd256_pd128(numbers), _mm256_extractf128_pd(numbers, 1));
    return _mm_cvtsi128_si64(_mm_castpd_si128(_mm_min_sd(half, _mm_unpackhi_pd(half, half))));
}

/// The numbers of the four samples from `at` on, every `kStep`-th, for `WeighFourAtATime`, from the samples' x and z
/// apart: side by side, in order, or every second, in the order 0, 2, 1, 3, which one shuffle of two loads gives.
template <int kStep>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d NumbersAt(const double* xs, const double* zs,
                                                                     const int64_t* lowEnough, int at, __m256d fromX,
                                                                     __m256d fromZ, __m256d reach, __m256i places)
{
    const __m256i* const low = reinterpret_cast<const __m256i*>(lowEnough + at);
    if constexpr (kStep == 1)
        return NumbersOf(SummedApart(_mm256_loadu_pd(xs + at), _mm256_loadu_pd(zs + at), fromX, fromZ),
                         _mm256_loadu_si256(low), reach, places);
    else
        return NumbersOf(SummedApart(_mm256_unpacklo_pd(_mm256_loadu_pd(xs + at), _mm256_loadu_pd(xs + at + 4)),
                                     _mm256_unpacklo_pd(_mm256_loadu_pd(zs + at), _mm256_loadu_pd(zs + at + 4)), fromX,
                                     fromZ),
                         _mm256_unpacklo_epi64(_mm256_loadu_si256(low), _mm256_loadu_si256(low + 1)), reach, places);
}

/// `count` samples from `first` on, every `kStep`-th, four at a time, where the processor has the registers for it: a
/// search with a step of one or two, whose samples lie side by side or every second. Each sample's ground coordinates
/// lie side by side in `xz`; each lane's number carries its sample's place, so the lowest of all the lanes' numbers is
/// the search's, whichever lane weighed which sample, and a lane past the last sample weighs nothing. Two sets of
/// lanes take turns, so that each waits less for the lowest so far. The arrays must have room for eight samples past
/// the last.
template <int kStep>
[[gnu::target("avx2"), gnu::always_inline]] inline int64_t WeighFourAtATime(const double* xs, const double* zs,
                                                                            const int64_t* lowEnough, int first,
                                                                            int count, double x, double z,
                                                                            double reachSquared)
{
    static_assert(kStep == 1 || kStep == 2);
    const __m256d fromX = _mm256_set1_pd(x), fromZ = _mm256_set1_pd(z);
    const __m256d reach = _mm256_set1_pd(reachSquared + kSquareRounder);
    const __m256d none = _mm256_castsi256_pd(_mm256_set1_epi64x(kPackedNone));
    const __m256i lanes = kStep == 1 ? _mm256_setr_epi64x(0, 1, 2, 3) : _mm256_setr_epi64x(0, 2, 1, 3);
    __m256i places = _mm256_add_epi64(lanes, _mm256_set1_epi64x(kPackedFromRounded));
    const __m256i four = _mm256_set1_epi64x(4);
    const auto sampleAt = [&](int taken) { return first + kStep * taken; };
    __m256d lowest = none, lowestToo = none;
    int taken = 0;
    for (; taken + 8 <= count; taken += 8)
    {
        lowest =
            _mm256_min_pd(lowest, NumbersAt<kStep>(xs, zs, lowEnough, sampleAt(taken), fromX, fromZ, reach, places));
        places = _mm256_add_epi64(places, four);
        lowestToo = _mm256_min_pd(
            lowestToo, NumbersAt<kStep>(xs, zs, lowEnough, sampleAt(taken + 4), fromX, fromZ, reach, places));
        places = _mm256_add_epi64(places, four);
    }
    for (; taken < count; taken += 4)
    {
        const __m256d inSearch = _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(count - taken), lanes));
        lowest = _mm256_min_pd(
            lowest,
            _mm256_blendv_pd(none, NumbersAt<kStep>(xs, zs, lowEnough, sampleAt(taken), fromX, fromZ, reach, places),
                             inSearch));
        places = _mm256_add_epi64(places, four);
    }
    return LowestOfTheLanes(_mm256_min_pd(lowest, lowestToo));
}

/// The far search as a chase asks it, `kCount` samples from `first` on, every `kStep`-th, where all of them are
/// known: two at a time, in the short registers, which weigh its ten samples with no lane to spare and, where the
/// processor takes the wide registers in halves anyway, in fewer steps. Each sample's x and z, side by side in `xz`,
/// come in one load; two samples' loads give their x in one register and their z in another, and the numbers, and the
/// choice among them, are those of `WeighFourAtATime`: the rounder plus each squared distance, exact, its bits shifted
/// up past the places with the place and the out-of-reach bit added, and the least of the numbers.
template <int kStep, int kCount>
[[gnu::target("avx2"), gnu::always_inline]] inline int64_t WeighFarTwoAtATime(const double* xz,
                                                                              const int64_t* lowEnough, int first,
                                                                              double x, double z, double reachSquared)
{
    static_assert(kCount > 0 && kCount % 2 == 0 && kCount <= kMostPlaces);
    const __m128d fromX = _mm_set1_pd(x), fromZ = _mm_set1_pd(z), reach = _mm_set1_pd(reachSquared + kSquareRounder);
    const __m128d rounder = _mm_set1_pd(kSquareRounder);
    const double* const at = xz + 2 * first;
    const int64_t* const low = lowEnough + first;
    __m128d lowest = _mm_castsi128_pd(_mm_set1_epi64x(kPackedNone));
#pragma GCC unroll 16
    for (int taken = 0; taken < kCount; taken += 2)
    {
        const int a = taken * kStep, b = (taken + 1) * kStep;
        const __m128d sampleA = _mm_loadu_pd(at + 2 * a), sampleB = _mm_loadu_pd(at + 2 * b);
        const __m128d dx = _mm_sub_pd(fromX, _mm_unpacklo_pd(sampleA, sampleB));
        const __m128d dz = _mm_sub_pd(fromZ, _mm_unpackhi_pd(sampleA, sampleB));
        const __m128d summed = _mm_add_pd(_mm_sub_pd(_mm_add_pd(_mm_mul_pd(dx, dx), rounder), rounder),
                                          _mm_add_pd(_mm_mul_pd(dz, dz), rounder));
        const __m128i lows = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(low + a)),
                                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(low + b)));
        const __m128i canTake = _mm_and_si128(_mm_castpd_si128(_mm_cmple_pd(summed, reach)), lows);
        const __m128i places = _mm_add_epi64(_mm_set_epi64x(taken + 1, taken), _mm_set1_epi64x(kPackedFromRounded));
        const __m128i numbers = _mm_add_epi64(_mm_slli_epi64(_mm_castpd_si128(summed), kPlaceBits), places);
        lowest = _mm_min_pd(lowest, _mm_castsi128_pd(_mm_add_epi64(
                                        numbers, _mm_andnot_si128(canTake, _mm_set1_epi64x(kPackedOutOfReach)))));
    }
    return _mm_cvtsi128_si64(_mm_castpd_si128(_mm_min_sd(lowest, _mm_unpackhi_pd(lowest, lowest))));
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
    std::vector<double> x;
    std::vector<double> z;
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
    mX = std::move(spareArrays.back().x);
    mZ = std::move(spareArrays.back().z);
    mLowEnough = std::move(spareArrays.back().lowEnough);
    spareArrays.pop_back();
}

PathSampleSearch::~PathSampleSearch()
{
    if (spareArrays.size() < kMostSpareArrays && !mLowEnough.empty())
        spareArrays.push_back({std::move(mXZ), std::move(mX), std::move(mZ), std::move(mLowEnough)});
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
        mX.resize(room);
        mZ.resize(room);
        mLowEnough.resize(room);
    }
    for (size_t index = mCount; index < samples.size(); ++index)
    {
        const FixVector3& ball = samples[index].position;
        const double x = static_cast<double>(ball.x.Raw()), z = static_cast<double>(ball.z.Raw());
        mXZ[2 * index] = x;
        mXZ[2 * index + 1] = z;
        mX[index] = x;
        mZ[index] = z;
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
[[gnu::target("avx2")]] int64_t SampleWeighing::WeighNearInQuads(const double* xs, const double* zs,
                                                                 const int64_t* lowEnough, int first, int count,
                                                                 double x, double z, double reachSquared)
{
    return WeighFourAtATime<1>(xs, zs, lowEnough, first, count, x, z, reachSquared);
}

[[gnu::target("avx2")]] int64_t SampleWeighing::WeighMiddleInQuads(const double* xs, const double* zs,
                                                                   const int64_t* lowEnough, int first, int count,
                                                                   double x, double z, double reachSquared)
{
    return WeighFourAtATime<2>(xs, zs, lowEnough, first, count, x, z, reachSquared);
}

[[gnu::target("avx2")]] int64_t SampleWeighing::WeighFarInQuads(const double* xz, const int64_t* lowEnough, int first,
                                                                double x, double z, double reachSquared)
{
    constexpr PathSearch kFarSearch;
    return WeighFarTwoAtATime<kFarSearch.searchStep, kFarSearch.maxSearch>(xz, lowEnough, first, x, z, reachSquared);
}
#endif

}
