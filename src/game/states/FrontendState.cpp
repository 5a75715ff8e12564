/*
 * Chooses what the player sees once the front end's screens are loaded. A waiting match comes
 * first, unless a quick match has just been left; otherwise the screen requested beforehand opens,
 * or else the home screen.
 */
#include "game/states/FrontendState.h"

#include "foundation/util/Debug.h"
#include "game/career/MatchPreparationManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "model/team/Team.h"

namespace game
{

void FrontendState::OnScreensLoaded()
{
    Debug::Log("<color=yellow>OnScreensLoaded</color>");
    mGame.team().isHomeTeam = true;
    mGame.matchPreparationManager.CheckCompletion({});

    // This branch skips the search for a waiting match. When that search does succeed below, a
    // requested screen stays in mNextScreen for a later entry.
    if (mGame.gameStateManager.previousState() == State::QuickMatchState)
        mNextScreen = Screen::QuickMatchScreen;
    else if (TryGoToWaitingMatch())
        return;
    else
    {
        mGame.matchManager.reconnectManager.ResetAttempts();
        mGame.matchManager.RemoveSpentSaveFiles();
    }
    GoToNextScreen();
}

bool FrontendState::TryGoToWaitingMatch()
{
    MatchManager& matches = mGame.matchManager;
    if (matches.reconnectManager.HasMatchToLoad())
    {
        matches.reconnectManager.LoadMatch();
        return true;
    }

    LiveMatchManager& live = mGame.liveMatchManager;
    // The flag is cleared before the other conditions are tested, so an open dialog uses up the
    // replay's one chance.
    return std::exchange(live.replayLastMatch, false) && live.completeLiveMatch &&
           !mGame.dialogs.IsShowingAnyDialog() && matches.GoToMatchReplay(*live.completeLiveMatch);
}

void FrontendState::GoToNextScreen()
{
    Screens& screens = mGame.screens;
    // The request is cleared as it is read, so it serves a single entry.
    if (const Screen next = std::exchange(mNextScreen, Screen::None); next != Screen::None)
    {
        screens.ClearNavigationStack();
        screens.AddToBackStack(Screen::HomeScreen);
        screens.ChangeScreen(next);
    }
    else if (screens.currentScreen() == Screen::HomeScreen)
        screens.RefreshCurrentScreen();
    else
        screens.ChangeScreen(Screen::HomeScreen);
}

}
