#pragma once

#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Interface.h"
#include "game/ports/ScreenRequests.h"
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

    game::Interface ports() { return {*this, *this, *this, *this}; }

    /// How often an operation without a lasting effect was asked for, by its name.
    int Count(std::string_view operation) const;

    /// Every request of a screen or a dialog with a record of that type, in order.
    template <class Record>
    std::vector<Record> Requested() const
    {
        std::vector<Record> found;
        for (const game::Request& request : requests)
            if (const Record* record = request.As<Record>())
                found.push_back(*record);
        return found;
    }

    template <class Record>
    int CountRequests() const
    {
        return static_cast<int>(Requested<Record>().size());
    }

    /// How often the dialog of that type of request was asked to hide.
    template <class Record>
    int CountHides() const
    {
        return static_cast<int>(std::ranges::count(hiddenDialogs, std::type_index(typeid(Record))));
    }
    /// Ends the running tutorial as its last step would.
    void EndTutorial();
    /// Lets go of what has been asked for so far, for a run that plays for longer than anyone looks back. What is
    /// shown now stays.
    void ForgetHistory();

    /// Those operations, in order.
    std::vector<std::string> calls;
    /// Every request of a screen or a dialog, in order.
    std::vector<game::Request> requests;
    /// The dialogs that are shown, by the type of the request that showed them.
    std::set<std::type_index> shownDialogs;
    std::vector<std::type_index> hiddenDialogs;
    /// Where set, the dialogs of requests are shown and hidden there as well, as a test with a window does.
    std::function<void(const game::Request&)> onShowDialog;
    std::function<void(std::type_index)> onHideDialog;
    /// Where set, the screens' requests are opened there as well.
    std::function<void(const game::ScreenRequest&, bool addToBackStack)> onOpen;
    /// Every screen that has been changed to.
    std::vector<Screen> shownScreens;
    std::vector<Screen> backStack;
    game::TitleMode titleMode = game::TitleMode::Loading;
    bool isBackButtonUsable = false;
    bool isContinueButtonUsable = true;
    std::string continueLabel;
    bool hasSquadPopup = false;
    Action onTapToContinue;
    /// While it is set, nothing finishes loading or unloading.
    bool isStalled = false;

    bool isLoadingShown = false;
    std::optional<game::Confirmation> confirmation;
    std::optional<game::GenericError> genericError;
    std::optional<NetworkErrorMode> networkError;
    std::optional<AccountSwitchOffer> accountSwitchOffer;
    std::optional<SoftUpdateOffer> softUpdateOffer;
    std::vector<std::string> smallInfos;
    /// The content of every block dialog.
    std::vector<std::string> blocks;
    /// The text of every error dialog that has been shown. Each would have ended in a reload.
    std::vector<std::string> errors;
    /// The damaged-career dialog, while it is shown.
    std::optional<DamagedCareer> damagedCareer;
    std::optional<int> activeTutorial;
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
    void HideCurrencyWidget(model::Currency currency) override { Note("HideCurrencyWidget " + EnumName(currency)); }
    /// The title's mode is kept even when the change is dropped.
    void Open(game::ScreenRequest request, game::ScreenChange change = {}) override;
    /// Taken when its screen is current. The squad screen's popups are `hasSquadPopup`; the tap to continue is kept,
    /// whatever is current, as `onTapToContinue`.
    bool Send(game::ScreenRequest request) override;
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
    void ShowConfirmation(game::Confirmation shown) override { confirmation = std::move(shown); }
    void HideConfirmation() override { confirmation.reset(); }
    void ShowSmallInfo(const std::string& message) override { smallInfos.push_back(message); }
    void ShowBlock(const std::string&, const std::string& content) override { blocks.push_back(content); }
    void ShowGenericError(game::GenericError error) override { genericError = std::move(error); }
    void ShowUnhandledError(const std::string& header, const std::string&) override { errors.push_back(header); }
    /// The dialog stays shown until it is hidden, but covers nothing (`IsShowingAnyDialog`) unless it is the language
    /// list.
    void Show(client::Request request) override;
    void HideFor(std::type_index record) override;
    bool IsShownFor(std::type_index record) const override { return shownDialogs.contains(record); }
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
    void OnCareerEnded() override { OnReload(); }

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
