/*
 * Carries out the client-wide steps of a reload, which first stops repeated sending and later
 * clears the requests, and gathers the account's facts from several managers for the services.
 */
#include "client/Client.h"

namespace client
{

Client::Client(ProcessClient& processClient, services::Services& appServices, Host& appHost, Dialogs& appDialogs)
    : process(processClient), services(appServices), host(appHost), dialogs(appDialogs)
{}

void Client::BeginReload()
{
    mIsReloading = true;
    calls.StopResending();
    time.StopRetrying();
    teamLoader.StopRetrying();
}

void Client::ClearRequests()
{
    // Comes before DropAll(), so that calls still waiting are sent first and then dropped with
    // their answers, like those under way.
    functions.ClearRequests();
    calls.DropAll();
    saveDataManager.OnReload();
}

services::AccountFacts Client::Account() const
{
    const PlayfabAccountManager& account = playfabAccountManager;
    // isStaggingAccount comes from the process, so after a reload it keeps the last version
    // check's answer until the next one arrives.
    return {
        .playerId = account.clientPlayfabID,
        .sessionId = account.clientPlayfabSessionId,
        .accountType = account.accountType(),
        .profile = account.playerProfile,
        .experimentVariants = account.ExperimentVariants(),
        .experimentVariables = account.ExperimentVariables(),
        .isLoggedIn = account.IsLoggedIn(),
        .isVersionReady = clientVersionManager.isReady(),
        .isProductionBranch = ClientVersionManager::GetClientBranch() == ClientVersionManager::Branch::Production,
        .isStaggingAccount = process.isStaggingAccount,
    };
}

}
