/*
 * Implements the client's two outward interfaces for tests by writing down each call instead of
 * acting on it. Plain public fields serve both ways: a test sets some of them to steer what the
 * client is told, and reads the others to see what the client asked for. Nothing is cleared
 * between steps unless the matching hide call does it, so a test that counts must allow for
 * earlier entries.
 */
#pragma once

#include "client/ports/Dialogs.h"
#include "client/ports/Host.h"

#include <map>
#include <optional>
#include <vector>

/// Stands for the client's dialogs, and keeps what would be on screen.
struct RecordingDialogs : client::Dialogs
{
    bool CanShow() const override { return isInterfaceUp; }
    // The argument is dropped, so the flag tells that loading is shown but not in which way.
    void ShowLoading(bool) override { isLoadingShown = true; }
    void HideLoading() override { isLoadingShown = false; }
    void ShowNetworkError(NetworkErrorMode mode) override { networkError = mode; }
    void HideNetworkError() override { networkError.reset(); }
    void ShowBackendError(const contract::BackendError& error) override { backendErrors.push_back(error); }
    // Keeps the latest request of each kind by copying it, since `request` ends with the call. A
    // kind that is not listed here is ignored without a trace.
    void Show(client::Request request) override
    {
        if (const auto* offer = request.As<AccountSwitchOffer>())
            accountSwitchOffer = *offer;
        else if (request.As<ForceUpdate>())
            isForceUpdateShown = true;
        else if (const auto* offer = request.As<SoftUpdateOffer>())
            softUpdateOffer = *offer;
        else if (const auto* offer = request.As<DamagedCareer>())
            damagedCareer = *offer;
    }

    bool isInterfaceUp = true;
    bool isLoadingShown = false;
    std::optional<NetworkErrorMode> networkError;
    std::vector<contract::BackendError> backendErrors;
    std::optional<DamagedCareer> damagedCareer;
    std::optional<AccountSwitchOffer> accountSwitchOffer;
    bool isForceUpdateShown = false;
    std::optional<SoftUpdateOffer> softUpdateOffer;
};

/// Stands for the application and the game above the client.
struct RecordingHost : client::Host
{
    // Reports success but reloads nothing; a test that needs a fresh client has to build it
    // itself.
    bool ReloadGame(bool forceReload) override
    {
        reloads.push_back(forceReload);
        return true;
    }

    void OpenAppStore(bool reloadOnAppReturn) override { storeVisits.push_back(reloadOnAppReturn); }
    void OnLoggedOut() override { ++loggedOutTitleScreens; }
    void Quit() override { ++quits; }
    bool IsGameActive() const override { return isGameActive; }
    std::shared_ptr<model::Team> PlayerTeam() const override { return playerTeam; }

    std::shared_ptr<model::SaveData> FindLeagueRecords(const std::string& playerID) const override
    {
        // An unknown player gives null, where at() alone would throw.
        return leagueRecords.contains(playerID) ? leagueRecords.at(playerID) : nullptr;
    }

    std::shared_ptr<const model::PlayerProfile> FindLeaderboardProfile(const std::string& playerID) const override
    {
        return leaderboardProfiles.contains(playerID) ? leaderboardProfiles.at(playerID) : nullptr;
    }

    /// Whether each was forced.
    std::vector<bool> reloads;
    /// Whether each asked for a reload on return.
    std::vector<bool> storeVisits;
    int loggedOutTitleScreens = 0;
    int quits = 0;
    // Starts false, so a test whose client waits for an active game has to set it.
    bool isGameActive = false;
    std::shared_ptr<model::Team> playerTeam;
    // Holds shared pointers, so the client is handed the very object that the test stored and the
    // two can be compared by address.
    std::map<std::string, std::shared_ptr<model::SaveData>> leagueRecords;
    std::map<std::string, std::shared_ptr<const model::PlayerProfile>> leaderboardProfiles;
};
