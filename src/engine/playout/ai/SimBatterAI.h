#pragma once

#include "engine/playout/ai/ISimPlayerAI.h"
#include "foundation/util/Enum.h"

namespace engine
{

/// A batter. The striker plays the ball, and then both run what the outcome allows. Runs that will not count, as on
/// the way to a boundary, are set off on all the same.
class SimBatterAI final : public ISimPlayerAI
{
public:
    NESTED_ENUM(State, GoBackToPosition, GoBackToPositionWait, GoBackToPositionReady, Iddle, WaitBall, HitBall, WaitRun,
                RunStriker, RunNonStriker, WaitBallEnd, End);

    SimBatterAI(DeliveryPlay& play, const PlayerCasting& casting, bool facesTheBall);

    SimAIUpdateResult Update() override;
    bool IsBackToPosition() const override { return mState > State::GoBackToPositionWait; }
    State state() const { return mState; }

private:
    enum class RunState
    {
        Wait,
        TryMove,
        WaitMove,
        /// He has arrived, from a whole run or a half.
        HalfRun,
        End,
    };

    const FixVector3& GetStand() const;
    const FixVector3& GetRunStart() const;
    const FixVector3& GetRunEnd() const;

    void HitBall();
    void WaitForTheCall();
    SimAIUpdateResult Run();
    void StartNextRun();
    void TurnRound();
    void FinishRunning();

    const bool mIsStriker;
    State mState = State::GoBackToPosition;
    RunState mRunState = RunState::Wait;
    Fix mRunWaitTimerSec;
    /// Below zero while he is on a half run.
    Fix mRunsRemaining;
    bool mHasChangedEnds = false;
};

}
