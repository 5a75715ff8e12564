/*
 * Carries out screen changes, back navigation and hiding. ChangeScreen hands a loaded target
 * straight to ChangeScreen_Internal; any other is loaded by a routine first and then takes the
 * same path, which leaves the old screen, makes the target current, enters it and announces it.
 * While mIsChangingScreen is set, ChangeScreen returns without effect and Open queues its request
 * until the change ends. Back navigation takes its target from mNavigationStack. Hiding leaves the
 * current screen in place and remembers it in mHiddenScreens until ShowCurrentScreen restores it.
 */
#include "ui/framework/UIManager.h"

#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "ui/controls/LayoutBehaviours.h"
#include "ui/framework/ShellBehaviours.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/tutorial/TutorialActivateObjects.h"
#include "ui/widgets/UIPortraitWidget.h"

namespace ui
{

namespace
{

constexpr double kBadgeRefreshSeconds = 30;

// Works through alpha and interaction only, so a hidden group is not deactivated.
void SetShown(const scene::Node& group, bool isShown)
{
    group.SetAlpha(isShown ? 1 : 0);
    group.SetInteractable(isShown);
}

}

UIManager::UIManager(Catalogue catalogue, Ambience& surroundings)
    : mCatalogue(std::move(catalogue)),
      mRoot(scene::Window::instance().Load("UIManager", scene::Window::instance().canvas())),
      mPortraits(std::make_unique<PortraitCache>()), ambience(surroundings),
      dialogBoxManager(mRoot.Find("dialogs"), mCatalogue), mBackground(mRoot.Find("backgrounds")),
      mUpdate(FrameLoop::instance().update.Connect([this] { OnUpdate(); })),
      mLateUpdate(FrameLoop::instance().lateUpdate.Connect([this] { OnLateUpdate(); }))
{
    RegisterLayoutBehaviours(scene::Window::instance());
    RegisterShellBehaviours(scene::Window::instance());
    scene::Window::instance().RegisterBehaviour<TutorialActivateObjects>("TutorialActivateObjects");
    SetBackgroundType(BackgroundType::None);
}

UIManager::~UIManager()
{
    // The routines use this manager and its screens, so they stop before the pointers are dropped
    // and the nodes destroyed.
    mRoutines.StopAll();
    mCurrentScreen = nullptr;
    navigation = nullptr;
    screens.clear();
    mHiddenScreens.clear();
    mRoot.Destroy();
}

void UIManager::OnUpdate()
{
    if (mCurrentScreen)
        mCurrentScreen->OnUpdate();
}

void UIManager::OnLateUpdate()
{
    for (UIScreen* screen : screens)
        screen->OnLateUpdate();
}

UIScreen* UIManager::GetScreen(Screen screen) const
{
    const auto found = std::ranges::find(screens, screen, &UIScreen::ScreenType);
    return found == screens.end() ? nullptr : *found;
}

std::vector<game::Screen> UIManager::GetLoadedScreenList() const
{
    std::vector<Screen> list;
    std::ranges::transform(screens, std::back_inserter(list), &UIScreen::ScreenType);
    return list;
}

// Used when no screen of the class is loaded. A catalogue entry whose layout bears the class's
// name wins; failing that, the name is tried as an enum name, and None is the answer if that fails
// too.
game::Screen UIManager::ScreenOfClass(const std::type_info& type) const
{
    const std::string name = ClassName(type);
    for (const auto& [screen, entry] : mCatalogue.screens)
        if (entry.layout == name)
            return screen;
    return EnumFromName<Screen>(name).value_or(Screen::None);
}

void UIManager::ChangeScreen(Screen screen, bool inAddToBackStack, ScreenCallback<UIScreen> before,
                             ScreenCallback<UIScreen> after)
{
    if (mIsChangingScreen)
        return;
    Change change{screen, inAddToBackStack, std::move(before), std::move(after)};
    if (GetScreen(screen))
    {
        ChangeScreen_Internal(change);
        return;
    }
    // Set before the routine starts, so that the frames spent loading already count as part of the
    // change.
    mIsChangingScreen = true;
    mRoutines.Start(LoadAndChange(std::move(change)));
}

void UIManager::Open(game::ScreenRequest request, bool inAddToBackStack, ScreenCallback<UIScreen> before,
                     ScreenCallback<UIScreen> after)
{
    // A request carries what its screen is to show, which a dropped change would lose.
    if (mIsChangingScreen)
    {
        mHeldOpens.push_back({std::move(request), inAddToBackStack, std::move(before), std::move(after)});
        return;
    }
    // Copied out first, because the request is moved into the callback within the same call, and
    // the order in which arguments are evaluated is not fixed.
    const Screen screen = request.screen;
    ChangeScreen(
        screen, inAddToBackStack,
        [this, request = std::move(request), before = std::move(before)](UIScreen& opened) {
            Deliver(opened, request);
            if (before)
                before(opened);
        },
        std::move(after));
}

bool UIManager::Send(const game::ScreenRequest& request)
{
    return mCurrentScreen && mCurrentScreen->ScreenType() == request.screen && Deliver(*mCurrentScreen, request);
}

bool UIManager::Deliver(UIScreen& screen, const game::Request& request) const
{
    const auto entry = mCatalogue.screens.find(screen.ScreenType());
    if (entry == mCatalogue.screens.end())
        return false;
    const auto handler = entry->second.handlers.find(request.type());
    return handler != entry->second.handlers.end() && handler->second(screen, request);
}

bool UIManager::ChangeScreen_Internal(const Change& change)
{
    UIScreen* target = GetScreen(change.target);
    if (!target)
    {
        mIsChangingScreen = false;
        Debug::LogErrorFormat("Could not find screen {}", EnumName(change.target));
        OpenHeldRequests();
        return false;
    }
    // A screen that refuses for now can call this later. It runs the whole change again from the
    // top, so the target is looked up anew and the current screen is asked once more.
    const auto resume = mLifetime.Guard([this, change] { ChangeScreen_Internal(change); });
    if (mCurrentScreen && !mCurrentScreen->AllowScreenChange(resume))
        return false;

    // Stays set through OnExit, OnEnter and both callbacks: a ChangeScreen made from any of them
    // is dropped, while an Open is held until the end.
    mIsChangingScreen = true;
    try
    {
        LeaveCurrentScreen(change.addToBackStack);
        mCurrentScreen = target;
        if (change.before)
            change.before(*target);
        target->OnEnter();
        if (change.after)
            change.after(*target);
    }
    catch (...)
    {
        // One screen's failure must not drop every later change.
        mIsChangingScreen = false;
        throw;
    }
    // Cleared ahead of the signal, since a listener's ChangeScreen would otherwise be dropped.
    mIsChangingScreen = false;

    if (game::Game::exists())
        game::Game::instance().notificationsManager.RefreshNotifications();
    OnScreenChanged(*target);
    OpenHeldRequests();
    return true;
}

void UIManager::OpenHeldRequests()
{
    // Each may start a change of its own, which the rest wait for in turn.
    while (!mIsChangingScreen && !mHeldOpens.empty())
    {
        // Taken off the queue before it is opened, because Open can complete a change at once and
        // come back into this method. With A and B held and both loaded, opening A opens B from
        // within, and the outer loop then finds the queue empty. If A must be loaded first, the
        // flag stops the loop and B waits.
        HeldOpen held = std::move(mHeldOpens.front());
        mHeldOpens.pop_front();
        Open(std::move(held.request), held.addToBackStack, std::move(held.before), std::move(held.after));
    }
}

void UIManager::LeaveCurrentScreen(bool inAddToBackStack)
{
    mPreviousScreen = Screen::None;
    if (!mCurrentScreen)
        return;
    // A screen that is on the stack already keeps its place here, although AddToBackStack by
    // itself would move it to the top.
    if (inAddToBackStack && !IsOnBackStack(mCurrentScreen))
        AddToBackStack(mCurrentScreen);
    mCurrentScreen->OnExit();
    mCurrentScreen->SetActive(false);
    mPreviousScreen = mCurrentScreen->ScreenType();
    // Started after the screen went on the stack, as the routine keeps a screen only while it is
    // there or is current.
    mRoutines.Start(UnloadOnceOffBackStack(mPreviousScreen));
}

bool UIManager::IsOnBackStack(const UIScreen* screen) const
{
    return std::ranges::find(mNavigationStack, screen) != mNavigationStack.end();
}

void UIManager::AddToBackStack(UIScreen* inScreen)
{
    if (!inScreen || !inScreen->navigationOptions.addToBackStack)
        return;
    RemoveFromBackStack(inScreen);
    mNavigationStack.push_back(inScreen);
}

bool UIManager::ReturnToPreviousScreen()
{
    // The current screen may have been put on the stack itself, and returning to it would lead
    // nowhere. With A, B on the stack and B current, B is popped, A is entered, and A then leaves
    // the stack too.
    if (hasBackstack() && mNavigationStack.back() == mCurrentScreen)
        mNavigationStack.pop_back();
    if (!hasBackstack())
        return false;

    UIScreen* previous = mNavigationStack.back();
    // The screen being left is not added, or going back twice would swap between the same two
    // screens. If the current screen refuses the change, the previous one stays on the stack.
    if (ChangeScreen_Internal({.target = previous->ScreenType(), .addToBackStack = false}))
        RemoveFromBackStack(previous);
    return true;
}

void UIManager::PrintBackStack() const
{
    std::string names;
    for (const UIScreen* screen : mNavigationStack)
        names += ClassName(typeid(*screen)) + ";";
    Debug::LogFormat("<color=yellow>{}</color>", names);
}

game::NavigationResult UIManager::OnBackButton()
{
    if (!mCurrentScreen)
        return NavigationResult::LetGameStateHandle;
    // The screen answers first; the stack is used only when it leaves the matter to the game
    // state.
    const NavigationResult answer = mCurrentScreen->OnBackButton();
    if (answer == NavigationResult::LetGameStateHandle && ReturnToPreviousScreen())
        return NavigationResult::HandledByNavigationStack;
    return answer;
}

game::NavigationResult UIManager::OnContinueButton()
{
    return mCurrentScreen ? mCurrentScreen->OnContinueButton() : NavigationResult::LetGameStateHandle;
}

void UIManager::RefreshCurrentScreen(bool refreshNavigation)
{
    Debug::Log("RefreshCurrentScreen");
    if (!mCurrentScreen)
        return;
    if (!mCurrentScreen->IsVisible())
    {
        // ShowCurrentScreen makes up for this refresh. The refreshNavigation argument is not kept,
        // so the later refresh uses the default, true.
        mRefreshScreenOnSetVisible = true;
        return;
    }

    // Held by reference because OnEnter may change the current screen, and the flags must be reset
    // on the screen they were set on.
    UIScreen& screen = *mCurrentScreen;
    screen.mRefreshNavigation = refreshNavigation;
    screen.mDelayTurnOff = true;
    screen.OnExit();
    screen.OnEnter();
    screen.mDelayTurnOff = false;
    screen.mRefreshNavigation = true;
}

void UIManager::HideCurrentScreen()
{
    if (mCurrentScreen)
    {
        // A list, because the current screen can change while hidden, and each screen hidden so
        // far needs its alpha back. One hidden twice is listed twice, which only restores it
        // twice.
        mHiddenScreens.push_back(mCurrentScreen);
        SetShown(mCurrentScreen->node, false);
    }
    if (navigation)
        SetShown(navigation->node, false);
    SetShown(mBackground, false);
    ambience.HideArtScene();
}

void UIManager::ShowCurrentScreen()
{
    if (navigation)
        SetShown(navigation->node, true);
    for (const UIScreen* screen : std::exchange(mHiddenScreens, {}))
    {
        SetShown(screen->node, true);
        if (screen->navigationOptions.artScene == ArtScene::StadiumScene)
            ambience.ShowStadium();
    }
    SetShown(mBackground, true);
    // Cleared before the refresh runs, so that a new request made during it is not wiped out.
    if (std::exchange(mRefreshScreenOnSetVisible, false))
        RefreshCurrentScreen();
}

void UIManager::SetBackgroundType(BackgroundType inType)
{
    mBackground.Find("background").SetActive(true, static_cast<int>(inType));
}

void UIManager::ShowDialog(std::string_view className)
{
    if (UIDialogBox* dialog = dialogBoxManager.GetDialog(className))
        dialog->Show();
}

bool UIManager::TakeBadgeRefreshTurn()
{
    const double now = FrameLoop::instance().frame().unscaledTime;
    // The field holds the time until which turns are refused, not the last refresh. A turn taken
    // at 100 stores 130; a call at 130 still gets false, and one just after it gets true.
    if (mLastNotificationRefreshTime >= now)
        return false;
    mLastNotificationRefreshTime = now + kBadgeRefreshSeconds;
    return true;
}

}
