#pragma once

#include "game/states/GameState.h"

namespace game
{

/// Opens every entry into the game: it picks where the career resumes, and is left on its first update.
class GameReadyState final : public GameState
{
public:
    static constexpr State kState = State::GameReadyState;

    explicit GameReadyState(Game& game) : GameState(game, kState) {}

    /// Where to go unless the career has a position of its own.
    void SetNextState(State state);

    void OnEnter() override;
    void OnUpdate() override { ChangeState(mNextState); }

private:
    std::optional<State> StateToResume() const;

    State mNextState = State::FrontendState;
};

}
