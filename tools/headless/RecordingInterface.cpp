/*
 * Answers the game's four interface ports by keeping what was asked in plain fields. Whatever
 * loads or unloads goes through Load, which finishes in a later frame and is counted for isReady,
 * while ChangeScreen takes effect at once and also serves Open and OnBackButton. Dialogs are split
 * between optional fields and the set of shown request types, and IsShowingAnyDialog and
 * HideClosableDialogs have to look at both.
 */
#include "headless/RecordingInterface.h"

#include <algorithm>

namespace headless
{

using namespace game;

int RecordingInterface::Count(std::string_view operation) const
{
    return static_cast<int>(std::ranges::count(calls, operation));
}

void RecordingInterface::ForgetHistory()
{
    // The error texts are left alone, so a later failed wait can still list them.
    for (auto* history : {&calls, &smallInfos, &blocks})
        history->clear();
    requests.clear();
    shownScreens.clear();
    hiddenDialogs.clear();
    xpBursts.clear();
}

void RecordingInterface::Load(Action onComplete)
{
    ++mLoadsUnderWay;
    mLoads.After({Wait::Kind::LaterFrame, [this] { return !isStalled; }}, [this, onComplete] {
        // The count drops before the callback runs, so the callback can find the interface ready,
        // or start another load that is counted afresh.
        --mLoadsUnderWay;
        if (onComplete)
            onComplete();
    });
}

void RecordingInterface::ChangeScreen(Screen screen, ScreenChange change)
{
    // The flag stays set while the callbacks below run, so a change that one of them asks for is
    // dropped, not nested.
    if (std::exchange(mIsChangingScreen, true))
        return;
    // The home screen is the root: reaching it forgets the way there. Otherwise the screen being
    // left is stored, which must happen before the current one is overwritten.
    if (screen == Screen::HomeScreen)
        backStack.clear();
    else if (change.addToBackStack)
        AddToBackStack(mCurrentScreen);
    mCurrentScreen = screen;
    shownScreens.push_back(screen);
    for (const Action& callback : {change.beforeChange, change.afterChange})
        if (callback)
            callback();
    mIsChangingScreen = false;
}

void RecordingInterface::AddToBackStack(Screen screen)
{
    // This relies on the order of the enum: screens up to the title screen are not returned to,
    // except the options.
    const bool isPassedThrough = screen <= Screen::TitleScreen && screen != Screen::OptionsScreen;
    if (!isPassedThrough && std::ranges::count(backStack, screen) == 0)
        backStack.push_back(screen);
}

NavigationResult RecordingInterface::OnBackButton()
{
    // Back must not lead to the screen it is pressed on. With HomeScreen and OptionsScreen on the
    // stack and OptionsScreen current, this leaves HomeScreen as the target.
    std::erase(backStack, mCurrentScreen);
    if (backStack.empty())
        return NavigationResult::LetGameStateHandle;
    const Screen previous = backStack.back();
    backStack.pop_back();
    // Storing the screen being left would make back swing between the same two screens.
    ChangeScreen(previous, {.addToBackStack = false});
    return NavigationResult::HandledByNavigationStack;
}

bool RecordingInterface::IsScreenSetLoaded(const ScreenSet& set) const
{
    return std::ranges::all_of(set, [this](Screen screen) { return mLoadedScreens.contains(screen); });
}

void RecordingInterface::LoadScreenSet(const ScreenSet& set, Action onComplete)
{
    // The set counts as loaded at once; only the callback and isReady wait for the frame.
    mLoadedScreens.insert(set.begin(), set.end());
    Load(std::move(onComplete));
}

void RecordingInterface::UnloadScreenSet(const ScreenSet& set, Action onComplete)
{
    for (const Screen screen : set)
        mLoadedScreens.erase(screen);
    Load(std::move(onComplete));
}

void RecordingInterface::Open(ScreenRequest request, ScreenChange change)
{
    if (const auto* title = request.As<TitleScreenMode>())
        titleMode = title->mode;
    // Copied out first, because the request is moved away before the change.
    const Screen screen = request.screen;
    if (onOpen)
        onOpen(request, change.addToBackStack);
    requests.push_back(std::move(request));
    ChangeScreen(screen, std::move(change));
}

bool RecordingInterface::Send(ScreenRequest request)
{
    const bool isCurrent = mCurrentScreen == request.screen;
    bool isTaken = isCurrent;
    if (const auto* title = request.As<TitleScreenMode>(); title && isCurrent)
        titleMode = title->mode;
    else if (request.As<HideSquadPopups>())
        isTaken = isCurrent && std::exchange(hasSquadPopup, false);
    else if (const auto* tap = request.As<TapToContinue>())
        onTapToContinue = tap->onTap;
    // Kept whether it was taken or not.
    requests.push_back(std::move(request));
    return isTaken;
}

void RecordingInterface::Show(client::Request request)
{
    // The client's own dialogs are kept as they are answered.
    if (const auto* offer = request.As<AccountSwitchOffer>())
        return void(accountSwitchOffer = *offer);
    if (const auto* offer = request.As<SoftUpdateOffer>())
        return void(softUpdateOffer = *offer);
    if (const auto* offer = request.As<DamagedCareer>())
        return void(damagedCareer = *offer);
    if (request.As<ForceUpdate>())
        return Note("ShowForceUpdate");
    // The type is read before the move, and the hook below gets the stored request, since the
    // parameter is empty of use by then.
    shownDialogs.insert(request.type());
    requests.push_back(std::move(request));
    if (onShowDialog)
        onShowDialog(requests.back());
}

void RecordingInterface::HideFor(std::type_index record)
{
    shownDialogs.erase(record);
    // Recorded even when no such dialog was shown, so this counts the asking, not the closing.
    hiddenDialogs.push_back(record);
    if (onHideDialog)
        onHideDialog(record);
}

void RecordingInterface::LoadBootUpScreens()
{
    Load([this] {
        // Set before the title opens, so that dialogs can already be shown from there on.
        mIsUp = true;
        // A stored login may have failed, and asked for the logged-out title, while the screens were loading.
        Open(TitleScreenMode{titleMode});
    });
}

void RecordingInterface::PrepareForReset()
{
    mLoads.StopAll();
    // Stopped loads never reach the line that lowers the count, so without this isReady would stay
    // false.
    mLoadsUnderWay = 0;
}

void RecordingInterface::OnReset()
{
    mIsUp = false;
    mCurrentScreen = Screen::None;
    titleMode = TitleMode::Loading;
    backStack.clear();
    onTapToContinue = {};
    HideClosableDialogs();
    // Cleared on its own, as HideClosableDialogs leaves it shown.
    damagedCareer.reset();
}

void RecordingInterface::ShowBackendError(const contract::BackendError& error)
{
    errors.push_back(error.ToString());
}

bool RecordingInterface::IsShowingAnyDialog(bool ignoreLoading) const
{
    // Nothing answers the dialogs of requests here, so of them only the language list counts: the boot waits for it.
    return (isLoadingShown && !ignoreLoading) || IsShown<LanguageSelect>() || confirmation || genericError ||
           networkError || accountSwitchOffer || softUpdateOffer || damagedCareer;
}

bool RecordingInterface::HideClosableDialogs()
{
    // Asked before anything is cleared, since the answer is about what was found.
    const bool wasAnyShown = IsShowingAnyDialog(true);
    // The two that end a match stay, as in the window.
    std::erase_if(shownDialogs,
                  [](std::type_index shown) { return shown != typeid(MatchResult) && shown != typeid(MatchComplete); });
    confirmation.reset();
    genericError.reset();
    networkError.reset();
    accountSwitchOffer.reset();
    softUpdateOffer.reset();
    return wasAnyShown;
}

void RecordingInterface::LoadGraphicsScenes()
{
    Load([this] { mAreGraphicsReady = true; });
}

void RecordingInterface::LoadArtScenes()
{
    Load([this] { mIsArtReady = true; });
}

void RecordingInterface::UnloadScenes(Action onComplete)
{
    // The scenes count as gone at once, and the callback follows in a later frame.
    mAreGraphicsReady = mIsArtReady = false;
    mLoadedScreens.clear();
    Load(std::move(onComplete));
}

void RecordingInterface::StartTutorial(int tutorialID, Action onEnd)
{
    activeTutorial = tutorialID;
    mOnTutorialEnd = std::move(onEnd);
}

void RecordingInterface::EndTutorial()
{
    activeTutorial.reset();
    // The action is taken out before it runs, so it can start another tutorial without losing that
    // one's action, and a second call runs nothing.
    if (const Action onEnd = std::exchange(mOnTutorialEnd, {}))
        onEnd();
}

void RecordingInterface::OnReload()
{
    activeTutorial.reset();
    // Dropped without being run, unlike in EndTutorial: the tutorial was cut off, not finished.
    mOnTutorialEnd = {};
}

}
