#pragma once

#include "platform/core/SingleInstance.h"
#include "ui/framework/Ambience.h"
#include "ui/framework/UIDialogBoxManager.h"
#include "ui/framework/navigation/sections/UINavSectionManager.h"

#include <deque>
#include <memory>

namespace ui
{

class PortraitCache;
class UINavigation;

/// Owns the interface of one session: it loads screens, changes between them, keeps the back stack, and hides the
/// current screen under the dialogs that ask for that. Destroying it destroys all of them. It needs the `Window`.
class UIManager : public SingleInstance<UIManager>, public Shell
{
    // What the public members are made from.
    const Catalogue mCatalogue;
    const scene::Node mRoot;
    /// The session's drawn heads, which outlive the screens that show them.
    const std::unique_ptr<PortraitCache> mPortraits;

public:
    using SingleInstance<UIManager>::exists;
    using SingleInstance<UIManager>::instance;
    using Screen = game::Screen;
    using NavigationResult = game::NavigationResult;
    using Action = std::function<void()>;
    template <class T>
    using ScreenCallback = std::function<void(T&)>;

    UIManager(Catalogue catalogue, Ambience& ambience);
    ~UIManager();

    // Changing. A screen that is not loaded is loaded first. A change that is asked for during another is dropped.
    // `before` runs when the new screen is current but has not been entered yet.

    void ChangeScreen(Screen screen, bool inAddToBackStack = true, ScreenCallback<UIScreen> before = {},
                      ScreenCallback<UIScreen> after = {});

    template <class T>
    void ChangeScreen(bool inAddToBackStack = true, ScreenCallback<T> before = {}, ScreenCallback<T> after = {})
    {
        const T* loaded = GetScreen<T>();
        ChangeScreen(loaded ? loaded->ScreenType() : ScreenOfClass(typeid(T)), inAddToBackStack, Untyped(before),
                     Untyped(after));
    }

    // Requests: what one screen is asked, routed by the type of its record to the screen that the catalogue lists as
    // taking it.

    /// Changes to the request's screen, which takes the request before it is entered. Asked for while another change
    /// is under way, it waits for that change to end, and then goes ahead as asked.
    void OpenScreen(game::ScreenRequest request) override { Open(std::move(request)); }
    void Open(game::ScreenRequest request, bool inAddToBackStack = true, ScreenCallback<UIScreen> before = {},
              ScreenCallback<UIScreen> after = {});
    /// Hands the request to the current screen when it is the request's. False when that screen did not take it.
    bool Send(const game::ScreenRequest& request);
    /// False when the screen does not take requests of its type.
    bool Deliver(UIScreen& screen, const game::Request& request) const;

    bool CanChangeScreen() const { return !mCurrentScreen || mCurrentScreen->AllowScreenChange({}); }
    UIScreen* currentScreen() const override { return mCurrentScreen; }
    Screen previousScreen() const { return mPreviousScreen; }
    bool isChangingScreen() const { return mIsChangingScreen; }

    // Each gives null for a screen that is not loaded.

    UIScreen* GetScreen(Screen screen) const;

    template <class T>
    T* GetScreen() const
    {
        for (UIScreen* screen : screens)
            if (T* match = dynamic_cast<T*>(screen))
                return match;
        return nullptr;
    }

    std::vector<Screen> GetLoadedScreenList() const;
    /// Whether the game has the screen itself, rather than a stand-in that says it is coming.
    bool IsScreenBuilt(Screen screen) const { return mCatalogue.built.contains(screen); }

    // The back stack

    /// Unless the screen's options keep it off the stack. One that is on it already moves to the top.
    void AddToBackStack(UIScreen* inScreen);
    void RemoveFromBackStack(UIScreen* inScreen) { std::erase(mNavigationStack, inScreen); }
    void ClearNavigationStack() { mNavigationStack.clear(); }
    bool hasBackstack() const { return !mNavigationStack.empty(); }
    /// False when there is none to return to.
    bool ReturnToPreviousScreen();
    void PrintBackStack() const;

    NavigationResult OnBackButton();
    NavigationResult OnContinueButton();

    // Showing

    /// Leaves and enters the current screen; a hidden one when it is shown again.
    void RefreshCurrentScreen(bool refreshNavigation = true);
    /// With the bars and the background.
    void HideCurrentScreen();
    /// Undoes any number of hides.
    void ShowCurrentScreen();
    void SetBackgroundType(BackgroundType inType);

    // Loading

    /// Loads the bars, and changes to the title screen.
    void LoadBootUpScreens();
    /// Only the bars.
    void LoadCoreScreens(Action onComplete);
    void LoadSharedScreens();
    /// Loads those of the set that are not left until they are asked for.
    void LoadScreenSet(const game::ScreenSet& set, Action onComplete = {});
    /// The shared screens go with it.
    void UnloadScreenSet(const game::ScreenSet& set, Action onComplete = {});
    bool IsScreenSetLoaded(const game::ScreenSet& set) const;
    void DisableScreens(const game::ScreenSet& set) const;
    /// No set is being loaded or unloaded.
    bool isReady() const { return mLoadingCount == 0 && mUnloadingCount == 0; }
    float loading01() const { return mLoadingProgress; }
    /// Blacks the background out and stops every routine. No load or change that was under way completes.
    void PrepareForReset();

    RoutineHandle StartRoutine(Routine routine) override { return mRoutines.Start(std::move(routine)); }
    bool HasDialog(std::string_view className) const override { return dialogBoxManager.HasDialog(className); }
    void ShowDialog(std::string_view className) override;
    bool ShowDialogRequest(const game::Request& request) override { return dialogBoxManager.Show(request); }

    /// True at most once in half a minute: how often entering a screen counts the badges.
    bool TakeBadgeRefreshTurn();

    /// After every change. A listener may change the screen again.
    Signal<UIScreen&> OnScreenChanged;
    Ambience& ambience;
    UIDialogBoxManager dialogBoxManager;
    UINavSectionManager navSectionManager;
    /// Null until the core screens are loaded.
    UINavigation* navigation = nullptr;
    /// Above the screens and the bars, and below the dialogs.
    const scene::Node popupLayer = mRoot.Find("popups");
    /// Above everything.
    const scene::Node overlayLayer = mRoot.Find("overlays");

private:
    struct Change
    {
        Screen target;
        bool addToBackStack;
        ScreenCallback<UIScreen> before;
        ScreenCallback<UIScreen> after;
    };

    template <class T>
    static ScreenCallback<UIScreen> Untyped(ScreenCallback<T> callback)
    {
        if (!callback)
            return {};
        return [callback](UIScreen& screen) { callback(dynamic_cast<T&>(screen)); };
    }

    struct HeldOpen
    {
        game::ScreenRequest request;
        bool addToBackStack;
        ScreenCallback<UIScreen> before;
        ScreenCallback<UIScreen> after;
    };

    Screen ScreenOfClass(const std::type_info& type) const;
    bool ChangeScreen_Internal(const Change& change);
    void OpenHeldRequests();
    void LeaveCurrentScreen(bool inAddToBackStack);
    bool IsOnBackStack(const UIScreen* screen) const;
    void OnUpdate();
    void OnLateUpdate();

    void Load(Screen screen);
    void Unload(Screen screen);
    void Forget(UIScreen& screen);
    void UnloadSharedScreenset();
    Routine LoadCore(Action onComplete);
    Routine LoadAndChange(Change change);
    Routine LoadScreens(game::ScreenSet set, Action onComplete);
    Routine UnloadScreens(game::ScreenSet set, Action onComplete);
    Routine UnloadOnceOffBackStack(Screen screen);

    const scene::Node mBackground;
    /// In the order in which they were loaded.
    std::vector<UIScreen*> screens;
    UIScreen* mCurrentScreen = nullptr;
    /// Newest last.
    std::vector<UIScreen*> mNavigationStack;
    std::vector<UIScreen*> mHiddenScreens;
    Screen mPreviousScreen = Screen::None;
    bool mRefreshScreenOnSetVisible = false;
    bool mIsChangingScreen = false;
    /// Opens asked for while a change was under way, oldest first.
    std::deque<HeldOpen> mHeldOpens;
    int mLoadingCount = 0;
    int mUnloadingCount = 0;
    float mLoadingProgress = 0;
    double mLastNotificationRefreshTime = 0;

    Lifetime mLifetime;
    Connection mUpdate;
    Connection mLateUpdate;
    RoutineOwner mRoutines;
};

template <class T>
T& GetDialog()
{
    return UIManager::instance().dialogBoxManager.GetDialog<T>();
}

}
