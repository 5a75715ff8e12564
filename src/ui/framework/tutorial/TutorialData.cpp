/*
 * Holds the loaded tutorial asset, runs the actions of a step and records progress through the
 * non-sequential tutorials. Tutorials and steps are handed out as plain pointers into one shared
 * asset, so whoever keeps such a pointer must drop it before `Reload` or `Use`. A step is driven
 * from outside: `OnEnter`, then `Run` each frame until it answers true, then `OnExit`. Progress
 * stores the ID of the last finished step and a completion flag, and works out the next step from
 * the asset's order.
 */
#include "ui/framework/tutorial/TutorialData.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "model/databases/LoadDatabase.h"
#include "model/save/TutorialPlayerData.h"
#include "services/Services.h"
#include "ui/framework/tutorial/TutorialActions.h"
#include "ui/framework/tutorial/TutorialManager.h"

#include <algorithm>

void JsonCodec<std::shared_ptr<ui::ITutorialAction>>::Read(const Json& json,
                                                           std::shared_ptr<ui::ITutorialAction>& value, JsonRules rules)
{
    value = ui::MakeTutorialAction(json, rules);
}

Json JsonCodec<std::shared_ptr<ui::ITutorialAction>>::Write(const std::shared_ptr<ui::ITutorialAction>& value)
{
    return value ? ui::WriteTutorialAction(*value) : Json();
}

namespace ui
{

namespace
{

std::optional<TutorialDataAsset>& LoadedAsset()
{
    // Built on first use and shared by `Instance`, `Reload` and `Use`. Empty means that the next
    // `Instance` call loads the content.
    static std::optional<TutorialDataAsset> asset;
    return asset;
}

services::TutorialStepFacts FactsOf(const TutorialStep& step, const TutorialData& tutorial)
{
    return {.tutorialId = tutorial.id, .stepId = step.id, .name = step.name, .sendAnalytics = step.sendAnalytics};
}

}

// The asset

TutorialDataAsset& TutorialDataAsset::Instance()
{
    std::optional<TutorialDataAsset>& asset = LoadedAsset();
    if (!asset)
        asset = model::LoadDatabase<TutorialDataAsset>(assetPath);
    return *asset;
}

void TutorialDataAsset::Reload()
{
    LoadedAsset().reset();
}

void TutorialDataAsset::Use(TutorialDataAsset asset)
{
    asset.OnLoaded();
    LoadedAsset() = std::move(asset);
}

const TutorialData* TutorialDataAsset::GetTutorialByID(int id) const
{
    const auto found = std::ranges::find(data, id, &TutorialData::id);
    return found == data.end() ? nullptr : &*found;
}

void TutorialDataAsset::OnLoaded() const
{
    // Gathers the names known to be raised before checking any wait, because a pop-up in a later
    // tutorial may raise what an earlier one waits for. A pop-up's name counts whatever its
    // `continueType`.
    std::set<std::string, std::less<>> raised(TutorialGameUtility::Tutorial_Events.begin(),
                                              TutorialGameUtility::Tutorial_Events.end());
    for (const TutorialEventSystemType type : EnumValues<TutorialEventSystemType>())
        raised.insert(EnumName(type));
    for (const TutorialData& tutorial : data)
        for (const TutorialStep& step : tutorial.steps)
            for (const auto& action : step.actions)
                if (const auto* popup = dynamic_cast<const TutorialActionOpenPopup*>(action.get()))
                    raised.insert(popup->tutorialEventTypeName);

    for (const TutorialData& tutorial : data)
        for (const TutorialStep& step : tutorial.steps)
            for (const auto& action : step.actions)
                if (const auto* wait = dynamic_cast<const TutorialActionWaitTutorialEvent*>(action.get());
                    wait && !raised.contains(wait->tutorialEventTypeName))
                    Debug::LogWarningFormat(
                        "[TutorialManager] - Tutorial {} step {} waits for {}, which nothing raises", tutorial.id,
                        step.id, wait->tutorialEventTypeName);
}

const TutorialStep* TutorialData::TryGetStepWithID(int stepID) const
{
    const auto found = std::ranges::find(steps, stepID, &TutorialStep::id);
    return found == steps.end() ? nullptr : &*found;
}

const TutorialStep* TutorialData::TryGetStepWithCheckPointID(int checkPointID) const
{
    // Ordinary steps are passed over even when their `checkPointID` matches.
    const auto found = std::ranges::find_if(
        steps, [&](const TutorialStep& step) { return step.isCheckPoint && step.checkPointID == checkPointID; });
    return found == steps.end() ? nullptr : &*found;
}

int TutorialData::IndexOf(const TutorialStep& step) const
{
    // Compares addresses, not IDs, so a copy of a step gives -1.
    for (int i = 0; i < std::ssize(steps); ++i)
        if (&steps[i] == &step)
            return i;
    return -1;
}

// A step as it runs

void TutorialStep::OnEnter(TutorialManager& manager, const TutorialData& tutorial) const
{
    // Saved before the actions start, so a game closed during the step can resume at it rather
    // than start further back.
    if (isCheckPoint && tutorial.sequential)
        manager.checkPoints.TrySaveCheckpoint(*this, tutorial);
    for (const auto& action : actions)
        action->OnStepEnter(tutorial, *this);
    if (services::Services::exists())
        services::Services::instance().analytics.tarnwick.OnTutorialStepStarted(FactsOf(*this, tutorial));
}

bool TutorialStep::Run(const TutorialData& tutorial) const
{
    // `Run` stands before `isDone` in the condition so that it is not short-circuited: with
    // results false and true, both actions run and the answer is false. A step with no actions is
    // done at once.
    bool isDone = true;
    for (const auto& action : actions)
        isDone = action->Run(tutorial, *this) && isDone;
    return isDone;
}

bool TutorialStep::IsSceneReadyToEnter() const
{
    return TutorialGameUtility::IsSceneReadyToEnter(sceneName);
}

void TutorialStep::OnExit(const TutorialData& tutorial) const
{
    for (const auto& action : actions)
        action->OnStepExit(tutorial, *this);
    if (services::Services::exists())
        services::Services::instance().analytics.OnTutorialStepFinished(FactsOf(*this, tutorial));
}

TutorialEventSystemType TutorialEvent::TryGetTutorialEventSystemType() const
{
    return EnumFromName<TutorialEventSystemType>(tutorialEventTypeName).value_or(TutorialEventSystemType::Invalid);
}

// Progress

void TutorialProgress::SetTutorial(const TutorialData& tutorial)
{
    mTutorial = &tutorial;
    mSaved->tutorialID = tutorial.id;
    Validate();
}

void TutorialProgress::Validate()
{
    if (mSaved->complete || !mTutorial)
        return;
    // Resumes by ID, not by a stored index. With steps 10, 20 and 30, a last finished 20 has index
    // 1 and gives 30 as the next step; a last finished 30 marks the tutorial complete.
    const TutorialStep* last = mTutorial->TryGetStepWithID(mSaved->lastStepId);
    const int lastIndex = last ? mTutorial->IndexOf(*last) : -1;
    if (last && lastIndex >= std::ssize(mTutorial->steps) - 1)
    {
        mSaved->complete = true;
        mStep = nullptr;
        return;
    }
    if (last)
        mStepIndex = lastIndex + 1;
    else
    {
        // An unknown or removed step starts the tutorial again.
        mSaved->lastStepId = -1;
        mStepIndex = 0;
    }
    mStep = TryGetCurrentStep();
}

const TutorialStep* TutorialProgress::TryGetCurrentStep() const
{
    if (!mTutorial || mStepIndex < 0 || mStepIndex >= std::ssize(mTutorial->steps))
        return nullptr;
    return &mTutorial->steps[mStepIndex];
}

// Records the current step before moving the index, since its ID is read through that index. From
// the last of three steps the index goes from 2 to 3, which completes the tutorial. While steps
// remain, a false `setNextStep` leaves `mStep` on the finished step although the index has moved
// on.
void TutorialProgress::IncrementStepIndex(bool setNextStep)
{
    if (const TutorialStep* finished = TryGetCurrentStep())
        mSaved->lastStepId = finished->id;
    ++mStepIndex;
    if (!mTutorial || mStepIndex >= std::ssize(mTutorial->steps))
    {
        mStep = nullptr;
        mSaved->complete = true;
    }
    else if (setNextStep)
        mStep = TryGetCurrentStep();
}

bool TutorialProgress::complete() const
{
    return mSaved->complete;
}

}
