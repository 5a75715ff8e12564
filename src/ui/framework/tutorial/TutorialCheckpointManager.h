#pragma once

#include "ui/framework/tutorial/TutorialData.h"

namespace ui
{

/// Keeps the guided tutorial's last checkpoint step on the device, and finds the step to resume at.
class TutorialCheckpointManager
{
public:
    static constexpr std::string_view checkpoint_key = "tutorial_checkpoint_id";

    void Start(TutorialManager& manager);
    /// A damaged value counts as no checkpoint.
    void TryLoadData();
    void TrySaveCheckpoint(const TutorialStep& step, const TutorialData& tutorial);
    void TrySaveData();
    /// None unless the saved checkpoint belongs to this tutorial as it is now.
    std::optional<TutorialCheckpointData> TryGetValidCheckPointForTutorial(const TutorialData* tutorial) const;
    void ResetCheckPoints();

private:
    std::optional<TutorialCheckpointSaveData> mCheckPointData;
    TutorialManager* mTutorialManager = nullptr;
};

}
