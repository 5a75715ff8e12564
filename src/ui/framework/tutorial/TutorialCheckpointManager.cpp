/*
 * Keeps one checkpoint in memory and a serialised copy in the preferences. `Start` loads the copy
 * and must come before a resume is asked for, or a checkpoint from an earlier run is not found.
 * Entering a checkpoint step of a sequential tutorial replaces both, and the end of the guided
 * tutorial or of a career deletes both. A resume is granted only after the saved IDs and checksum
 * have been compared with the loaded tutorials.
 */
#include "ui/framework/tutorial/TutorialCheckpointManager.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"
#include "ui/framework/tutorial/TutorialManager.h"

namespace ui
{

void TutorialCheckpointManager::Start(TutorialManager& manager)
{
    mTutorialManager = &manager;
    TryLoadData();
}

void TutorialCheckpointManager::TryLoadData()
{
    const std::string saved = Platform::instance().preferences.GetString(checkpoint_key);
    if (saved.empty())
        return;
    try
    {
        mCheckPointData = Deserialise<TutorialCheckpointSaveData>(saved);
    }
    catch (const std::exception&)
    {
        mCheckPointData.reset();
    }
}

void TutorialCheckpointManager::TrySaveCheckpoint(const TutorialStep& step, const TutorialData& tutorial)
{
    if (!step.isCheckPoint || step.checkPointID < 0)
        return;
    // Entering the very checkpoint that the run resumed at is not saved again: after resuming at
    // 3, only another ID such as 4 is written.
    if (mTutorialManager)
        if (const auto& resumed = mTutorialManager->TryGetTutorialCheckPointData();
            resumed && resumed->checkPointID == step.checkPointID)
            return;
    Debug::LogFormat("[TutorialManager] - CheckPoint Saved - ID - {}", step.checkPointID);
    mCheckPointData = TutorialCheckpointSaveData{.checkPointID = step.checkPointID,
                                                 .tutorialID = tutorial.id,
                                                 .tutorialStepID = step.id,
                                                 .checkSum = tutorial.checkSum};
    TrySaveData();
}

void TutorialCheckpointManager::TrySaveData()
{
    if (!mCheckPointData)
        return;
    try
    {
        Preferences& preferences = Platform::instance().preferences;
        preferences.SetString(checkpoint_key, Serialise(*mCheckPointData));
        preferences.Save();
    }
    catch (const std::exception&)
    {
        // The checkpoint stays in memory.
    }
}

std::optional<TutorialCheckpointData> TutorialCheckpointManager::TryGetValidCheckPointForTutorial(
    const TutorialData* tutorial) const
{
    if (!tutorial || !mCheckPointData)
        return std::nullopt;
    // Looked up afresh by the saved ID, so the pointers returned point into the loaded asset and
    // last only until it is reloaded.
    const TutorialData* saved = TutorialManager::TryGetTutorialData(mCheckPointData->tutorialID);
    if (!saved || saved->id != tutorial->id || saved->checkSum != mCheckPointData->checkSum)
        return std::nullopt;
    const TutorialStep* step = saved->TryGetStepWithCheckPointID(mCheckPointData->checkPointID);
    if (!step)
        return std::nullopt;
    return TutorialCheckpointData{
        .checkPointID = mCheckPointData->checkPointID, .tutorialStep = step, .tutorialData = saved};
}

void TutorialCheckpointManager::ResetCheckPoints()
{
    // Both copies must go: with the key left in place, the next `Start` would bring the checkpoint
    // back.
    mCheckPointData.reset();
    Preferences& preferences = Platform::instance().preferences;
    preferences.DeleteKey(checkpoint_key);
    preferences.Save();
}

}
