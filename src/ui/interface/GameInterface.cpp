/*
 * Carries the game's requests to the screen manager and to the sound, stadium and graphics
 * services. The manager exists only between LoadBootUpScreens and OnReset; outside that span calls
 * do nothing or give a fixed answer, while the window hooks set in the constructor stay in place.
 * A request that cannot be delivered at once may be kept in mWaiting, and is handed over when a
 * change brings up its screen. The services are looked up on each call, so the interface also runs
 * without them.
 */
#include "ui/interface/GameInterface.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/ports/ScreenRequests.h"
#include "platform/scene/Window.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/StadiumScene.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/store/StoreDialogs.h"

namespace ui
{

namespace
{

/// A completion of the game's, as the screen manager takes it.
UIManager::ScreenCallback<UIScreen> OnScreen(std::function<void()> action)
{
    // An empty action becomes an empty callback. Wrapping it would give the manager a callback
    // that looks set and throws std::bad_function_call when run.
    if (!action)
        return {};
    return [action = std::move(action)](UIScreen&) { action(); };
}

}

// The window must exist before this object is made. The catalogue is kept here for as long as the
// interface lives, so that a new manager can be built from it after a reset.
GameInterface::GameInterface(Catalogue catalogue) : mCatalogue(std::move(catalogue))
{
    scene::Window& window = scene::Window::instance();
    window.translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
    Localisation::OnLanguageChange().Connect(mLifetime, [] { scene::Window::instance().OnLanguageChanged(); });
    // The takesBackKey hook is asked first, and when it returns true the key goes no further.
    // Otherwise the key goes to the app's state manager, provided there is an app.
    window.OnBackKey.Connect(mLifetime, [this] {
        if (takesBackKey && takesBackKey())
            return;
        if (app::App::exists())
            app::App::instance().appStateManager.OnBackKeyReleased();
    });
}

GameInterface::~GameInterface()
{
    // Routines stop before the manager goes, so none is left running against screens that are
    // being destroyed.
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
    // With no manager there is nothing to wait for, so the answer is true. With one, it must be
    // ready and not in the middle of a change.
    return !mManager || (mManager->isReady() && !mManager->isChangingScreen());
}

void GameInterface::ChangeScreen(Screen screen, game::ScreenChange change)
{
    // Without a manager neither beforeChange nor afterChange runs, so callers cannot count on them
    // before the boot-up screens are loaded.
    if (!mManager)
        return;
    mManager->ChangeScreen(screen, change.addToBackStack, OnScreen(std::move(change.beforeChange)),
                           OnScreen(std::move(change.afterChange)));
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

void GameInterface::LoadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    // The completion is passed on only to a manager; without one it is dropped, not called.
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
    // Without a manager the key press is left to the game's state, as if no screen had taken it.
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

void GameInterface::HideCurrencyWidget(model::Currency currency)
{
    if (UICurrencyWidget* widget =
            mManager && mManager->navigation ? mManager->navigation->GetFinanceWidget(currency) : nullptr)
        widget->SetActive(false);
}

void GameInterface::PlayXPBurst(int gain)
{
    if (!mManager || !mManager->navigation)
        return;
    // The icons bring the points; the level, its target and the rewards to claim follow once they have landed.
    UIXPWidget& widget = mManager->navigation->GetXPWidget();
    // Runs when the icons have landed, by which time the game may have ended, hence the check. It
    // holds the widget by reference, so the navigation bar has to outlive the burst.
    const auto showLevel = [&widget] {
        if (game::Game::isActive())
            widget.SetupMetaData();
    };
    if (UIParticleWidget* particles = mManager->navigation->particleWidget.get())
        particles->TriggerXP(gain, {.onComplete = showLevel});
}

void GameInterface::Open(game::ScreenRequest request, game::ScreenChange change)
{
    if (!mManager)
        return;
    mManager->Open(std::move(request), change.addToBackStack, OnScreen(std::move(change.beforeChange)),
                   OnScreen(std::move(change.afterChange)));
}

// Returns true only if the request was delivered now; a request that is kept for later still gives
// false.
bool GameInterface::Send(game::ScreenRequest request)
{
    // The request is passed without being moved, because it may still have to be stored below.
    if (mManager && mManager->Send(request))
        return true;
    const UIScreen* current = mManager ? mManager->currentScreen() : nullptr;
    // Kept only if its screen is not the current one, since the wait ends with a change to that
    // screen. There is one place for each type(), so of two waiting requests with the same type
    // the later replaces the earlier. The std::move is only a cast: type() is read before the
    // contents are moved inside insert_or_assign.
    if (request.waitsForScreen && !(current && current->ScreenType() == request.screen))
        mWaiting.insert_or_assign(request.type(), std::move(request));
    return false;
}

void GameInterface::LoadBootUpScreens()
{
    // These hooks capture nothing and look the manager up when they run, so they do not hold on to
    // one that a reset has destroyed.
    UIFinancesButton::fundsShortDialogs.isInsufficientFundsOpen = [] {
        // Only a dialog that is already cached is asked for; none counts as not open.
        const auto* dialog =
            UIManager::exists() ? UIManager::instance().dialogBoxManager.GetDialogCached<UIInsufficientFundsDialogBox>()
                                : nullptr;
        return dialog && dialog->IsShown();
    };
    UIFinancesButton::fundsShortDialogs.showInsufficientFunds = [](int money, int influence) {
        if (UIManager::exists())
            GetDialog<UIInsufficientFundsDialogBox>().Show({.moneyAmount = money, .influenceAmount = influence});
    };
    UIFinancesButton::fundsShortDialogs.showSmallInfo = [](const std::string& message) {
        UISmallInfoDialogBox::Show(message);
    };
    UIFinancesButton::fundsShortDialogs.scrollStoreToCurrency = [] {
        if (UIManager::exists())
            UIManager::instance().Send(game::StoreSection{game::StoreMode::Currency});
    };
    // A manager that already exists is kept; after a reset a new one is built from the stored
    // catalogue.
    if (!mManager)
        mManager.emplace(mCatalogue, *this);
    mManager->LoadBootUpScreens();
    mManager->OnScreenChanged.Connect(mLifetime, [this](UIScreen& screen) {
        // A request that waits for its screen may have been made before that screen was loaded.
        for (auto waiting = mWaiting.begin(); waiting != mWaiting.end();)
            if (waiting->second.screen == screen.ScreenType())
            {
                // The request is taken out of the map before delivery, so a screen change set off
                // by the delivery cannot find it and deliver it twice.
                const game::ScreenRequest request = std::move(waiting->second);
                // Continues with the entry after the erased one, so several requests waiting for
                // this screen are delivered in one pass and the others stay.
                waiting = mWaiting.erase(waiting);
                mManager->Deliver(screen, request);
            }
            else
                ++waiting;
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

// Drops the manager and the waiting requests, so nothing asked for before the reset reaches a
// screen made after it. The catalogue and the constructor's connections remain for the next
// LoadBootUpScreens.
void GameInterface::OnReset()
{
    mRoutines.StopAll();
    mManager.reset();
    mWaiting.clear();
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
    // Reached only by a value outside the enum's named members, such as one cast from a number.
    throw std::invalid_argument("There is no such reward sound");
}

// A window without a stage, as in some tests, is silent.
AudioBehaviour* Behaviour(Sound sound)
{
    // Null stands for silence, so callers have to check the result before using it.
    return AudioManager::exists() ? AudioManager::instance().GetSound(sound) : nullptr;
}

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
    // SoundOf runs before the check for a sound, so an unknown value throws even where there is no
    // audio.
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

void GameInterface::ShowStadium()
{
    if (presentation::ArtSceneManager::exists())
        presentation::ArtSceneManager::instance().ChangeScene<presentation::StadiumScene>();
}

void GameInterface::HideArtScene()
{
    if (presentation::ArtSceneManager::exists())
        presentation::ArtSceneManager::instance().HideScene();
}

bool GameInterface::ShowsParticles() const
{
    // Particles are shown unless a quality manager exists and says otherwise.
    return !presentation::GraphicsQualityManager::exists() ||
           presentation::GraphicsQualityManager::instance().showsParticles();
}

}
