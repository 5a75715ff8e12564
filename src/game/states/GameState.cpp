/*
 * Gives the states their shared way in and out. Entering loads the state's screen set behind a
 * loading screen and then calls OnScreensLoaded; leaving unloads the set and reports back, which
 * lets GameStateManager enter the next state.
 */
#include "game/states/GameState.h"

#include "foundation/util/ClassName.h"
#include "foundation/util/Debug.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "model/design/DataVersion.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"

namespace game
{

void GameState::OnEnter()
{
    Debug::LogFormat("Entered Game state {}", EnumName(mState));
    device::Device::instance().crashMetadata["Game State"] = ClassName(typeid(*this));

    // With nothing to load, OnScreensLoaded runs before OnEnter returns, so an override that calls
    // this must expect the state to have changed already.
    if (const ScreenSet set = GetScreenSet(); set.empty() || mGame.screens.IsScreenSetLoaded(set))
        OnScreensLoaded();
    else
        LoadScreens(set);

    Debug::LogFormat("Version {}, data version {}", ApplicationVersion(), model::DataVersion());
}

void GameState::LoadScreens(const ScreenSet& set)
{
    // The set is captured by value because the load may run after this call has returned.
    auto load = mLifetime.Guard(
        [this, set] { mGame.screens.LoadScreenSet(set, mLifetime.Guard([this] { OnScreensLoaded(); })); });

    const Screen current = mGame.screens.currentScreen();
    if (current == Screen::LoadingScreen || current == Screen::MatchLoadingScreen)
        load();
    else
        mGame.screens.ChangeScreen(Screen::LoadingScreen, {.addToBackStack = false, .afterChange = load});
}

void GameState::OnExit(const GameState* next, std::function<void()> onScreensUnloaded)
{
    // When the next state keeps the screens, the completion runs at once.
    if (const ScreenSet set = GetScreenSet(); !set.empty() && (!next || next->RequireScreenSetChange()))
        mGame.screens.UnloadScreenSet(set, std::move(onScreensUnloaded));
    else if (onScreensUnloaded)
        onScreensUnloaded();
}

void GameState::ChangeState(State next)
{
    mGame.gameStateManager.ChangeState(next);
}

}
