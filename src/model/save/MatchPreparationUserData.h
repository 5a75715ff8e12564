#pragma once

#include "foundation/json/Record.h"
#include "model/databases/MatchPrepCategory.h"

#include <algorithm>
#include <vector>

namespace model
{

ENUM(PreparationLevel, Critical, Poor, Normal, Good, Superb);

/// Each level is a fifth of the bar.
inline PreparationLevel GetPreparationLevel(float preparedness01)
{
    constexpr float kLevels = ToIndex(PreparationLevel::Superb) + 1;
    if (!(preparedness01 > 0))
        return PreparationLevel::Critical;
    return static_cast<PreparationLevel>(static_cast<int>(std::min(preparedness01 * kLevels, kLevels - 1)));
}

/// What has been done to prepare for one fixture.
struct MatchPreparationUserData
{
    static constexpr int kNoMatch = -1;

    int quickMatchesPlayed = 0;
    int trainingPointsGained = 0;
    /// Rows of the match-preparation database.
    std::vector<int> completedIDs;
    /// The fixture's round; `kNoMatch` when there is none to prepare for.
    int matchIndex = 0;
    bool matchPrepCompleted = false;

    RECORD(MatchPreparationUserData, quickMatchesPlayed, trainingPointsGained, completedIDs, matchIndex,
           matchPrepCompleted);

    bool IsCompleted(int entryID) const { return std::ranges::count(completedIDs, entryID) > 0; }

    void Reset()
    {
        matchPrepCompleted = false;
        completedIDs.clear();
    }
};

}
