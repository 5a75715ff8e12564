#pragma once

#include "model/cards/RewardItemData.h"

#include <vector>

namespace model
{

/// One level of the career road.
struct CareerXPDatabaseEntry
{
    /// The level, counted from 0. The user's record calls it `tierID`.
    int id = 0;
    /// The tier that the player sees, which counts down as the level goes up.
    int tiers = 0;
    /// The XP, within the level, from which the home screen offers to claim it.
    int levelXP = 0;
    /// The XP that completes the level; -1 on the last.
    int targetXP = 0;
    /// The XP of a whole career at which the level begins.
    int totalXP = 0;
    /// An image key.
    std::string icon;
    int dailyMatchXPWin = 0, dailyMatchXPDraw = 0, dailyMatchXPLoss = 0;
    int dailyMatchSCWin = 0, dailyMatchSCDraw = 0, dailyMatchSCLoss = 0;
    int quickMatchXPWin = 0, quickMatchXPLoss = 0;
    int quickMatchSCWin = 0, quickMatchSCLoss = 0;
    int passiveIncomeLevel = 0;
    int tierOVRExpectation = 0;
    /// For reaching the level. An amount below 1 means none.
    RewardItemData reward;

    RECORD(CareerXPDatabaseEntry, id, tiers, levelXP, targetXP, totalXP, icon, dailyMatchXPWin, dailyMatchXPDraw,
           dailyMatchXPLoss, dailyMatchSCWin, dailyMatchSCDraw, dailyMatchSCLoss, quickMatchXPWin, quickMatchXPLoss,
           quickMatchSCWin, quickMatchSCLoss, passiveIncomeLevel, tierOVRExpectation, reward);
};

/// The career road: the XP that each level needs, and what matches pay there. A row's id is its position.
struct CareerXPDatabase
{
    using CareerXPDatabaseEntry = model::CareerXPDatabaseEntry;

    std::vector<CareerXPDatabaseEntry> data;

    RECORD(CareerXPDatabase, data);

    /// Null, with a warning, for an unknown id.
    const CareerXPDatabaseEntry* GetEntry(int id) const;
    /// The row of a career record's `tierID`; null for a career that has gone past the last row.
    const CareerXPDatabaseEntry* GetEntryByCareerLevel(int tierID) const;
    /// Throws `std::out_of_range` when the table is empty.
    bool IsMaxTier(int tier) const;
    int EntryCount() const { return static_cast<int>(data.size()); }
};

}
