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
    // The guided tutorial runs on the front end, so the stored state does not tell that it was cut short.
    if (IsInGuidedTutorial())
        return State::NewGameState;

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

bool GameReadyState::IsInGuidedTutorial() const
{
    // Its end stores the new career's last step, so a stored guided tutorial is one that was cut short.
    return mGame.gameStateManager.userData().newGameCurrentState == model::NewGameStep::GuidedTutorial;
}

}
