/*
 * Owns one object for each state, passes updates and buttons to the current one, and moves between
 * them. A change goes through the old state's OnExit, whose completion enters the new one. The
 * position in the career is kept in a record that is applied locally and sent to the backend, and
 * GameReadyState reads it to resume. That record must be there before a state is entered, since
 * Enter reads it.
 */
#include "game/states/GameStateManager.h"

#include "client/calls/Calls.h"
#include "game/states/EndSeasonState.h"
#include "game/states/FrontendState.h"
#include "game/states/GameReadyState.h"
#include "game/states/MatchSimulationState.h"
#include "game/states/NewGameState.h"
#include "game/states/PostCompetitionMatchState.h"
#include "game/states/QuickMatchState.h"

namespace game
{

using contract::AzureFunction;
using model::EndSeasonStep;
using model::GameStateUserData;

// The objects live as long as the manager and are used again on each entry, so a state has to
// reset its own fields. It also means that a state may change the state from within its own update
// without being destroyed.
GameStateManager::GameStateManager(Game& game) : BaseGameManager(game)
{
    mStates.push_back(std::make_unique<GameReadyState>(game));
    mStates.push_back(std::make_unique<FrontendState>(game));
    mStates.push_back(std::make_unique<MatchSimulationState>(game));
    mStates.push_back(std::make_unique<NewGameState>(game));
    mStates.push_back(std::make_unique<EndSeasonState>(game));
    mStates.push_back(std::make_unique<PostCompetitionMatchState>(game));
    mStates.push_back(std::make_unique<QuickMatchState>(game));
}

void GameStateManager::OnStart()
{
    BaseGameManager::OnStart();
    // A record that is already in the save makes the manager ready without a request.
    if (save().gameStateUserData)
        return SetReady();

    const auto onResult = [this](const std::shared_ptr<GameStateUserData>& record) {
        if (!record)
            throw std::runtime_error("Failed to parse GameStateUserData");
        mGame.Apply(record);
        SetReady();
    };
    client::Execute<AzureFunction::GetGameStateUserData>({}, mLifetime, onResult);
}

void GameStateManager::OnUpdate()
{
    if (mCurrentState)
        mCurrentState->OnUpdate();
}

void GameStateManager::OnContinueButton()
{
    if (mCurrentState)
        mCurrentState->OnContinueButton();
}

void GameStateManager::OnBackButton()
{
    if (mCurrentState)
        mCurrentState->OnBackButton();
}

GameState& GameStateManager::Find(State state) const
{
    for (const auto& candidate : mStates)
        if (candidate->state() == state)
            return *candidate;
    throw std::invalid_argument("There is no game state " + EnumName(state));
}

void GameStateManager::ChangeState(State target)
{
    GameState& next = Find(target);
    // The first change has nothing to unload, and the previous state stays None.
    if (!mCurrentState)
        return Enter(next);
    mPreviousState = mCurrentState->state();
    // The old state remains current, and goes on receiving updates and buttons, until its screens
    // are unloaded and Enter runs.
    mCurrentState->OnExit(&next, mLifetime.Guard([this, &next] { Enter(next); }));
}

void GameStateManager::Enter(GameState& state)
{
    // A league match is resumed from its own save file, by way of the front end.
    const bool isStored = state.state() != State::GameReadyState && state.state() != State::MatchSimulationState;
    // GameReadyState is not stored because it would overwrite the very position that it is about
    // to read. Entering the stored state again sends nothing.
    if (GameStateUserData record = userData(); isStored && record.previousState != state.state())
    {
        record.previousState = state.state();
        UpdateUserData(record);
    }
    // Set before OnEnter, which may itself change the state or compare itself with the current
    // one.
    mCurrentState = &state;
    state.OnEnter();
}

const GameStateUserData& GameStateManager::userData() const
{
    if (!save().gameStateUserData)
        throw std::logic_error("The game state was used before it was loaded");
    return *save().gameStateUserData;
}

void GameStateManager::UpdatePostSeasonStates(EndSeasonStep current, EndSeasonStep previous)
{
    GameStateUserData record = userData();
    record.postSeasonCurrentState = current;
    record.postSeasonPreviousState = previous;
    UpdateUserData(record);
}

void GameStateManager::UpdateNewGameState(model::NewGameStep step)
{
    // The exchange yields the old step, so repeating a step sends nothing.
    if (GameStateUserData record = userData(); std::exchange(record.newGameCurrentState, step) != step)
        UpdateUserData(record);
}

void GameStateManager::UpdateUserData(GameStateUserData record)
{
    // The end-of-season steps count only while that state is the stored one. Entering the front
    // end after the results resets both to None, so the next season's end starts from its first
    // step.
    if (record.previousState != State::EndSeasonState)
        record.postSeasonCurrentState = record.postSeasonPreviousState = EndSeasonStep::None;
    // Applied before sending, so userData() gives the new record at once; the backend's answer is
    // not awaited.
    mGame.Apply(record);

    contract::RequestSetGameStateUserData request;
    request.previousGameState = record.previousState;
    request.currentEndSeasonState = record.postSeasonCurrentState;
    request.previousEndSeasonState = record.postSeasonPreviousState;
    request.currentNewGameState = record.newGameCurrentState;
    client::Execute<AzureFunction::UpdateGameStateUserData>(request);
}

}
