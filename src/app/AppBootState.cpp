/*
 * Boots the app along three tracks, for the interface, the assets and the backend, each a small
 * state machine. The setters enter a step and start its work, and the update methods, run in each
 * of this state's updates, watch for the moment to enter the next. The tracks wait for one
 * another: the assets need the login and the art scenes that the interface's track loads, and the
 * backend's last step needs the other two done. `Finish` then hands over to the ready state.
 */
#include "app/AppBootState.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "game/ports/Tutorial.h"
#include "platform/core/Platform.h"

namespace app
{
namespace
{

// Its presence is what counts here: the stored text is not read back.
constexpr std::string_view kSelectedLanguageKey = "SelectedLanguage";
/// The number of steps at which the loading bar is full.
constexpr float kFullBarChanges = 13;

double SecondsSince(DateTime moment)
{
    return TotalSeconds(Platform::instance().clock.UtcNow() - moment);
}

}

void AppBootState::OnEnter()
{
    // One reading for all four, so that the logged times share a start. The assets' track gets no
    // step here, as `UpdateAssets` begins it after the login.
    mEnterTime = mInterface.changedAt = mAssets.changedAt = mBackend.changedAt = Platform::instance().clock.UtcNow();
    SetUIBootState(UIBootState::UIBoot);
    SetPlayfabBootState(PlayfabBootState::PlayfabLogin);
}

void AppBootState::OnUpdate()
{
    UpdateInterface();
    UpdateAssets();
    UpdateBackend();
    // The backend's track waits for the other two.
    if (mBackend.state == PlayfabBootState::Done && !mApp.IsReloading())
        Finish();
}

// Progress in steps, not in time. With a stored login, the interface makes 8 changes, the assets 3
// and the backend 2 before its last, and 13 / 13 fills the bar.
float AppBootState::loading01() const
{
    return static_cast<float>(mSubStateChanges) / kFullBarChanges;
}

template <class Step>
void AppBootState::Advance(Track<Step>& track, Step step)
{
    Debug::LogFormat("{}: {}", EnumTableOf<Step>().typeName(), EnumName(step));
    // Composed before the two assignments below, since it names the step being left and the time
    // spent in it. "[4.2] UITutorial > UILoad - Time: 1.5s" means 4.2 s after the boot began, 1.5
    // of them in `UITutorial`.
    track.stack += fmt::format("[{}] {} > {} - Time: {}s \n", SecondsSince(mEnterTime), EnumName(track.state),
                               EnumName(step), SecondsSince(track.changedAt));
    track.changedAt = Platform::instance().clock.UtcNow();
    track.state = step;
    ++mSubStateChanges;
}

void AppBootState::SetUIBootState(UIBootState step)
{
    using enum UIBootState;
    // Recorded before the step's work, because that work may enter the next step from within this
    // call and the log has to keep their order.
    Advance(mInterface, step);
    switch (step)
    {
    case UIBoot:
        mApp.screens.LoadBootUpScreens();
        break;
    case UITutorial:
        mApp.tutorial.LoadScene(mLifetime.Guard([this] {
            // The scene may arrive after a reload has begun, and the boot must not go on then.
            if (!mApp.IsReloading())
                SetUIBootState(UILoad);
        }));
        break;
    case UILoad:
        mApp.screens.LoadSharedScreens();
        // Doesn't wait for the screens. From here the calls nest through `GraphicSceneLoad` and
        // `ArtSceneLoad` to `LoadTutorialScene`, so all the loads start together, and
        // `UpdateInterface` checks later whether they are ready.
        SetUIBootState(GraphicSceneLoad);
        break;
    case GraphicSceneLoad:
        mApp.stage.LoadGraphicsScenes();
        SetUIBootState(ArtSceneLoad);
        break;
    case ArtSceneLoad:
        mApp.stage.LoadArtScenes();
        SetUIBootState(LoadTutorialScene);
        break;
    case WaitForSceneManager:
        AskForLanguageOnFirstRun();
        break;
    default:
        break;
    }
}

void AppBootState::UpdateInterface()
{
    using enum UIBootState;
    if (mInterface.state == UIBoot && mApp.screens.currentScreen() == game::Screen::TitleScreen)
        SetUIBootState(UITutorial);
    else if (mInterface.state == LoadTutorialScene && mApp.client.titleDataManager.isReady())
        SetUIBootState(WaitForSceneManager);
    else if (mInterface.state == WaitForSceneManager)
    {
        const bool isLoaded =
            mApp.screens.isReady() && mApp.stage.AreGraphicsScenesReady() && mApp.stage.AreArtScenesReady();
        // The language dialog holds the boot until it is closed, but only if this boot asked for
        // it.
        if (isLoaded && !(userAskedToSelectLanguage && mApp.dialogs.IsShown<game::LanguageSelect>()))
            SetUIBootState(Done);
    }
}

void AppBootState::AskForLanguageOnFirstRun()
{
    Preferences& preferences = Platform::instance().preferences;
    if (preferences.HasKey(kSelectedLanguageKey))
        return;
    // Written before the dialog is shown, so the question isn't repeated at a later boot while the
    // key is there.
    preferences.SetString(kSelectedLanguageKey, "true");

    const auto language = Localisation::deviceLanguage();
    // A device language that the game supports is accepted silently. The player is asked when it
    // is unknown or unsupported.
    userAskedToSelectLanguage = !language || !Localisation::IsValidLanguage(*language);
    if (userAskedToSelectLanguage)
        mApp.dialogs.Show(game::LanguageSelect{});
}

void AppBootState::SetAddressableBootState(AddressableBootState step)
{
    Advance(mAssets, step);
    if (step == AddressableBootState::AudioSetup)
        mApp.stage.StartAudio();
    else if (step == AddressableBootState::QualitySettings)
        mApp.stage.ApplyStoredQuality();
}

void AppBootState::UpdateAssets()
{
    using enum AddressableBootState;
    // The `else if` chain takes at most one step per update. Quality settings are applied without
    // waiting for the art scenes, which hold back just the last step.
    const bool hasTitleData = mApp.client.titleDataManager.isReady();
    if (mAssets.state == None && hasTitleData && mApp.client.playfabAccountManager.IsLoggedIn())
        SetAddressableBootState(AudioSetup);
    else if (mAssets.state == AudioSetup && hasTitleData)
        SetAddressableBootState(QualitySettings);
    else if (mAssets.state == QualitySettings && mApp.stage.AreArtScenesReady())
        SetAddressableBootState(Done);
}

void AppBootState::SetPlayfabBootState(PlayfabBootState step)
{
    using enum PlayfabBootState;
    Advance(mBackend, step);
    switch (step)
    {
    case PlayfabLogin:
        // A stored 1 logs in without asking. Otherwise the title screen is told to show its
        // logged-out mode, and the track waits there.
        if (Platform::instance().preferences.GetInt(client::PlayfabAccountManager::kLoggedInKey) == 1)
            mApp.client.playfabAccountManager.Login();
        else
            SetPlayfabBootState(WaitForPlayerLogin);
        break;
    case WaitForPlayerLogin:
        mApp.screens.Send(game::TitleScreenMode{game::TitleMode::LoggedOut});
        break;
    case VersionChecks:
        mApp.client.time.Setup();
        mApp.services.notifications.OnStart();
        mApp.client.clientVersionManager.ValidateClientVersion();
        break;
    default:
        break;
    }
}

void AppBootState::UpdateBackend()
{
    using enum PlayfabBootState;
    const client::Client& backend = mApp.client;
    // Relies on the order of the enumerators: both login steps must stay before `VersionChecks`,
    // so that a login is noticed whether it was automatic or made by the player.
    if (mBackend.state < VersionChecks && backend.playfabAccountManager.IsLoggedIn())
        SetPlayfabBootState(VersionChecks);
    else if (mBackend.state == VersionChecks && backend.clientVersionManager.isReady() && backend.time.isReady() &&
             mAssets.state == AddressableBootState::Done && mInterface.state == UIBootState::Done)
        SetPlayfabBootState(Done);
}

void AppBootState::Finish()
{
    mApp.services.ads.PreInit();
    // Closes the measurement that the constructor of `App` began.
    mApp.services.analytics.latencyTrackerManager.FinishTracking(services::LatencyCustomEventType::BootUpTime);
    Debug::LogFormat("[AppBootState] Start > Finish - Time: {}s\n\n{}\n{}\n{}", SecondsSince(mEnterTime),
                     mInterface.stack, mAssets.stack, mBackend.stack);
    // Last, because the log above still reads this state's tracks.
    mApp.appStateManager.ChangeState(mApp.appStateManager.readyState);
}

}
