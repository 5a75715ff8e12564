/*
 * Brings the user from start to a built profile. If the version check asks for a new game, the
 * backend sets up the records and they are loaded first; otherwise building begins at once. Each
 * step starts the next from its callback, so the manager turns ready only after the last one.
 */
#include "game/club/NewGameManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "game/PlayerKVO.h"

namespace game
{

using client::Client;

void NewGameManager::OnStart()
{
    BaseGameManager::OnStart();
    client::ClientVersionManager& versionCheck = Client::instance().clientVersionManager;
    if (!versionCheck.requiresNewGame())
        return BuildProfile();

    versionCheck.OnNewGame();
    client::Execute<contract::AzureFunction::RequestNewGameUserDataSetup>({}, mLifetime,
                                                                          [this] { OnNewGameUserDataSetup(); });
}

bool NewGameManager::InterruptStart()
{
    // Keeps a repeated call from sending the setup request again.
    if (!isStarting())
        OnStart();
    return !isReady();
}

void NewGameManager::OnNewGameUserDataSetup()
{
    Debug::Log("OnNewGameUserDataSetup");
    client::UserDataManager& records = Client::instance().userDataManager;
    records.SetNewGameStatus(true);
    records.LoadUserData(mLifetime.Guard([this, &records] {
        records.SetNewGameStatus(false);
        BuildProfile();
    }));
}

void NewGameManager::BuildProfile()
{
    mGame.player->OnStart([this] { SetReady(); });
}

}
