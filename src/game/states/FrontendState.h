#pragma once

#include "game/states/GameState.h"

namespace game
{

/// The home screen and all that is reached from it.
class FrontendState final : public GameState
{
public:
    static constexpr State kState = State::FrontendState;

    explicit FrontendState(Game& game) : GameState(game, kState) {}

    /// The next entry opens this screen, with the home screen behind it.
    void SetNextScreen(Screen screen) { mNextScreen = screen; }

    ScreenSet GetScreenSet() const override { return ScreenSets::frontEndScreenSet(); }

private:
    void OnScreensLoaded() override;
    /// Goes to a quick match that was broken off, or to the replay of a league match that finished unseen.
    bool TryGoToWaitingMatch();
    void GoToNextScreen();

    Screen mNextScreen = Screen::None;
};

}
