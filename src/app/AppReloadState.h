#pragma once

#include "app/AppState.h"
#include "foundation/util/Enum.h"
#include "platform/core/Lifetime.h"

namespace app
{

/// Winds the session down, a step a frame, so that the next can start from nothing. It is the answer to anything after
/// which what is in memory can no longer be trusted.
class AppReloadState final : public AppState
{
public:
    /// In `WaitLoadUI` the session is over, and waits to be destroyed.
    NESTED_ENUM(State, PrepareScene, WaitPrepareScene, ResetUI, StopSession, CleanState, StartNewSession, WaitLoadUI,
                QuitApp, WaitQuitApp);

    /// A reload that takes this many seconds of game time quits the application.
    static constexpr double kTimeoutSeconds = 60;

    using AppState::AppState;

    void OnEnter() override;
    void OnUpdate() override;

    bool hasSessionEnded() const { return mState == State::WaitLoadUI; }

private:
    void SetState(State step);
    void UpdateState();
    bool CheckOperationTimeOut() const;

    void PrepareScene();
    void ResetUI();
    void StopSession();
    void CleanState();

    State mState = State::PrepareScene;
    double mTimeStarted = 0;
    /// Renewed when a forced reload starts over.
    Lifetime mAttempt;
};

}
