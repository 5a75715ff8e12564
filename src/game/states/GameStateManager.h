#pragma once

#include "game/BaseGameManager.h"
#include "game/states/GameState.h"

namespace game
{

/// Decides which phase of the game is running, and keeps on the backend where the career resumes.
class GameStateManager final : public BaseGameManager
{
public:
    using State = GameState::State;

    explicit GameStateManager(Game& game);

    void OnStart() override;
    void OnUpdate() override;

    /// The change is complete once the state that is left has unloaded its screens. Never to `None`.
    void ChangeState(State target);

    /// `None` until the game is ready.
    State GetState() const { return mCurrentState ? mCurrentState->state() : State::None; }
    GameState* currentState() const { return mCurrentState; }
    State previousState() const { return mPreviousState; }

    /// A state's one object, to prepare it before changing to it.
    template <class T>
    T& GetState() const
    {
        return static_cast<T&>(Find(T::kState));
    }

    /// The current state when it is a `T`, or else null.
    template <class T>
    T* CurrentAs() const
    {
        return GetState() == T::kState ? &GetState<T>() : nullptr;
    }

    /// Throws before the manager is ready.
    const model::GameStateUserData& userData() const;
    void UpdatePostSeasonStates(model::EndSeasonStep current, model::EndSeasonStep previous);
    void UpdateNewGameState(model::NewGameStep step);

    void OnContinueButton();
    void OnBackButton();

private:
    GameState& Find(State state) const;
    void Enter(GameState& state);
    /// Makes the record the user's and sends it.
    void UpdateUserData(model::GameStateUserData record);

    std::vector<std::unique_ptr<GameState>> mStates;
    GameState* mCurrentState = nullptr;
    State mPreviousState = State::None;
};

}
