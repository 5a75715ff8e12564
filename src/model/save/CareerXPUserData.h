#pragma once

#include "foundation/json/Record.h"

#include <optional>
#include <vector>

namespace model
{

/// How far the player has come along the career road.
struct CareerXPUserData
{
    /// Despite its name, the current level: a row of the career XP database.
    int tierID = 0;
    int currentLevelXP = 0;
    int totalXP = 0;
    /// The levels whose reward has become available.
    std::vector<int> achieved;
    std::vector<int> claimed;

    RECORD(CareerXPUserData, tierID, currentLevelXP, totalXP, achieved, claimed);

    int GetUnclaimedRewardCount() const { return static_cast<int>(std::ssize(achieved) - std::ssize(claimed)); }

    // Neither has an answer for a level that the database lacks.
    std::optional<int> GetTargetXP() const;
    std::optional<int> GetPlayerTierFromLevel() const;
};

}
