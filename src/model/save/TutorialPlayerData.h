#pragma once

#include "foundation/json/Record.h"

#include <vector>

namespace model
{

/// How far the player has come in one tutorial.
struct TutorialSaveData
{
    int tutorialID = -1;
    /// The last step that finished; -1 before the first.
    int lastStepId = -1;
    bool complete = false;

    RECORD(TutorialSaveData, tutorialID, lastStepId, complete);
};

/// The tutorials that the player has met. Stored beside the save's records, but not one of them.
struct TutorialPlayerData
{
    std::vector<TutorialSaveData> data;

    RECORD(TutorialPlayerData, data);
};

/// Whether the tutorial's free pack has been claimed. Also stored beside the save's records.
struct TutorialPackUserData
{
    bool claimedPack = false;

    RECORD(TutorialPackUserData, claimedPack);
};

}
