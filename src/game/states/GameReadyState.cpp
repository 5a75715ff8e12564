#include "game/states/GameReadyState.h"

#include "client/Client.h"
#include "foundation/util/Debug.h"
#include "game/ports/Stage.h"
#include "game/ports/Tutorial.h"
#include "game/states/EndSeasonState.h"
#include "game/states/GameStateManager.h"
#include "model/save/TutorialPlayerData.h"
#include "services/Services.h"

#include <algorithm>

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
    if (mGame.gameStateManager.userData().newGameCurrentState != model::NewGameStep::GuidedTutorial)
        return false;
    const auto tutorials = client::Client::instance().userDataManager.GetData<model::TutorialPlayerData>();
    return !tutorials || std::ranges::none_of(tutorials->data, [](const model::TutorialSaveData& tutorial) {
        return tutorial.tutorialID == Tutorial::kGuidedTutorialID && tutorial.complete;
    });
}

}
