#pragma once

#include "game/ports/Screen.h"
#include "model/save/GameStateUserData.h"
#include "platform/core/Lifetime.h"

#include <functional>

namespace game
{

class Game;

/// One large phase of the game, with the screens that it needs. Entering it loads them, and leaving it unloads them.
class GameState
{
public:
    using State = model::GameStateType;

    GameState(Game& game, State state) : mGame(game), mState(state) {}
    GameState(const GameState&) = delete;
    virtual ~GameState() = default;

    State state() const { return mState; }

    virtual void OnEnter();
    virtual void OnUpdate() {}
    /// There is no next state when the game ends. The completion may be empty.
    virtual void OnExit(const GameState* next, std::function<void()> onScreensUnloaded);

    virtual void OnContinueButton() {}
    virtual void OnBackButton() {}

    /// Whether the state before this one has to unload its screens.
    virtual bool RequireScreenSetChange() const { return true; }
    virtual ScreenSet GetScreenSet() const { return {}; }
    /// A match is being set up or played, and the back key cannot leave it.
    virtual bool IsMatchUnderWay() const { return false; }

protected:
    virtual void OnScreensLoaded() {}

    void ChangeState(State next);

    Game& mGame;
    Lifetime mLifetime;

private:
    void LoadScreens(const ScreenSet& set);

    const State mState;
};

}
