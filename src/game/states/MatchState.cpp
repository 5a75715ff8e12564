/*
 * Holds the steps that match states share: installing a match in the game, showing it, and leaving
 * it. The match and its host sit in the game object, where the states' other methods look for
 * them.
 */
#include "game/states/MatchState.h"

#include "engine/match/SimData.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "game/states/MatchHost.h"
#include "platform/core/FrameLoop.h"

namespace game
{

void MatchState::Install(MatchHost& host, std::shared_ptr<engine::SimData> match, const model::MatchData& fixture)
{
    // The fixture is written before the match becomes current, so whoever reads the current match
    // finds its data in place.
    match->matchData = fixture;
    mGame.matchManager.postMatchChain.Forget();
    mGame.currentMatch = std::move(match);
    mGame.matchHost = &host;
    // Passes the game's pointer, since the parameter has been moved from.
    host.SetTeams(mGame.currentMatch);
}

bool MatchState::AreTeamsReady() const
{
    return mGame.matchHost && mGame.currentMatch && mGame.currentMatch->AllTeamsReady();
}

void MatchState::ShowMatchScreen()
{
    if (mGame.screens.currentScreen() != Screen::MatchScreen)
        mGame.screens.ChangeScreen(Screen::MatchScreen);
}

void MatchState::CloseMatchEndDialogs()
{
    mLoadingDialog.Release();
    mGame.dialogs.Hide<MatchComplete>();
}

void MatchState::LeaveForFrontEnd(bool closeDialogs)
{
    // The state changes only after the loading screen is up, so the match screens are unloaded
    // behind it.
    ScreenChange change{.afterChange = mLifetime.Guard([this] { ChangeState(State::FrontendState); })};
    if (closeDialogs)
        change.beforeChange = mLifetime.Guard([this] { CloseMatchEndDialogs(); });
    else
        mLoadingDialog.Release();
    mGame.screens.ChangeScreen(Screen::LoadingScreen, std::move(change));
}

float MatchState::FrameSeconds()
{
    return FrameLoop::instance().frame().unscaledDeltaTime;
}

}
