/*
 * Creates and destroys screens in routines spread over frames. Load builds one screen from its
 * catalogue entry and lists it; Unload and Forget take it away together with the manager's
 * pointers to it. LoadScreens and UnloadScreens do this for sets, LoadAndChange for a screen about
 * to be entered, and UnloadOnceOffBackStack for one that was left. mLoadingCount and
 * mUnloadingCount tell what is under way, and LoadScreens waits for the second to reach zero
 * before it reports completion.
 */
#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "platform/core/Log.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

// A layout is built within one frame. The waits here spread a set over several, so that the loading screen moves.

namespace ui
{

namespace
{

using enum game::Screen;

constexpr game::Screen kImmediateScreens[] = {HomeScreen,       SquadScreen,         MatchScreen,
                                              TrainingScreen,   CreateTeamScreen,    MarketplaceScreen,
                                              QuickMatchScreen, SquadScreen_Tutorial};

const game::ScreenSet sharedScreenSet{TitleScreen,
                                      MatchLoadingScreen,
                                      LoadingScreen,
                                      PostMatchCoachReportScreen,
                                      PostMatchHistoryScreen,
                                      PostMatchLeagueScreen,
                                      TournamentResultsScreen,
                                      ReputationScreen,
                                      MidandPostSeasonScreen};

/// Such a screen is loaded and unloaded with its set. Any other comes when it is asked for and goes when it is left.
bool IsImmediate(game::Screen screen)
{
    return std::ranges::find(kImmediateScreens, screen) != std::end(kImmediateScreens);
}

/// Counts work for as long as it is under way, however it ends.
class Counted
{
public:
    // Pre-increment yields the counter itself, so this both adds one and binds the reference to
    // the caller's variable.
    explicit Counted(int& count) : mCount(++count) {}
    Counted(const Counted&) = delete;
    ~Counted() { --mCount; }

private:
    int& mCount;
};

}

void UIManager::LoadBootUpScreens()
{
    // TitleScreen is not an immediate screen, so LoadScreens filters it out of the set, and it is
    // ChangeScreen that loads it.
    LoadCoreScreens([this] { LoadScreenSet({TitleScreen}, [this] { ChangeScreen(TitleScreen); }); });
}

void UIManager::LoadCoreScreens(Action onComplete)
{
    mRoutines.Start(LoadCore(std::move(onComplete)));
}

Routine UIManager::LoadCore(Action onComplete)
{
    {
        // The block ends the count before onComplete runs, so the callback does not find this load
        // still under way.
        const Counted loading(mLoadingCount);
        co_await NextFrame();
        if (!navigation)
            navigation =
                scene::Attach<UINavigation>(scene::Window::instance().Load("UINavigation", mRoot.Find("bars")));
        navigation->OnStart();
    }
    if (onComplete)
        onComplete();
}

void UIManager::LoadSharedScreens()
{
    LoadScreenSet(sharedScreenSet);
}

void UIManager::LoadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    mRoutines.Start(LoadScreens(set, std::move(onComplete)));
}

void UIManager::UnloadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    mRoutines.Start(UnloadScreens(set, std::move(onComplete)));
}

bool UIManager::IsScreenSetLoaded(const game::ScreenSet& set) const
{
    return std::ranges::all_of(set, [this](Screen screen) { return GetScreen(screen) != nullptr; });
}

void UIManager::DisableScreens(const game::ScreenSet& set) const
{
    for (const Screen member : set)
        if (const UIScreen* screen = GetScreen(member))
            screen->SetActive(false);
}

void UIManager::PrepareForReset()
{
    mRoutines.StopAll();
    // Stopping the routines does not reach the resume callbacks that a screen may have kept from
    // AllowScreenChange; those are tied to this lifetime.
    mLifetime.Renew();
    mHeldOpens.clear();
    mRoot.Set("isBlackedOut", true);
    for (UIScreen* screen : screens)
        screen->StopAllRoutines();
    dialogBoxManager.PrepareForReset();
}

void UIManager::Load(Screen screen)
{
    if (GetScreen(screen))
        return;
    const auto entry = mCatalogue.screens.find(screen);
    if (entry == mCatalogue.screens.end())
        return Debug::LogErrorFormat("Attempting to load a non-existent screen {}", EnumName(screen));

    RunAndLogExceptions([&] {
        const scene::Node root = scene::Window::instance().Load(entry->second.layout, mRoot.Find("screens"), false);
        UIScreen* loaded = entry->second.attach(root);
        // The type comes before the listing because GetScreen searches by it, and the listing
        // before OnStart, so the screen can already be found from there.
        loaded->mScreenType = screen;
        screens.push_back(loaded);
        loaded->OnStart();
        loaded->SetActive(false);
    });
}

Routine UIManager::LoadAndChange(Change change)
{
    {
        const client::DialogHold hold = client::HoldLoadingDialog();
        co_await NextFrame();
        Load(change.target);
    }
    // Runs after the hold on the loading dialog is released. If Load produced no screen, this logs
    // it and ends the change, so that held requests can go on.
    ChangeScreen_Internal(change);
}

Routine UIManager::LoadScreens(game::ScreenSet set, Action onComplete)
{
    mLoadingProgress = 0;
    {
        const Counted loading(mLoadingCount);
        co_await NextFrame();
        std::erase_if(set, [this](Screen screen) { return GetScreen(screen) || !IsImmediate(screen); });
        for (const Screen screen : set)
        {
            Load(screen);
            // The set now has only the screens still to load, so four of them add 0.25 each. An
            // empty set skips the loop and with it the division.
            mLoadingProgress += 1.0f / static_cast<float>(set.size());
            co_await NextFrame();
            co_await NextFrame();
        }
    }
    // An unload may be running alongside; the callback must not start while old screens are still
    // going.
    co_await WaitUntil([this] { return mUnloadingCount == 0; });
    if (onComplete)
    {
        co_await NextFrame();
        onComplete();
    }
    mLoadingProgress = 1;
}

void UIManager::Forget(UIScreen& screen)
{
    if (mCurrentScreen == &screen)
        mCurrentScreen = nullptr;
    // Each list may hold the pointer, and one left behind would dangle once the node is destroyed.
    for (std::vector<UIScreen*>* list : {&screens, &mNavigationStack, &mHiddenScreens})
        std::erase(*list, &screen);
    screen.node.Destroy();
}

void UIManager::Unload(Screen member)
{
    UIScreen* screen = GetScreen(member);
    if (!screen)
        return;
    try
    {
        if (screen == mCurrentScreen)
            screen->OnExit();
        screen->OnUnload();
    }
    catch (const std::exception& failure)
    {
        Debug::LogError("Error with scene: " + EnumName(member));
        Debug::LogError(failure.what());
    }
    // Reached even when OnExit or OnUnload threw a standard exception, so a failing screen still
    // goes.
    Forget(*screen);
}

void UIManager::UnloadSharedScreenset()
{
    for (const Screen member : sharedScreenSet)
        if (UIScreen* screen = GetScreen(member); screen && screen != mCurrentScreen)
            Forget(*screen);
}

Routine UIManager::UnloadScreens(game::ScreenSet set, Action onComplete)
{
    {
        const Counted unloading(mUnloadingCount);
        co_await NextFrame();
        UnloadSharedScreenset();
        for (const Screen screen : set)
            Unload(screen);
    }
    co_await NextFrame();
    if (onComplete)
        onComplete();
}

Routine UIManager::UnloadOnceOffBackStack(Screen screen)
{
    if (IsImmediate(screen))
        co_return;
    {
        // Counts the first frame only. The wait below lasts as long as the screen is on the stack,
        // and counting that would hold up LoadScreens all the while.
        const Counted unloading(mUnloadingCount);
        co_await NextFrame();
    }
    // Looks the screen up by type each time, since it may be unloaded meanwhile. A missing one
    // gives null, which is not on the stack, and the wait ends.
    co_await WaitUntil([this, screen] { return !IsOnBackStack(GetScreen(screen)); });
    // Going back to a screen takes it off the stack as well, but then it is current and must stay.
    if (GetScreen(screen) != mCurrentScreen)
        Unload(screen);
}

}
