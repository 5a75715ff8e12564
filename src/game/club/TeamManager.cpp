/*
 * Validates the club's record at start, before the manager turns ready, and sends edits of the
 * club's details to the backend. The display name goes out through a call of its own beside the
 * main request.
 */
#include "game/club/TeamManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "game/career/LeaderboardManager.h"

namespace game
{

void TeamManager::OnStart()
{
    BaseGameManager::OnStart();
    model::TeamUserData::Validate(save().teamUserData);
    SetReady();
}

void TeamManager::UpdateClubDetails(const ClubDetails& details, std::function<void()> callback)
{
    contract::RequestUpdateClubDetails request;
    request.name = details.name;
    request.username = details.username;
    request.nationality = details.nationality;
    request.emblemID = details.emblemID;
    request.isTutorial = details.isTutorial;

    const auto onResult = [this, callback](const contract::UpdateClubDetailsResult& result) {
        mGame.Apply(result);
        // Comes after the result has been applied and before the callback, so a caller that
        // redraws does so with the refresh already asked for.
        mGame.leaderboardManager.RefreshLeaderboards();
        if (callback)
            callback();
    };
    client::PlayfabUtilities::UpdateDisplayName(details.name);
    client::Execute<contract::AzureFunction::RequestUpdateClubDetails>(request, mLifetime, onResult,
                                                                       {.hold = client::HoldLoadingDialog()});
}

}
