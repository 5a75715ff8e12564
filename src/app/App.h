#pragma once

#include "app/AppStateManager.h"
#include "app/ReviewManager.h"
#include "app/ServiceHosts.h"
#include "client/Client.h"
#include "game/career/AchievementManager.h"
#include "game/ports/Application.h"
#include "game/ports/Interface.h"
#include "model/save/GameStateUserData.h"
#include "platform/core/Signal.h"
#include "services/Services.h"

namespace game
{
class Game;
}

namespace app
{

/// The root of one session: it owns the services, the backend's client and the running game, drives them once a
/// frame, and answers the player's leaving and coming back. A reload ends it, and `AppRunner` makes the next.
class App final : public SingleInstance<App>, public game::Application, public game::Interface
{
    ServiceHosts mHosts{*this};
    ErrorTrap mErrorTrap{mHosts};

public:
    /// How long the player may stay away without a reload; the second while an advert or an outside page is open.
    static constexpr std::chrono::minutes kReloadAppQuitTimeout{1};
    static constexpr std::chrono::minutes kReloadAppQuitLongTimeout{30};

    App(services::ProcessServices& processServices, client::ProcessClient& processClient,
        const game::Interface& interface);
    ~App() override;

    /// Begins the boot. From here on the frame loop drives the application.
    void OnStart();

    // What the window reports through the device's `ApplicationEvents`

    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    /// Raises the device's `Quitting`, on which the window closes.
    static void ApplicationQuit();

    // The career

    /// Erases the career on the backend and begins a new one.
    void StartFreshGame();
    void ContinueGame();
    /// Leaves the current game state and destroys the game, if there is one. Not from within the game's own update.
    void EndGame();
    void QuitToMainMenu();
    /// Logs out, erases the career and the device's preferences, and reloads.
    void ResetAccount();
    /// Null outside a career.
    game::Game* game() const { return mGame.get(); }
    /// Calls the listener with the game there is, if any, and with each game made later, before it starts. What
    /// outlives a game, such as the bars, follows the managers of the current one this way.
    void FollowGames(const Lifetime& owner, std::function<void(game::Game&)> listener);

    // Reloading

    /// False when one is under way already, unless it is forced to start over.
    bool ReloadGame(bool forceReload = false) override;
    bool IsReloading() const override { return mIsReloading; }
    void MarkReloadOnAppReturn(bool reload) { mForceReloadOnAppReturn = reload; }
    void MarkAppLongTimeout(bool isLong) override { mAppLongTimeout = isLong; }
    bool IsInLongTimeOut() const { return mAppLongTimeout || services.ads.isWatchingAd(); }
    std::chrono::minutes GetAppDefocusTimeoutMinutes() const;

    // Outside pages. Their addresses are settings, and one that is not set opens nothing.

    void OpenAppStore(bool reloadOnAppReturn) override;
    void OnLoggedOut() override;
    void Quit() override { ApplicationQuit(); }
    static constexpr std::string_view kFacebookPage = "FACEBOOK_URL";
    static constexpr std::string_view kTwitterPage = "TWITTER_URL";
    static constexpr std::string_view kCommunityPage = "COMMUNITY_LINK";
    void OpenDiscord() { OpenOutsidePage(kCommunityPage); }
    void OpenFacebookPage() { OpenOutsidePage(kFacebookPage); }
    void OpenTwitterPage() { OpenOutsidePage(kTwitterPage); }
    /// A page that an article links to. Only a web address is opened.
    void OpenWebLink(const std::string& address);
    static bool IsWebAddress(std::string_view address);
    /// The publisher's site, which holds the terms and the privacy policy at paths of its own.
    static constexpr std::string_view kPublisherSite = "PUBLISHER_ADDRESS";
    void OpenTermsAndConditions() { OpenOutsidePage(kPublisherSite, "/terms-and-conditions"); }
    void OpenPrivacyPolicy() { OpenOutsidePage(kPublisherSite, "/privacy-policy"); }
    void OpenAccountDeletionHelp() { OpenOutsidePage("ACCOUNT_DELETION_PAGE"); }
    void OpenCredits() { OpenOutsidePage("CREDITS_PAGE"); }
    void OpenPackInformation() { OpenOutsidePage(kPackInformationPage); }
    static bool HasPackInformationPage();
    /// Whether the setting holds an address, so that a button leading to its page has somewhere to go.
    static bool HasOutsidePage(std::string_view addressSetting);
    void ReportProblem(bool isTechnicalIssue) override;
    bool CanReportProblem() const override;
    /// The address that the setting holds, with the rest after it.
    void OpenOutsidePage(std::string_view addressSetting, const std::string& rest = {});

    /// In lower case. "NA" before the login, and "-1" when the backend does not know.
    std::string GetTwoDigitCountryCode() const;
    const std::string& GetPlayerID() const { return client.playfabAccountManager.clientPlayfabID; }
    int64_t bootUpTimeUTCMS() const { return mBootUpTimeUTCMS; }
    int fps() const { return mFPS; }

    // What the services and the client ask

    game::AchievementManager& achievements() override { return achievementManager; }
    services::AccountFacts Account() const override { return client.Account(); }
    std::optional<services::CareerFacts> Career() const override;
    std::optional<services::ProductFacts> FindStoreProduct(const std::string& id) const override;
    DateTime UtcNow() const override { return client::TimeManager::UTCNow(); }
    bool IsGameActive() const override { return mGame && !mIsReloading; }
    std::shared_ptr<model::Team> PlayerTeam() const override;
    std::shared_ptr<model::SaveData> FindLeagueRecords(const std::string& playerID) const override;
    std::shared_ptr<const model::PlayerProfile> FindLeaderboardProfile(const std::string& playerID) const override;

    services::Services services;
    client::Client client;
    AppStateManager appStateManager{*this};
    ReviewManager reviewManager;
    game::AchievementManager achievementManager;

private:
    static constexpr std::string_view kPackInformationPage = "PACK_INFO_PAGE";

    friend class AppReloadState;

    void OnUpdate();
    Routine MeasureFrameRate();
    void GoToGame(model::GameStateType state);
    void DestroyGame();
    void UpdateGameMetaData() const;
    void MarkReloading(bool isReloading);

    void OnLeaving();
    void OnReturn();

    const int64_t mBootUpTimeUTCMS;
    std::unique_ptr<game::Game> mGame;
    Signal<game::Game&> mOnGameCreated;
    /// By the device's clock. Nothing once the return from that absence has been judged.
    std::optional<DateTime> mTimePaused;
    bool mForceReloadOnAppReturn = false;
    bool mAppLongTimeout = false;
    bool mIsReloading = false;
    int mFPS = 0;

    Lifetime mLifetime;
    Connection mUpdate;
    RoutineOwner mRoutines;
};

}
