#include "engine/delivery/flight/BattedFlight.h"

#include "engine/delivery/flight/Interception.h"
#include "engine/delivery/flight/ShotGeometry.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"
#include "foundation/util/Collections.h"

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

LazyRoot GroundDistance(const FixVector3& a, const FixVector3& b)
{
    return LazyRoot(StraightLineDistanceSquared(a, b));
}

/// The fielding side running after the ball, one sample at a time.
class Chase
{
public:
    Chase(Batting_BallTrajectoryData& trajectory, std::span<BallStatePlayerData> players,
          const BattedBallConditions& conditions)
        : mTrajectory(trajectory), mPath(trajectory.ballPath), mSearch(mPath), mPlayers(players),
          mConditions(conditions)
    {
        // A player's reach and the balance data stay as they are for the whole chase.
        for (BallStatePlayerData& player : mPlayers)
            mChasers.push_back({player, CatchReach(player.catchRange)});
        for (const PlayerType type : kPlayerTypes)
            mAccelerations[ToIndex(type)] = SimConstants::GetAccceleration(type);
    }

    /// Returns the last sample at which the ball was in play.
    int Run()
    {
        int lastInPlay = 0;
        for (int index = 0; mPath.Has(index); ++index)
        {
            const BallPathPositionData ball = mPath[index];
            if (SimUtility::IsBallOutOfBounds(ball.position))
            {
                mTrajectory.reachedBoundary = true;
                break;
            }

            ChooseRunners(ball, index);
            MoveRunners(index);
            for (const Chaser& chaser : mChasers)
                if (CanTake(chaser, ball))
                    Consider(chaser.player, Score(chaser.player, ball, index));
            lastInPlay = index;
            if (mInterceptor && !mConditions.playerCollisions)
                break;
        }
        return lastInPlay;
    }

    /// Null when nobody could take the ball.
    const BallStatePlayerData* interceptor() const { return mInterceptor; }

private:
    /// A player in the chase, with what the chase works out for him once.
    struct Chaser
    {
        BallStatePlayerData& player;
        CatchReach reach;
        /// The squared ground distance to the ball at the current sample, until he runs.
        Fix squaredToBall;
        bool runs = false;
    };

    /// Everybody in the chase picks a point of the path. He runs for it unless the ball is within reach, or nearer.
    void ChooseRunners(const BallPathPositionData& ball, int index)
    {
        for (Chaser& chaser : mChasers)
        {
            BallStatePlayerData& player = chaser.player;
            chaser.squaredToBall = StraightLineDistanceSquared(player.position, ball.position);
            chaser.runs = false;
            const LazyRoot toBall(chaser.squaredToBall);
            player.current_distance = toBall;
            if (!IsInTheChase(player) || !MayMove(player))
                continue;

            const ClosestSample closest = mSearch.Find(player.position, chaser.reach, index, chaser.squaredToBall);
            player.closest_position = mPath[closest.index].position;
            chaser.runs = toBall > player.catchRange && toBall >= LazyRoot(closest.squaredDistance);
        }
    }

    void MoveRunners(int index)
    {
        // However long the reaction time is, it costs one step at most.
        const Fix reactionTime = index == 0 ? mTrajectory.fielderAvgReactionTimeSecs : 0;
        const Fix time = FixMath::Max(BallPathPositionData::deltaTime - reactionTime, 0);
        mRuns.clear();
        for (Chaser& chaser : mChasers)
        {
            BallStatePlayerData& player = chaser.player;
            if (chaser.runs)
                mRuns.push_back({player.position, player.closest_position, player.velocity,
                                 mAccelerations[ToIndex(player.playerType)], player.runSpeed});
        }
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

    static bool IsInTheChase(const BallStatePlayerData& player)
    {
        return *player.current_distance <= SimConstants::chaseBallRadius;
    }

    bool MayMove(const BallStatePlayerData& player) const
    {
        return mConditions.movePlayers &&
               (!player.maxRadius || GroundDistance(player.position, player.startPosition) <= *player.maxRadius);
    }

    bool CanTake(const Chaser& chaser, const BallPathPositionData& ball) const
    {
        const BallStatePlayerData& player = chaser.player;
        if (ball.position.y > SimConstants::catchMaxHeight ||
            (mConditions.isBye && player.playerType == PlayerType::WicketKeeper))
            return false;
        // Only a runner has moved since his distance was taken.
        const Fix squared =
            chaser.runs ? StraightLineDistanceSquared(player.position, ball.position) : chaser.squaredToBall;
        return LazyRoot(squared) <= player.catchRange && IsInTheChase(player);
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
    /// This step's runners, kept to spare the allocations.
    std::vector<PlayerMovement::Run> mRuns;
    std::array<Fix, kPlayerTypes.size()> mAccelerations;
    const BallStatePlayerData* mInterceptor = nullptr;
    Fix mBestScore;
};

/// A little way on from the interception, in the direction that the ball came.
FixVector3 CalculateBackupPosition(const BallPath& path, const FixVector3& interception)
{
    const FixVector3 direction = FixVector3::Normalize(path.back().position - path[0].position);
    return ClampToBoundary(interception + direction * kBackupDistance, SimConstants::fieldRadius);
}

int GetBackupClosestPlayerIndex(const FixVector3& backupPosition, std::span<const BallStatePlayerData> fielders,
                                const BallStatePlayerData* interceptor)
{
    const auto distanceOf = [&](const BallStatePlayerData& fielder) {
        return &fielder == interceptor ? Fix::MaxValue : StraightLineDistanceSquared(fielder.position, backupPosition);
    };
    return std::ranges::min_element(fielders, {}, distanceOf)->playerIndex;
}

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
    trajectory.EndAt(last);
    trajectory.bouncesCompleted = trajectory.ballPath.CountBounces(0, last);
    trajectory.collisionsCompleted = trajectory.ballPath.CountCollisions(0, last, true);

    const FixVector3 end = trajectory.ballPath.back().position;
    trajectory.realEndPosition = end;
    trajectory.endFieldPosition = SimConstants::GetNearestFieldingPosition(conditions.batterHand, {end.z, end.x});
    trajectory.endFielderPositions = Select(fieldingPlayers, &BallStatePlayerData::position);

    const BallStatePlayerData* interceptor = chase.interceptor();
    trajectory.canInterceptBall = interceptor != nullptr;
    if (!interceptor)
    {
        interceptor = &*std::ranges::min_element(fielders, std::less(), &BallStatePlayerData::current_distance);
        trajectory.interceptPosition = end;
    }
    trajectory.interceptPlayerIndex = interceptor->playerIndex;

    trajectory.backupPosition = CalculateBackupPosition(trajectory.ballPath, trajectory.interceptPosition);
    trajectory.backupPlayerIndex = GetBackupClosestPlayerIndex(trajectory.backupPosition, fielders, interceptor);
    trajectory.activeFieldersIndexes = {trajectory.interceptPlayerIndex, trajectory.backupPlayerIndex};

    return static_cast<float>(SimUtility::GetNormalizedPositionFromCenter(end));
}

}
