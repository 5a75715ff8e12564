#include "engine/delivery/flight/WalkInDoubles.h"

#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"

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

}

/// The runner is held in both lanes of a pair, as the runners' step holds a lone runner (its last runner again in the
/// lane past the end), so each of his steps is theirs, operation by operation. Where his place fits the short form,
/// and so does the ball's, his squared distance to the ball is the search's: each raw difference is exact, its square
/// rounds as `Fix`'s product does, and the sum of two such squares is exact. Elsewhere it is taken in `Fix`.
WalkedStep WalkInDoubles(const WalkedFielder& fielder, const WalkRules& rules, PathSampleSearch& search,
                         const BallPath& path, int from, int to)
{
    BallStatePlayerData& player = fielder.player;
    WalkedStep step{.walkedTo = from};
    if (from >= to || !IsHeld(player.position) || !IsHeld(player.velocity))
        return step;
    const Fix deltaTime = BallPathPositionData::deltaTime;
    const bool timeFits = deltaTime < 1 && deltaTime > -1;
    const Pair time = FastFix::All(FromFix(deltaTime));
    const Pair rate = FastFix::All(FromFix(fielder.acceleration));
    const Pair most = FastFix::All(FromFix(player.runSpeed));
    PlayerMovement::RunnersInLanes<Pair> runner{
        .px = FastFix::All(FromFix(player.position.x)),
        .py = FastFix::All(FromFix(player.position.y)),
        .pz = FastFix::All(FromFix(player.position.z)),
        .vx = FastFix::All(FromFix(player.velocity.x)),
        .vy = FastFix::All(FromFix(player.velocity.y)),
        .vz = FastFix::All(FromFix(player.velocity.z)),
    };
    const auto position = [&] { return FixVector3(ToFix(runner.px[0]), ToFix(runner.py[0]), ToFix(runner.pz[0])); };
    const auto velocity = [&] { return FixVector3(ToFix(runner.vx[0]), ToFix(runner.vy[0]), ToFix(runner.vz[0])); };

    // The samples that the walk reads are known to the search from here on: a search only adds to them.
    search.GroundThrough(to - 1);
    int target = -1;
    for (; step.walkedTo < to; ++step.walkedTo)
    {
        const int index = step.walkedTo;
        const double x = runner.px[0] * kRawUnit, z = runner.pz[0] * kRawUnit;
        const double* const ground = search.KnownGround().data();
        const double ballX = ground[2 * index], ballZ = ground[2 * index + 1];
        if (FitsShortForm(x) && FitsShortForm(z) && FitsShortForm(ballX) && FitsShortForm(ballZ))
            step.squaredToBall =
                Fix::FromRaw(static_cast<int64_t>((RoundedSquare(x - ballX) + RoundedSquare(z - ballZ)) / kRawUnit));
        else
            step.squaredToBall = SimUtility::StraightLineDistanceSquared(position(), path[index].position);
        step.runs = false;
        step.inTheChase = rules.chaseRadius.RootOf(step.squaredToBall) <= 0;
        if (!step.inTheChase || !rules.movePlayers)
            continue;
        if (player.maxRadius &&
            !(fielder.straying.RootOf(SimUtility::StraightLineDistanceSquared(position(), player.startPosition)) <= 0))
            continue;

        ClosestSample closest;
        if (!search.TryFindFar(x, z, fielder.reach, index, step.squaredToBall, closest))
            closest = search.Find(position(), fielder.reach, index, step.squaredToBall);
        target = closest.index;
        step.runs = fielder.catchLength.RootOf(step.squaredToBall) > 0 &&
                    LazyRoot(step.squaredToBall) >= LazyRoot(closest.squaredDistance);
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
        if (!IsHeld(p) || !IsHeld(v))
        {
            player.position = p;
            player.velocity = v;
            player.current_distance = LazyRoot(step.squaredToBall);
            player.closest_position = goal;
            ++step.walkedTo;
            return step;
        }
        runner = {.px = FastFix::All(FromFix(p.x)),
                  .py = FastFix::All(FromFix(p.y)),
                  .pz = FastFix::All(FromFix(p.z)),
                  .vx = FastFix::All(FromFix(v.x)),
                  .vy = FastFix::All(FromFix(v.y)),
                  .vz = FastFix::All(FromFix(v.z))};
    }
    player.position = position();
    player.velocity = velocity();
    player.current_distance = LazyRoot(step.squaredToBall);
    if (target >= 0)
        player.closest_position = path.SamplesThrough(target)[target].position;
    return step;
}

}
