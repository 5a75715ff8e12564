/*
 * Alternates between splash and session: the splash's callback builds a new App, and the
 * end-of-frame check destroys it once its reload has ended the session, then shows the splash
 * again.
 */
#include "app/AppRunner.h"

#include "app/App.h"
#include "game/ports/Stage.h"

namespace app
{

AppRunner::AppRunner(contract::BackendTransport& backend, const game::Interface& interface)
    : mClient(backend), mInterface(interface)
{
    // At the end of the frame nothing of the session is on the stack.
    mEndOfFrame = FrameLoop::instance().endOfFrame.Connect([this] {
        if (mApp && mApp->appStateManager.reloadState.hasSessionEnded())
            ShowSplash();
    });
    ShowSplash();
}

AppRunner::~AppRunner() = default;

void AppRunner::ShowSplash()
{
    // Destroys the old session first; app() stays null until StartSession.
    mApp.reset();
    mInterface.stage.ShowSplash(mLifetime.Guard([this] { StartSession(); }));
}

void AppRunner::StartSession()
{
    ++mSessionCount;
    mApp = std::make_unique<App>(mServices, mClient, mInterface);
    RunAndLogExceptions([this] { mApp->OnStart(); });
}

}
