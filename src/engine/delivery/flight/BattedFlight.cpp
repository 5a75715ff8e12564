#include "engine/delivery/flight/BattedFlight.h"

#include "engine/delivery/flight/Interception.h"
#include "engine/delivery/flight/ShotGeometry.h"
#include "engine/delivery/flight/WalkInDoubles.h"
#include "engine/delivery/physics/BallCollisions.h"
#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/LengthToCompare.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"
#include "foundation/util/Collections.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace engine
{
namespace
{

using FixMath::Clamp01;
using SimUtility::StraightLineDistance;
using SimUtility::StraightLineDistanceSquared;

/// The keeper and the bowler, who neither fetch a ball nor back up.
constexpr size_t kPlayersAtTheWicket = 2;
constexpr Fix kBackupDistance = 10;
constexpr std::array kPlayerTypes = {PlayerType::Bowler, PlayerType::Fielder, PlayerType::Batsman,
                                     PlayerType::WicketKeeper};
constexpr LengthToCompare kChaseRadius(SimConstants::chaseBallRadius);

/// Allows for the roots and the rounding of a catch: the root of a square is never below the true one by more than a
/// raw unit, and neither the squares nor the steps round by as much as this.
constexpr double kReachMargin = 1e-3;

/// A metre in the raw units that the search keeps the samples in.
constexpr double kRawUnit = 0x1p32;

/// When somebody joins the chase, so does anyone who could take the ball within this many samples.
constexpr int kJoiningAhead = 75;

/// A runner runs for a sample from the current one to this many on.
const int kLookedAhead = FurthestLookedAhead();

/// The fielding side running after the ball, one sample at a time.
///
/// A fielder can take the ball at a sample only if it is within his catch range of him, and after k + 1 steps he is
/// at most `MostOfSteps` from where the chase found him: his running steps, each bounded from the speed that he may
/// have reached by then, until the first at which he could be near enough to a sample that he runs for to ease in,
/// `MostOfAStep` for each after. So a fielder joins the
/// chase at the first sample for which that reach holds, and is then walked through the samples before it: the
/// fielders never meet or wait on each other, so he arrives exactly as he would have. The others cannot take the ball
/// before it is taken, and the decision needs no more of them than the backup and the nearest do.
class Chase
{
public:
    Chase(Batting_BallTrajectoryData& trajectory, std::span<BallStatePlayerData> players,
          const BattedBallConditions& conditions)
        : mTrajectory(trajectory), mPath(trajectory.ballPath), mSearch(mPath), mPlayers(players),
          mConditions(conditions)
    {
        // A player's reach and the balance data stay as they are for the whole chase.
        // Each is made where the list keeps him: his running table is too long to copy there.
        mChasers.reserve(mPlayers.size());
        for (BallStatePlayerData& player : mPlayers)
            mChasers.emplace_back(player, trajectory.fielderAvgReactionTimeSecs);
        for (Chaser& chaser : mChasers)
            BoundStraying(chaser);
        for (const PlayerType type : kPlayerTypes)
            mAccelerations[ToIndex(type)] = SimConstants::GetAccceleration(type);
    }

    /// Returns the last sample at which the ball was in play.
    int Run()
    {
        int lastInPlay = 0;
        for (int index = 0;; ++index)
        {
            // A copy: the searches may fly the ball on, and the path's samples move as it grows.
            const auto flown = mPath.SamplesThrough(index);
            if (index >= std::ssize(flown))
                break;
            const BallPathPositionData ball = flown[index];
            if (SimUtility::IsBallOutOfBounds(ball.position))
            {
                mTrajectory.reachedBoundary = true;
                break;
            }

            Admit(index);
            // A step with nobody in the chase moves nobody, and nobody can take a ball above the catching height.
            if (!mInTheChase.empty())
            {
                Step(mInTheChase, ball, index);
                if (ball.position.y <= SimConstants::catchMaxHeight)
                    for (const Chaser* chaser : mInTheChase)
                        if (CanTake(*chaser, ball))
                            Consider(chaser->player, Score(chaser->player, ball, index));
            }
            mWalked = index + 1;
            lastInPlay = index;
            if (mInterceptor && !mConditions.playerCollisions)
                break;
        }
        return lastInPlay;
    }

    /// Null when nobody could take the ball.
    const BallStatePlayerData* interceptor() const { return mInterceptor; }

    /// Walks every fielder who has not run yet through the chase.
    void WalkEveryone()
    {
        std::vector<Chaser*> late;
        for (Chaser& chaser : mChasers)
            if (!chaser.walked)
                late.push_back(&chaser);
        WalkThrough(late);
    }

    /// The fielder nearest to the ball at the last sample walked, when nobody could take it. Those who may be the
    /// nearest to the backup position are walked beside them, as far as that can be told before the nearest is known.
    const BallStatePlayerData* FindNearestToBall(size_t fielders, const FixVector3& backup)
    {
        if (mWalked == 0)
            WalkEveryone();
        else
            WalkThoseWhoMayBeNearestToBall(fielders, backup);
        return NearestWalkedToBall(fielders);
    }

    /// The fielder nearest to the backup position, other than the interceptor, by the squared distances of where every
    /// fielder ends the chase: the first of the nearest, as the side lists them.
    int FindBackup(const FixVector3& backup, size_t fielders, const BallStatePlayerData* interceptor)
    {
        const auto squaredOf = [&](const Chaser& chaser) {
            return StraightLineDistanceSquared(chaser.player.position, backup);
        };
        WalkThoseWhoMayBeNearest(fielders, interceptor, backup,
                                 [&](const Chaser& chaser) { return LengthTo(chaser, backup); });
        // The first of the nearest, as the positions list them. Nobody unwalked is as near.
        const Chaser* backupChaser = nullptr;
        for (const Chaser& chaser : std::span(mChasers).first(fielders))
            if (&chaser.player != interceptor && chaser.walked &&
                (!backupChaser || squaredOf(chaser) < squaredOf(*backupChaser)))
                backupChaser = &chaser;
        return backupChaser->player.playerIndex;
    }

private:
    /// A player in the chase, with what the chase works out for him once.
    struct Chaser
    {
        Chaser(BallStatePlayerData& player, Fix reactionTime)
            : player(player), reach(player.catchRange), startX(FastFix::FromFix(player.position.x)),
              startZ(FastFix::FromFix(player.position.z)),
              catchRange(FastFix::FromFix(player.catchRange) + kReachMargin),
              mostOfAStep(PlayerMovement::MostOfAStep(player.runSpeed, BallPathPositionData::deltaTime)),
              catchLength(player.catchRange), straying(player.maxRadius.value_or(0)),
              running(RunningOf(player, reactionTime))
        {}

        BallStatePlayerData& player;
        CatchReach reach;
        /// Where the chase found him, in metres.
        double startX = 0;
        double startZ = 0;
        /// In metres, with the margin.
        double catchRange = 0;
        double mostOfAStep = 0;
        /// His catch range, and how far he may stray from his start when there is a limit.
        LengthToCompare catchLength;
        LengthToCompare straying;
        /// The squared ground distance to the ball at the current sample, until he runs.
        Fix squaredToBall;
        /// The ball is near enough at the current sample for him to chase it.
        bool inTheChase = false;
        bool runs = false;
        /// He has run every step of the chase so far.
        bool walked = false;
        /// The first sample at which he could take the ball, once it is known, and the samples asked so far.
        int firstChance = INT_MAX;
        int asked = 0;
        /// The first step at which he may ease in, by the samples before `scanned` (`RunningReach::TakePoints`).
        int easingByKnown = INT_MAX;
        int scanned = 0;
        /// How far his running steps can carry him, step by step.
        PlayerMovement::RunningReach running;
        /// He is never more than `strayReach` metres over the ground from here: none, 0, when he never moves, and
        /// without a limit on his straying, infinity.
        double strayX = 0;
        double strayZ = 0;
        double strayReach = std::numeric_limits<double>::infinity();
        /// `MayMove` has said no while he was in the chase. He moves only as a runner, and one who may not move does
        /// not run, so he stays where he is and it says no at every step after.
        bool held = false;
    };

    /// A player moves at a step only when `MayMove`: the players may move, and one with a limit on his straying is
    /// within it of his start position. So one who may not move at the first step never moves, and stays where the
    /// chase found him. One who may is within his limit and a raw unit of it (the lazy root of the square is never
    /// below the true one by more than a raw unit) before each step that he moves, so over the ground too, and a step
    /// carries him at most `MostOfAStep`, or a running step at his top speed if more. He may also never take the ball:
    /// the keeper, off a bye.
    void BoundStraying(Chaser& chaser) const
    {
        const BallStatePlayerData& player = chaser.player;
        if (mConditions.isBye && player.playerType == PlayerType::WicketKeeper)
            chaser.asked = INT_MAX;
        if (!MayMove(chaser))
        {
            chaser.strayX = chaser.startX;
            chaser.strayZ = chaser.startZ;
            chaser.strayReach = 0;
        }
        else if (player.maxRadius)
        {
            chaser.strayX = FastFix::FromFix(player.startPosition.x);
            chaser.strayZ = FastFix::FromFix(player.startPosition.z);
            chaser.strayReach = std::abs(FastFix::FromFix(*player.maxRadius)) +
                                std::max(chaser.mostOfAStep, chaser.running.runningStep()) + kReachMargin;
        }
    }

    /// From his speed where the chase finds him (the root of the squares of his velocity's exact values, with a
    /// margin far above the rounding of the doubles), his acceleration and his top speed; his first step is cut short
    /// by the reaction, as `MoveRunners` cuts it.
    static PlayerMovement::RunningReach RunningOf(const BallStatePlayerData& player, Fix reactionTime)
    {
        const double x = FastFix::FromFix(player.velocity.x), y = FastFix::FromFix(player.velocity.y),
                     z = FastFix::FromFix(player.velocity.z);
        const double speed = std::sqrt(x * x + y * y + z * z) * (1 + 1e-9) + 1e-9;
        const Fix firstStep = FixMath::Max(BallPathPositionData::deltaTime - reactionTime, 0);
        return PlayerMovement::RunningReach::Kept(speed, SimConstants::GetAccceleration(player.playerType),
                                                  player.runSpeed, firstStep, BallPathPositionData::deltaTime);
    }

    /// What the samples after the first `known` can be. Only of a flight that this chase made is it known that it
    /// carries no spin and lists no players; of any other, nothing.
    const Unflown& UnflownAfter(int known)
    {
        if (known != mUnflownKnown)
        {
            mUnflownKnown = known;
            mUnflown = {.rayEnds = known};
            if (known > 0 && mConditions.calculateTrajectory && !mConditions.playerCollisions)
                mUnflown = engine::UnflownAfter(mPath[known - 1], known);
        }
        return mUnflown;
    }

    /// No step before this one can ease the chaser in, by the samples known and what can be told of those after them:
    /// a runner runs for a sample from the current one to `kLookedAhead` on, and the path may go on past them unless
    /// it has ended.
    int FirstEasing(Chaser& chaser, std::span<const double> ground)
    {
        const int known = static_cast<int>(ground.size() / 2);
        chaser.scanned =
            chaser.running.TakePoints(ground, chaser.scanned, chaser.startX * kRawUnit, chaser.startZ * kRawUnit,
                                      kLookedAhead, chaser.easingByKnown, BoxesOf(ground));
        if (mPathEnded)
            return chaser.running.FirstStepThatMayEase(chaser.easingByKnown, INT_MAX, kLookedAhead, 0, INT_MAX);
        const Unflown& unflown = UnflownAfter(known);
        return chaser.running.FirstStepThatMayEase(chaser.easingByKnown, known, kLookedAhead,
                                                   unflown.DistanceFrom(chaser.startX, chaser.startZ), unflown.rayEnds);
    }

    /// The boxes of `FastFix::BoxPoints` for the samples known, kept as they are flown.
    const double* BoxesOf(std::span<const double> ground)
    {
        const int known = static_cast<int>(ground.size() / 2);
        if (known > mBoxed)
        {
            FastFix::BoxPoints(mBoxes, ground.data(), mBoxed, known);
            mBoxed = known;
        }
        return mBoxes.data();
    }

    /// The most that this many steps can have carried the chaser from where the chase found him.
    double MostOfSteps(Chaser& chaser, int steps, std::span<const double> ground)
    {
        return chaser.running.MostOfSteps(steps, FirstEasing(chaser, ground), chaser.mostOfAStep);
    }

    /// Those who could take the ball at this sample join the chase, walked through the samples before it.
    void Admit(int index)
    {
        // Whether a fielder could take the ball at a sample does not depend on when it is asked, so each sample is
        // asked of each fielder once, until one says yes.
        const auto ground = mSearch.GroundThrough(index + kJoiningAhead);
        if (std::ssize(ground) / 2 <= index + kJoiningAhead)
            mPathEnded = true;
        const int last = std::min(index + kJoiningAhead, static_cast<int>(ground.size() / 2) - 1);
        const auto firstChance = [&](Chaser& chaser, int through) {
            if (chaser.firstChance != INT_MAX || chaser.asked > through)
                return chaser.firstChance;
            // In raw units, as the search keeps the samples. Two samples at a time, the earlier first, and the last
            // alone.
            using FastFix::Mask;
            using FastFix::Pair;
            const double* const xz = ground.data();
            const int64_t* const low = mSearch.LowEnough().data();
            // Where his straying is limited, within it and his catch range: for one who never moves, that is all.
            const bool limited = chaser.strayReach != std::numeric_limits<double>::infinity();
            const bool stays = chaser.strayReach == 0;
            const double strayX = chaser.strayX * kRawUnit, strayZ = chaser.strayZ * kRawUnit;
            const double strayReach = (chaser.strayReach + chaser.catchRange) * kRawUnit;
            const double x = chaser.startX * kRawUnit, z = chaser.startZ * kRawUnit;
            int asked = chaser.asked;
            constexpr int kBlock = 16;
            if (!limited)
            {
                // His reach after the steps through a sample, `MostOfSteps`, and his catch range, once a block of
                // samples comes within his reach without an easing bound.
                PlayerMovement::RunningReach::InPairs reachAfter(chaser.running, 0, chaser.mostOfAStep,
                                                                 chaser.catchRange);
                const PlayerMovement::RunningReach::InPairs loosely = reachAfter;
                bool eased = false;
                const auto isWithin = [&](int asked, Pair ballX, Pair ballZ, Mask lowEnough) {
                    const Pair reach = reachAfter.MostOf(asked + 1) * kRawUnit;
                    const Pair dx = ballX - x, dz = ballZ - z;
                    return lowEnough & (dx * dx + dz * dz <= reach * reach);
                };
                const auto askPair = [&](int asked) {
                    const Mask within =
                        isWithin(asked, Pair{xz[2 * asked], xz[2 * asked + 2]},
                                 Pair{xz[2 * asked + 1], xz[2 * asked + 3]}, Mask{low[asked], low[asked + 1]});
                    if (within[0])
                        chaser.firstChance = asked;
                    else if (within[1])
                        chaser.firstChance = asked + 1;
                };
                // A block of samples is passed over whole when the nearest of them lies beyond the reach of its last
                // pair, with a micrometre to spare: his reach grows with the steps, so each sample of the block lies
                // beyond its own. The squares are the ones that the pairs compare. It is held first against his reach
                // with the first step that may ease him in taken as the first of all, which is never less than with
                // any other, but for a rounding that `EasingSlack` bounds; only a block within that is asked with the
                // step that `FirstEasing` gives.
                const double* const boxes = BoxesOf(ground);
                const double slack = chaser.running.EasingSlack(chaser.mostOfAStep, chaser.catchRange) + 1e-6;
                while (chaser.firstChance == INT_MAX && asked <= through)
                {
                    const int end = std::min(asked + kBlock, through + 1);
                    const Pair looseEnd = loosely.MostOf(end - 1);
                    const double loose = (std::max(looseEnd[0], looseEnd[1]) + slack) * kRawUnit;
                    // The boxes that hold the block are no nearer than its samples.
                    if (FastFix::LeastSquaredByBoxes(boxes, asked, end, Pair{x, z}) > loose * loose)
                    {
                        asked = end;
                        continue;
                    }
                    const double least = FastFix::LeastSquared(xz, asked, end, Pair{x, z});
                    if (least > loose * loose)
                    {
                        asked = end;
                        continue;
                    }
                    if (!eased)
                    {
                        reachAfter = {chaser.running, FirstEasing(chaser, ground), chaser.mostOfAStep,
                                      chaser.catchRange};
                        eased = true;
                    }
                    if (end - asked == kBlock)
                    {
                        const Pair reachEnd = reachAfter.MostOf(end - 1);
                        const double most = (std::max(reachEnd[0], reachEnd[1]) + 1e-6) * kRawUnit;
                        if (least > most * most)
                        {
                            asked = end;
                            continue;
                        }
                    }
                    for (; chaser.firstChance == INT_MAX && asked + 1 < end; asked += 2)
                        askPair(asked);
                    if (chaser.firstChance == INT_MAX && asked == through)
                    {
                        if (isWithin(through, FastFix::All<Pair>(xz[2 * through]),
                                     FastFix::All<Pair>(xz[2 * through + 1]), Mask{low[through], low[through]})[0])
                            chaser.firstChance = through;
                        ++asked;
                    }
                }
                chaser.asked = asked;
                return chaser.firstChance;
            }
            // His reach after the steps through a sample, `MostOfSteps`, and his catch range, once a sample asks it.
            std::optional<PlayerMovement::RunningReach::InPairs> reachAfter;
            // A block of samples whose boxes lie beyond his straying is passed over whole, in the pairs' own steps:
            // none of its samples is within it.
            const double* const boxes = BoxesOf(ground);
            const Pair stray{strayX, strayZ};
            while (asked <= through && chaser.firstChance == INT_MAX)
            {
                const int end = std::min(asked + kBlock, through + 1);
                if (FastFix::LeastSquaredByBoxes(boxes, asked, end, stray) > strayReach * strayReach)
                {
                    asked = end;
                    continue;
                }
                while (asked < end)
                {
                    const int other = asked < through ? asked + 1 : asked;
                    const Pair ballX{xz[2 * asked], xz[2 * other]}, ballZ{xz[2 * asked + 1], xz[2 * other + 1]};
                    // The ball low enough to be taken, within his straying, and within his reach.
                    const Pair sx = ballX - strayX, sz = ballZ - strayZ;
                    Mask within = Mask{low[asked], low[other]} & (sx * sx + sz * sz <= strayReach * strayReach);
                    if (!stays && (within[0] | within[1]))
                    {
                        if (!reachAfter)
                            reachAfter.emplace(chaser.running, FirstEasing(chaser, ground), chaser.mostOfAStep,
                                               chaser.catchRange);
                        const Pair reach = reachAfter->MostOf(asked + 1) * kRawUnit;
                        const Pair dx = ballX - x, dz = ballZ - z;
                        within &= dx * dx + dz * dz <= reach * reach;
                    }
                    if (within[0] || within[1])
                    {
                        chaser.firstChance = within[0] ? asked : other;
                        break;
                    }
                    asked = other + 1;
                }
            }
            chaser.asked = asked;
            return chaser.firstChance;
        };
        // Nobody who has not run had a chance before this sample, or he would have joined then. Their first chances
        // are known through the furthest sample asked of them all, and a fielder joins at the earliest.
        if (index > 0 && index <= mAskedOfAll && mEarliestChance > index)
            return;
        if (index > 0 && index > mAskedOfAll)
        {
            mEarliestChance = INT_MAX;
            for (Chaser& chaser : mChasers)
                if (!chaser.walked)
                    mEarliestChance = std::min(mEarliestChance, firstChance(chaser, last));
            mAskedOfAll = last;
            if (mEarliestChance > index)
                return;
        }

        // Those who could take the ball soon join too, and are walked with him: a step takes about as long for one
        // runner as for several.
        std::vector<Chaser*> joining;
        for (Chaser& chaser : mChasers)
            if (!chaser.walked && firstChance(chaser, last) <= last)
                joining.push_back(&chaser);
        if (joining.empty())
            return;
        WalkThrough(joining);
        // Those left have been asked through the last sample, and none of them has a chance before it.
        mEarliestChance = INT_MAX;
        for (Chaser& chaser : mChasers)
            if (!chaser.walked)
                mEarliestChance = std::min(mEarliestChance, chaser.firstChance);
        mAskedOfAll = last;
        mInTheChase.clear();
        for (Chaser& chaser : mChasers)
            if (chaser.walked)
                mInTheChase.push_back(&chaser);
    }

    /// Takes these chasers through every sample that the chase has walked, and marks them walked.
    void WalkThrough(std::span<Chaser* const> chasers)
    {
        if (mWalked > 1 && chasers.size() == 1)
        {
            // The first step, cut short by the reaction, is the chase's own; the rest in doubles, until he cannot be
            // held exactly. Several fielders are sooner walked side by side, step by step.
            Step(chasers, mPath[0], 0);
            Chaser& chaser = *chasers.front();
            WalkedStep last;
            const int walkedTo =
                WalkInDoubles({chaser.player, chaser.reach, chaser.catchLength, chaser.straying,
                               mAccelerations[ToIndex(chaser.player.playerType)]},
                              last, {kChaseRadius, mConditions.movePlayers}, mSearch, mPath, 1, mWalked);
            if (walkedTo > 1)
            {
                chaser.squaredToBall = last.squaredToBall;
                chaser.inTheChase = last.inTheChase;
                chaser.runs = last.runs;
                chaser.held = chaser.held || last.held;
            }
            for (int index = walkedTo; index < mWalked; ++index)
                Step(chasers, mPath[index], index);
        }
        else
            for (int index = 0; index < mWalked; ++index)
                Step(chasers, mPath[index], index);
        for (Chaser* chaser : chasers)
            chaser->walked = true;
    }

    /// The first of the walked chasers nearest to the ball at the last sample walked, as the side lists them; none
    /// when nobody has been walked.
    const BallStatePlayerData* NearestWalkedToBall(size_t count) const
    {
        const BallStatePlayerData* nearest = nullptr;
        for (const Chaser& chaser : std::span(mChasers).first(count))
            if (chaser.walked && (!nearest || chaser.player.current_distance < nearest->current_distance))
                nearest = &chaser.player;
        return nearest;
    }

    /// The most that the steps walked so far can have carried a chaser who has not run.
    double MostOfTheWalk(Chaser& chaser)
    {
        return MostOfSteps(chaser, mWalked, mSearch.GroundThrough(std::max(mWalked - 1, 0)));
    }

    /// Short of how near a chaser who has not run can be to a point over the ground, by the margin, once the walk's
    /// steps have carried him at most `most`: his distance from it where the chase found him, less that and the margin.
    static double LeastLengthTo(const Chaser& chaser, double most, const FixVector3& point)
    {
        return std::hypot(FastFix::FromFix(point.x) - chaser.startX, FastFix::FromFix(point.z) - chaser.startZ) - most -
               kReachMargin;
    }

    /// The root that a chaser's comparison with the others' distances to the ball sees: one whose true distance is
    /// further cannot come before him.
    static double LengthToBall(const Chaser& chaser)
    {
        return FastFix::FromFix(chaser.player.current_distance->value());
    }

    /// The root of the squared distance that a chaser's comparison with the others' distances to a point sees.
    static double LengthTo(const Chaser& chaser, const FixVector3& point)
    {
        return std::sqrt(FastFix::FromFix(StraightLineDistanceSquared(chaser.player.position, point)));
    }

    /// Walks, of the first `count` chasers, every one who may be the nearest to the ball at the last sample walked,
    /// as `WalkThoseWhoMayBeNearest` does. Each round also takes along, in the same walk, those whom the backup's walk
    /// would walk next if the one taken to be the nearest to the ball so far is the one it leaves out: all whose bound
    /// is within the nearest of the others walked, or with nobody else walked, the one with the best chance. Walking
    /// more chasers leaves each answer as it is, since each is the first of the nearest of those walked and nobody
    /// unwalked can be as near; the backup's own walk then walks whoever is still wanted, once the nearest is known.
    void WalkThoseWhoMayBeNearestToBall(size_t count, const FixVector3& backup)
    {
        const FixVector3 ball = mPath[mWalked - 1].position;
        const auto chasers = std::span(mChasers).first(count);
        struct Unwalked
        {
            double toBall, toBackup;
            Chaser* chaser;
        };
        double nearest = std::numeric_limits<double>::infinity();
        std::vector<Unwalked> unwalked;
        for (Chaser& chaser : chasers)
        {
            if (chaser.walked)
            {
                nearest = std::min(nearest, LengthToBall(chaser));
                continue;
            }
            const double most = MostOfTheWalk(chaser);
            unwalked.push_back({LeastLengthTo(chaser, most, ball), LeastLengthTo(chaser, most, backup), &chaser});
        }
        std::ranges::sort(unwalked, {}, &Unwalked::toBall);
        std::vector<Chaser*> walking;
        for (auto next = unwalked.begin();;)
        {
            // Some may have been walked already, beside the others, for the backup.
            while (next != unwalked.end() && next->chaser->walked)
                ++next;
            if (next == unwalked.end() || next->toBall > nearest)
                break;
            walking.clear();
            const bool anyWalked = nearest != std::numeric_limits<double>::infinity();
            for (; next != unwalked.end() && next->toBall <= nearest && (anyWalked || walking.empty()); ++next)
                if (!next->chaser->walked)
                    walking.push_back(next->chaser);
            // The one taken to be the nearest to the ball: of those walked so far, or with nobody walked, this
            // round's. The backup's question leaves him out, and asks about the others as its own walk would.
            const BallStatePlayerData* leftOut = anyWalked ? NearestWalkedToBall(count) : &walking.front()->player;
            double nearestToBackup = std::numeric_limits<double>::infinity();
            for (const Chaser& chaser : chasers)
                if (chaser.walked && &chaser.player != leftOut)
                    nearestToBackup = std::min(nearestToBackup, LengthTo(chaser, backup));
            const bool anyToBackup = nearestToBackup != std::numeric_limits<double>::infinity();
            const Unwalked* best = nullptr;
            for (const Unwalked& other : unwalked)
            {
                if (other.chaser->walked || &other.chaser->player == leftOut)
                    continue;
                if (!anyToBackup)
                {
                    if (!best || other.toBackup < best->toBackup)
                        best = &other;
                }
                else if (other.toBackup <= nearestToBackup && std::ranges::find(walking, other.chaser) == walking.end())
                    walking.push_back(other.chaser);
            }
            // With nobody else walked, the one with the best chance, unless he walks already.
            if (best && std::ranges::find(walking, best->chaser) == walking.end())
                walking.push_back(best->chaser);
            WalkThrough(walking);
            for (const Chaser* chaser : walking)
                nearest = std::min(nearest, LengthToBall(*chaser));
        }
    }

    /// Walks, of the first `count` chasers but one left out, every one who may be the nearest to a point at the end
    /// of the chase. One who has not run is at least his distance from it at the start less the most that he could
    /// have run, and he is left out only when that is beyond the least `lengthOf` of a walked chaser: the length that
    /// the walked chaser's comparison sees, which a chaser truly further away cannot come before.
    template <typename Length>
    void WalkThoseWhoMayBeNearest(size_t count, const BallStatePlayerData* leftOut, const FixVector3& point,
                                  Length lengthOf)
    {
        double nearest = std::numeric_limits<double>::infinity();
        std::vector<std::pair<double, Chaser*>> unwalked;
        for (Chaser& chaser : std::span(mChasers).first(count))
        {
            if (&chaser.player == leftOut)
                continue;
            if (chaser.walked)
                nearest = std::min(nearest, lengthOf(chaser));
            else
                unwalked.emplace_back(LeastLengthTo(chaser, MostOfTheWalk(chaser), point), &chaser);
        }
        std::ranges::sort(unwalked, {}, &std::pair<double, Chaser*>::first);
        auto next = unwalked.begin();
        while (next != unwalked.end() && next->first <= nearest)
        {
            // All who might be nearer than the nearest so far are walked together; with nobody walked yet, the one
            // with the best chance first.
            std::vector<Chaser*> walking;
            const bool anyWalked = nearest != std::numeric_limits<double>::infinity();
            for (; next != unwalked.end() && next->first <= nearest && (anyWalked || walking.empty()); ++next)
                walking.push_back(next->second);
            WalkThrough(walking);
            for (const Chaser* chaser : walking)
                nearest = std::min(nearest, lengthOf(*chaser));
        }
    }

    void Step(std::span<Chaser* const> chasers, const BallPathPositionData& ball, int index)
    {
        ChooseRunners(chasers, ball, index);
        MoveRunners(index);
    }

    /// Everybody in the chase picks a point of the path. He runs for it unless the ball is within reach, or nearer.
    /// The runners are this step's runs, in the order of the chasers. `ball` must be sample `index` of the path: one
    /// who runs for the ball where it is runs for `ball`'s position.
    void ChooseRunners(std::span<Chaser* const> chasers, const BallPathPositionData& ball, int index)
    {
        mRuns.clear();
        for (Chaser* chaser : chasers)
        {
            BallStatePlayerData& player = chaser->player;
            chaser->squaredToBall = StraightLineDistanceSquared(player.position, ball.position);
            chaser->runs = false;
            const LazyRoot toBall(chaser->squaredToBall);
            player.current_distance = toBall;
            chaser->inTheChase = kChaseRadius.RootOf(chaser->squaredToBall) <= 0;
            if (!chaser->inTheChase || chaser->held)
                continue;
            if (!MayMove(*chaser))
            {
                chaser->held = true;
                continue;
            }

            const bool outOfReach = chaser->catchLength.RootOf(chaser->squaredToBall) > 0;
            const ClosestSample closest = mSearch.Find(player.position, chaser->reach, index, chaser->squaredToBall);
            if (closest.index == index)
            {
                // The ball's sample, at the distance taken above, which is no nearer than itself: so the step need
                // not wait for the search's numbers, only for its choice.
                player.closest_position = ball.position;
                chaser->runs = outOfReach;
            }
            else
            {
                // The search has flown the ball through the sample that it chose.
                player.closest_position = mPath.SamplesThrough(closest.index)[closest.index].position;
                chaser->runs = outOfReach && toBall >= LazyRoot(closest.squaredDistance);
            }
            if (chaser->runs)
                mRuns.push_back({player.position, player.closest_position, player.velocity,
                                 mAccelerations[ToIndex(player.playerType)], player.runSpeed});
        }
    }

    /// The runners that `ChooseRunners` chose take their step.
    void MoveRunners(int index)
    {
        // However long the reaction time is, it costs one step at most.
        const Fix reactionTime = index == 0 ? mTrajectory.fielderAvgReactionTimeSecs : 0;
        const Fix time = FixMath::Max(BallPathPositionData::deltaTime - reactionTime, 0);
        PlayerMovement::Move(mRuns, time);
    }

    void Consider(const BallStatePlayerData& player, Fix score)
    {
        if (score <= mBestScore)
            return;
        mBestScore = score;
        mInterceptor = &player;
        mTrajectory.interceptPosition = player.position;
    }

    bool MayMove(const Chaser& chaser) const
    {
        const BallStatePlayerData& player = chaser.player;
        return mConditions.movePlayers &&
               (!player.maxRadius ||
                chaser.straying.RootOf(StraightLineDistanceSquared(player.position, player.startPosition)) <= 0);
    }

    /// Of a ball no higher than the catching height.
    bool CanTake(const Chaser& chaser, const BallPathPositionData& ball) const
    {
        const BallStatePlayerData& player = chaser.player;
        if (mConditions.isBye && player.playerType == PlayerType::WicketKeeper)
            return false;
        // Only a runner has moved since his distance was taken.
        const Fix squared =
            chaser.runs ? StraightLineDistanceSquared(player.position, ball.position) : chaser.squaredToBall;
        return chaser.catchLength.RootOf(squared) <= 0 && chaser.inTheChase;
    }

    Fix Score(const BallStatePlayerData& player, const BallPathPositionData& ball, int index) const
    {
        // When the chase ends at the first chance, all rivals share one sample and the path's length cannot part
        // them. That spares flying the ball to its end.
        const int pathLength = mConditions.playerCollisions ? mPath.size() : index + 1;

        const Fix nearHisPlace = Clamp01(1 - StraightLineDistance(player.startPosition, ball.position) / 100);
        const Fix soon = Clamp01(1 - ball.elapsedTime / 60);
        const Fix earlyOnPath = 1 - Clamp01(Fix(index) / pathLength);
        const Fix slowBall = Clamp01(1 - ball.velocity.sqrMagnitude() / 10000);
        return slowBall + 2 * earlyOnPath + 3 * nearHisPlace + soon;
    }

    Batting_BallTrajectoryData& mTrajectory;
    const BallPath& mPath;
    PathSampleSearch mSearch;
    std::span<BallStatePlayerData> mPlayers;
    const BattedBallConditions& mConditions;
    std::vector<Chaser> mChasers;
    /// Those who have joined the chase, in the side's order.
    std::vector<Chaser*> mInTheChase;
    /// The samples that the chase has walked.
    int mWalked = 0;
    /// The search knows every sample of the path.
    bool mPathEnded = false;
    /// The boxes of the first `mBoxed` samples (`BoxesOf`).
    std::vector<double> mBoxes;
    int mBoxed = 0;
    /// What can be told of the samples after the first `mUnflownKnown`.
    int mUnflownKnown = -1;
    Unflown mUnflown;
    /// Every fielder who has not run has been asked about every sample through this one, and the earliest of their
    /// first chances is this one, or none.
    int mAskedOfAll = -1;
    int mEarliestChance = INT_MAX;
    /// This step's runners, kept to spare the allocations.
    std::vector<PlayerMovement::Run> mRuns;
    std::array<Fix, kPlayerTypes.size()> mAccelerations;
    const BallStatePlayerData* mInterceptor = nullptr;
    Fix mBestScore;
};

/// A little way on from the interception, in the direction that the ball came.
FixVector3 CalculateBackupPosition(const FixVector3& start, const FixVector3& end, const FixVector3& interception)
{
    const FixVector3 direction = FixVector3::Normalize(end - start);
    return ClampToBoundary(interception + direction * kBackupDistance, SimConstants::fieldRadius);
}

}

/// A flight that carries no spin and lists no players in its way, as the chase's own flights, steps the ball from
/// each sample to the next by `BallPhysics::ApplyForces`, for 100 seconds at most (3,000 steps). Along the ground:
/// gravity adds nothing (its parts along the ground are nothing, and so are their products with the step); the
/// ground's friction takes one share, k, of every part of the velocity, v - v k, each product rounded by half a raw
/// unit; the spin of nothing adds nothing; the stop leaves nothing. So after n steps the velocity along the ground is
/// a share of at most one of the last known one, (vx, vz), off it by at most n half raw units on each axis; each move
/// adds it times the step, rounded by half a raw unit more. The samples lie off the ray from the last known one along
/// (vx, vz) by at most the sum of those, under 0.73 raw units times (n² dt / 2 + 1.5 n), 2.6e-5 m for n = 3,000.
/// That holds until a step meets the stumps. A step meets a set of stumps only where it starts within its own length
/// along the pitch and `BallCollisions::stumpsClearance` of them, along the pitch. Each step moves the ball along the
/// pitch by at most |vx| times the step and a millionth (the parts of the velocity do not grow but for the rounding).
/// A ball that moves away from a set of stumps, or along them, only gets further from them along the pitch (but for
/// the rounding off the ray), so if it starts further than that, no step meets them; one that comes at them starts
/// step j of those after the last known one at most j such moves nearer, so the steps j with j × move <
/// gap - move - clearance pass them. The first sample after a step that may meet them is where the ray ends. A
/// velocity beyond 2^7 m/s, where the products of `Fix` round by more, leaves nothing known.
Unflown UnflownAfter(const BallPathPositionData& last, int known)
{
    using FastFix::FromFix;
    Unflown unflown{.x = FromFix(last.position.x),
                    .z = FromFix(last.position.z),
                    .vx = FromFix(last.velocity.x),
                    .vz = FromFix(last.velocity.z),
                    .rayEnds = known};
    constexpr double kMostSpeed = 0x1p7;
    if (!(std::abs(unflown.vx) < kMostSpeed && std::abs(unflown.vz) < kMostSpeed))
        return unflown;
    const double move = std::abs(unflown.vx) * FromFix(BallPathPositionData::deltaTime) + 1e-6;
    const double clearance = FromFix(BallCollisions::stumpsClearance) + Unflown::kOffTheRay;
    int clear = INT_MAX - known;
    for (const FixVector3& stumps : SimConstants::stumps)
    {
        const double offset = unflown.x - FromFix(stumps.x);
        const double room = std::abs(offset) - move - clearance;
        if (!(room > 0))
            return unflown;
        if (offset * unflown.vx < 0)
            clear = static_cast<int>(std::min(std::floor(room / move), static_cast<double>(clear)));
    }
    unflown.rayEnds = known + clear;
    return unflown;
}

float CalculateBattingBallData(Batting_BallTrajectoryData& trajectory, std::span<BallStatePlayerData> fieldingPlayers,
                               const BattedBallConditions& conditions)
{
    if (fieldingPlayers.size() < kPlayersAtTheWicket + SimConstants::activeFielders)
        throw std::invalid_argument("A fielding side needs two fielders besides the keeper and the bowler");
    const auto fielders = fieldingPlayers.first(fieldingPlayers.size() - kPlayersAtTheWicket);

    if (conditions.calculateTrajectory)
    {
        BallCollisionOptions options{.playerCollisionsEnabled = true};
        if (conditions.playerCollisions)
            options.playerCollisionPositions = Select(fieldingPlayers, &BallStatePlayerData::position);
        trajectory.ballPath = trajectory.CalculateBallPositionData(conditions.pitchType, std::move(options));
    }

    Chase chase(trajectory, fieldingPlayers, conditions);
    const int last = chase.Run();
    const BallPath& path = trajectory.ballPath;
    const FixVector3 end = path[last].position;
    // The fielders are walked before the path is cut, since each of them looked beyond its end.
    const BallStatePlayerData* interceptor = chase.interceptor();
    if (conditions.settleEveryone)
        chase.WalkEveryone();
    trajectory.canInterceptBall = interceptor != nullptr;
    if (!interceptor)
        trajectory.interceptPosition = end;
    trajectory.backupPosition = CalculateBackupPosition(path[0].position, end, trajectory.interceptPosition);
    if (!interceptor)
        interceptor = chase.FindNearestToBall(fielders.size(), trajectory.backupPosition);
    trajectory.interceptPlayerIndex = interceptor->playerIndex;
    trajectory.backupPlayerIndex = chase.FindBackup(trajectory.backupPosition, fielders.size(), interceptor);
    trajectory.activeFieldersIndexes = {trajectory.interceptPlayerIndex, trajectory.backupPlayerIndex};
    if (conditions.settleEveryone)
        trajectory.endFielderPositions = Select(fieldingPlayers, &BallStatePlayerData::position);

    // The time and the bounces of the part kept are set below. How an unhit ball ends is read by nothing in a match
    // but the criteria, so it is found only when they read it.
    if (trajectory.endingLeftOpen)
    {
        trajectory.openEnding = trajectory.ballPath.LeaveEndingOpen();
        trajectory.endingLeftOpen = false;
    }
    trajectory.EndAt(last);
    trajectory.bouncesCompleted = trajectory.ballPath.CountBounces(0, last);
    trajectory.collisionsCompleted = trajectory.ballPath.CountCollisions(0, last, true);
    trajectory.realEndPosition = end;
    trajectory.endFieldPosition = SimConstants::GetNearestFieldingPosition(conditions.batterHand, {end.z, end.x});
    return static_cast<float>(SimUtility::GetNormalizedPositionFromCenter(end));
}

}
