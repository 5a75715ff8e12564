/*
 * Runs one session from boot to reload. The constructor ties the services and the client together,
 * `OnStart` connects them to the frame loop and the window's events, and `OnUpdate` then drives
 * them in a fixed order. A career is the game that `GoToGame` makes and `DestroyGame` drops, so
 * `mGame` is null outside one. Leaving stamps `mTimePaused`, and coming back weighs that stamp
 * against a limit to decide on a reload, which goes through the app state manager. The last
 * methods answer the services and the client, with an empty result where there is no game.
 */
#include "app/App.h"

#include "app/HelpDesk.h"
#include "app/ReviewManager.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/PlayerKVO.h"
#include "game/career/LeaderboardManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "game/ports/Tutorial.h"
#include "game/states/GameReadyState.h"
#include "game/states/GameStateManager.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/criteria/SpecialStringsDatabase.h"
#include "model/databases/ProfaneUtility.h"
#include "model/team/Team.h"
#include "model/text/ProfileCountry.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>

namespace app
{
namespace
{

using device::Device;
using model::GameStateType;

// A preference, so it outlives the process. `OnStart` puts a 1 back to 0, and a return to an
// active game writes 0 as well.
constexpr std::string_view kAppForceClosedFlag = "AppForceClosed";
// In seconds. At 60 frames a second, one reading counts about 30 frames.
constexpr float kFrameRateInterval = 0.5f;

// The device's own clock, unlike `UtcNow()`, which answers from the client's time manager.
// Absences and the boot's start are measured by it and so don't depend on the client.
DateTime DeviceTime()
{
    return Platform::instance().clock.UtcNow();
}

void SetCrashMetadata(const std::string& key, std::string value)
{
    Device::instance().crashMetadata[key] = std::move(value);
}

std::string BooleanText(bool value)
{
    return value ? "True" : "False";
}

}

// Members are built in the order the class declares them, not in the order written here: `mHosts`
// before `services`, which receives it, and `services` before `client`, which receives that.
// `mBootUpTimeUTCMS` is declared after both, so it is read once they are built. Moving a
// declaration can hand out a member that doesn't exist yet.
App::App(services::ProcessServices& processServices, client::ProcessClient& processClient,
         const game::Interface& interface)
    : Interface(interface), services(processServices, *this, mHosts, mHosts),
      client(processClient, services, *this, dialogs), mBootUpTimeUTCMS(ToUnixMilliseconds(DeviceTime()))
{
    // `AppBootState::Finish` ends this measurement, so a wait for the player's login counts
    // towards it.
    services.analytics.latencyTrackerManager.StartTracking(services::LatencyCustomEventType::BootUpTime);
}

// Left to the members' own destruction, the game would also outlast `mLifetime`, `mRoutines` and
// `mOnGameCreated`, which are declared after it and therefore go first.
App::~App()
{
    // While the services and the client, which its managers may use on their way out, are still there.
    mGame.reset();
}

void App::OnStart()
{
    // Held in a member of its own and not tied to `mLifetime`, which `MarkReloading` renews when a
    // reload begins. The window's two handlers below are tied to it.
    mUpdate = FrameLoop::instance().update.Connect([this] { OnUpdate(); });
    mRoutines.Start(MeasureFrameRate());
    device::ApplicationEvents& window = Device::instance().application;
    window.Paused.Connect(mLifetime, [this](bool isPaused) { OnApplicationPause(isPaused); });
    window.Focused.Connect(mLifetime, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });

    client.networkManager.OnStart();
    // The boot state can log in as soon as it is entered, so this listener is connected before the
    // app state manager starts.
    client.playfabAccountManager.OnLoggingIn.Connect(
        mLifetime, [this] { achievementManager.EvaluateCriteriaAchievements(model::AchievementArea::Login); });
    client.playfabFileManager.OnStart();
    model::InstallPlaceholderResolver();
    Localisation::OnStart();
    services.firebaseManager.OnStart();
    model::ProfaneUtility::Load();
    appStateManager.OnStart();
    reviewManager.OnStart();

    SetCrashMetadata("Branch", EnumName(client::ClientVersionManager::GetClientBranch()));
    SetCrashMetadata("Revision", std::string(ApplicationVersion()));
    SetCrashMetadata("SessionStart", std::to_string(mBootUpTimeUTCMS));
    // There is no game yet, so this writes "False" and the key is present from the boot on.
    UpdateGameMetaData();

    // Any value but 1 is ignored. The 0 keeps the next start from reporting the same closure
    // again.
    if (Preferences& preferences = Platform::instance().preferences; preferences.GetInt(kAppForceClosedFlag) == 1)
    {
        Debug::Log("App was force closed while downloading addressables. Clear the cache and restart the download "
                   "process");
        preferences.SetInt(kAppForceClosedFlag, 0);
    }
}

// The queued cloud script requests come last, so that those queued by the steps above are
// processed in the same frame. The game follows the app states, and `mGame` is tested at that
// point because a state may have made or dropped it.
void App::OnUpdate()
{
    services.preemptANRs.OnUpdate();
    client.saveDataManager.OnUpdate();
    client.userDataManager.OnUpdate();
    appStateManager.OnUpdate();
    services.analytics.OnUpdate();
    services.ads.OnUpdate();
    client.networkManager.OnUpdate();
    // A manager that fails every frame must not keep the calls that wait from going out.
    if (mGame)
        RunAndLogExceptions([this] { mGame->OnUpdate(); });
    client.functions.ProcessQueuedCloudScriptRequests();
}

// Has no end of its own: `MarkReloading` stops it along with the other routines.
Routine App::MeasureFrameRate()
{
    const FrameTime& frame = FrameLoop::instance().frame();
    while (true)
    {
        // A copy from before the wait, whereas `frame` is a reference that moves on with the loop.
        // The wait ends on a frame and so overshoots the interval a little, which is why the
        // division uses the time that really passed: 31 frames in 0.517 s give 59.96, rounded to
        // 60.
        const FrameTime start = frame;
        co_await WaitForSeconds(kFrameRateInterval);
        const auto frames = static_cast<double>(frame.frameCount - start.frameCount);
        mFPS = static_cast<int>(std::lrint(frames / (frame.unscaledTime - start.unscaledTime)));
    }
}

// Static, so it finds the game through `Game::instance()` and not through `mGame`.
void App::ApplicationQuit()
{
    Debug::Log("ApplicationQuit");
    if (game::Game::isActive())
        game::Game::instance().matchManager.SaveRunningMatches();
    // The exchange raises `Quitting` a single time. A second call, perhaps from a listener that
    // closes the window, finds `IsQuitting` set and just saves again.
    device::ApplicationEvents& application = Device::instance().application;
    if (!std::exchange(application.IsQuitting, true))
        application.Quitting();
    // After the signal, so that preferences written by its listeners are stored too.
    Platform::instance().preferences.Save();
}

// The career

void App::StartFreshGame()
{
    // The new game is made in the callback, once the backend has dealt with the reset. The event
    // below doesn't wait for that.
    client.userDataManager.ResetPlayerUserData(mLifetime.Guard([this] { GoToGame(GameStateType::NewGameState); }));
    services.analytics.appsflyer.SendNewCareerEvent();
}

// Both unlocks are requested on every continue, so also for a player who has the achievements
// already.
void App::ContinueGame()
{
    GoToGame(GameStateType::FrontendState);
    achievementManager.UnlockAchievement(model::Achievement::BirthOfALegend);
    achievementManager.UnlockAchievement(model::Achievement::SchoolsOut);
}

void App::GoToGame(GameStateType state)
{
    // The assignment alone would build the new game while the old one still lives. Code that uses
    // `Game::instance()` counts on there being one at a time.
    mGame.reset();
    mGame = std::make_unique<game::Game>(*this, *this);
    mOnGameCreated(*mGame);
    // Connected before `OnStart`, which may already announce readiness. The ready state is told
    // its successor before it is entered: `FrontendState` for a continued career, `NewGameState`
    // for a fresh one.
    mGame->OnGameReady.Connect(mLifetime, [&states = mGame->gameStateManager, state] {
        states.GetState<game::GameReadyState>().SetNextState(state);
        states.ChangeState(GameStateType::GameReadyState);
    });
    mGame->OnStart();
    UpdateGameMetaData();
}

void App::FollowGames(const Lifetime& owner, std::function<void(game::Game&)> listener)
{
    // Has to come before the move below, after which `listener` can no longer be relied on.
    if (mGame)
        listener(*mGame);
    mOnGameCreated.Connect(owner, std::move(listener));
}

void App::EndGame()
{
    // No change of state takes place here, so the current state is told directly, while its game
    // still exists. Without a game, or before its first state, this is skipped.
    if (game::GameState* state = mGame ? mGame->gameStateManager.currentState() : nullptr)
        state->OnExit(nullptr, {});
    // What the tutorial's steps have seen belongs to this career: the next one's tutorial starts from its first step.
    if (mGame)
        tutorial.OnCareerEnded();
    DestroyGame();
}

// Neither leaves the game state nor resets the tutorial: `EndGame` does both first. The metadata
// is written after the reset, so that it says "False".
void App::DestroyGame()
{
    mGame.reset();
    UpdateGameMetaData();
}

// Nothing refreshes this value by itself, so whatever makes or drops the game has to call it.
void App::UpdateGameMetaData() const
{
    SetCrashMetadata("GameActive", BooleanText(IsGameActive()));
}

void App::QuitToMainMenu()
{
    // The screen on show is left while its game is still there, as it may need it, and the title comes up without.
    screens.Open(game::TitleScreenMode{game::TitleMode::LoggedOut}, {.beforeChange = [this] { EndGame(); }});
}

void App::ResetAccount()
{
    client.playfabAccountManager.OnLogout();
    screens.Open(game::TitleScreenMode{game::TitleMode::LoggedOut}, {.addToBackStack = false});
    client.userDataManager.ResetPlayerUserData(mLifetime.Guard([this] {
        if (IsGameActive())
            services.notifications.TryScheduleNotifications();
        services.notifications.OnStart();
        ReloadGame();
    }));
    // Doesn't wait for the reset's callback. With the logged-in flag gone, the next boot waits for
    // the player to log in, and with the language key gone it checks the device's language again.
    Platform::instance().preferences.DeleteAll();
}

// Leaving, coming back and reloading

void App::OnApplicationPause(bool isPaused)
{
    if (!isPaused)
    {
        Debug::Log("Unpausing App.");
        services.notifications.OnStart();
        return OnReturn();
    }

    Debug::Log("Pausing App");
    OnLeaving();
    if (IsGameActive())
        services.notifications.TryScheduleNotifications();
    // The system may end a paused app without another call, so this can be the last chance to
    // store them.
    Platform::instance().preferences.Save();
}

void App::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
    {
        Debug::Log("Focusing App");
        return OnReturn();
    }

    // Losing the focus is the lighter case: notifications and stored preferences are left to the
    // pause.
    Debug::Log("Defocusing App");
    OnLeaving();
    if (IsGameActive())
        services.analytics.SendLatencyReport();
}

void App::OnLeaving()
{
    // A defocus followed by a pause comes here twice, and the later stamp replaces the earlier.
    mTimePaused = DeviceTime();
    if (IsGameActive())
        game()->matchManager.SaveRunningMatches();
}

void App::OnReturn()
{
    // One absence ends in both a resume and a focus. Only the first of them judges it.
    const std::optional<DateTime> leftAt = std::exchange(mTimePaused, std::nullopt);
    // Five minutes away exceed the usual limit of 1 and reload a running game, but not the limit
    // of 30 that an outside page sets. The limit depends on `mAppLongTimeout`, so the flag is
    // cleared after the comparison.
    const bool wasAwayTooLong = leftAt && DeviceTime() - *leftAt > GetAppDefocusTimeoutMinutes();
    if (leftAt)
        mAppLongTimeout = false;
    if (IsGameActive())
        Platform::instance().preferences.SetInt(kAppForceClosedFlag, 0);

    // An update dialog sends the player to the store before there is a game, and the boot waits for this reload.
    if (std::exchange(mForceReloadOnAppReturn, false) || (wasAwayTooLong && IsGameActive()))
        ReloadGame();
}

std::chrono::minutes App::GetAppDefocusTimeoutMinutes() const
{
    return IsInLongTimeOut() ? kReloadAppQuitLongTimeout : kReloadAppQuitTimeout;
}

bool App::ReloadGame(bool forceReload)
{
    // `mIsReloading` is set by `MarkReloading`, not here, so requests are refused from that call
    // until the one that passes false.
    if (mIsReloading && !forceReload)
    {
        Debug::Log("Reloading Canceled, reaload in progress.");
        return false;
    }
    appStateManager.ChangeState(appStateManager.reloadState);
    return true;
}

void App::MarkReloading(bool isReloading)
{
    // Set before the client is told, so that `IsGameActive` already answers false to whatever it
    // asks while it begins the reload.
    mIsReloading = isReloading;
    SetCrashMetadata("Reloading", BooleanText(isReloading));
    if (!isReloading)
        return;
    client.BeginReload();
    mLifetime.Renew();
    mRoutines.StopAll();
}

// Outside pages

void App::OpenAppStore(bool reloadOnAppReturn)
{
    // A later call with false doesn't withdraw a reload requested earlier. `OnReturn` clears the
    // flag as it reads it.
    mForceReloadOnAppReturn |= reloadOnAppReturn;
    OpenOutsidePage("STORE_PAGE");
}

void App::OnLoggedOut()
{
    screens.Open(game::TitleScreenMode{game::TitleMode::LoggedOut});
}

// Looks at the scheme alone and is case-sensitive: capitals in the scheme, or another one such as
// mailto, give false.
bool App::IsWebAddress(std::string_view address)
{
    return address.starts_with("https://") || address.starts_with("http://");
}

void App::OpenWebLink(const std::string& address)
{
    if (!IsWebAddress(address))
        return Debug::LogWarningFormat("No page was opened, because {} is no web address", address);
    // Set before the page opens, because opening it can take the focus away at once.
    mAppLongTimeout = true;
    Device::instance().system.OpenUrl(address);
}

void App::ReportProblem(bool isTechnicalIssue)
{
    // Null before the login, when the request carries a spend of 0 and the country "NA".
    const auto& profile = client.playfabAccountManager.playerProfile;
    OpenOutsidePage("HELP_DESK_ADDRESS",
                    HelpDeskRequestPath({.playerID = GetPlayerID(),
                                         .countryCode = GetTwoDigitCountryCode(),
                                         .lifetimeSpend = profile ? profile->TotalValueToDateInUSD.value_or(0) : 0,
                                         .isTechnicalIssue = isTechnicalIssue}));
}

bool App::CanReportProblem() const
{
    return ReviewManager::CanSendFeedback();
}

bool App::HasPackInformationPage()
{
    return HasOutsidePage(kPackInformationPage);
}

bool App::HasOutsidePage(std::string_view addressSetting)
{
    return !Platform::instance().settings.Get(addressSetting).empty();
}

void App::OpenOutsidePage(std::string_view addressSetting, const std::string& rest)
{
    const std::string address = Platform::instance().settings.Get(addressSetting);
    // Returns before `mAppLongTimeout` is set, so a page that didn't open doesn't lengthen the
    // next absence's limit.
    if (address.empty())
        return Debug::LogWarningFormat("No page was opened, because the setting {} is not set", addressSetting);
    mAppLongTimeout = true;
    // Joined as they are, so a path such as "/privacy-policy" brings its own slash.
    Device::instance().system.OpenUrl(address + rest);
}

std::string App::GetTwoDigitCountryCode() const
{
    const auto& profile = client.playfabAccountManager.playerProfile;
    if (!profile)
        return "NA";
    const auto country = model::GetCountryCode(profile.get());
    std::string code = country ? EnumName(*country) : "-1";
    // "GB" would become "gb", while "-1" has no letters to change. The parameter is unsigned
    // because `std::tolower` is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

// What the services and the client ask

std::optional<services::CareerFacts> App::Career() const
{
    // A reload counts as no career even while the game still exists. The lookups below test
    // `mGame` alone and go on answering during one.
    if (!IsGameActive())
        return std::nullopt;
    // The league's data may be missing at either level, and the ID is then 0.
    const auto& league = mGame->save().leagueUserData;
    return services::CareerFacts{.team = PlayerTeam(),
                                 .money = mGame->financesManager.money(),
                                 .influence = mGame->financesManager.influence(),
                                 .leagueID =
                                     league && league->careerLeagueData ? league->careerLeagueData->leagueID : 0};
}

std::optional<services::ProductFacts> App::FindStoreProduct(const std::string& id) const
{
    const auto product = mGame ? mGame->storeManager.GetStoreProductById(id) : nullptr;
    return product ? std::optional(product->Facts()) : std::nullopt;
}

std::shared_ptr<model::Team> App::PlayerTeam() const
{
    return mGame ? mGame->player->sharedTeam() : nullptr;
}

std::shared_ptr<model::SaveData> App::FindLeagueRecords(const std::string& playerID) const
{
    // Ends in null at the first thing missing: the game, the league's data or the player's club in
    // it.
    const auto league = mGame ? client::Client::instance().userDataManager.GetData<model::LeagueTeamData>() : nullptr;
    const model::CompetitionTeamData* club = league ? league->FindTeam(playerID) : nullptr;
    return club ? club->saveData : nullptr;
}

std::shared_ptr<const model::PlayerProfile> App::FindLeaderboardProfile(const std::string& playerID) const
{
    return mGame ? mGame->leaderboardManager.tables.GetProfileForUser(playerID) : nullptr;
}

}
