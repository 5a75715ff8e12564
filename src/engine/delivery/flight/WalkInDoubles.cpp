#include "engine/delivery/flight/WalkInDoubles.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"

#include <array>
#include <optional>

namespace engine
{
namespace
{

using FastFix::FromFix;
using FastFix::Pair;
using FastFix::ToFix;
using SampleWeighing::kShortFormLimit;

/// A metre in raw units: a scale by a power of two, exact.
constexpr double kRawUnit = 0x1p32;

/// Added and taken away again, it rounds a square of raw differences to a whole raw unit of a square, as the search
/// rounds it.
constexpr double kSquareRounder = 0x1.8p52 * SampleWeighing::kSquaredUnit;

bool FitsShortForm(double raw)
{
    constexpr auto kLimit = static_cast<double>(kShortFormLimit);
    return raw >= -kLimit && raw < kLimit;
}

/// A raw value that a double holds exactly, with room to spare.
bool IsHeld(Fix value)
{
    constexpr int64_t kMostHeld = int64_t{1} << 52;
    return value.Raw() > -kMostHeld && value.Raw() < kMostHeld;
}

bool IsHeld(const FixVector3& v)
{
    return IsHeld(v.x) && IsHeld(v.y) && IsHeld(v.z);
}

double RoundedSquare(double difference)
{
    return (difference * difference + kSquareRounder) - kSquareRounder;
}

/// Each of the `kCount` fielders has a lane of his own, as the runners' step gives each runner one, and a lane past the
/// last fielder holds the last again, target and all, as it does there. So each of their steps is the runners' step,
/// operation by operation, and lanes never mix: a fielder who does not run has his own place for his target, which
/// leaves his lane as it was. Where a fielder's place fits the short form, and so does the ball's, his squared
/// distance to the ball is the search's: each raw difference is exact, its square rounds as `Fix`'s product does, and
/// the sum of two such squares is exact. Elsewhere it is taken in `Fix`.
template <typename Lanes, size_t kCount>
[[gnu::always_inline]] inline int WalkInLanes(std::span<const WalkedFielder> fielders, std::span<WalkedStep> last,
                                              const WalkRules& rules, PathSampleSearch& search, const BallPath& path,
                                              int from, int to)
{
    constexpr size_t kWidth = sizeof(Lanes) / sizeof(double);
    static_assert(kCount >= 1 && kCount <= kWidth);
    constexpr size_t count = kCount;
    for (const WalkedFielder& fielder : fielders)
        if (!IsHeld(fielder.player.position) || !IsHeld(fielder.player.velocity))
            return from;
    const Fix deltaTime = BallPathPositionData::deltaTime;
    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Lanes time = FastFix::All<Lanes>(FromFix(deltaTime));
    Lanes rate{}, most{};
    PlayerMovement::RunnersInLanes<Lanes> runners{};
    for (size_t lane = 0; lane < kWidth; ++lane)
    {
        const WalkedFielder& fielder = fielders[std::min(lane, count - 1)];
        const BallStatePlayerData& player = fielder.player;
        rate[lane] = FromFix(fielder.acceleration);
        most[lane] = FromFix(player.runSpeed);
        runners.px[lane] = FromFix(player.position.x);
        runners.py[lane] = FromFix(player.position.y);
        runners.pz[lane] = FromFix(player.position.z);
        runners.vx[lane] = FromFix(player.velocity.x);
        runners.vy[lane] = FromFix(player.velocity.y);
        runners.vz[lane] = FromFix(player.velocity.z);
    }
    const auto position = [&](size_t lane) {
        return FixVector3(ToFix(runners.px[lane]), ToFix(runners.py[lane]), ToFix(runners.pz[lane]));
    };
    const auto velocity = [&](size_t lane) {
        return FixVector3(ToFix(runners.vx[lane]), ToFix(runners.vy[lane]), ToFix(runners.vz[lane]));
    };
    std::array<int, kWidth> targets;
    targets.fill(-1);
    // Where a fielder's step leaves him, and his velocity, when they cannot be held in the doubles.
    std::array<std::optional<std::pair<FixVector3, FixVector3>>, kWidth> outOfHold;
    bool anyOutOfHold = false;

    // The samples that the walk reads are known to the search from here on: a search only adds to them.
    search.GroundThrough(to - 1);
    int index = from;
    for (; index < to && !anyOutOfHold; ++index)
    {
        const double* const ground = search.KnownGround().data();
        const double ballX = ground[2 * index], ballZ = ground[2 * index + 1];
        const bool ballFits = FitsShortForm(ballX) && FitsShortForm(ballZ);
        Lanes gx = runners.px, gy = runners.py, gz = runners.pz;
        FastFix::MaskOf<Lanes> running{};
        for (size_t lane = 0; lane < count; ++lane)
        {
            const WalkedFielder& fielder = fielders[lane];
            const BallStatePlayerData& player = fielder.player;
            WalkedStep& step = last[lane];
            const double x = runners.px[lane] * kRawUnit, z = runners.pz[lane] * kRawUnit;
            if (ballFits && FitsShortForm(x) && FitsShortForm(z))
                step.squaredToBall = Fix::FromRaw(
                    static_cast<int64_t>((RoundedSquare(x - ballX) + RoundedSquare(z - ballZ)) / kRawUnit));
            else
                step.squaredToBall = SimUtility::StraightLineDistanceSquared(position(lane), path[index].position);
            step.runs = false;
            step.inTheChase = rules.chaseRadius.RootOf(step.squaredToBall) <= 0;
            if (!step.inTheChase)
                continue;
            if (!rules.movePlayers ||
                (player.maxRadius && !(fielder.straying.RootOf(SimUtility::StraightLineDistanceSquared(
                                           position(lane), player.startPosition)) <= 0)))
            {
                step.held = true;
                continue;
            }

            ClosestSample closest;
            if (!search.TryFindFar(x, z, fielder.reach, index, step.squaredToBall, closest))
                closest = search.Find(position(lane), fielder.reach, index, step.squaredToBall);
            targets[lane] = closest.index;
            step.runs = fielder.catchLength.RootOf(step.squaredToBall) > 0 &&
                        LazyRoot(step.squaredToBall) >= LazyRoot(closest.squaredDistance);
            if (!step.runs)
                continue;
            // The search has flown the ball through the sample that it chose.
            const FixVector3& goal = path.SamplesThrough(closest.index)[closest.index].position;
            gx[lane] = FromFix(goal.x);
            gy[lane] = FromFix(goal.y);
            gz[lane] = FromFix(goal.z);
            running[lane] = -1;
        }
        for (size_t lane = count; lane < kWidth; ++lane)
        {
            gx[lane] = gx[count - 1];
            gy[lane] = gy[count - 1];
            gz[lane] = gz[count - 1];
        }
        const auto ran = PlayerMovement::TryRunInLanes(runners, gx, gy, gz, rate, most, time, timeFits);
        for (size_t lane = 0; lane < count; ++lane)
        {
            if (!running[lane] || ran[lane])
                continue;
            const WalkedFielder& fielder = fielders[lane];
            const int target = targets[lane];
            FixVector3 v = velocity(lane);
            const FixVector3 p = PlayerMovement::Move(position(lane), path.SamplesThrough(target)[target].position, v,
                                                      fielder.acceleration, fielder.player.runSpeed, deltaTime);
            if (!IsHeld(p) || !IsHeld(v))
            {
                outOfHold[lane].emplace(p, v);
                anyOutOfHold = true;
                continue;
            }
            runners.px[lane] = FromFix(p.x);
            runners.py[lane] = FromFix(p.y);
            runners.pz[lane] = FromFix(p.z);
            runners.vx[lane] = FromFix(v.x);
            runners.vy[lane] = FromFix(v.y);
            runners.vz[lane] = FromFix(v.z);
        }
    }
    for (size_t lane = 0; lane < count; ++lane)
    {
        BallStatePlayerData& player = fielders[lane].player;
        if (outOfHold[lane])
        {
            player.position = outOfHold[lane]->first;
            player.velocity = outOfHold[lane]->second;
        }
        else
        {
            player.position = position(lane);
            player.velocity = velocity(lane);
        }
        if (index > from)
            player.current_distance = LazyRoot(last[lane].squaredToBall);
        if (targets[lane] >= 0)
            player.closest_position = path.SamplesThrough(targets[lane])[targets[lane]].position;
    }
    return index;
}

/// A pair's lanes: one or two fielders, on any processor.
int WalkInPairs(std::span<const WalkedFielder> fielders, std::span<WalkedStep> last, const WalkRules& rules,
                PathSampleSearch& search, const BallPath& path, int from, int to)
{
    return fielders.size() == 1 ? WalkInLanes<Pair, 1>(fielders, last, rules, search, path, from, to)
                                : WalkInLanes<Pair, 2>(fielders, last, rules, search, path, from, to);
}

#if defined(__x86_64__)
/// The same pairs, in the wider registers' instructions where the processor has them, which spare most copies between
/// registers: the same operations on the same lanes.
[[gnu::target("avx2")]] int WalkInPairsWithQuads(std::span<const WalkedFielder> fielders, std::span<WalkedStep> last,
                                                 const WalkRules& rules, PathSampleSearch& search, const BallPath& path,
                                                 int from, int to)
{
    return fielders.size() == 1 ? WalkInLanes<Pair, 1>(fielders, last, rules, search, path, from, to)
                                : WalkInLanes<Pair, 2>(fielders, last, rules, search, path, from, to);
}

/// Three or four fielders, four to an instruction, where the processor has the registers for it.
[[gnu::target("avx2")]] int WalkInQuads(std::span<const WalkedFielder> fielders, std::span<WalkedStep> last,
                                        const WalkRules& rules, PathSampleSearch& search, const BallPath& path,
                                        int from, int to)
{
    return fielders.size() == 3 ? WalkInLanes<FastFix::Quad, 3>(fielders, last, rules, search, path, from, to)
                                : WalkInLanes<FastFix::Quad, 4>(fielders, last, rules, search, path, from, to);
}
#endif

}

size_t MostWalkedTogether()
{
    return FastFix::HasQuads() ? kMostWalkedTogether : 2;
}

int WalkInDoubles(std::span<const WalkedFielder> fielders, std::span<WalkedStep> last, const WalkRules& rules,
                  PathSampleSearch& search, const BallPath& path, int from, int to)
{
    if (fielders.empty() || fielders.size() > MostWalkedTogether() || last.size() != fielders.size() || from >= to)
        return from;
#if defined(__x86_64__)
    if (fielders.size() > 2)
        return WalkInQuads(fielders, last, rules, search, path, from, to);
    if (FastFix::HasQuads())
        return WalkInPairsWithQuads(fielders, last, rules, search, path, from, to);
#endif
    return WalkInPairs(fielders, last, rules, search, path, from, to);
}

}
