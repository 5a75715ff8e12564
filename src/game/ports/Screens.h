#pragma once

#include "game/ports/Screen.h"
#include "model/databases/CompetitionTypes.h"

#include <functional>
#include <memory>

namespace contract
{
struct OpenPackResult;
}

namespace model
{
class Cricketer;
struct MatchData;
struct MatchHistoryEntry;
}

namespace game
{

/// Who dealt with a press of the back or continue button.
enum class NavigationResult
{
    HandledByNavigationStack,
    HandledByScreen,
    LetGameStateHandle,
};

enum class TitleMode
{
    LoggedOut,
    Loading,
};

struct ScreenChange
{
    /// Whether the back button returns to the screen that is left.
    bool addToBackStack = true;
    /// Runs when the new screen is current but has not been entered yet.
    std::function<void()> beforeChange;
    std::function<void()> afterChange;
};

/// What the game asks of the screens and the navigation bars. Any completion may be empty, and may run at once.
class Screens
{
public:
    virtual ~Screens() = default;

    virtual Screen currentScreen() const = 0;
    /// No screen is loading or unloading.
    virtual bool isReady() const = 0;

    /// Dropped, with its callbacks, while another change is under way.
    virtual void ChangeScreen(Screen screen, ScreenChange change = {}) = 0;
    virtual void RefreshCurrentScreen(bool refreshNavigation = true) = 0;
    virtual void ClearNavigationStack() = 0;
    virtual void AddToBackStack(Screen screen) = 0;

    virtual bool IsScreenSetLoaded(const ScreenSet& set) const = 0;
    virtual void LoadScreenSet(const ScreenSet& set, std::function<void()> onComplete) = 0;
    virtual void UnloadScreenSet(const ScreenSet& set, std::function<void()> onComplete) = 0;

    // The navigation bars

    virtual NavigationResult OnBackButton() = 0;
    virtual NavigationResult OnContinueButton() = 0;
    virtual void OnRefreshButton() = 0;
    virtual bool IsBackButtonInteractable() const = 0;
    virtual void SetContinueButtonInteractable(bool isInteractable) = 0;
    virtual void SetContinueButtonLabel(const std::string& label) = 0;
    virtual void RefreshMissionWidget() = 0;
    virtual void RefreshXPWidget() = 0;
    /// Sends particles to the XP widget, and refreshes it when they have landed.
    virtual void PlayXPBurst(int gain) = 0;

    // Single screens

    virtual void OpenTitleScreen(TitleMode mode, ScreenChange change = {}) = 0;
    /// Does nothing on any other screen.
    virtual void SetTitleMode(TitleMode mode) = 0;
    /// False when the squad screen is not current or shows none.
    virtual bool HideSquadPopups() = 0;
    /// Does nothing unless the home screen is current.
    virtual void RefreshNextMatchData() = 0;
    /// Opens a slot for editing. Does nothing unless the tactics selection screen is current.
    virtual void EditTacticSlot(int slotIndex) = 0;
    /// Has the reveal screen show one card. Call it from the `beforeChange` of the change to that screen.
    virtual void AddPlayerReveal(std::shared_ptr<const model::Cricketer> card) = 0;
    /// Makes the match-loading screen wait for a tap.
    virtual void ActivateTapOnContinue(std::function<void()> onTap) = 0;
    virtual void OpenPostMatchHistory(const model::MatchData& fixture, model::Competition competition,
                                      const model::MatchHistoryEntry& summary) = 0;

    // The store and packs
    /// Queues packs on the reveal screen, which opens each in turn. The first may have been opened already. Call it
    /// from the `beforeChange` of the change to that screen.
    virtual void AddPackReveal(const std::string& packID, std::shared_ptr<const contract::OpenPackResult> opened,
                               int count) = 0;
    /// Rebuilds the store screen, which is current.
    virtual void RefreshStoreData() = 0;
    virtual void HideEventTokenWidget() = 0;

    // Boot and reload

    /// Loads the dialogs and the bars, and changes to the title screen.
    virtual void LoadBootUpScreens() = 0;
    virtual void LoadSharedScreens() = 0;
    /// Blacks the picture out and stops every routine of the screens and dialogs.
    virtual void PrepareForReset() = 0;
    /// Forgets the screens, the back stack and every completion that still waits.
    virtual void OnReset() = 0;
};

}
