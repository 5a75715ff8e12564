#pragma once

#include "game/states/GameState.h"

namespace game
{

/// A new career: the player founds the club, and is handed to the guided tutorial.
class NewGameState final : public GameState
{
public:
    using InternalState = model::NewGameStep;

    static constexpr State kState = State::NewGameState;

    explicit NewGameState(Game& game) : GameState(game, kState) {}

    void OnContinueButton() override;
    ScreenSet GetScreenSet() const override;

private:
    void OnScreensLoaded() override;
    void SetState(InternalState step);
    void StartGuidedTutorial();
    void OnTutorialEnd();

    InternalState mState = InternalState::Count;
};

}
