#pragma once

#include "engine/delivery/physics/BallPath.h"
#include "engine/delivery/physics/SideBySide.h"

#include <limits>

namespace engine
{

/// How far ahead a player who is a long way from the ball looks along its path.
struct PathSearch
{
    int maxSearch = 10;
    int searchStep = 20;
};

/// The sample, from the ball's current one on, that a player should run to: the nearest at which he could take the
/// ball, or else the nearest. The closer he is, the more finely he looks. Nothing for an empty path.
std::optional<BallPathPositionData> GetClosestPositionData(const FixVector3& position, Fix catchRange, int currentIndex,
                                                           const BallPath& path, PathSearch farSearch = {});

/// The furthest on from the current sample that a search looks, in samples, whichever of its forms it takes: a
/// runner only ever runs for a sample from the current one to this many on.
int FurthestLookedAhead(PathSearch farSearch = {});

/// A player's catch range, squared, and the squared distances at which he looks less finely. They hold for a whole
/// chase.
struct CatchReach
{
    explicit CatchReach(Fix catchRange);

    Fix squared;
    Fix far;
    Fix near;
    /// The squared catch range as the searches weigh it, in doubles, and whether they can.
    double squaredKey = 0;
    bool weighable = false;
};

struct ClosestSample
{
    int index = 0;
    /// The squared ground distance from the player.
    Fix squaredDistance;
};

/// The same search, for a chase that has the player's reach and his squared distance to the current sample at hand.
/// The path must have the current sample.
ClosestSample FindClosestSample(const FixVector3& position, const CatchReach& reach, int currentIndex,
                                Fix squaredToCurrent, const BallPath& path, PathSearch farSearch = {});

/// How the searches of a chase weigh their samples, side by side in doubles.
namespace SampleWeighing
{

constexpr PathSearch kMiddleSearch{.maxSearch = 25, .searchStep = 2};
constexpr PathSearch kNearSearch{.maxSearch = 50, .searchStep = 1};

inline PathSearch ChooseSearch(const CatchReach& reach, Fix squaredToCurrent, PathSearch farSearch)
{
    return squaredToCurrent > reach.far ? farSearch : squaredToCurrent > reach.near ? kMiddleSearch : kNearSearch;
}

// A chase works out the squared ground distances in doubles, two samples at a time. While every coordinate is below
// 2^40 raw units (256, well beyond the rope) each step is exact, and gives the bits that `Fix` arithmetic gives: a
// difference of two raw values and its double are exact, its square rounds as `Fix`'s product does, and adding and
// taking away a large constant rounds that to a whole raw unit, as `Fix` does. The sum of two such squares is exact
// too.
constexpr int64_t kShortFormLimit = int64_t{1} << 40;
/// One raw unit of a squared distance, in those doubles.
constexpr double kSquaredUnit = 0x1p32;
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

/// The lowest key of a search's samples, and the index of the first sample with it.
struct Lowest
{
    double key = std::numeric_limits<double>::infinity();
    int64_t index = 0;
};

/// The samples from the one after `currentIndex` through `end`, every `step`-th, two at a time: every processor has
/// the registers for that. One key orders the samples as the search does: any that can be taken before any that
/// cannot, then the nearer. Each lane keeps the first of its lowest keys; of the lanes' the lower wins, and on a tie
/// the earlier sample. With no sample to weigh, the current one with no key.
Lowest WeighInPairs(const double* xz, const int64_t* lowEnough, int currentIndex, int step, int end, double fromX,
                    double fromZ, double reachSquared);

#if defined(__x86_64__)
/// The searches that weigh four at a time give one number for their lowest key and its sample: the key's squared
/// distance in raw units, shifted up past the sample's place among those weighed (its count from the first), with a
/// bit above them where the sample cannot be taken and a bit above that to keep the number's bits those of a plain
/// positive double. As integers, and as those doubles, these numbers order as the pairs of key and place do: any
/// sample that can be taken before any that cannot, then the nearer, then the earlier. So the lowest of them is the
/// first of the lowest keys, and the lanes need keep no index of their own. A squared distance in the short form is
/// below 2^51 raw units, so every number lies below 2^62 + 2^59.
constexpr int kPlaceBits = 6;
constexpr int64_t kPackedBase = int64_t{1} << 62;
constexpr int64_t kPackedOutOfReach = int64_t{1} << (52 + kPlaceBits);
/// Above every key: what a search that weighs nothing gives.
constexpr int64_t kPackedNone = kPackedBase | int64_t{1} << 61;
/// The most samples that one such search weighs.
constexpr int kMostPlaces = 1 << kPlaceBits;

/// The number of a sample with this squared distance, short, at place 0.
constexpr int64_t PackedKey(Fix squared, bool canTake)
{
    return kPackedBase + (squared.Raw() << kPlaceBits) + (canTake ? 0 : kPackedOutOfReach);
}

/// The sample that a search chooses, from the number of its lowest key: that sample, if it is below the current
/// sample's number, whose place is 0 and which therefore wins any tie.
inline ClosestSample ClosestOfPacked(int64_t lowest, int first, int step, int currentIndex, Fix squaredToCurrent,
                                     int64_t currentKey)
{
    if (!(lowest < currentKey))
        return {currentIndex, squaredToCurrent};
    const int64_t squared = ((lowest - kPackedBase) >> kPlaceBits) & ((int64_t{1} << 52) - 1);
    return {first + static_cast<int>(lowest & (kMostPlaces - 1)) * step, Fix::FromRaw(squared)};
}

/// The near and middle searches, `count` samples from `first` on (at most `kMostPlaces`), four at a time, where the
/// processor has the registers for it, from the samples' x and z in arrays of their own, with the catch range squared
/// as `CatchReach::squaredKey` gives it. The arrays must have room for eight samples past the last. The number of the
/// lowest key, as above.
[[gnu::target("avx2")]] int64_t WeighNearInQuads(const double* xs, const double* zs, const int64_t* lowEnough,
                                                 int first, int count, double x, double z, double reachSquared);
[[gnu::target("avx2")]] int64_t WeighMiddleInQuads(const double* xs, const double* zs, const int64_t* lowEnough,
                                                   int first, int count, double x, double z, double reachSquared);
/// The far search that a chase asks, from `first` on, when all its samples are known, two at a time in the short
/// registers of the same processors.
[[gnu::target("avx2")]] int64_t WeighFarInQuads(const double* xz, const int64_t* lowEnough, int first, double x,
                                                double z, double reachSquared);
#endif

/// The sample that a search chooses: the lowest of those weighed, if its key is below the current sample's.
inline ClosestSample ClosestOf(Lowest lowest, int currentIndex, Fix squaredToCurrent, double currentKey)
{
    if (!(lowest.key < currentKey))
        return {currentIndex, squaredToCurrent};
    const double squared = lowest.key >= kOutOfReach ? lowest.key - kOutOfReach : lowest.key;
    return {static_cast<int>(lowest.index), Fix::FromRaw(static_cast<int64_t>(squared / kSquaredUnit))};
}

}

/// The same search, asked of one path again and again, as a chase asks it of every runner at every step. It keeps
/// the ground coordinates of the samples side by side, so that a search costs a few instructions a sample, and gives
/// exactly what `FindClosestSample` gives.
class PathSampleSearch
{
public:
    using SideBySide = FastFix::SideBySide;

    /// The path must outlive the search and keep its samples; it may grow as it is asked for more.
    /// It takes the arrays that an earlier search on this thread left, so that they seldom have to grow.
    explicit PathSampleSearch(const BallPath& path, SideBySide sideBySide = SideBySide::AsManyAsTheProcessorCan);
    ~PathSampleSearch();
    PathSampleSearch(const PathSampleSearch&) = default;

    ClosestSample Find(const FixVector3& position, const CatchReach& reach, int currentIndex, Fix squaredToCurrent,
                       PathSearch farSearch = {});

    /// `Find` with the chase's own far search, `PathSearch{}`, for a caller that has the place's raw ground
    /// coordinates at hand as doubles: the same weighing, without the choice of search and the set-up. Gives false,
    /// having flown the ball no further than `Find` would, where `Find` would not take the far search or not weigh it
    /// that way; `Find` then gives the sample.
    bool TryFindFar(double x, double z, const CatchReach& reach, int currentIndex, Fix squaredToCurrent,
                    ClosestSample& closest);

    /// The raw ground coordinates of the samples through this one, or to the path's end, as doubles: x and z side by
    /// side for each sample. Valid until the search is next asked.
    std::span<const double> GroundThrough(int index);
    /// What `GroundThrough` gives of the samples already known, for a caller that has asked for those it reads.
    std::span<const double> KnownGround() const { return std::span(mXZ).first(2 * mCount); }
    /// For each sample that `GroundThrough` gave, all bits set where the ball is low enough to be taken.
    std::span<const int64_t> LowEnough() const { return std::span(mLowEnough).first(mCount); }

private:
    /// `Find` with the search that it chose.
    ClosestSample FindWith(PathSearch search, const FixVector3& position, const CatchReach& reach, int currentIndex,
                           Fix squaredToCurrent, PathSearch farSearch);
    void TakeNewSamples(std::span<const BallPathPositionData> samples);

    const BallPath& mPath;
    bool mInQuads;
    /// The samples known so far.
    size_t mCount = 0;
    /// The raw ground coordinates, as doubles, x and z side by side for each sample, with room past the last sample.
    std::vector<double> mXZ;
    /// The same coordinates, x and z each in an array of their own, with the same room, for the searches that weigh
    /// side by side or every second sample four at a time.
    std::vector<double> mX;
    std::vector<double> mZ;
    /// All bits set where the ball is low enough to be taken.
    std::vector<int64_t> mLowEnough;
    /// The first sample too far out for the short form of the distance, if any.
    size_t mFirstFarOut = SIZE_MAX;
};

/// Inline, so that a chase's steps take their searches' set-up with the rest of their work. Each search is set up
/// apart, so that its steps and its count of samples are constants there, as `ChooseSearch` would choose it.
[[gnu::always_inline]] inline ClosestSample PathSampleSearch::Find(const FixVector3& position, const CatchReach& reach,
                                                                   int currentIndex, Fix squaredToCurrent,
                                                                   PathSearch farSearch)
{
    using namespace SampleWeighing;
    if (squaredToCurrent > reach.far)
        return FindWith(farSearch, position, reach, currentIndex, squaredToCurrent, farSearch);
    if (squaredToCurrent > reach.near)
        return FindWith(kMiddleSearch, position, reach, currentIndex, squaredToCurrent, farSearch);
    return FindWith(kNearSearch, position, reach, currentIndex, squaredToCurrent, farSearch);
}

[[gnu::always_inline]] inline ClosestSample PathSampleSearch::FindWith(PathSearch search, const FixVector3& position,
                                                                       const CatchReach& reach, int currentIndex,
                                                                       Fix squaredToCurrent, PathSearch farSearch)
{
    using namespace SampleWeighing;
    const int last = currentIndex + 1 + (search.maxSearch - 1) * search.searchStep;
    if (last >= static_cast<int>(mCount))
        TakeNewSamples(mPath.SamplesThrough(last));

    const int end = std::min(last, static_cast<int>(mCount) - 1);
    const bool fits = FitsShortForm(position.x.Raw()) && FitsShortForm(position.z.Raw()) &&
                      IsShortSquare(squaredToCurrent) && reach.weighable && currentIndex >= 0 && currentIndex <= end &&
                      static_cast<size_t>(end) < mFirstFarOut;
    if (!fits)
        return FindClosestSample(position, reach, currentIndex, squaredToCurrent, mPath, farSearch);

    const int step = search.searchStep;
    const bool canTakeCurrent = squaredToCurrent <= reach.squared && mLowEnough[currentIndex];
#if defined(__x86_64__)
    static_assert(kNearSearch.maxSearch <= kMostPlaces && kMiddleSearch.maxSearch <= kMostPlaces);
    // The near and middle searches weigh samples that lie side by side or every second, four at a time, and so does
    // a far search of the caller's own with those steps, if its samples have places enough (asked of the caller's
    // search first, which a chase gives as a constant that has them).
    const bool placesEnough = farSearch.maxSearch <= kMostPlaces || search.maxSearch <= kMostPlaces;
    if (mInQuads && (step == 1 || step == 2) && placesEnough)
    {
        const int first = currentIndex + 1;
        if (first > end)
            return {currentIndex, squaredToCurrent};
        const int count = (end - first) / step + 1;
        const auto weigh = step == 1 ? WeighNearInQuads : WeighMiddleInQuads;
        return ClosestOfPacked(
            weigh(mX.data(), mZ.data(), mLowEnough.data(), first, count, static_cast<double>(position.x.Raw()),
                  static_cast<double>(position.z.Raw()), reach.squaredKey),
            first, step, currentIndex, squaredToCurrent, PackedKey(squaredToCurrent, canTakeCurrent));
    }
    // The far search that a chase asks, when all its samples are known, weighs four at a time too.
    constexpr PathSearch kFarSearch;
    static_assert(kFarSearch.maxSearch <= kMostPlaces);
    if (mInQuads && step == kFarSearch.searchStep && search.maxSearch == kFarSearch.maxSearch && last == end)
    {
        const int first = currentIndex + 1;
        return ClosestOfPacked(
            WeighFarInQuads(mXZ.data(), mLowEnough.data(), first, static_cast<double>(position.x.Raw()),
                            static_cast<double>(position.z.Raw()), reach.squaredKey),
            first, step, currentIndex, squaredToCurrent, PackedKey(squaredToCurrent, canTakeCurrent));
    }
#endif

    const double currentKey =
        static_cast<double>(squaredToCurrent.Raw()) * kSquaredUnit + (canTakeCurrent ? 0 : kOutOfReach);
    return ClosestOf(WeighInPairs(mXZ.data(), mLowEnough.data(), currentIndex, step, end,
                                  static_cast<double>(position.x.Raw()), static_cast<double>(position.z.Raw()),
                                  reach.squaredKey),
                     currentIndex, squaredToCurrent, currentKey);
}

/// The tests are `Find`'s for its far search weighed two at a time: a double holds a raw value that fits the short
/// form exactly, and one that does not as a double outside it too; the far search's samples are all known where its
/// last is.
[[gnu::always_inline]] inline bool PathSampleSearch::TryFindFar(double x, double z, const CatchReach& reach,
                                                                int currentIndex, Fix squaredToCurrent,
                                                                ClosestSample& closest)
{
#if defined(__x86_64__)
    using namespace SampleWeighing;
    constexpr PathSearch kFarSearch;
    if (!(squaredToCurrent > reach.far))
        return false;
    const int last = currentIndex + 1 + (kFarSearch.maxSearch - 1) * kFarSearch.searchStep;
    if (last >= static_cast<int>(mCount))
        TakeNewSamples(mPath.SamplesThrough(last));
    constexpr auto kLimit = static_cast<double>(kShortFormLimit);
    const auto fits = [](double raw) { return raw >= -kLimit && raw < kLimit; };
    if (!(mInQuads && fits(x) && fits(z) && IsShortSquare(squaredToCurrent) && reach.weighable && currentIndex >= 0 &&
          last < static_cast<int>(mCount) && static_cast<size_t>(last) < mFirstFarOut))
        return false;
    const bool canTakeCurrent = squaredToCurrent <= reach.squared && mLowEnough[currentIndex];
    const int first = currentIndex + 1;
    closest = ClosestOfPacked(WeighFarInQuads(mXZ.data(), mLowEnough.data(), first, x, z, reach.squaredKey), first,
                              kFarSearch.searchStep, currentIndex, squaredToCurrent,
                              PackedKey(squaredToCurrent, canTakeCurrent));
    return true;
#else
    (void)x, (void)z, (void)reach, (void)currentIndex, (void)squaredToCurrent, (void)closest;
    return false;
#endif
}

}
