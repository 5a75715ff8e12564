#include "engine/delivery/flight/WalkInDoubles.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"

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

/// He is held in both lanes of a pair, as the runners' step holds a lone runner (its last runner again in the lane past
/// the end), so each of his steps is theirs, operation by operation. Where his place fits the short form, and so does
/// the ball's, his squared distance to the ball is the search's: each raw difference is exact, its square rounds as
/// `Fix`'s product does, and the sum of two such squares is exact. Elsewhere it is taken in `Fix`.
[[gnu::always_inline]] inline int WalkInPair(const WalkedFielder& fielder, WalkedStep& step, const WalkRules& rules,
                                             PathSampleSearch& search, const BallPath& path, int from, int to)
{
    BallStatePlayerData& player = fielder.player;
    if (!IsHeld(player.position) || !IsHeld(player.velocity))
        return from;
    const Fix deltaTime = BallPathPositionData::deltaTime;
    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Pair time = FastFix::All(FromFix(deltaTime));
    const Pair rate = FastFix::All(FromFix(fielder.acceleration));
    const Pair most = FastFix::All(FromFix(player.runSpeed));
    PlayerMovement::RunnersInLanes<Pair> runner;
    const auto hold = [&](const FixVector3& position, const FixVector3& velocity) {
        runner = {.px = FastFix::All(FromFix(position.x)),
                  .py = FastFix::All(FromFix(position.y)),
                  .pz = FastFix::All(FromFix(position.z)),
                  .vx = FastFix::All(FromFix(velocity.x)),
                  .vy = FastFix::All(FromFix(velocity.y)),
                  .vz = FastFix::All(FromFix(velocity.z))};
    };
    hold(player.position, player.velocity);
    const auto position = [&] { return FixVector3(ToFix(runner.px[0]), ToFix(runner.py[0]), ToFix(runner.pz[0])); };
    const auto velocity = [&] { return FixVector3(ToFix(runner.vx[0]), ToFix(runner.vy[0]), ToFix(runner.vz[0])); };
    int target = -1;
    // Where his step leaves him, and his velocity, when they cannot be held in the doubles.
    std::optional<std::pair<FixVector3, FixVector3>> outOfHold;

    // The samples that the walk reads are known to the search from here on: a search only adds to them.
    search.GroundThrough(to - 1);
    int index = from;
    for (; index < to && !outOfHold; ++index)
    {
        const double* const ground = search.KnownGround().data();
        const double ballX = ground[2 * index], ballZ = ground[2 * index + 1];
        const double x = runner.px[0] * kRawUnit, z = runner.pz[0] * kRawUnit;
        if (FitsShortForm(ballX) && FitsShortForm(ballZ) && FitsShortForm(x) && FitsShortForm(z))
            step.squaredToBall =
                Fix::FromRaw(static_cast<int64_t>((RoundedSquare(x - ballX) + RoundedSquare(z - ballZ)) / kRawUnit));
        else
            step.squaredToBall = SimUtility::StraightLineDistanceSquared(position(), path[index].position);
        step.runs = false;
        step.inTheChase = rules.chaseRadius.RootOf(step.squaredToBall) <= 0;
        if (!step.inTheChase)
            continue;
        if (!rules.movePlayers ||
            (player.maxRadius && !(fielder.straying.RootOf(SimUtility::StraightLineDistanceSquared(
                                       position(), player.startPosition)) <= 0)))
        {
            step.held = true;
            continue;
        }

        const bool outOfReach = fielder.catchLength.RootOf(step.squaredToBall) > 0;
        ClosestSample closest;
        if (!search.TryFindFar(x, z, fielder.reach, index, step.squaredToBall, closest))
            closest = search.Find(position(), fielder.reach, index, step.squaredToBall);
        target = closest.index;
        // The ball's own sample is at the distance taken above, which is no nearer than itself: so the step need not
        // wait for the search's numbers, only for its choice.
        step.runs =
            outOfReach && (target == index || LazyRoot(step.squaredToBall) >= LazyRoot(closest.squaredDistance));
        if (!step.runs)
            continue;
        // The search has flown the ball through the sample that it chose.
        const FixVector3& goal = path.SamplesThrough(target)[target].position;
        const auto ran =
            PlayerMovement::TryRunInLanes(runner, FastFix::All(FromFix(goal.x)), FastFix::All(FromFix(goal.y)),
                                          FastFix::All(FromFix(goal.z)), rate, most, time, timeFits);
        if (ran[0])
            continue;
        FixVector3 v = velocity();
        const FixVector3 p =
            PlayerMovement::Move(position(), goal, v, fielder.acceleration, player.runSpeed, deltaTime);
        if (IsHeld(p) && IsHeld(v))
            hold(p, v);
        else
            outOfHold.emplace(p, v);
    }
    player.position = outOfHold ? outOfHold->first : position();
    player.velocity = outOfHold ? outOfHold->second : velocity();
    if (index > from)
        player.current_distance = LazyRoot(step.squaredToBall);
    if (target >= 0)
        player.closest_position = path.SamplesThrough(target)[target].position;
    return index;
}

#if defined(__x86_64__)
/// The same, in the wider registers' instructions where the processor has them, which spare most copies between
/// registers: the same operations on the same lanes.
[[gnu::target("avx2")]] int WalkWithQuads(const WalkedFielder& fielder, WalkedStep& step, const WalkRules& rules,
                                          PathSampleSearch& search, const BallPath& path, int from, int to)
{
    return WalkInPair(fielder, step, rules, search, path, from, to);
}
#endif

}

int WalkInDoubles(const WalkedFielder& fielder, WalkedStep& last, const WalkRules& rules, PathSampleSearch& search,
                  const BallPath& path, int from, int to)
{
    if (from >= to)
        return from;
#if defined(__x86_64__)
    if (FastFix::HasQuads())
        return WalkWithQuads(fielder, last, rules, search, path, from, to);
#endif
    return WalkInPair(fielder, last, rules, search, path, from, to);
}

}
