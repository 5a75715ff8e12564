#include "ui/club/TitleScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

using BootState = TitleScreen::BootState;

constexpr TextId kPlayerIDText = MainText(3);
constexpr TextId kPreparingText = MainText(4);
constexpr TextId kSyncingText = MainText(5);
constexpr TextId kFinalText = MainText(6);

constexpr float kShortestRoll = 0.2f;
constexpr float kLongestRoll = 0.4f;

/// The states whose texts the label rolls through: all but the first two and the last.
std::vector<BootState> RolledStates()
{
    std::vector<BootState> states;
    for (const BootState state : EnumValues<BootState>())
        if (state != BootState::None && state != BootState::AudioSetup && state != BootState::Done)
            states.push_back(state);
    return states;
}

/// None for a state that leaves the label as it is.
std::optional<TextId> TextOf(BootState state)
{
    using enum BootState;
    switch (state)
    {
    case UILoad:
    case GraphicSceneLoad:
    case ArtSceneLoad:
    case PlayfabLogin:
    case ValidateTime:
    case TitleDataLoad:
        return kPreparingText;
    case UserDataLoad:
    case VersionChecks:
    case QualitySettings:
    case Benchmarking:
        return kSyncingText;
    case Done:
        return kFinalText;
    default:
        return std::nullopt;
    }
}

bool IsBooting()
{
    return app::App::exists() &&
           app::App::instance().appStateManager.currentState() == &app::App::instance().appStateManager.bootState;
}

bool IsReady()
{
    return app::App::exists() &&
           app::App::instance().appStateManager.currentState() == &app::App::instance().appStateManager.readyState;
}

bool IsWaitingForLogin()
{
    return IsBooting() && app::App::instance().appStateManager.bootState.playfabBootState() ==
                              app::AppBootState::PlayfabBootState::WaitForPlayerLogin;
}

}

void TitleScreen::OnRequest(const game::TitleScreenMode& request)
{
    const Mode mode = request.mode == game::TitleMode::LoggedOut ? Mode::LoggedOut : Mode::Loading;
    mModeOnEnter = mode;
    SetMode(mode);
}

void TitleScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
    m_PlayAsGuestButton.OnClick(lifetime, [this] { OnPlayAsGuest(); });
    m_LoginWithAppleButton.OnClick(lifetime, [this] { OnRecoverAccount(AccountType::Apple); });
    m_LoginWithFacebookButton.OnClick(lifetime, [this] { OnRecoverAccount(AccountType::Facebook); });
    m_LoginWithGoogleButton.OnClick(lifetime, [this] { OnRecoverAccount(AccountType::Google); });
}

void TitleScreen::OnStart()
{
    UIScreen::OnStart();
    try
    {
        m_IsProdBranch =
            client::ClientVersionManager::GetClientBranch() == client::ClientVersionManager::Branch::Production;
    }
    catch (const std::exception&)
    {
        // A build for no known backend offers no platform's sign-in.
        m_IsProdBranch = false;
    }
    playfabID.SetText("");
    mStates = RolledStates();
}

void TitleScreen::OnEnter()
{
    UIScreen::OnEnter();
    loadingSlider.SetNormalizedValue(0);
    Mode mode = mModeOnEnter.value_or(Mode::Loading);
    mModeOnEnter.reset();
    if (IsWaitingForLogin() || mode == Mode::LoggedOut)
    {
        services::Services::instance().analytics.latencyTrackerManager.CancelTracking(
            services::LatencyCustomEventType::BootUpTime);
        mode = Mode::LoggedOut;
    }
    SetMode(mode);
    // Google's sign-in is an Android phone's: elsewhere the device's stand-in would sign in nobody.
    m_LoginWithGoogleButton.SetActive(m_IsProdBranch &&
                                      device::Device::instance().system.Facts().platform == "android");
    m_LoginWithAppleButton.SetActive(false);
    m_LoginWithFacebookButton.SetActive(false);
    legalLabel.SetActive(app::App::HasOutsidePage(app::App::kPublisherSite));
}

void TitleScreen::OnExit()
{
    UIScreen::OnExit();
    // A mode asked for while it was current is no mode to enter in next time.
    mModeOnEnter.reset();
}

void TitleScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (IsBooting())
    {
        const std::string& id = app::App::instance().client.playfabAccountManager.clientPlayfabID;
        if (!id.empty())
        {
            playfabID.SetText(Localisation::Localise(kPlayerIDText, {.stringValue1 = id}));
        }
        mTimer += FrameLoop::instance().frame().unscaledDeltaTime;
        mShowsFinalText = false;
        FollowProgress();
        RollLoadingText();
    }
    else if (IsReady() && !mShowsFinalText)
    {
        // Once the boot is over the last text stands. It is written once, and follows the language from there.
        loadingLabel.SetTextFromID(kFinalText.ToString());
        mShowsFinalText = true;
    }
}

void TitleScreen::FollowProgress()
{
    // The bar fills a whole bar a second at most, and may go back.
    const float target = app::App::instance().appStateManager.bootState.loading01();
    const float step = FrameLoop::instance().frame().unscaledDeltaTime;
    const float shown = loadingSlider.normalizedValue();
    loadingSlider.SetNormalizedValue(std::abs(target - shown) <= step ? target
                                     : target > shown                 ? shown + step
                                                                      : shown - step);
}

void TitleScreen::RollLoadingText()
{
    BootState candidate = mState;
    if ((mTimer >= mLoadingLabelTime && !mStates.empty()) || mRollLoadingText)
    {
        mRollLoadingText = false;
        mTimer = 0;
        mLoadingLabelTime = RandomUtility::GetRandomRange(kShortestRoll, kLongestRoll);
        if (!mStates.empty())
        {
            const int index = RandomUtility::GetRandomRange(0, LastIndexToPick(mStates));
            candidate = mStates[index];
            mStates.erase(mStates.begin() + index);
        }
    }
    if (candidate != mState)
        ShowLoadingText(candidate);
}

void TitleScreen::ShowLoadingText(BootState candidate)
{
    mState = candidate;
    if (const std::optional<TextId> text = TextOf(candidate))
        loadingLabel.SetText(Localisation::Localise(*text));
}

void TitleScreen::SetMode(Mode mode)
{
    mMode = mode;
    modeContainers.SetActive(true, ToIndex(mode));
}

void TitleScreen::OnPlayAsGuest()
{
    // Loading first: a login that fails at once brings the ways in back, and must not be covered again.
    SetMode(Mode::Loading);
    client::PlayfabAccountManager& account = app::App::instance().client.playfabAccountManager;
    if (IsBooting())
        account.Login();
    else
        account.Login(lifetime.Guard([this] { OnLoginAfterBoot(); }));
}

void TitleScreen::OnRecoverAccount(AccountType accountType)
{
    // A platform's account brings its own career: the boot goes on with it, and a login after the boot reloads.
    // It never starts a fresh game over the career that it found. Loading first, as for the guest.
    SetMode(Mode::Loading);
    const std::function<void()> onError = lifetime.Guard([this] { OnRecoverError(); });
    app::App::instance().client.playfabAccountManager.RecoverAccount(accountType, {.onLogin = lifetime.Guard([this] {
                                                                                       if (!IsBooting())
                                                                                           OnLoginAfterBoot();
                                                                                   }),
                                                                                   .onError = onError,
                                                                                   .onUserCancel = onError});
}

void TitleScreen::OnRecoverError()
{
    // The attempt has let go of the loading dialog that it held.
    SetMode(Mode::LoggedOut);
}

void TitleScreen::OnContinueGame()
{
    app::App::instance().ContinueGame();
    SetMode(Mode::Loading);
}

void TitleScreen::OnLoginAfterBoot()
{
    app::App::instance().ReloadGame(true);
}

}
