/*
 * Answers requests for clubs from memory where it can, and otherwise starts one load per club and
 * lets later callers wait for it. RequestTeam files the callers under the club's id, TeamLoader
 * fills the team, and OnTeamSetup caches it and then answers them.
 */
#include "client/teams/TeamCacheManager.h"

#include "client/Client.h"
#include "foundation/util/Debug.h"
#include "model/team/Team.h"
#include "platform/core/Log.h"

namespace client
{

void TeamCacheManager::RequestTeam(const std::string& playerID, const Lifetime& owner, TeamHandler handler,
                                   bool overrideLeagueTeamData)
{
    if (playerID.empty())
    {
        DebugUtility::LogExceptionSilent("RequestTeam called with empty playfabID");
        return handler(nullptr);
    }
    if (playerID == mClient.playfabAccountManager.clientPlayfabID || IsTeamInCache(playerID))
        return handler(GetCachedTeam(playerID));

    std::vector<TeamHandler>& waiting = mCachedCallbacks[playerID];
    // The guard ties the handler to its owner, who may be gone when the load ends.
    waiting.push_back(owner.Guard(std::move(handler)));
    // A second entry means that a load is already running, and its `overrideLeagueTeamData` stands
    // for everyone who joins.
    if (waiting.size() > 1)
        return;

    const auto team = std::make_shared<model::Team>();
    const Action onReady = [this, team] { OnTeamSetup(team); };
    mClient.teamLoader.OnStart(team, playerID, onReady, overrideLeagueTeamData);
}

TeamPtr TeamCacheManager::GetCachedTeam(const std::string& playerID) const
{
    if (playerID == mClient.playfabAccountManager.clientPlayfabID)
        return mClient.host.PlayerTeam();
    const auto cached = mTeamCache.find(playerID);
    return cached != mTeamCache.end() ? cached->second : nullptr;
}

void TeamCacheManager::AddToCache(TeamPtr team)
{
    mTeamCache[team->playfabID] = team;
}

void TeamCacheManager::RemoveFromCache(const std::string& playerID)
{
    mTeamCache.erase(playerID);
    mCachedCallbacks.erase(playerID);
}

void TeamCacheManager::OnTeamSetup(const TeamPtr& team)
{
    Debug::Log("Team Fetched: " + team->playfabID);
    // The loader does not build the squad, so it is done here, before any handler sees the team.
    if (team->IsValid())
        RunAndLogExceptions([&] { team->squadManager.GenerateCricketers(); });
    AddToCache(team);

    // Taken out first, because a caller may ask for other clubs, or drop this one.
    if (const auto waiting = mCachedCallbacks.extract(team->playfabID))
        for (const TeamHandler& handler : waiting.mapped())
            RunAndLogExceptions([&] { handler(team); });
}

}
