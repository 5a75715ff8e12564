#include "headless/RecordingInterface.h"

#include <algorithm>

namespace headless
{

using namespace game;

int RecordingInterface::Count(std::string_view operation) const
{
    return static_cast<int>(std::ranges::count(calls, operation));
}

void RecordingInterface::Load(Action onComplete)
{
    ++mLoadsUnderWay;
    mLoads.After({Wait::Kind::LaterFrame, [this] { return !isStalled; }}, [this, onComplete] {
        --mLoadsUnderWay;
        if (onComplete)
            onComplete();
    });
}

void RecordingInterface::ChangeScreen(Screen screen, ScreenChange change)
{
    if (std::exchange(mIsChangingScreen, true))
        return;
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
    const bool isPassedThrough = screen <= Screen::TitleScreen && screen != Screen::OptionsScreen;
    if (!isPassedThrough && std::ranges::count(backStack, screen) == 0)
        backStack.push_back(screen);
}

NavigationResult RecordingInterface::OnBackButton()
{
    std::erase(backStack, mCurrentScreen);
    if (backStack.empty())
        return NavigationResult::LetGameStateHandle;
    const Screen previous = backStack.back();
    backStack.pop_back();
    ChangeScreen(previous, {.addToBackStack = false});
    return NavigationResult::HandledByNavigationStack;
}

bool RecordingInterface::IsScreenSetLoaded(const ScreenSet& set) const
{
    return std::ranges::all_of(set, [this](Screen screen) { return mLoadedScreens.contains(screen); });
}

void RecordingInterface::LoadScreenSet(const ScreenSet& set, Action onComplete)
{
    mLoadedScreens.insert(set.begin(), set.end());
    Load(std::move(onComplete));
}

void RecordingInterface::UnloadScreenSet(const ScreenSet& set, Action onComplete)
{
    for (const Screen screen : set)
        mLoadedScreens.erase(screen);
    Load(std::move(onComplete));
}

void RecordingInterface::OpenTitleScreen(TitleMode mode, ScreenChange change)
{
    titleMode = mode;
    ChangeScreen(Screen::TitleScreen, std::move(change));
}

void RecordingInterface::SetTitleMode(TitleMode mode)
{
    if (mCurrentScreen == Screen::TitleScreen)
        titleMode = mode;
}

bool RecordingInterface::HideSquadPopups()
{
    return mCurrentScreen == Screen::SquadScreen && std::exchange(hasSquadPopup, false);
}

void RecordingInterface::OpenPostMatchHistory(const model::MatchData&, model::Competition,
                                              const model::MatchHistoryEntry&)
{
    ChangeScreen(Screen::PostMatchHistoryScreen);
}

void RecordingInterface::ShowMissionComplete(const std::vector<int>& ids)
{
    announcedMissions.insert(announcedMissions.end(), ids.begin(), ids.end());
}

void RecordingInterface::ShowEOSMissionComplete(const std::vector<int>& ids)
{
    announcedSeasonStages.insert(announcedSeasonStages.end(), ids.begin(), ids.end());
}

void RecordingInterface::LoadBootUpScreens()
{
    Load([this] {
        mIsUp = true;
        // A stored login may have failed, and asked for the logged-out title, while the screens were loading.
        OpenTitleScreen(titleMode == TitleMode::LoggedOut ? TitleMode::LoggedOut : TitleMode::Loading);
    });
}

void RecordingInterface::PrepareForReset()
{
    mLoads.StopAll();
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
    damagedCareer.reset();
}

void RecordingInterface::ShowBackendError(const contract::BackendError& error)
{
    errors.push_back(error.ToString());
}

bool RecordingInterface::IsShowingAnyDialog(bool ignoreLoading) const
{
    return (isLoadingShown && !ignoreLoading) || isLanguageSelectShown || confirmation || genericError ||
           networkError || accountSwitchOffer || softUpdateOffer || damagedCareer;
}

bool RecordingInterface::HideClosableDialogs()
{
    const bool wasAnyShown = IsShowingAnyDialog(true);
    isLanguageSelectShown = false;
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
    if (const Action onEnd = std::exchange(mOnTutorialEnd, {}))
        onEnd();
}

void RecordingInterface::OnReload()
{
    activeTutorial.reset();
    mOnTutorialEnd = {};
}

}
