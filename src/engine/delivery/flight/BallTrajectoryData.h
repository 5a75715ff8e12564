#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/delivery/flight/BallStatePlayerData.h"
#include "engine/delivery/physics/BallPath.h"
#include "model/cards/CricketVocabulary.h"

#include <algorithm>
#include <span>

// The three flights of a delivery. They are worked out when the ball is decided, and the play-out acts them out.

namespace engine
{

/// A flight: how it was aimed, and the path that came of it.
struct BallTrajectoryData
{
    BallPath ballPath;
    FixVector3 startPosition;
    /// What it was aimed at.
    FixVector3 endPosition;
    /// The named position nearest to where a batted ball ends.
    model::FieldingPosition endFieldPosition = model::FieldingPosition::Count;
    /// The bounces that it was aimed with; for a ball that was not hit, all that it makes when nobody stops it.
    int bounces = 0;
    /// A height for a bowled ball; for a shot or a throw, a factor on the distance.
    Fix peakHeight{0.1f};
    Fix spinStrength;

    // Of the part of the path that was kept.
    bool reachedBoundary = false;
    int bouncesCompleted = 0;
    int collisionsCompleted = 0;
    Fix timeElapsedSec;

    /// The path from `startPosition` towards `endPosition`, launched as a shot or a throw is.
    BallPath CalculateBallPositionData(PitchType pitchType, BallCollisionOptions options) const;
    /// Ends the path at this sample, and the flight's time with it.
    void EndAt(int index);

    /// Frees what only the play-out needs.
    void ClearCalculationsData() { ballPath = {}; }
};

/// From the bowler's hand to the batter, with where everybody stands.
struct Bowling_BallTrajectoryData : BallTrajectoryData
{
    Fix firstBounceNormalized = -1;
    /// The fielders who stand in a zone below their own.
    int playersOutOfPosition = 0;
    std::vector<FixVector3> fielderPositions;
    FixVector3 batterStrikePosition;
    FixVector3 batterStrikerRunStartPosition;
    FixVector3 batterStrikerRunEndPosition;
    FixVector3 batterNonStrikerRunStartPosition;
    FixVector3 batterNonStrikerRunEndPosition;
    FixVector3 wicketKeeperPosition;
    FixVector3 bowlerDeliveryPosition;
    FixVector3 bowlerDeliveryStopPosition;
    FixVector3 bowlerStartRunPosition;
    LegByeType legBye = LegByeType::NoLegBye;
    ByeType bye = ByeType::NoBye;
    /// The fielders, then the keeper, then the bowler.
    std::vector<BallStatePlayerData> fieldingPlayersData;
    /// The striker, then the non-striker.
    std::vector<BallStatePlayerData> battingPlayersData;

    // By the player's place among his team's players. Null for one who has no part in this ball.
    const BallStatePlayerData* TryGetFieldingTeamPlayerData(int playerIndex) const;
    const BallStatePlayerData* TryGetBattingTeamPlayerData(int playerIndex) const;

    void ClearCalculationsData();
};

/// From the bat, or on past the batter when the ball is not hit, until it is gathered or leaves the field.
struct Batting_BallTrajectoryData : BallTrajectoryData
{
    Fix fielderAvgReactionTimeSecs{0.15f};
    /// When false, the interceptor is merely the fielder who fetches the ball.
    bool canInterceptBall = false;
    FixVector3 interceptPosition;
    int interceptPlayerIndex = -1;
    FixVector3 backupPosition;
    int backupPlayerIndex = -1;
    /// Where the kept path ends.
    FixVector3 realEndPosition;
    /// Every fielder's position when the chase ended; empty when the chase did not settle everyone.
    std::vector<FixVector3> endFielderPositions;
    /// The interceptor, then the backup.
    std::vector<int> activeFieldersIndexes;
    Fix umpireDecisionTimeSec;
    /// An unhit ball whose end position and bounces are still to be found, when the chase has flown its start.
    bool endingLeftOpen = false;
    /// Of an unhit ball that the chase left open, how its flight ends, found only when it is read: `bounces` and
    /// `endPosition` are not yet those of the flight while this is set, and `Bounces` and `EndPosition` are.
    std::optional<OpenBallEnding> openEnding;

    /// The bounces that it was aimed with or, for a ball that was not hit, all that it makes when nobody stops it.
    int Bounces() const { return openEnding ? openEnding->Find().bounces : bounces; }
    /// Where it was aimed or, for a ball that was not hit, where it comes to rest when nobody stops it.
    FixVector3 EndPosition() const { return openEnding ? openEnding->Find().lastSample.position : endPosition; }
};

/// The throw back to the stumps.
struct Fielding_BallTrajectoryData : BallTrajectoryData
{};

/// Walks a path's samples in order, from the first, until `visit(index, sample)` answers false or the path ends.
/// The ball is flown on in stretches rather than a sample at a time: whenever the walk reaches the last sample flown,
/// the path is flown on by as many samples as `guessAhead(lastSample)` expects the walk to read (at least one, at most
/// 64). A guess changes nothing but the work: a path's samples are the same however far ahead it is asked for.
template <typename GuessAhead, typename Visit>
void WalkSamples(const BallPath& path, GuessAhead guessAhead, Visit visit)
{
    constexpr int kMostAhead = 64;
    std::span<const BallPathPositionData> samples = path.SamplesThrough(0);
    for (int index = 0;; ++index)
    {
        if (index >= std::ssize(samples))
        {
            if (samples.empty())
                return;
            const int ahead = std::clamp(guessAhead(samples.back()), 1, kMostAhead);
            samples = path.SamplesThrough(index - 1 + ahead);
            if (index >= std::ssize(samples))
                return;
        }
        if (!visit(index, samples[index]))
            return;
    }
}

/// How many steps a ball moving at this speed takes to cover this distance, rounded down, and one more; 1 where
/// either is not above zero. Only a guess for `WalkSamples`.
int StepsToCover(double distance, double speed);

}
