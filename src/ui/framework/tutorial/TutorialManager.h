#pragma once

#include "game/ports/Tutorial.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"
#include "ui/framework/tutorial/TutorialCheckpointManager.h"
#include "ui/framework/tutorial/TutorialNonSequentialManager.h"

namespace engine
{
class SimTimeManager;
}

namespace game
{
class Game;
}

namespace ui
{

/// Runs the tutorials. It leads the player through one guided tutorial at a time, step after step, each step waiting
/// until its screen is current and settled; it runs the non-sequential tutorials beside it; and it hands the events
/// that screens and steps raise to the listeners once the interface has settled.
///
/// It outlives the games: each game that becomes active starts the non-sequential runner again. A reload lets go of
/// whatever was running before it frees the interface, and keeps the progress: the screens' tutorials take up their
/// stored steps in the next game, and the guided tutorial is taken up there again at its checkpoint once the game is
/// home, with the overlay loaded and no dialog shown. A career that ends leaves nothing to the next.
class TutorialManager final : public SingleInstance<TutorialManager>, public game::Tutorial
{
public:
    using Action = std::function<void()>;
    using Listener = std::function<void(const TutorialEvent&)>;

    static constexpr std::string_view Tutorial_Scene = "Tutorial";

    TutorialManager();
    ~TutorialManager() override;

    // The game's port

    void LoadScene(Action onComplete) override;
    void StartTutorial(int tutorialID, Action onEnd) override;
    bool isTutorialActive() const override { return IsAnyTutorialActive(); }
    void OnReload() override;
    void OnCareerEnded() override;

    // Queries

    bool IsAnyTutorialActive() const;
    bool IsGuidedTutorialActive() const { return mIsTutorialActive; }
    int TryGetTutorialID() const;
    int TryGetCurrentStepID() const;
    const std::optional<TutorialCheckpointData>& TryGetTutorialCheckPointData() const { return mCheckPointData; }
    static const TutorialData* TryGetTutorialData(int id);
    TutorialEvent GetStatusEvent() const;

    // Events

    /// The owner names the registration, for `UnregisterTutorialEventListener`.
    void RegisterTutorialEventListener(const void* owner, Listener listener);
    /// Removes one registration of the owner.
    void UnregisterTutorialEventListener(const void* owner);
    void QueueTutorialEvent(std::string_view name, bool waitUIReady = true, bool waitDialogs = true);
    void QueueTutorialEvent(TutorialEventSystemType systemType);
    void QueueTutorialEvent(std::string_view name, int tutorialID, int stepID, bool waitUIReady, bool waitDialogs);
    /// What the player did on a screen. Heard only while a tutorial runs, and once the interface and its dialogs have
    /// settled.
    static void RaiseScreenEvent(std::string_view name);

    // The guided tutorial

    /// Chooses the tutorial, a random enabled one for an unknown id, and answers the checkpoint to resume at.
    /// Ignored while one is selected.
    std::optional<TutorialCheckpointData> SelectTutorial(bool tryUseCheckPoint, int tutorialID);
    std::optional<TutorialCheckpointData> SelectTutorial(bool tryUseCheckPoint, const TutorialData* tutorialData);
    static const TutorialData* GetRandomTutorial(bool enabledOnly);
    /// Starts the selected tutorial; `onEnd` runs once when it ends.
    void StartTutorial(Action onEnd, Listener listener);
    void SetupUpcomingStep(const TutorialStep* step);
    /// Leaves the running step. Without a next step the tutorial ends.
    void SwitchToStep(const TutorialStep* step);
    void SwitchNextStep(bool increment) { SwitchToStep(TryGetNextStep(increment)); }
    const TutorialStep* TryGetNextStep(bool increment);
    /// Hides every overlay.
    void HideTutorial();
    void StopTutorial(bool setInactive) { ResetData(setInactive, true, false); }
    void ResetData(bool setInactive, bool fireEvent, bool resetAction);

    void OnStart();
    void OnUpdate();

    /// The clock of the match that is being shown, which a step may pause. Null without one, and after a reload.
    engine::SimTimeManager* matchClock = nullptr;

    TutorialNonSequentialManager nonsequential;
    TutorialCheckpointManager checkPoints;

private:
    /// Lets go of every tutorial, of what their steps have seen and of the events not yet delivered.
    void LetGo();
    void TakeUpSetAside();
    void EnterUpcomingStep();
    bool IsRegistered(const void* owner) const;
    void DeliverEvents();

    const TutorialData* mTutorial = nullptr;
    std::optional<TutorialCheckpointData> mCheckPointData;
    const TutorialStep* mNextStep = nullptr;
    const TutorialStep* mStep = nullptr;
    bool mIsTutorialActive = false;
    int mStepIndex = 0;
    Action mOnTutorialEnd;
    std::vector<TutorialEvent> mTutorialEventQueue;
    std::vector<std::pair<const void*, Listener>> mOnTutorialEvent;

    /// The game for which the non-sequential runner last started.
    const game::Game* mStartedFor = nullptr;
    /// The guided tutorial that a reload interrupted, for the next game to take up.
    std::optional<int> mSetAside;
    Connection mUpdate;
    RoutineOwner mRoutines;
};

/// What steps, events and actions wait for.
namespace TutorialGameUtility
{

bool IsSceneReadyToEnter(std::string_view sceneName);
bool IsUIReadyForTutorialEvent();
bool IsDialogBoxesReadyForTutorialEvent();

}

}
