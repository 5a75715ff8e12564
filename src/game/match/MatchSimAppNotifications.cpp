/*
 * Looks up the user's next fixture in a running season, requests the opponent's club, and stores
 * fixture, start and club together when the club arrives.
 */
#include "game/match/MatchSimAppNotifications.h"

#include "client/Client.h"
#include "foundation/util/Debug.h"
#include "model/competitions/CareerLeagueData.h"

namespace game
{

void MatchSimAppNotifications::TrySetNextMatchData(const model::CareerLeagueData* season, const std::string& userID)
{
    // Renewed before anything else, so that a late answer to an earlier request cannot bring back
    // the fixture it was made for.
    mRequest.Renew();
    mNextMatchData.reset();
    mNextMatchStartDateTime.reset();

    if (!season || !season->IsRunning())
        return;
    Debug::Log("<color=yellow>SetNextMatchData</color>");
    const auto next = season->GetNextMatchData(userID);
    if (!next || next->GetOpponentID(userID) == userID)
        return;

    const DateTime start = season->GetCurrentStageStartTimeUTC(next->r, userID);
    // Holds copies of the fixture and its start, since the answer may come after this method has
    // returned.
    const auto onTeamRetrieved = [this, next, start](const client::TeamPtr& opponent) {
        if (!opponent)
            return;
        mNextMatchData = next;
        mNextMatchStartDateTime = start;
        mNextMatchOpponentTeam = opponent;
    };
    client::Client::instance().teamCacheManager.RequestTeam(next->GetOpponentID(userID), mRequest, onTeamRetrieved);
}

}
