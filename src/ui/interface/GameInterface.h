#pragma once

#include "game/ports/Screens.h"
#include "game/ports/Tutorial.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/interface/UIDialogPorts.h"

#include <optional>

namespace ui
{

/// The interface in the window, as the game reaches it through its ports. Each session gets a `UIManager` of its own
/// when it loads its boot screens, and loses it on the reset of a reload. A screen that the catalogue lacks is a
/// `PlaceholderScreen`. The dialogs of screens that are yet to be built are not shown. It needs the `Window`, and
/// outlives the sessions.
class GameInterface final : public game::Screens, public UIDialogPorts, public game::Tutorial, public Ambience
{
public:
    using Screen = game::Screen;
    using Action = std::function<void()>;

    explicit GameInterface(Catalogue catalogue);
    ~GameInterface() override;

    /// Null between sessions.
    UIManager* manager() { return mManager ? &*mManager : nullptr; }

    // Screens

    Screen currentScreen() const override;
    bool isReady() const override;
    void ChangeScreen(Screen screen, game::ScreenChange change = {}) override;
    void RefreshCurrentScreen(bool refreshNavigation = true) override;
    void ClearNavigationStack() override;
    void AddToBackStack(Screen screen) override;
    bool IsScreenSetLoaded(const game::ScreenSet& set) const override;
    void LoadScreenSet(const game::ScreenSet& set, Action onComplete) override;
    void UnloadScreenSet(const game::ScreenSet& set, Action onComplete) override;
    game::NavigationResult OnBackButton() override;
    game::NavigationResult OnContinueButton() override;
    void OnRefreshButton() override;
    bool IsBackButtonInteractable() const override;
    void SetContinueButtonInteractable(bool isInteractable) override;
    void SetContinueButtonLabel(const std::string& label) override;
    void RefreshMissionWidget() override {}
    void RefreshXPWidget() override;
    void PlayXPBurst(int gain) override;
    void OpenTitleScreen(game::TitleMode mode, game::ScreenChange change = {}) override;
    void SetTitleMode(game::TitleMode mode) override;
    /// Opens the set on the tactics screen, when that is current.
    void EditTacticSlot(int slotIndex) override;
    // The screens that these reach are yet to be built.
    bool HideSquadPopups() override { return false; }
    void RefreshNextMatchData() override {}
    /// The match-loading screen offers the tap.
    void ActivateTapOnContinue(Action onTap) override;
    void OpenPostMatchHistory(const model::MatchData&, model::Competition, const model::MatchHistoryEntry&) override;
    void AddPlayerReveal(std::shared_ptr<const model::Cricketer> card) override;
    void AddPackReveal(const std::string& packID, std::shared_ptr<const contract::OpenPackResult> opened,
                       int count) override;
    void RefreshStoreData() override {}
    void HideEventTokenWidget() override {}
    void LoadBootUpScreens() override;
    void LoadSharedScreens() override;
    void PrepareForReset() override;
    void OnReset() override;

    // The dialogs that the framework does not show

    void ShowLoggedOutTitleScreen() override { OpenTitleScreen(game::TitleMode::LoggedOut); }
    void ShowMatchPrep(model::MatchPrepCategory category) override;
    void HideMatchComplete() override;
    void HideDeveloperMenu() override {}
    void ShowTradeChallengeUpsell(const model::TradeChallengeEvent&) override {}
    void ShowMissionComplete(const std::vector<int>& missionIDs) override;
    void ShowEOSMissionComplete(const std::vector<int>& stageIDs) override;
    void ShowDailyLoginReward() override;
    void ShowMissedRewards() override;
    void ShowPackUpsell(const model::StoreBundleEvent& event) override;
    void HideEventStore() override {}

    // Tutorial

    void LoadScene(Action onComplete) override { mTutorials.LoadScene(std::move(onComplete)); }
    void StartTutorial(int tutorialID, Action onEnd) override
    {
        mTutorials.StartTutorial(tutorialID, std::move(onEnd));
    }
    bool isTutorialActive() const override { return mTutorials.isTutorialActive(); }
    void OnReload() override { mTutorials.OnReload(); }

    // Ambience: the sounds and the stadium are the stage's.

    void PlayScreenTransition() override;
    bool IsScreenTransitionPlaying() const override;
    void PlayRewardSound(RewardSound sound) override;
    bool IsRewardSoundPlaying(RewardSound sound) const override;
    void StopRewardSound(RewardSound sound) override;
    void ShowStadium() override;
    void HideArtScene() override;
    bool ShowsParticles() const override;

private:
    void ShowTapToContinue();

    const Catalogue mCatalogue;
    std::optional<UIManager> mManager;
    Action mOnTapToContinue;
    TutorialManager mTutorials;
    RoutineOwner mRoutines;
    Lifetime mLifetime;
};

}
