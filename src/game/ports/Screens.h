#pragma once

#include "game/ports/Request.h"
#include "model/save/Currency.h"

#include <functional>
#include <string>

namespace game
{

/// Who dealt with a press of the back or continue button.
enum class NavigationResult
{
    HandledByNavigationStack,
    HandledByScreen,
    LetGameStateHandle,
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
    /// Hides the bars' widget of one currency, as that of the event store's tokens once the store has ended.
    virtual void HideCurrencyWidget(model::Currency currency) = 0;

    // Requests: what one screen is asked, routed by the type of its record (`game/ports/ScreenRequests.h`).

    /// Changes to the request's screen, which takes the request once it is current and before it is entered.
    virtual void Open(ScreenRequest request, ScreenChange change = {}) = 0;
    /// Hands the request to its screen while that screen is current, also from the `beforeChange` of the change to
    /// it. False when the screen did not take it.
    virtual bool Send(ScreenRequest request) = 0;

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
