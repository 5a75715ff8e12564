#pragma once

#include "game/ports/Dialogs.h"
#include "game/ports/Interface.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "game/ports/Tutorial.h"
#include "platform/core/Routine.h"

#include <optional>
#include <set>

namespace headless
{

/// The interface without a window. It keeps what a player would see, for a test or a tool to look at and to answer.
/// Screens change at once, and whatever loads takes a frame.
class RecordingInterface final : public game::Screens, public game::Dialogs, public game::Stage, public game::Tutorial
{
public:
    using Screen = game::Screen;
    using Action = std::function<void()>;

    struct PackReveal
    {
        std::string packID;
        std::shared_ptr<const contract::OpenPackResult> opened;
        int count = 0;
    };

    game::Interface ports() { return {*this, *this, *this, *this}; }

    /// How often an operation without a lasting effect was asked for, by its name.
    int Count(std::string_view operation) const;
    /// Ends the running tutorial as its last step would.
    void EndTutorial();

    /// Those operations, in order.
    std::vector<std::string> calls;
    /// Every screen that has been changed to.
    std::vector<Screen> shownScreens;
    std::vector<Screen> backStack;
    game::TitleMode titleMode = game::TitleMode::Loading;
    bool isBackButtonUsable = false;
    bool isContinueButtonUsable = true;
    std::string continueLabel;
    bool hasSquadPopup = false;
    Action onTapToContinue;
    std::shared_ptr<const model::Cricketer> playerReveal;
    std::vector<PackReveal> packReveals;
    /// While it is set, nothing finishes loading or unloading.
    bool isStalled = false;

    bool isLoadingShown = false;
    bool isLanguageSelectShown = false;
    std::optional<game::Confirmation> confirmation;
    std::optional<game::GenericError> genericError;
    std::optional<NetworkErrorMode> networkError;
    std::optional<AccountSwitchOffer> accountSwitchOffer;
    std::optional<SoftUpdateOffer> softUpdateOffer;
    std::vector<std::string> smallInfos;
    /// The content of every block dialog.
    std::vector<std::string> blocks;
    std::vector<model::MatchPrepCategory> matchPrepBanners;
    /// The text of every error dialog that has been shown. Each would have ended in a reload.
    std::vector<std::string> errors;
    /// The damaged-career dialog, while it is shown.
    std::optional<DamagedCareer> damagedCareer;
    std::optional<int> activeTutorial;

    /// The ids that banners have announced.
    std::vector<int> announcedMissions;
    std::vector<int> announcedSeasonStages;
    std::vector<int> xpBursts;

    // Screens

    Screen currentScreen() const override { return mCurrentScreen; }
    bool isReady() const override { return mLoadsUnderWay == 0; }
    void ChangeScreen(Screen screen, game::ScreenChange change = {}) override;
    void RefreshCurrentScreen(bool = true) override { Note("RefreshCurrentScreen"); }
    void ClearNavigationStack() override { backStack.clear(); }
    void AddToBackStack(Screen screen) override;
    bool IsScreenSetLoaded(const game::ScreenSet& set) const override;
    void LoadScreenSet(const game::ScreenSet& set, Action onComplete) override;
    void UnloadScreenSet(const game::ScreenSet& set, Action onComplete) override;
    game::NavigationResult OnBackButton() override;
    game::NavigationResult OnContinueButton() override { return game::NavigationResult::LetGameStateHandle; }
    void OnRefreshButton() override { Note("OnRefreshButton"); }
    bool IsBackButtonInteractable() const override { return isBackButtonUsable; }
    void SetContinueButtonInteractable(bool isUsable) override { isContinueButtonUsable = isUsable; }
    void SetContinueButtonLabel(const std::string& label) override { continueLabel = label; }
    void RefreshMissionWidget() override { Note("RefreshMissionWidget"); }
    void RefreshXPWidget() override { Note("RefreshXPWidget"); }
    void PlayXPBurst(int gain) override { xpBursts.push_back(gain); }
    void OpenTitleScreen(game::TitleMode mode, game::ScreenChange change = {}) override;
    void SetTitleMode(game::TitleMode mode) override;
    bool HideSquadPopups() override;
    void RefreshNextMatchData() override { Note("RefreshNextMatchData"); }
    void EditTacticSlot(int slotIndex) override { Note("EditTacticSlot " + std::to_string(slotIndex)); }
    void AddPlayerReveal(std::shared_ptr<const model::Cricketer> card) override { playerReveal = std::move(card); }
    void ActivateTapOnContinue(Action onTap) override { onTapToContinue = std::move(onTap); }
    void OpenPostMatchHistory(const model::MatchData&, model::Competition, const model::MatchHistoryEntry&) override;
    void AddPackReveal(const std::string& packID, std::shared_ptr<const contract::OpenPackResult> opened,
                       int count) override
    {
        packReveals.push_back({packID, std::move(opened), count});
    }
    void RefreshStoreData() override { Note("RefreshStoreData"); }
    void HideEventTokenWidget() override { Note("HideEventTokenWidget"); }
    void LoadBootUpScreens() override;
    void LoadSharedScreens() override { Load({}); }
    void PrepareForReset() override;
    void OnReset() override;

    // Dialogs

    bool CanShow() const override { return mIsUp; }
    void ShowLoading(bool) override { isLoadingShown = true; }
    void HideLoading() override { isLoadingShown = false; }
    void ShowNetworkError(NetworkErrorMode mode) override { networkError = mode; }
    void HideNetworkError() override { networkError.reset(); }
    void ShowBackendError(const contract::BackendError& error) override;
    void ShowDamagedCareer(DamagedCareer offer) override { damagedCareer = std::move(offer); }
    void ShowAccountSwitchOffer(AccountSwitchOffer offer) override { accountSwitchOffer = std::move(offer); }
    void ShowForceUpdate() override { Note("ShowForceUpdate"); }
    void ShowSoftUpdate(SoftUpdateOffer offer) override { softUpdateOffer = std::move(offer); }
    void ShowLoggedOutTitleScreen() override { OpenTitleScreen(game::TitleMode::LoggedOut); }
    void ShowConfirmation(game::Confirmation shown) override { confirmation = std::move(shown); }
    void HideConfirmation() override { confirmation.reset(); }
    void ShowSmallInfo(const std::string& message) override { smallInfos.push_back(message); }
    void ShowBlock(const std::string&, const std::string& content) override { blocks.push_back(content); }
    void ShowMatchPrep(model::MatchPrepCategory category) override { matchPrepBanners.push_back(category); }
    void ShowRateGame(Action) override { Note("ShowRateGame"); }
    void ShowLanguageSelect() override { isLanguageSelectShown = true; }
    bool IsLanguageSelectShown() const override { return isLanguageSelectShown; }
    void HideMatchComplete() override { Note("HideMatchComplete"); }
    void HideDeveloperMenu() override { Note("HideDeveloperMenu"); }
    void ShowGenericError(game::GenericError error) override { genericError = std::move(error); }
    void ShowTradeChallengeUpsell(const model::TradeChallengeEvent&) override { Note("ShowTradeChallengeUpsell"); }
    void ShowNoAdverts() override { Note("ShowNoAdverts"); }
    void ShowNotificationReminder() override { Note("ShowNotificationReminder"); }
    void ShowMissionComplete(const std::vector<int>& ids) override;
    void ShowEOSMissionComplete(const std::vector<int>& ids) override;
    void ShowUnhandledError(const std::string& header, const std::string&) override { errors.push_back(header); }
    void ShowDailyLoginReward() override { Note("ShowDailyLoginReward"); }
    void ShowMissedRewards() override { Note("ShowMissedRewards"); }
    void ShowPackUpsell(const model::StoreBundleEvent&) override { Note("ShowPackUpsell"); }
    void HideEventStore() override { Note("HideEventStore"); }
    bool IsShowingAnyDialog(bool ignoreLoading = false) const override;
    bool HideClosableDialogs() override;

    // Stage

    void ShowSplash(Action onComplete) override { Load(std::move(onComplete)); }
    void LoadGraphicsScenes() override;
    bool AreGraphicsScenesReady() const override { return mAreGraphicsReady; }
    void LoadArtScenes() override;
    bool AreArtScenesReady() const override { return mIsArtReady; }
    void ApplyStoredQuality() override { Note("ApplyStoredQuality"); }
    void CachePlayerPortraits(const model::Team&) override { Note("CachePlayerPortraits"); }
    void UnloadScenes(Action onComplete) override;
    void StartAudio() override { Note("StartAudio"); }
    void StopAllSounds() override { Note("StopAllSounds"); }
    void StartMatchAudio() override { Note("StartMatchAudio"); }
    void EndMatchAudio() override { Note("EndMatchAudio"); }
    void SaveVolume() override { Note("SaveVolume"); }
    void RestoreVolume() override { Note("RestoreVolume"); }
    void MuteMusicAndEffects() override { Note("MuteMusicAndEffects"); }
    void ReloadMuteStateFromPrefs() override { Note("ReloadMuteStateFromPrefs"); }
    void PauseMatchForSkip() override { Note("PauseMatchForSkip"); }
    void ResumeMatchAfterSkip() override { Note("ResumeMatchAfterSkip"); }
    void StopMatch() override { Note("StopMatch"); }

    // Tutorial

    void LoadScene(Action onComplete) override { Load(std::move(onComplete)); }
    void StartTutorial(int tutorialID, Action onEnd) override;
    bool isTutorialActive() const override { return activeTutorial.has_value(); }
    void OnReload() override;

private:
    void Note(std::string operation) { calls.push_back(std::move(operation)); }
    void Load(Action onComplete);

    Screen mCurrentScreen = Screen::None;
    std::set<Screen> mLoadedScreens;
    bool mIsUp = false;
    bool mIsChangingScreen = false;
    bool mAreGraphicsReady = false;
    bool mIsArtReady = false;
    int mLoadsUnderWay = 0;
    Action mOnTutorialEnd;
    RoutineOwner mLoads;
};

}
