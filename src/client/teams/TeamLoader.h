#pragma once

#include "client/calls/CallEnding.h"
#include "client/ports/Host.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

#include <map>

namespace client
{

class Client;
using TeamPtr = std::shared_ptr<model::Team>;

/// Fills a team from its owner's account: its records, its profile and its players' careers. A callback may be
/// empty, and a caller that may go away guards its own.
class TeamLoader
{
public:
    explicit TeamLoader(Client& client) : mClient(client) {}

    /// Always ends in `onReady`, at once for a club whose records are at hand. A load that gives up leaves the team
    /// ready and not valid. The squad is not built. Throws for an empty id.
    void OnStart(const TeamPtr& team, const std::string& playerID, Action onReady, bool overrideLeagueTeamData = false);
    /// With records that are at hand, so the team is ready on return. Throws for an empty id or no records.
    void OnStart(model::Team& team, const std::string& playerID, std::shared_ptr<model::SaveData> records);

    /// A profile that is under a minute old is not fetched again. After a failure the callback does not run.
    void GetProfile(const TeamPtr& team, Action callback, bool shouldError = false);
    /// A profile of the account among those that the running game holds, or null.
    std::shared_ptr<const model::PlayerProfile> TryGetProfileFromGameData(const std::string& playerID) const;

    /// Reads the players' careers again. The callback runs at the first answer, also when that is a failure and the
    /// read is tried again.
    void RefreshCricketerStats(const TeamPtr& team, Action callback);

    bool IsBotPlayfabID(const model::Team& team) const;
    /// True, after logging an error, when the id is too short to be one.
    static bool ValidateID(const std::string& playerID);

    void StopRetrying() { mRoutines.StopAll(); }

private:
    struct RecordsRead;
    using ReadPtr = std::shared_ptr<RecordsRead>;

    void SetPlayFabID(model::Team& team, const std::string& playerID);
    std::shared_ptr<model::SaveData> FindRecordsAtHand(const std::string& playerID) const;
    void OnSaveData(model::Team& team, std::shared_ptr<model::SaveData> records) const;
    void Request(const ReadPtr& read, const std::string& playerID);
    void OnTeamUserDataError(const ReadPtr& read, const contract::BackendError& error);
    Routine RetryRequest(ReadPtr read, int seconds);
    void RequestProfile(const TeamPtr& team, Action callback, bool shouldError, bool ofSubstitute);

    Client& mClient;
    /// When each account's profile was last asked for or adopted.
    std::map<std::string, DateTime> mProfileTimeStamps;
    Lifetime mLifetime;
    RoutineOwner mRoutines;
};

}
