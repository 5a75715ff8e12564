#pragma once

#include "app/AppBootState.h"
#include "app/AppReadyState.h"
#include "app/AppReloadState.h"
#include "foundation/text/TextId.h"

namespace app
{

/// Runs the application's phases, and takes the back key and the navigation bars' buttons to whoever answers them.
class AppStateManager
{
public:
    explicit AppStateManager(App& app) : bootState(app), readyState(app), reloadState(app), mApp(app) {}

    void OnStart() { ChangeState(bootState); }
    void OnUpdate();
    /// Changing to the current state enters it again.
    void ChangeState(AppState& state);
    /// Null before the start.
    const AppState* currentState() const { return mCurrentState; }

    /// The key is dealt with in the next update.
    void OnBackKeyReleased() { mIsBackKeyReleased = true; }
    void OnBackButton();
    void OnContinueButton();
    void OnRefreshButton();

    /// The title of the question that the back key asks where it leads nowhere: whether to quit the game.
    static constexpr TextId kQuitTitle = MainText(736);

    AppBootState bootState;
    AppReadyState readyState;
    AppReloadState reloadState;

private:
    void HandleBackKey();
    bool HandleBackKeyInGame();
    void ConfirmQuit();

    App& mApp;
    AppState* mCurrentState = nullptr;
    bool mIsBackKeyReleased = false;
};

}
