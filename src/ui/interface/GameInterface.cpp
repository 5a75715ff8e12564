#include "ui/interface/GameInterface.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "platform/scene/Window.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/StadiumScene.h"
#include "ui/club/TitleScreen.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"
#include "ui/home/dialogs/UIMissedRewardsDialogBox.h"
#include "ui/interface/PlaceholderScreen.h"
#include "ui/match/flow/MatchLoadingScreen.h"
#include "ui/match/flow/PostMatchScreens.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/store/PackRevealScreen.h"
#include "ui/store/StoreDialogs.h"
#include "ui/tactics/TacticsSelectionScreen.h"

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kContinue = MainText(200);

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
    if (!mManager || !mManager->navigation)
        return;
    // The icons bring the points; the level, its target and the rewards to claim follow once they have landed.
    UIXPWidget& widget = mManager->navigation->GetXPWidget();
    const auto showLevel = [&widget] {
        if (game::Game::isActive())
            widget.SetupMetaData();
    };
    if (UIParticleWidget* particles = mManager->navigation->particleWidget.get())
        particles->TriggerXP(gain, {.onComplete = showLevel});
}

void GameInterface::OpenTitleScreen(game::TitleMode mode, game::ScreenChange change)
{
    if (!mManager)
        return;
    const auto run = [](Action action) -> std::function<void(TitleScreen&)> {
        if (!action)
            return {};
        return [action = std::move(action)](TitleScreen&) { action(); };
    };
    const TitleScreen::Mode titleMode =
        mode == game::TitleMode::LoggedOut ? TitleScreen::Mode::LoggedOut : TitleScreen::Mode::Loading;
    TitleScreen::OpenInMode(titleMode, change.addToBackStack, run(std::move(change.beforeChange)),
                            run(std::move(change.afterChange)));
}

void GameInterface::SetTitleMode(game::TitleMode mode)
{
    if (auto* title = mManager ? dynamic_cast<TitleScreen*>(mManager->currentScreen()) : nullptr)
        title->SetMode(mode == game::TitleMode::LoggedOut ? TitleScreen::Mode::LoggedOut : TitleScreen::Mode::Loading);
}

void GameInterface::EditTacticSlot(int slotIndex)
{
    if (auto* tactics = mManager ? dynamic_cast<TacticsSelectionScreen*>(mManager->currentScreen()) : nullptr)
        tactics->OnEditTacticClicked(slotIndex);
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
    if (loading && mOnTapToContinue)
        loading->ActivateTapOnContinue(std::exchange(mOnTapToContinue, {}));
}

void GameInterface::OpenPostMatchHistory(const model::MatchData& fixture, model::Competition competition,
                                         const model::MatchHistoryEntry& summary)
{
    if (!mManager)
        return;
    mManager->ChangeScreen(Screen::PostMatchHistoryScreen, true, [fixture, competition, summary](UIScreen& screen) {
        if (auto* history = dynamic_cast<PostMatchHistoryScreen*>(&screen))
            history->Setup(fixture, competition, summary);
    });
}

void GameInterface::AddPlayerReveal(std::shared_ptr<const model::Cricketer> card)
{
    if (PackRevealScreen* reveal = mManager ? mManager->GetScreen<PackRevealScreen>() : nullptr; reveal && card)
        reveal->AddPlayerReveal(std::make_shared<model::Cricketer>(*card));
}

void GameInterface::AddPackReveal(const std::string& packID, std::shared_ptr<const contract::OpenPackResult> opened,
                                  int count)
{
    if (PackRevealScreen* reveal = mManager ? mManager->GetScreen<PackRevealScreen>() : nullptr)
        reveal->AddPackReveal(packID, std::move(opened), count);
}

void GameInterface::ShowPackUpsell(const model::StoreBundleEvent& event)
{
    if (CanShow())
        GetDialog<UIPackUpsaleDialogBox>().Show(event);
}

void GameInterface::LoadBootUpScreens()
{
    UIFinancesButton::fundsShortDialogs.isInsufficientFundsOpen = [] {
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
    if (!mManager)
        mManager.emplace(mCatalogue, *this);
    mManager->LoadBootUpScreens();
    mManager->OnScreenChanged.Connect(mLifetime, [this](UIScreen& screen) {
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

void GameInterface::OnReset()
{
    mRoutines.StopAll();
    mManager.reset();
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
    return !presentation::GraphicsQualityManager::exists() ||
           presentation::GraphicsQualityManager::instance().showsParticles();
}

// The dialogs of the game's own screens

void GameInterface::ShowDailyLoginReward()
{
    if (mManager)
        mManager->dialogBoxManager.GetDialog<UIDailyLoginRewardDialogBox>().ShowFromTrigger();
}

void GameInterface::ShowMissedRewards()
{
    if (mManager)
        mManager->dialogBoxManager.GetDialog<UIMissedRewardsDialogBox>().Show();
}

void GameInterface::ShowMatchPrep(model::MatchPrepCategory category)
{
    if (mManager)
        mManager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>().ShowMatchPrep(category);
}

void GameInterface::HideMatchComplete()
{
    // Only one that has been made can be up.
    if (auto* dialog = mManager ? mManager->dialogBoxManager.GetDialogCached<UIMatchCompleteDialogBox>() : nullptr;
        dialog && dialog->IsShown())
        dialog->Hide();
}

void GameInterface::ShowMissionComplete(const std::vector<int>& missionIDs)
{
    if (mManager)
        mManager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>().ShowMissionComplete(missionIDs);
}

void GameInterface::ShowEOSMissionComplete(const std::vector<int>& stageIDs)
{
    if (mManager)
        mManager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>().ShowEOSMissionComplete(stageIDs);
}

}
