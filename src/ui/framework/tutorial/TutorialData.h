#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "platform/core/Lifetime.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

inline namespace foundation
{
class Json;
enum class JsonRules;
template <class T>
struct JsonCodec;
}

namespace model
{
struct TutorialSaveData;
}

namespace ui
{

struct TutorialData;
struct TutorialStep;
class TutorialManager;

/// What a step holds from one frame to the next and does not own: the overlay that an action shows, or the action that
/// an overlay shows. Either may go first, as a reload frees the overlay under a running step and a new asset frees
/// the actions under a pooled overlay, so each holds the other weakly, through the other's `lifetime`.
template <class T>
class TutorialHeld
{
public:
    TutorialHeld() = default;
    TutorialHeld(T* held) : mHeld(held), mAlive(held ? held->lifetime.Watch() : std::weak_ptr<const void>()) {}

    /// Null once it has gone.
    T* get() const { return mAlive.expired() ? nullptr : mHeld; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* mHeld = nullptr;
    std::weak_ptr<const void> mAlive;
};

/// One thing that a step does: show an overlay, wait for something or pause the match. The step is done in the frame
/// in which every one of its actions answers true from `Run`.
class ITutorialAction
{
public:
    virtual ~ITutorialAction() = default;
    virtual void OnStepEnter(const TutorialData& tutorial, const TutorialStep& step) = 0;
    virtual void OnStepExit(const TutorialData& tutorial, const TutorialStep& step) = 0;
    virtual bool Run(const TutorialData& tutorial, const TutorialStep& step) = 0;

    /// Ends with the loaded asset, which owns the action.
    Lifetime lifetime;
};

/// One step of a tutorial. It starts once its screen is current and settled, and runs its actions together.
struct TutorialStep
{
    /// The name that stands for any current screen.
    static constexpr std::string_view kAnyScreen = "NavigationMenu";

    int id = 0;
    std::string name;
    std::string sceneName;
    bool sendAnalytics = true;
    bool isCheckPoint = false;
    /// A negative one saves nothing.
    int checkPointID = -1;
    /// Each stored with its class's name under "type".
    std::vector<std::shared_ptr<ITutorialAction>> actions;

    void OnEnter(TutorialManager& manager, const TutorialData& tutorial) const;
    /// True when every action is done. Each is run on every call.
    bool Run(const TutorialData& tutorial) const;
    bool IsSceneReadyToEnter() const;
    void OnExit(const TutorialData& tutorial) const;

    RECORD(TutorialStep, id, name, sceneName, sendAnalytics, isCheckPoint, checkPointID, actions);
};

/// A tutorial: steps that run in their order.
struct TutorialData
{
    /// The guided first-run tutorial, which a new game starts.
    static constexpr int kGuidedTutorialID = 1;

    int id = 0;
    std::string name;
    /// Its checkpoint steps save a checkpoint on the device.
    bool sequential = true;
    /// A disabled tutorial is never chosen at random, and never run by the non-sequential runner.
    bool enabled = true;
    std::vector<TutorialStep> steps;
    /// A saved checkpoint is honoured only while it carries the same value.
    int checkSum = -1;

    const TutorialStep* TryGetStepWithID(int stepID) const;
    const TutorialStep* TryGetStepWithCheckPointID(int checkPointID) const;
    /// -1 for a step of another tutorial.
    int IndexOf(const TutorialStep& step) const;

    RECORD(TutorialData, id, name, sequential, enabled, steps, checkSum);
};

/// Every tutorial of the game, read from the content on first use.
struct TutorialDataAsset
{
    static constexpr std::string_view assetPath = "Databases/TutorialData";

    /// Loads the asset when it is not loaded.
    static TutorialDataAsset& Instance();
    /// Forgets the loaded asset, and with it the state of every action.
    static void Reload();
    /// In place of the content's, until the next `Reload`.
    static void Use(TutorialDataAsset asset);

    const TutorialData* GetTutorialByID(int id) const;
    /// Warns of a step that waits for an event that nothing raises, which would wait for ever.
    void OnLoaded() const;

    std::vector<TutorialData> data;

    RECORD(TutorialDataAsset, data);
};

/// The events that the runners raise themselves. The member's name is the event's.
ENUM(TutorialEventSystemType, Invalid, StepOnEnter_HandledBySystem, StepOnExit_HandledBySystem,
     GetStatus_HandledBySystem);

/// What the player did, or what a tutorial did, as the screens and the runners tell the tutorials.
struct TutorialEvent
{
    int tutorialID = -1;
    int tutorialStepID = -1;
    std::string tutorialEventTypeName;
    /// Delivered only once the interface is ready for an event.
    bool waitForUIReady = true;
    /// Delivered only while no dialog is shown.
    bool waitDialogBoxes = true;

    /// `Invalid` for every name but those of the members, which are matched exactly.
    TutorialEventSystemType TryGetTutorialEventSystemType() const;
};

/// The events that the screens raise while a tutorial is active. Steps wait for them by name.
namespace TutorialGameUtility
{
inline constexpr std::array<std::string_view, 17> Tutorial_Events = {
    "Tutorial_ScreenLoaded",
    "Tutorial_Event_SquadScreen_End",
    "Tutorial_HomeScreen_Enter",
    "Tutorial_HomeScreen_Tab_Home",
    "Tutorial_HomeScreen_Tab_Team",
    "Tutorial_HomeScreen_Tab_Training",
    "Tutorial_HomeScreen_Tab_Market",
    "Tutorial_HomeScreen_Tab_World",
    "Tutorial_MatchScreen_Enter",
    "Tutorial_MatchScreen_Tab_Match",
    "Tutorial_MatchScreen_Tab_Scorecard",
    "Tutorial_MatchScreen_Tab_BattingOrder",
    "Tutorial_MatchScreen_Tab_BattingTactics",
    "Tutorial_MatchScreen_Tab_BowlingTactics",
    "Tutorial_MatchScreen_Tab_AnyTactics",
    "Tutorial_MatchScreen_Tab_Fielding",
    "Tutorial_MatchScreen_Tab_Data",
};
}

/// The guided tutorial's checkpoint, as the device keeps it.
struct TutorialCheckpointSaveData
{
    int checkPointID = 0;
    int tutorialID = 0;
    /// Stored, not used when resuming.
    int tutorialStepID = 0;
    int checkSum = -1;

    RECORD(TutorialCheckpointSaveData, checkPointID, tutorialID, tutorialStepID, checkSum);
};

/// A saved checkpoint that still fits the loaded tutorials.
struct TutorialCheckpointData
{
    int checkPointID = -1;
    const TutorialStep* tutorialStep = nullptr;
    const TutorialData* tutorialData = nullptr;
};

/// How far the player has come in one non-sequential tutorial: the stored record, and on the device the step to run
/// and the steps entered since the game started.
class TutorialProgress
{
public:
    /// The record must outlive this.
    explicit TutorialProgress(model::TutorialSaveData& saved) : mSaved(&saved) {}

    /// Binds the definition, and resumes after the last step that finished.
    void SetTutorial(const TutorialData& tutorial);
    void Validate();
    const TutorialStep* TryGetCurrentStep() const;
    /// The current step has finished.
    void IncrementStepIndex(bool setNextStep);
    bool HasStepEntered(const TutorialStep& step) const { return mRunSteps.contains(&step); }
    void MarkStepEntered(const TutorialStep& step) { mRunSteps.insert(&step); }

    const TutorialData* tutorial() const { return mTutorial; }
    const TutorialStep* step() const { return mStep; }
    const model::TutorialSaveData& saved() const { return *mSaved; }
    bool complete() const;

private:
    model::TutorialSaveData* mSaved;
    const TutorialData* mTutorial = nullptr;
    const TutorialStep* mStep = nullptr;
    int mStepIndex = 0;
    std::set<const TutorialStep*> mRunSteps;
};

}

/// An action is stored with its class's name under "type".
template <>
struct JsonCodec<std::shared_ptr<ui::ITutorialAction>>
{
    static void Read(const Json& json, std::shared_ptr<ui::ITutorialAction>& value, JsonRules rules);
    static Json Write(const std::shared_ptr<ui::ITutorialAction>& value);
};
