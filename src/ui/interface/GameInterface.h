#pragma once

#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "game/ports/Tutorial.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/interface/UIDialogPorts.h"

#include <map>
#include <optional>

namespace ui
{

/// The interface in the window, as the game reaches it through its ports. Each session gets a `UIManager` of its own
/// when it loads its boot screens, and loses it on the reset of a reload. A screen that the catalogue lacks is never
/// loaded: the manager refuses it and logs the fault. A request goes to the screen or dialog that the catalogue lists
/// as taking it; one that none takes does nothing. It needs the `Window`, and outlives the sessions.
class GameInterface final : public game::Screens, public UIDialogPorts, public game::Tutorial, public Ambience
{
public:
    using Screen = game::Screen;
    using Action = std::function<void()>;

    explicit GameInterface(Catalogue catalogue);
    ~GameInterface() override;

    /// Null between sessions.
    UIManager* manager() { return mManager ? &*mManager : nullptr; }

    /// What lies over the game and answers the back key before it, as the device's purchase sheet does: true when it
    /// took the key.
    std::function<bool()> takesBackKey;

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
    void HideCurrencyWidget(model::Currency currency) override;
    void Open(game::ScreenRequest request, game::ScreenChange change = {}) override;
    bool Send(game::ScreenRequest request) override;
    void LoadBootUpScreens() override;
    void LoadSharedScreens() override;
    void PrepareForReset() override;
    void OnReset() override;

    // The dialogs that the framework does not show

    // Tutorial

    void LoadScene(Action onComplete) override { mTutorials.LoadScene(std::move(onComplete)); }
    void StartTutorial(int tutorialID, Action onEnd) override
    {
        mTutorials.StartTutorial(tutorialID, std::move(onEnd));
    }
    bool isTutorialActive() const override { return mTutorials.isTutorialActive(); }
    void OnReload() override { mTutorials.OnReload(); }
    void OnCareerEnded() override { mTutorials.OnCareerEnded(); }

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
    const Catalogue mCatalogue;
    std::optional<UIManager> mManager;
    /// Requests that wait for their screen to be current, by the type of their record.
    std::map<std::type_index, game::ScreenRequest> mWaiting;
    TutorialManager mTutorials;
    RoutineOwner mRoutines;
    Lifetime mLifetime;
};

}
