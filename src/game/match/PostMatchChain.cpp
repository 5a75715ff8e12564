/*
 * Takes one finished match through the result dialog, the scores, the posting and the way out,
 * each step started by the callback of the one before. mStep moves on before a step does its work,
 * so a callback that arrives twice is dropped. mMatch is held from Start to OnPosted and marks the
 * chain as running. The ending given to Start decides what OnPosted does last.
 */
#include "game/match/PostMatchChain.h"

#include "client/calls/Calls.h"
#include "engine/match/SimData.h"
#include "game/Game.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchSimulationState.h"
#include "game/states/QuickMatchState.h"

namespace game
{

bool PostMatchChain::Start(std::shared_ptr<engine::SimData> match, Ending ending)
{
    // An expired mEnded locks to null, which cannot equal the match, already known not to be null
    // here.
    if (!match || isRunning() || mEnded.lock() == match)
        return false;
    mMatch = match;
    mEnded = match;
    mEnding = ending;
    mStep = Step::Result;
    // Where no dialog can be shown, both dialog steps are skipped and the chain goes straight to
    // posting.
    if (!mGame.dialogs.CanShow())
        Post();
    else
        mGame.dialogs.Show(MatchResult{std::move(match), mLifetime.Guard([this] { ShowMatchComplete(); })});
    return true;
}

void PostMatchChain::ShowMatchComplete()
{
    if (mStep != Step::Result)
        return;
    mStep = Step::MatchComplete;
    mGame.dialogs.Hide<MatchResult>();
    mGame.dialogs.Show(MatchComplete{mMatch, mMatch->isQuickMatch(), mLifetime.Guard([this] { Post(); })});
}

void PostMatchChain::Post()
{
    if (mStep == Step::Posting)
        return;
    mStep = Step::Posting;
    auto posted = mLifetime.Guard([this] { OnPosted(); });
    // While the game is not active nothing is posted, and the chain goes straight on to its
    // ending.
    if (!Game::isActive())
        return posted();

    if (mEnding == Ending::StateMovesOn)
        // The state moves on under it; the next hold of the loading dialog to be let go takes it down.
        mGame.dialogs.ShowLoading(false);
    else
        mLoadingDialog = client::HoldLoadingDialog();

    // A replay is posted only while the live match that it replays waits for its result; a replay of a match that has
    // been posted already is posted nowhere.
    MatchManager& matches = mGame.matchManager;
    if (mMatch->isQuickMatch())
        matches.OnQuickMatchEnd(mMatch, posted);
    else if (!mMatch->isReplayMatch() || mGame.liveMatchManager.HasCompleteMatch())
        matches.OnMatchEnd(mMatch, posted);
    else
        posted();
}

void PostMatchChain::OnPosted()
{
    // Emptying mMatch ends the chain before anything that follows from it runs, so a new one can
    // be started from there. The local copy keeps the match alive for MoveStateOn.
    const std::shared_ptr<engine::SimData> match = std::exchange(mMatch, nullptr);
    if (mEnding == Ending::StateMovesOn)
        return MoveStateOn(*match);
    mLoadingDialog.Release();
    // No state moves on to take the scores down.
    mGame.dialogs.Hide<MatchComplete>();
    LeaveForFrontEnd();
}

void PostMatchChain::MoveStateOn(const engine::SimData& match)
{
    // The state may have changed while the result was being posted; if it no longer suits the kind
    // of match, nothing happens.
    const GameStateManager& states = mGame.gameStateManager;
    if (match.isQuickMatch())
    {
        if (QuickMatchState* state = states.CurrentAs<QuickMatchState>())
            state->OnMatchEndComplete();
    }
    else if (MatchSimulationState* state = states.CurrentAs<MatchSimulationState>())
        state->OnMatchEndComplete();
}

void PostMatchChain::LeaveForFrontEnd()
{
    mGame.screens.ChangeScreen(Screen::LoadingScreen, {.addToBackStack = false, .beforeChange = mLifetime.Guard([this] {
                                                           // Looked up when the callback runs, not when it is
                                                           // made, so it may be null by then.
                                                           if (MatchState* state = CurrentMatchState())
                                                               state->CloseMatchEndDialogs();
                                                       })});
    mGame.gameStateManager.ChangeState(GameState::State::FrontendState);
}

MatchState* PostMatchChain::CurrentMatchState() const
{
    const GameStateManager& states = mGame.gameStateManager;
    if (MatchSimulationState* state = states.CurrentAs<MatchSimulationState>())
        return state;
    return states.CurrentAs<QuickMatchState>();
}

}
