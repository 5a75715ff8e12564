/*
 * On entry, starts two services and shows the title screen in its loading mode, then continues the
 * saved career or starts a fresh one.
 */
#include "app/AppReadyState.h"

#include "app/App.h"
#include "foundation/util/Debug.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"

namespace app
{

void AppReadyState::OnEnter()
{
    mApp.services.preemptANRs.OnStart();
    mApp.achievementManager.OnStart();

    // From another screen, OpenCareer waits for the change to finish; on the title screen it runs
    // at once.
    if (mApp.screens.currentScreen() != game::Screen::TitleScreen)
        return mApp.screens.Open(game::TitleScreenMode{game::TitleMode::Loading},
                                 {.afterChange = mLifetime.Guard([this] { OpenCareer(); })});
    mApp.screens.Send(game::TitleScreenMode{game::TitleMode::Loading});
    OpenCareer();
}

void AppReadyState::OpenCareer()
{
    const bool hasSave = mApp.client.userDataManager.saveData() != nullptr;
    // A save is not enough: where this is true, a player with a save still gets a fresh game.
    const bool requiresNewGame = mApp.client.clientVersionManager.requiresNewGame();
    if (hasSave && !requiresNewGame)
        return mApp.ContinueGame();

    Debug::LogFormat("<color=cyan>App.instance.userDataManager.saveData:{} && "
                     "App.instance.clientVersionManager.requiresNewGame:{} </color>",
                     hasSave ? "SaveData" : "", requiresNewGame ? "True" : "False");
    mApp.StartFreshGame();
}

}
