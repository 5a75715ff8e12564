/*
 * Runs the guided tutorial one step at a time, passes tutorial events to listeners and drives the
 * non-sequential runner. `SelectTutorial` picks the tutorial and any saved checkpoint, and
 * `StartTutorial` sets the upcoming step. Each frame then enters that step once its screen is
 * ready, runs it, and moves on when it is done. `mNextStep` waits to be entered while `mStep` is
 * running; both point into the loaded asset, as `mTutorial` does. Events are queued and delivered
 * at the end of the frame, not from within the call that queues them.
 */
#include "ui/framework/tutorial/TutorialManager.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/tutorial/TutorialSceneManager.h"

namespace ui
{

TutorialManager::TutorialManager() : mUpdate(FrameLoop::instance().update.Connect([this] { OnUpdate(); })) {}

// The steps' actions note what they have done; a game that is started again in the same process begins afresh.
TutorialManager::~TutorialManager()
{
    TutorialDataAsset::Reload();
}

// The game's port

void TutorialManager::LoadScene(Action onComplete)
{
    if (TutorialSceneManager::instance())
    {
        if (onComplete)
            onComplete();
        return;
    }
    // Without an interface nothing is attached, yet `onComplete` still runs, so a caller that
    // waits for it is not held up.
    if (!UIManager::exists())
        Debug::LogWarning("[TutorialManager] - No interface to show the tutorial on");
    else
        scene::Attach<TutorialSceneManager>(
            scene::Window::instance().Load(Tutorial_Scene, UIManager::instance().overlayLayer));
    // Those who wait for it are told in the next frame, as after any other load.
    mRoutines.After(NextFrame(), [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void TutorialManager::StartTutorial(int tutorialID, Action onEnd)
{
    SelectTutorial(true, tutorialID);
    StartTutorial(std::move(onEnd), {});
}

// Notes the running tutorial by ID, because `LetGo` frees the asset that `mTutorial` points into;
// `TakeUpSetAside` looks it up again in the next one.
void TutorialManager::OnReload()
{
    // A reload that follows a reload before the tutorial was taken up keeps it set aside.
    if (mIsTutorialActive && mTutorial)
        mSetAside = mTutorial->id;
    LetGo();
}

void TutorialManager::OnCareerEnded()
{
    mSetAside.reset();
    LetGo();
    checkPoints.ResetCheckPoints();
}

void TutorialManager::LetGo()
{
    // The running step is not left: what its actions hold of the overlay they hold weakly, and they go with the asset.
    ResetData(true, false, true);
    // Cleared before the asset is freed, since progress in non-sequential tutorials is kept with
    // pointers into it.
    nonsequential.Clear();
    TutorialDataAsset::Reload();
    mTutorialEventQueue.clear();
    // Makes `OnStart` run again for the next game, even one that is created at the same address.
    mStartedFor = nullptr;
    // The match whose clock a step may hold goes with the game.
    matchClock = nullptr;
}

void TutorialManager::TakeUpSetAside()
{
    // As the first run comes home: once the dialogs that greet the player there have closed.
    if (!mSetAside || !TutorialSceneManager::instance() ||
        !TutorialGameUtility::IsSceneReadyToEnter(EnumName(game::Screen::HomeScreen)) ||
        !TutorialGameUtility::IsDialogBoxesReadyForTutorialEvent())
        return;
    // Taken out whether or not it can be started, so it is tried once. If another tutorial has
    // been selected meanwhile, the one set aside is given up.
    const TutorialData* tutorial = TryGetTutorialData(*std::exchange(mSetAside, std::nullopt));
    if (mTutorial || !tutorial)
        return;
    SelectTutorial(true, tutorial);
    StartTutorial({}, {});
    // Without a saved checkpoint it starts at its first: the steps before it lead the player through screens that the
    // next game does not show again, such as the squad's reveal.
    if (!mCheckPointData)
        if (const auto first = std::ranges::find_if(
                tutorial->steps, [](const TutorialStep& step) { return step.isCheckPoint && step.checkPointID >= 0; });
            first != tutorial->steps.end())
            SetupUpcomingStep(&*first);
}

// Queries

bool TutorialManager::IsAnyTutorialActive() const
{
    return mIsTutorialActive || nonsequential.HasAnyTutorialActive();
}

int TutorialManager::TryGetTutorialID() const
{
    return mTutorial ? mTutorial->id : -1;
}

int TutorialManager::TryGetCurrentStepID() const
{
    return mStep ? mStep->id : -1;
}

const TutorialData* TutorialManager::TryGetTutorialData(int id)
{
    return TutorialDataAsset::Instance().GetTutorialByID(id);
}

// The IDs are those of the guided tutorial. The step ID is -1 while the next step still waits for
// its screen.
TutorialEvent TutorialManager::GetStatusEvent() const
{
    return {.tutorialID = TryGetTutorialID(),
            .tutorialStepID = TryGetCurrentStepID(),
            .tutorialEventTypeName = EnumName(TutorialEventSystemType::GetStatus_HandledBySystem)};
}

// Events

void TutorialManager::RegisterTutorialEventListener(const void* owner, Listener listener)
{
    mOnTutorialEvent.emplace_back(owner, std::move(listener));
}

// Removes one registration per call. An owner whose listener `LetGo` has already dropped is simply
// not found.
void TutorialManager::UnregisterTutorialEventListener(const void* owner)
{
    const auto found = std::ranges::find(mOnTutorialEvent, owner, &std::pair<const void*, Listener>::first);
    if (found != mOnTutorialEvent.end())
        mOnTutorialEvent.erase(found);
}

bool TutorialManager::IsRegistered(const void* owner) const
{
    return std::ranges::find(mOnTutorialEvent, owner, &std::pair<const void*, Listener>::first) !=
           mOnTutorialEvent.end();
}

void TutorialManager::QueueTutorialEvent(std::string_view name, bool waitUIReady, bool waitDialogs)
{
    QueueTutorialEvent(name, -1, -1, waitUIReady, waitDialogs);
}

void TutorialManager::QueueTutorialEvent(TutorialEventSystemType systemType)
{
    QueueTutorialEvent(EnumName(systemType), -1, -1, true, true);
}

void TutorialManager::QueueTutorialEvent(std::string_view name, int tutorialID, int stepID, bool waitUIReady,
                                         bool waitDialogs)
{
    mTutorialEventQueue.push_back({.tutorialID = tutorialID,
                                   .tutorialStepID = stepID,
                                   .tutorialEventTypeName = std::string(name),
                                   .waitForUIReady = waitUIReady,
                                   .waitDialogBoxes = waitDialogs});
}

void TutorialManager::RaiseScreenEvent(std::string_view name)
{
    // Dropped when no tutorial is active, so that an old screen event does not lie in the queue
    // and reach a tutorial that starts later.
    if (exists() && instance().IsAnyTutorialActive())
        instance().QueueTutorialEvent(name, true, true);
}

// Choosing and starting

std::optional<TutorialCheckpointData> TutorialManager::SelectTutorial(bool tryUseCheckPoint, int tutorialID)
{
    return SelectTutorial(tryUseCheckPoint, TryGetTutorialData(tutorialID));
}

std::optional<TutorialCheckpointData> TutorialManager::SelectTutorial(bool tryUseCheckPoint,
                                                                      const TutorialData* tutorialData)
{
    // One tutorial is selected at a time: until `ResetData` clears it, a further selection changes
    // nothing and returns no checkpoint.
    if (mTutorial)
        return std::nullopt;
    // An unknown ID arrives here as null and gives a random enabled tutorial. One that is found is
    // taken even when disabled.
    mTutorial = tutorialData ? tutorialData : GetRandomTutorial(true);
    if (!mTutorial)
    {
        Debug::LogWarning("[TutorialManager] - No active tutorial found");
        return std::nullopt;
    }
    if (tryUseCheckPoint)
    {
        mCheckPointData = checkPoints.TryGetValidCheckPointForTutorial(mTutorial);
        if (mCheckPointData)
        {
            Debug::LogFormat("[TutorialManager] - Entering CheckPoint - ID - {}", mCheckPointData->checkPointID);
            return mCheckPointData;
        }
    }
    return std::nullopt;
}

const TutorialData* TutorialManager::GetRandomTutorial(bool enabledOnly)
{
    const std::vector<TutorialData>& all = TutorialDataAsset::Instance().data;
    std::vector<const TutorialData*> candidates;
    for (const TutorialData& tutorial : all)
        if (!enabledOnly || tutorial.enabled)
            candidates.push_back(&tutorial);
    return candidates.empty() ? nullptr : GetRandomElement(candidates);
}

void TutorialManager::StartTutorial(Action onEnd, Listener listener)
{
    if (!mTutorial)
        return Debug::LogError("[TutorialManager] StartTutorial - Call SelectTutorial first");
    mOnTutorialEnd = std::move(onEnd);
    if (listener)
        RegisterTutorialEventListener(this, std::move(listener));
    mIsTutorialActive = true;
    // Resuming has to move the index as well, which `SetupUpcomingStep` does. Otherwise the index
    // that `ResetData` left at 0 gives the first step.
    if (mCheckPointData)
        SetupUpcomingStep(mCheckPointData->tutorialStep);
    else
        SwitchToStep(TryGetNextStep(false));
}

// Moving between steps

void TutorialManager::SetupUpcomingStep(const TutorialStep* step)
{
    // A running step is dropped here without its `OnExit`. The index follows the new step so that
    // its successor can be found: with steps 10, 20 and 30, taking up 20 sets index 1, and the
    // next increment gives 30.
    mStep = nullptr;
    mNextStep = step;
    mStepIndex = -1;
    if (mTutorial && step)
        if (const TutorialStep* same = mTutorial->TryGetStepWithID(step->id))
            mStepIndex = mTutorial->IndexOf(*same);
}

const TutorialStep* TutorialManager::TryGetNextStep(bool increment)
{
    if (increment)
        ++mStepIndex;
    // An index outside the steps gives null, which `SwitchToStep` takes as the end of the
    // tutorial: after the last of three steps it goes from 2 to 3.
    if (!mTutorial || mStepIndex < 0 || mStepIndex >= std::ssize(mTutorial->steps))
        return nullptr;
    return &mTutorial->steps[mStepIndex];
}

void TutorialManager::SwitchToStep(const TutorialStep* step)
{
    if (mStep)
    {
        Debug::LogFormat("[TutorialManager] - OnExit - ID - {}", mStep->id);
        // Must come while `mTutorial` is still set, as the actions are given it; `ResetData` below
        // clears it.
        mStep->OnExit(*mTutorial);
        QueueTutorialEvent(TutorialEventSystemType::StepOnExit_HandledBySystem);
        mStep = nullptr;
    }
    if (!step)
    {
        ResetData(true, true, false);
        checkPoints.ResetCheckPoints();
        return;
    }
    mNextStep = step;
}

// Ending

void TutorialManager::HideTutorial()
{
    if (const TutorialSceneManager* overlay = TutorialSceneManager::instance())
        overlay->DisableAllInstances();
}

void TutorialManager::ResetData(bool setInactive, bool fireEvent, bool resetAction)
{
    HideTutorial();
    mTutorial = nullptr;
    mCheckPointData.reset();
    mNextStep = mStep = nullptr;
    mStepIndex = 0;
    // A normal end passes false and keeps the listeners, so screens that registered still hear a
    // later tutorial.
    if (resetAction)
        mOnTutorialEvent.clear();
    if (setInactive)
        mIsTutorialActive = false;
    // Taken first, so that an end action may start another tutorial.
    const Action onEnd = std::exchange(mOnTutorialEnd, {});
    if (fireEvent && onEnd)
        onEnd();
}

// Each frame

void TutorialManager::OnStart()
{
    nonsequential.Start(*this);
    checkPoints.Start(*this);
}

void TutorialManager::OnUpdate()
{
    // Comparing the game's address makes `OnStart` run once for a game rather than each frame. It
    // hands both helpers the manager and loads the saved checkpoint.
    if (game::Game::isActive() && mStartedFor != &game::Game::instance())
    {
        mStartedFor = &game::Game::instance();
        OnStart();
    }
    if (game::Game::isActive())
        TakeUpSetAside();

    // A step can be entered and run in the same frame; the step that follows it is entered in the
    // next frame at the earliest. Events come last so that those queued by entering or leaving a
    // step can go out in this frame.
    EnterUpcomingStep();
    if (mStep && mStep->Run(*mTutorial))
        SwitchNextStep(true);
    if (game::Game::isActive())
        nonsequential.OnUpdate();
    DeliverEvents();
}

void TutorialManager::EnterUpcomingStep()
{
    if (!mNextStep || !mNextStep->IsSceneReadyToEnter())
        return;
    mStep = std::exchange(mNextStep, nullptr);
    mStep->OnEnter(*this, *mTutorial);
    QueueTutorialEvent(TutorialEventSystemType::StepOnEnter_HandledBySystem);
    Debug::LogFormat("[TutorialManager] - OnEnter - ID - {}", mStep->id);
}

void TutorialManager::DeliverEvents()
{
    // Newest first. What the listeners queue waits for the next frame.
    for (int i = std::ssize(mTutorialEventQueue) - 1; i >= 0; --i)
    {
        if (i >= std::ssize(mTutorialEventQueue))
            continue;
        // A copy, because a listener may queue events and so move the queue's storage.
        const TutorialEvent event = mTutorialEventQueue[i];
        // An event that is not ready stays queued and does not hold back the others.
        if ((event.waitForUIReady && !TutorialGameUtility::IsUIReadyForTutorialEvent()) ||
            (event.waitDialogBoxes && !TutorialGameUtility::IsDialogBoxesReadyForTutorialEvent()))
            continue;
        // A ready event with nobody to hear it is still removed below.
        if (IsAnyTutorialActive() && !mOnTutorialEvent.empty())
        {
            Debug::LogFormat("<color=yellow>TriggerTutorialEvent ({})</color>", event.tutorialEventTypeName);
            // A listener may unregister another, which is then no longer called.
            for (const auto& [owner, listener] : std::vector(mOnTutorialEvent))
                if (IsRegistered(owner))
                    listener(event);
        }
        Debug::LogFormat("<color=yellow>RemovedTutorialEvent ({})</color>", event.tutorialEventTypeName);
        mTutorialEventQueue.erase(mTutorialEventQueue.begin() + i);
    }
}

// Readiness

namespace TutorialGameUtility
{

namespace
{

// Callers check first that a `UIManager` exists. A name that is neither `kAnyScreen` nor a member
// of `game::Screen` never counts as loaded, so a step that carries it is not entered.
bool IsSceneLoaded(std::string_view sceneName)
{
    const UIManager& manager = UIManager::instance();
    if (sceneName == TutorialStep::kAnyScreen)
        return manager.navigation != nullptr;
    const auto screen = EnumFromName<game::Screen>(sceneName);
    return screen && manager.GetScreen(*screen);
}

bool IsShowingDialog()
{
    return UIManager::instance().dialogBoxManager.IsShowingAnyDialog();
}

}

bool IsSceneReadyToEnter(std::string_view sceneName)
{
    if (!UIManager::exists() || !IsSceneLoaded(sceneName))
        return false;
    const UIManager& manager = UIManager::instance();
    if (!manager.isReady() || !manager.currentScreen())
        return false;
    const bool isItsScreen =
        sceneName == TutorialStep::kAnyScreen || EnumName(manager.currentScreen()->ScreenType()) == sceneName;
    return isItsScreen && !manager.isChangingScreen() && manager.CanChangeScreen();
}

bool IsUIReadyForTutorialEvent()
{
    if (!UIManager::exists())
        return false;
    const UIManager& manager = UIManager::instance();
    // Includes the dialog check, so an event with `waitForUIReady` waits for dialogs to close even
    // when its `waitDialogBoxes` is false.
    return manager.isReady() && !manager.isChangingScreen() && manager.CanChangeScreen() && !IsShowingDialog();
}

bool IsDialogBoxesReadyForTutorialEvent()
{
    return UIManager::exists() && UIManager::instance().isReady() && !IsShowingDialog();
}

}

}
