#pragma once

#include "client/teams/TeamLoader.h"

namespace client
{

/// Keeps the other players' clubs that have been loaded, so that each is loaded once.
class TeamCacheManager
{
public:
    using TeamHandler = std::function<void(const TeamPtr&)>;

    explicit TeamCacheManager(Client& client) : mClient(client) {}

    /// Hands over the club, at once when it is at hand: null for an empty id, the player's own team for the player's
    /// id, and a team that is not valid when it could not be loaded.
    void RequestTeam(const std::string& playerID, const Lifetime& owner, TeamHandler handler,
                     bool overrideLeagueTeamData = false);

    bool IsTeamInCache(const std::string& playerID) const { return mTeamCache.contains(playerID); }
    /// The player's own team for the player's id. Null for a club that is not cached.
    TeamPtr GetCachedTeam(const std::string& playerID) const;
    void AddToCache(TeamPtr team);
    /// Also drops those who wait for the club.
    void RemoveFromCache(const std::string& playerID);

private:
    void OnTeamSetup(const TeamPtr& team);

    Client& mClient;
    std::map<std::string, TeamPtr> mTeamCache;
    /// Who waits for each club that is loading, in the order in which they asked.
    std::map<std::string, std::vector<TeamHandler>> mCachedCallbacks;
};

}
