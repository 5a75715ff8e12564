#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"
#include "engine/delivery/physics/BallSimTransform.h"
#include "engine/playout/FieldPoses.h"
#include "engine/playout/FrameRecorder.h"
#include "engine/playout/ai/SimBallAI.h"
#include "engine/playout/ai/SimBatterAI.h"
#include "engine/playout/ai/SimBowlerAI.h"
#include "engine/playout/ai/SimFielderAI.h"
#include "engine/playout/ai/SimWicketKeeperAI.h"

namespace engine
{

class BallState;

/// One decided ball while it is acted out: the actors, and the board of flags through which they cue each other.
/// All that it may change of the match is the animation generator.
class DeliveryPlay
{
public:
    // The script.
    const BallState& ballState;
    const Outcome outcome;
    const Bowling_BallTrajectoryData& bowled;
    const Batting_BallTrajectoryData& batted;
    /// Null when nobody throws.
    const Fielding_BallTrajectoryData* const thrown;
    FastRandom& animationRandom;

    BallSimTransform ballBody;
    BallCollisionOptions ballCollisionOptions{.stumpCollision = BallCollisionOptions::StumpCollision::Disabled};
    FrameRecorder recorder{ballBody};

    // The cues, in the order in which they come.
    bool startDelivery = false;
    bool IsReadyForWalkin = false;
    bool IsReadyForHit = false;
    /// When the ball reached the striker, whether he hit it or not.
    std::optional<Fix> ballHitTime;
    /// What the striker calls for. A fraction is a run that they turn back from.
    Fix runsRemaining;
    /// The runs will not count, and are broken off when the ball is dead.
    bool isFakeRun = false;
    bool IsBallOutOfBounds = false;
    /// A fielder has the ball.
    bool isFieldingComplete = false;
    bool fieldToWicketKeeper = false;
    /// The ball is dead.
    bool isDeliveryComplete = false;

    // The actors.
    SimBallAI ball{*this};
    SimWicketKeeperAI wicketKeeper;
    SimBowlerAI bowler;
    /// In the order of the layout's slots.
    std::vector<SimFielderAI> fielders;
    SimBatterAI strikerBatter;
    SimBatterAI nonStrikerBatter;

    /// Throws `std::logic_error` for a ball that is undecided, or whose flights have been cleared.
    DeliveryPlay(const BallState& decidedBall, const FieldPoses& start, FastRandom& random);
    DeliveryPlay(const DeliveryPlay&) = delete;
    DeliveryPlay& operator=(const DeliveryPlay&) = delete;

    /// Steps everybody until all are done. At the limit of frames it warns and gives what it has.
    DeliveryFrameCollection Run();
    /// Points the recorder at every player, and takes the first frame.
    void StartRecording();
    FieldPoses GetPoses() const;

    bool AreAllPlayersBackToPosition() const;
    bool hasBallBeenHit() const { return ballHitTime.has_value(); }
    Fix GetFrameElapsedTime() const { return mCurrentFrameIndex * SimConstants::stepTime; }
    /// Zero before the hit.
    Fix GetBallHitElapsedTime() const { return ballHitTime ? GetFrameElapsedTime() - *ballHitTime : 0; }

    // For the fielding side.
    bool IsInterceptFielder(const ISimPlayerAI& fielder) const;
    bool IsActiveFielder(const ISimPlayerAI& fielder) const;
    /// The outcome is one after which a fielder sends the ball back to the keeper.
    bool IsThrownToKeeper() const;

    /// Sets the ball off on one of its flights.
    void Launch(const BallTrajectoryData& flight);
    /// Stops the ball, and that ends the delivery.
    void KillBall();
    void SwitchBatters();

private:
    void Step();
    void StopDeadBall();
    bool IsComplete() const;
    void WarnOfUnfinishedPlayers() const;

    /// In the order of their turns.
    std::vector<ISimPlayerAI*> mAIPlayers;
    int mCurrentFrameIndex = 0;

    bool mHaveBattersSwitched = false;
};

}
