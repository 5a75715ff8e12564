/*
 * Takes the session apart in a fixed order: scenes, interface, services and saved data, then the
 * game itself. OnEnter runs the first step at once and OnUpdate runs one step a frame, except that
 * the wait for the scenes ends through a callback. The machine rests in WaitLoadUI, where
 * hasSessionEnded turns true, or leaves by way of QuitApp when it takes too long.
 */
#include "app/AppReloadState.h"

#include "app/App.h"
#include "foundation/util/Debug.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "game/ports/Tutorial.h"
#include "platform/core/Platform.h"

namespace app
{

void AppReloadState::OnEnter()
{
    // Drops the callback of an earlier attempt, which could otherwise push this one on to ResetUI
    // before its own scenes are gone.
    mAttempt.Renew();
    mTimeStarted = FrameLoop::instance().frame().time;
    SetState(State::PrepareScene);
    UpdateState();
}

void AppReloadState::OnUpdate()
{
    RunAndLogExceptions([this] { UpdateState(); });
    if (CheckOperationTimeOut())
    {
        Debug::Log("[AppReloadState] Timeout detected quitting app");
        // A late callback from UnloadScenes would otherwise put ResetUI in place of QuitApp.
        mAttempt.Renew();
        SetState(State::QuitApp);
    }
}

bool AppReloadState::CheckOperationTimeOut() const
{
    // Rests on the order of the enum: WaitLoadUI, QuitApp and WaitQuitApp come last and do not
    // time out. Entered at 100 seconds, an unfinished reload times out at 160.
    return mState < State::WaitLoadUI && FrameLoop::instance().frame().time - mTimeStarted >= kTimeoutSeconds;
}

void AppReloadState::SetState(State step)
{
    if (std::exchange(mState, step) != step)
        Debug::LogFormat("[AppReloadState] New State - {}", EnumName(step));
}

// Each step names the next before it acts, so that one that fails is not tried again every frame.
void AppReloadState::UpdateState()
{
    switch (mState)
    {
    case State::PrepareScene:
        SetState(State::WaitPrepareScene);
        return PrepareScene();
    case State::ResetUI:
        SetState(State::StopSession);
        return ResetUI();
    case State::StopSession:
        SetState(State::CleanState);
        return StopSession();
    case State::CleanState:
        SetState(State::StartNewSession);
        return CleanState();
    case State::StartNewSession:
        SetState(State::WaitLoadUI);
        return mApp.MarkReloading(false);
    case State::QuitApp:
        SetState(State::WaitQuitApp);
        return App::ApplicationQuit();
    default:
        return;
    }
}

void AppReloadState::PrepareScene()
{
    mApp.MarkReloading(true);
    // The tutorials let go of what they show before the interface goes, and take it up again in the next game.
    if (mApp.game())
        mApp.tutorial.OnReload();
    mApp.screens.PrepareForReset();
    mApp.stage.UnloadScenes(mAttempt.Guard([this] { SetState(State::ResetUI); }));
}

void AppReloadState::ResetUI()
{
    mApp.client.loadingDialog.ResetAndHide();
    mApp.screens.OnReset();
    mApp.stage.StopAllSounds();
}

void AppReloadState::StopSession()
{
    mApp.services.analytics.OnExit();
    mApp.client.playfabFileManager.SaveCache();
    mApp.client.functions.ProcessQueuedCloudScriptRequests();
    Platform::instance().preferences.Save();
}

void AppReloadState::CleanState()
{
    mApp.client.ClearRequests();
    mApp.stage.StopMatch();
    mApp.services.ads.OnReset();
    // Last, once the requests are cleared and the match is stopped.
    mApp.DestroyGame();
}

}
