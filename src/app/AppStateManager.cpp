/*
 * Keeps the current phase running and decides what a back key press does. A press is handled after
 * the phase's own update and goes down a line of takers until one uses it: an advert, a closable
 * dialog, the screen's back button, the game, and last the question whether to quit. The bars'
 * back and continue buttons go to the screens first, and to the game's state where the screens
 * pass them on.
 */
#include "app/AppStateManager.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/ClassName.h"
#include "foundation/util/Debug.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "platform/device/Device.h"

namespace app
{
namespace
{

using game::NavigationResult;
using game::Screen;
using Localisation::Localise;

constexpr TextId kContinue = MainText(200);
constexpr TextId kCancel = MainText(458);
constexpr TextId kQuitContent = MainText(737);
constexpr TextId kCannotLeaveMatch = MainText(738);

}

void AppStateManager::ChangeState(AppState& state)
{
    const std::string name = ClassName(typeid(state));
    Debug::LogFormat("Entered  App state {}", name);
    // Set before OnEnter, so that a crash while entering is filed under the new state.
    device::Device::instance().crashMetadata["App State"] = name;
    // Also set before OnEnter: a state that changes to another while entering leaves that one
    // current.
    mCurrentState = &state;
    state.OnEnter();
}

void AppStateManager::OnUpdate()
{
    if (mCurrentState)
        mCurrentState->OnUpdate();
    // Clears the flag before acting; several releases between two updates count as one.
    if (std::exchange(mIsBackKeyReleased, false))
        HandleBackKey();
}

void AppStateManager::OnBackButton()
{
    if (mApp.screens.OnBackButton() == NavigationResult::LetGameStateHandle && mApp.game())
        mApp.game()->gameStateManager.OnBackButton();
}

void AppStateManager::OnContinueButton()
{
    if (mApp.screens.OnContinueButton() == NavigationResult::LetGameStateHandle && mApp.game())
        mApp.game()->gameStateManager.OnContinueButton();
}

void AppStateManager::OnRefreshButton()
{
    if (mApp.IsGameActive())
        mApp.screens.OnRefreshButton();
}

void AppStateManager::HandleBackKey()
{
    if (mApp.services.ads.isWatchingAd() || mApp.dialogs.HideClosableDialogs())
        return;
    if (mApp.screens.isReady() && mApp.screens.IsBackButtonInteractable())
        OnBackButton();
    else if (!HandleBackKeyInGame())
        ConfirmQuit();
}

// True when the key was used up; false brings the quit question.
bool AppStateManager::HandleBackKeyInGame()
{
    const game::GameState* state = mApp.IsGameActive() ? mApp.game()->gameStateManager.currentState() : nullptr;
    if (!state || !mApp.screens.isReady())
        return false;

    if (state->IsMatchUnderWay())
    {
        mApp.dialogs.ShowSmallInfo(Localise(kCannotLeaveMatch));
        return true;
    }

    const Screen screen = mApp.screens.currentScreen();
    // Back leads to the home screen, so from there, as from no screen or the match loading screen,
    // the key asks whether to quit.
    if (state->state() != model::GameStateType::FrontendState || screen == Screen::None ||
        screen == Screen::HomeScreen || screen == Screen::MatchLoadingScreen)
        return false;
    // Goes home only where the request to hide the popups was not taken.
    if (!mApp.screens.Send(game::HideSquadPopups{}))
        mApp.screens.ChangeScreen(Screen::HomeScreen);
    return true;
}

void AppStateManager::ConfirmQuit()
{
    mApp.dialogs.ShowConfirmation({.icon = game::ConfirmIcon::DeviceWarning,
                                   .title = Localise(kQuitTitle),
                                   .content = Localise(kQuitContent),
                                   .onConfirm = App::ApplicationQuit,
                                   .cancelLabel = Localise(kCancel),
                                   .confirmLabel = Localise(kContinue)});
}

}
