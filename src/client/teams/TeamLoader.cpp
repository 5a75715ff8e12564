/*
 * Loads a club's records and profile from the backend, preferring what the running game already
 * holds. A load sets the id, tries the records at hand and otherwise sends a RecordsRead through
 * Request; failures pass through OnTeamUserDataError, which retries, turns to a substitute bot or
 * gives up. The RecordsRead is shared by all attempts of one read, so its counter and callbacks
 * survive each retry. Profiles take their own path, with a time stamp per account that limits how
 * often they are fetched.
 */
#include "client/teams/TeamLoader.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/util/Debug.h"
#include "model/competitions/LeagueUserData.h"
#include "model/design/BotDesignData.h"
#include "model/team/Team.h"
#include "platform/core/Platform.h"

using namespace model;
using contract::BackendError;
using contract::BackendErrorCode;

namespace client
{

namespace
{

constexpr size_t kShortestID = 3;
// The twelfth failure gives up. If the service stays unavailable, the eleven waits before it are
// 1, 2, 3 and so on up to 11 seconds, 66 in all.
constexpr int kMaxRetryAttempts = 11;
/// From this attempt on, a service that calls the request bad is taken to have lost the account.
constexpr int kAttemptsBeforeBot = 3;
constexpr int kBadRequest = 400;
constexpr TimeSpan kProfileLife = std::chrono::minutes(1);

/// The wait before the first retry, which grows by as much again each time. Nothing for an error that will not pass.
std::optional<int> RetryStepSeconds(BackendErrorCode code)
{
    if (code == BackendErrorCode::ServiceUnavailable)
        return 1;
    // The step is multiplied by the attempt number, so a rate limit waits 60 seconds, then 120,
    // then 180.
    if (code == BackendErrorCode::APIClientRequestRateLimitExceeded)
        return 60;
    return std::nullopt;
}

void RequireID(const std::string& playerID)
{
    if (playerID.empty())
        throw std::invalid_argument("Playfab id is not valid.");
}

// Gives 0 when there is no team, no league data or no career league.
int LeagueIDOf(const TeamPtr& team)
{
    const bool isInLeague = team && team->leagueUserData() && team->leagueUserData()->careerLeagueData;
    return isInLeague ? team->leagueUserData()->careerLeagueData->leagueID : 0;
}

}

/// Some of one account's entries, asked for until they come or the loader gives up.
struct TeamLoader::RecordsRead
{
    // Stays the club's own account even while a substitute is being asked, so a timed retry
    // returns to the owner.
    std::string playerID;
    std::vector<std::string> keys;
    // Set for a full load. A refresh of careers leaves it false, so a bot's careers are never read
    // into the club.
    bool mayUseBot = false;
    std::function<void(const UserDataEntries&)> onRecords;
    /// After each failure, and then once more if it was the last. Either may be empty.
    Action onFailure;
    Action onGiveUp;
    int retryAttempts = 0;
};

void TeamLoader::OnStart(const TeamPtr& team, const std::string& playerID, Action onReady, bool overrideLeagueTeamData)
{
    Debug::LogFormat("[{}] Generating team for playfab user: <color=cyan>{}</color>", static_cast<void*>(team.get()),
                     playerID);
    SetPlayFabID(*team, playerID);

    // Holds the team by shared pointer, which keeps it alive until the records arrive.
    const auto finish = [this, team, onReady](std::shared_ptr<SaveData> records) {
        OnSaveData(*team, std::move(records));
        RunIfSet(onReady);
    };
    // With the override set, records at hand are passed over and the backend is asked.
    if (const auto records = overrideLeagueTeamData ? nullptr : FindRecordsAtHand(playerID))
        return finish(records);

    const auto read = std::make_shared<RecordsRead>(playerID, UserDataManager::GetSaveDataKeys(), true);
    read->onRecords = [finish](const UserDataEntries& entries) {
        const auto records = std::make_shared<SaveData>();
        records->Parse(entries);
        finish(records);
    };
    // Without records the team is still marked ready, so those who wait for it can go on.
    read->onGiveUp = [team, onReady] {
        team->SetReady();
        RunIfSet(onReady);
    };
    Request(read, playerID);
}

void TeamLoader::OnStart(Team& team, const std::string& playerID, std::shared_ptr<SaveData> records)
{
    Debug::LogFormat("[{}] Generating team for playfab user: <color=cyan>{}</color> with SaveData",
                     static_cast<void*>(&team), playerID);
    SetPlayFabID(team, playerID);
    OnSaveData(team, std::move(records));
}

void TeamLoader::RefreshCricketerStats(const TeamPtr& team, Action callback)
{
    RequireID(team->playfabID);

    // A failure that is retried reports each time, and a later success reports too. The shared
    // action is emptied at its first run, so the caller hears just once.
    const Action answerOnce = [waiting = std::make_shared<Action>(std::move(callback))] {
        RunIfSet(std::exchange(*waiting, {}));
    };
    const auto read = std::make_shared<RecordsRead>(team->playfabID);
    read->keys.emplace_back(CricketerHistoryUserData::kRecordName);
    read->onRecords = [team, answerOnce](const UserDataEntries& entries) {
        team->ParseCricketerHistoryResult(UserDataManager::GetData<CricketerHistoryUserData>(entries));
        answerOnce();
    };
    read->onFailure = answerOnce;
    Request(read, team->playfabID);
}

bool TeamLoader::IsBotPlayfabID(const Team& team) const
{
    // Checked first, so the player's own team never counts as a bot, whatever its flag says.
    if (team.playfabID == mClient.playfabAccountManager.clientPlayfabID)
        return false;
    return team.isBot || BotDesignData::instance()->IndexOf(team.playfabID).has_value();
}

bool TeamLoader::ValidateID(const std::string& playerID)
{
    const bool isMissing = playerID.size() < kShortestID;
    if (isMissing)
        Debug::LogError("Can not fetch player. Missing ID");
    return isMissing;
}

void TeamLoader::SetPlayFabID(Team& team, const std::string& playerID)
{
    if (playerID.empty())
        Debug::Log("JSON SAVE: Playfab ID set null;");
    RequireID(playerID);

    // A profile that the team already has is kept. One adopted from the game is stamped below, so
    // GetProfile treats it as fresh for a minute.
    team.playfabID = playerID;
    if (team.playfabProfile)
        return;
    team.playfabProfile = TryGetProfileFromGameData(playerID);
    if (team.playfabProfile)
        mProfileTimeStamps[playerID] = Platform::instance().clock.UtcNow();
}

std::shared_ptr<SaveData> TeamLoader::FindRecordsAtHand(const std::string& playerID) const
{
    // Another club's records come from the league, while the player's own come from the live team.
    if (playerID != mClient.playfabAccountManager.clientPlayfabID)
        return mClient.host.FindLeagueRecords(playerID);
    const TeamPtr own = mClient.host.PlayerTeam();
    return own ? own->data : nullptr;
}

void TeamLoader::OnSaveData(Team& team, std::shared_ptr<SaveData> records) const
{
    // Outside an active game the league id is passed as 0.
    const int playersLeagueID = mClient.host.IsGameActive() ? LeagueIDOf(mClient.host.PlayerTeam()) : 0;
    team.OnSaveData(std::move(records), IsBotPlayfabID(team), playersLeagueID);
}

// Reading and retrying

void TeamLoader::Request(const ReadPtr& read, const std::string& playerID)
{
    // ValidateID returns true for an id that is too short, so this branch ends the read without a
    // call.
    if (ValidateID(playerID))
        return RunIfSet(read->onGiveUp);

    const auto onError = [this, read](const BackendError& error) {
        OnTeamUserDataError(read, error);
        RunIfSet(read->onFailure);
    };
    // The account asked may be a substitute's, while `forClub` still names the club that the read
    // is for.
    mClient.userDataManager.GetUserData(mLifetime, {.request = {.PlayFabId = playerID, .Keys = read->keys},
                                                    .onResult = read->onRecords,
                                                    .options = {.onError = onError},
                                                    .forClub = read->playerID});
}

void TeamLoader::OnTeamUserDataError(const ReadPtr& read, const BackendError& error)
{
    // Counted before the checks, so the first failure is attempt 1.
    const int attempt = ++read->retryAttempts;
    if (attempt > kMaxRetryAttempts)
        return RunIfSet(read->onGiveUp);
    DebugUtility::LogExceptionSilent(EnumName(error.code));

    const std::optional<int> step = RetryStepSeconds(error.code);
    const bool isGone = contract::IsAccountGone(error.code);
    // Three ServiceUnavailable errors with HTTP status 400 wait 1 second, then 2, and at the third
    // the substitute is asked at once. With another status the third failure waits 3 seconds
    // instead.
    const bool seemsGone = step && attempt >= kAttemptsBeforeBot && error.httpCode == kBadRequest;
    if (read->mayUseBot && (isGone || seemsGone))
        Request(read, PlayfabUtilities::GetSubstituteBotID(read->playerID));
    else if (step)
        mRoutines.Start(RetryRequest(read, *step * attempt));
    else
    {
        // A lost account or a missing login skips the general error handler, but the read gives up
        // all the same.
        if (!isGone && error.code != BackendErrorCode::NotAuthenticated)
            PlayfabUtilities::OnErrorCallback(error);
        RunIfSet(read->onGiveUp);
    }
}

// Takes the pointer by value, so the suspended routine owns the read during the wait.
Routine TeamLoader::RetryRequest(ReadPtr read, int seconds)
{
    Debug::Log("Retrying Team userdata request");
    co_await WaitForSeconds(static_cast<float>(seconds));
    Request(read, read->playerID);
}

// Profiles

std::shared_ptr<const PlayerProfile> TeamLoader::TryGetProfileFromGameData(const std::string& playerID) const
{
    if (playerID.empty() || !mClient.host.IsGameActive())
        return nullptr;

    const PlayfabAccountManager& account = mClient.playfabAccountManager;
    const TeamPtr cached = mClient.teamCacheManager.GetCachedTeam(playerID);
    const std::shared_ptr<const PlayerProfile> candidates[] = {
        playerID == account.clientPlayfabID ? account.playerProfile : nullptr,
        mClient.host.FindLeaderboardProfile(playerID),
        cached ? cached->playfabProfile : nullptr,
    };

    std::shared_ptr<const PlayerProfile> chosen;
    for (const auto& candidate : candidates)
        if (candidate && (!chosen || (candidate->LastLogin && candidate->LastLogin < chosen->LastLogin)))
            chosen = candidate;
    return chosen;
}

void TeamLoader::GetProfile(const TeamPtr& team, Action callback, bool shouldError)
{
    const DateTime now = Platform::instance().clock.UtcNow();
    // A new account gets a default stamp here, which does no harm because a team without a profile
    // is fetched whatever the stamp says.
    DateTime& stamp = mProfileTimeStamps[team->playfabID];
    if (team->playfabProfile && now - stamp <= kProfileLife)
        return RunIfSet(callback);

    // Stamped when asked, not when answered, so calls made meanwhile for a team with a profile do
    // not send another request.
    stamp = now;
    RequestProfile(team, std::move(callback), shouldError, false);
}

void TeamLoader::RequestProfile(const TeamPtr& team, Action callback, bool shouldError, bool ofSubstitute)
{
    contract::GetPlayerProfileRequest request{
        .PlayFabId = team->playfabID,
        .Constraints = {.ShowDisplayName = true,
                        .ShowCreated = true,
                        .ShowLastLogin = true,
                        .ShowLocations = true,
                        .ShowTags = true},
    };
    // Replaces the whole request: the substitute is asked for its avatar address and none of the
    // fields above.
    if (ofSubstitute)
        request = {PlayfabUtilities::GetSubstituteBotID(team->playfabID), {.ShowAvatarUrl = true}};

    const auto OnProfileRetrieved = [team, callback](const contract::GetPlayerProfileResult& result) {
        team->playfabProfile = result.Profile;
        RunIfSet(callback);
    };
    const auto OnAvatarError = [=, this](const BackendError& error) {
        // The flag allows one switch to the substitute, so a substitute that is gone as well
        // cannot start a loop.
        if (contract::IsAccountGone(error.code) && !ofSubstitute)
            RequestProfile(team, callback, shouldError, true);
        else if (shouldError)
            PlayfabUtilities::OnErrorCallback(error);
    };
    Call<ClientCall::GetPlayerProfile>(request, mLifetime, OnProfileRetrieved, {.onError = OnAvatarError});
}

}
