#include "game/states/GameReadyState.h"

#include "foundation/util/Debug.h"
#include "game/ports/Stage.h"
#include "game/states/EndSeasonState.h"
#include "game/states/GameStateManager.h"
#include "services/Services.h"

namespace game
{

void GameReadyState::SetNextState(State state)
{
    Debug::LogFormat("GameReadyState.SetNextState:{}", EnumName(state));
    mNextState = state;
}

void GameReadyState::OnEnter()
{
    GameState::OnEnter();
    mGame.stage.CachePlayerPortraits(mGame.team());
    if (const auto resumed = StateToResume())
        SetNextState(*resumed);
    services::Services::instance().ads.SetupTask();
}

std::optional<GameState::State> GameReadyState::StateToResume() const
{
    switch (const State stored = mGame.gameStateManager.userData().previousState)
    {
    case State::FrontendState:
    case State::MatchSimulationState:
    case State::NewGameState:
        return stored;
    case State::EndSeasonState:
        return IsReadyToEndSeason(mGame.team()) ? stored : State::FrontendState;
    default:
        return std::nullopt;
    }
}

}
