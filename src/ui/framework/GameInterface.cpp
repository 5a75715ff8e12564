/*
 * Passes the game's calls on to the UI: screens and navigation through mManager, sounds through
 * the AudioManager. The manager exists only from LoadBootUpScreens until OnReset or destruction;
 * outside that span, calls that need it do nothing or return a neutral answer, and their callbacks
 * are dropped. Two wishes can come before their screen does, the title's mode and the tap to
 * continue, so they are held in members and applied once OnScreenChanged reports that screen.
 * OnReset clears them for the next start.
 */
#include "ui/framework/GameInterface.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "platform/scene/Window.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/PlaceholderScreen.h"
#include "ui/match/flow/MatchLoadingScreen.h"
#include "ui/match/flow/PostMatchScreens.h"
#include "ui/navigation/UINavigation.h"
#include "ui/tactics/TacticsSelectionScreen.h"

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kContinue = MainText(200);
constexpr TextId kLoading = MainText(7);

Catalogue WithPlaceholders(Catalogue catalogue)
{
    for (const game::Screen screen : EnumValues<game::Screen>())
        if (screen != game::Screen::None && !catalogue.screens.contains(screen))
            catalogue.AddScreen<PlaceholderScreen>(screen);
    return catalogue;
}

}

GameInterface::GameInterface(Catalogue catalogue) : mCatalogue(WithPlaceholders(std::move(catalogue)))
{
    scene::Window& window = scene::Window::instance();
    window.translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
    Localisation::OnLanguageChange().Connect(mLifetime, [] { scene::Window::instance().OnLanguageChanged(); });
    window.OnBackKey.Connect(mLifetime, [] {
        if (app::App::exists())
            app::App::instance().appStateManager.OnBackKeyReleased();
    });
}

GameInterface::~GameInterface()
{
    // Routines stop first, so that none is left running against a manager that is gone.
    mRoutines.StopAll();
    mManager.reset();
}

// Screens

game::Screen GameInterface::currentScreen() const
{
    const UIScreen* screen = mManager ? mManager->currentScreen() : nullptr;
    return screen ? screen->ScreenType() : Screen::None;
}

bool GameInterface::isReady() const
{
    return !mManager || (mManager->isReady() && !mManager->isChangingScreen());
}

void GameInterface::ChangeScreen(Screen screen, game::ScreenChange change)
{
    if (!mManager)
        return;
    // Turns an action without arguments into a callback that takes the screen. An empty action
    // must give an empty callback; wrapped, it would look callable and fail when run.
    const auto run = [](Action action) -> UIManager::ScreenCallback<UIScreen> {
        if (!action)
            return {};
        return [action = std::move(action)](UIScreen&) { action(); };
    };
    mManager->ChangeScreen(screen, change.addToBackStack, run(std::move(change.beforeChange)),
                           run(std::move(change.afterChange)));
}

void GameInterface::RefreshCurrentScreen(bool refreshNavigation)
{
    if (mManager)
        mManager->RefreshCurrentScreen(refreshNavigation);
}

void GameInterface::ClearNavigationStack()
{
    if (mManager)
        mManager->ClearNavigationStack();
}

void GameInterface::AddToBackStack(Screen screen)
{
    if (mManager)
        mManager->AddToBackStack(mManager->GetScreen(screen));
}

bool GameInterface::IsScreenSetLoaded(const game::ScreenSet& set) const
{
    return mManager && mManager->IsScreenSetLoaded(set);
}

// Without a manager onComplete is not run, so a caller must not count on it before
// LoadBootUpScreens.
void GameInterface::LoadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    if (mManager)
        mManager->LoadScreenSet(set, std::move(onComplete));
}

void GameInterface::UnloadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    if (mManager)
        mManager->UnloadScreenSet(set, std::move(onComplete));
}

game::NavigationResult GameInterface::OnBackButton()
{
    return mManager ? mManager->OnBackButton() : game::NavigationResult::LetGameStateHandle;
}

game::NavigationResult GameInterface::OnContinueButton()
{
    return mManager ? mManager->OnContinueButton() : game::NavigationResult::LetGameStateHandle;
}

void GameInterface::OnRefreshButton()
{
    if (UIScreen* screen = mManager ? mManager->currentScreen() : nullptr)
        screen->OnRefreshButton();
}

bool GameInterface::IsBackButtonInteractable() const
{
    return mManager && mManager->navigation && mManager->navigation->IsBackButtonInteractable();
}

void GameInterface::SetContinueButtonInteractable(bool isInteractable)
{
    if (mManager && mManager->navigation)
        mManager->navigation->SetContinueButtonInteractable(isInteractable);
}

void GameInterface::SetContinueButtonLabel(const std::string& label)
{
    if (mManager && mManager->navigation)
        mManager->navigation->SetContinueButtonLabel(label);
}

void GameInterface::RefreshXPWidget()
{
    if (mManager && mManager->navigation)
        mManager->navigation->GetXPWidget().Setup();
}

void GameInterface::PlayXPBurst(int gain)
{
    if (mManager && mManager->navigation)
        if (UIParticleWidget* particles = mManager->navigation->particleWidget.get())
            particles->TriggerXP(gain);
}

// The mode is stored before the change because ShowTitleAction reads it, and it stays stored even
// if there is no manager yet. Opening the title logged out clears mHasAskedToLogIn, so that the
// continue action is offered again after an earlier login attempt.
void GameInterface::OpenTitleScreen(game::TitleMode mode, game::ScreenChange change)
{
    mTitleMode = mode;
    if (mode == game::TitleMode::LoggedOut)
        mHasAskedToLogIn = false;
    const Action after = std::move(change.afterChange);
    change.afterChange = [this, after] {
        ShowTitleAction();
        if (after)
            after();
    };
    ChangeScreen(Screen::TitleScreen, std::move(change));
}

// Away from the title screen the new mode is discarded, not kept for later.
void GameInterface::SetTitleMode(game::TitleMode mode)
{
    if (currentScreen() != Screen::TitleScreen)
        return;
    mTitleMode = mode;
    ShowTitleAction();
}

void GameInterface::EditTacticSlot(int slotIndex)
{
    if (auto* tactics = mManager ? dynamic_cast<TacticsSelectionScreen*>(mManager->currentScreen()) : nullptr)
        tactics->OnEditTacticClicked(slotIndex);
}

namespace
{

// True only while the boot waits for the player's login: not during a reload, nor once the account
// is logged in.
bool IsAskedToLogIn()
{
    using enum app::AppBootState::PlayfabBootState;
    return app::App::exists() && !app::App::instance().IsReloading() &&
           app::App::instance().appStateManager.bootState.playfabBootState() == WaitForPlayerLogin &&
           !app::App::instance().client.playfabAccountManager.IsLoggedIn();
}

}

// Offers either the continue action or the loading note. The action shows when the mode is
// LoggedOut or the boot waits for a login, as long as it has not been tapped already. In mode
// Loading with the boot waiting, the first call offers it; after the tap, mHasAskedToLogIn makes
// the next call show the loading note with no action.
void GameInterface::ShowTitleAction()
{
    auto* title = mManager ? dynamic_cast<PlaceholderScreen*>(mManager->GetScreen(Screen::TitleScreen)) : nullptr;
    if (!title)
        return;
    // Logged out, the player comes in on the account of this device.
    const bool isAsked = (mTitleMode == game::TitleMode::LoggedOut || IsAskedToLogIn()) && !mHasAskedToLogIn;
    title->SetNote(isAsked ? "" : Localise(kLoading));
    if (isAsked)
        title->SetAction(Localise(kContinue), mLifetime.Guard([this] {
            // Raised before ShowTitleAction, which would otherwise offer the same action again;
            // both come before Login, so the action is gone by the time the login starts.
            mHasAskedToLogIn = true;
            ShowTitleAction();
            if (app::App::exists())
                app::App::instance().client.playfabAccountManager.Login();
        }));
    else
        title->SetAction({}, {});
}

void GameInterface::ActivateTapOnContinue(Action onTap)
{
    mOnTapToContinue = std::move(onTap);
    ShowTapToContinue();
}

void GameInterface::ShowTapToContinue()
{
    auto* loading =
        mManager ? dynamic_cast<MatchLoadingScreen*>(mManager->GetScreen(Screen::MatchLoadingScreen)) : nullptr;
    // Handed over once: the exchange empties the member, so a later visit to the loading screen
    // does not get an old action. If the screen is not there yet, the action stays for
    // OnScreenChanged.
    if (loading && mOnTapToContinue)
        loading->ActivateTapOnContinue(std::exchange(mOnTapToContinue, {}));
}

void GameInterface::OpenPostMatchHistory(const model::MatchData& fixture, model::Competition competition,
                                         const model::MatchHistoryEntry& summary)
{
    if (!mManager)
        return;
    // Captured by value, since the change may finish after the caller's references have ended.
    // Setup is passed as the callback before the change, so that the screen has its match by then.
    mManager->ChangeScreen(Screen::PostMatchHistoryScreen, true, [fixture, competition, summary](UIScreen& screen) {
        if (auto* history = dynamic_cast<PostMatchHistoryScreen*>(&screen))
            history->Setup(fixture, competition, summary);
    });
}

void GameInterface::LoadBootUpScreens()
{
    // After OnReset a new manager is built from the same mCatalogue, so that must not be moved
    // from.
    if (!mManager)
        mManager.emplace(mCatalogue, *this);
    mManager->LoadBootUpScreens();
    // The title comes up in the mode that the boot last asked for.
    mManager->OnScreenChanged.Connect(mLifetime, [this](UIScreen& screen) {
        if (screen.ScreenType() == Screen::TitleScreen)
            ShowTitleAction();
        // The tap may have been asked for before the screen was loaded.
        if (screen.ScreenType() == Screen::MatchLoadingScreen)
            ShowTapToContinue();
    });
}

void GameInterface::LoadSharedScreens()
{
    if (mManager)
        mManager->LoadSharedScreens();
}

void GameInterface::PrepareForReset()
{
    if (mManager)
        mManager->PrepareForReset();
}

// The pending tap is dropped too, or it would reach the first loading screen after the reset.
void GameInterface::OnReset()
{
    mRoutines.StopAll();
    mManager.reset();
    mTitleMode = game::TitleMode::Loading;
    mHasAskedToLogIn = false;
    mOnTapToContinue = {};
}

namespace
{

using presentation::AudioBehaviour;
using presentation::AudioManager;
using presentation::Sound;

Sound SoundOf(RewardSound sound)
{
    switch (sound)
    {
    case RewardSound::MoneyGain:
        return Sound::MoneyGain;
    case RewardSound::MoneySpend:
        return Sound::MoneySpend;
    case RewardSound::MoneyCashed:
        return Sound::MoneyCashed;
    case RewardSound::BankXP:
        return Sound::BankXP;
    }
    throw std::invalid_argument("There is no such reward sound");
}

// A window without a stage, as in some tests, is silent.
AudioBehaviour* Behaviour(Sound sound)
{
    return AudioManager::exists() ? AudioManager::instance().GetSound(sound) : nullptr;
}

// A missing sound counts as not playing, so code that waits for one to end does not hang.
bool IsPlaying(Sound sound)
{
    const AudioBehaviour* behaviour = Behaviour(sound);
    return behaviour && behaviour->isPlaying();
}

}

void GameInterface::PlayScreenTransition()
{
    if (AudioManager::exists())
        AudioManager::instance().Play(Sound::ScreenTransition);
}

bool GameInterface::IsScreenTransitionPlaying() const
{
    return IsPlaying(Sound::ScreenTransition);
}

void GameInterface::PlayRewardSound(RewardSound sound)
{
    if (AudioBehaviour* behaviour = Behaviour(SoundOf(sound)))
        behaviour->Play(0, 0);
}

bool GameInterface::IsRewardSoundPlaying(RewardSound sound) const
{
    return IsPlaying(SoundOf(sound));
}

void GameInterface::StopRewardSound(RewardSound sound)
{
    if (AudioBehaviour* behaviour = Behaviour(SoundOf(sound)))
        behaviour->Stop();
}

}
