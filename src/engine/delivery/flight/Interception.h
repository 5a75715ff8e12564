#pragma once

#include "engine/delivery/physics/BallPath.h"
#include "engine/delivery/physics/SideBySide.h"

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

    /// The raw ground coordinates of the samples through this one, or to the path's end, as doubles: x and z side by
    /// side for each sample. Valid until the search is next asked.
    std::span<const double> GroundThrough(int index);

private:
    void TakeNewSamples(std::span<const BallPathPositionData> samples);

    const BallPath& mPath;
    bool mInQuads;
    /// The samples known so far.
    size_t mCount = 0;
    /// The raw ground coordinates, as doubles, x and z side by side for each sample, with room past the last sample.
    std::vector<double> mXZ;
    /// All bits set where the ball is low enough to be taken.
    std::vector<int64_t> mLowEnough;
    /// How many of the samples before each are too high to be taken: a search whose samples are all low enough need
    /// not look them up.
    std::vector<int> mTooHighBefore;
    /// The first sample too far out for the short form of the distance, if any.
    size_t mFirstFarOut = SIZE_MAX;
};

}
