#pragma once

#include "model/cards/RewardItemData.h"
#include "model/databases/MissionTypes.h"

#include <vector>

namespace model
{

struct MissionDatabaseEntry
{
    int id = 0;
    bool enabled = false;
    MissionType type = MissionType::Newcomer_Starter;
    /// Text ids. `{Number}` in either stands for the mission's target.
    std::string title, description;
    bool isAlwaysActive = false;
    /// Begins with a value compared with a constant, which the screen shows as progress and target.
    /// Empty on a row with branches.
    std::string criteria;
    /// The objectives of a newcomer mission.
    std::vector<int> branches;
    RewardItemData reward;
    /// The name of the screen that the go-to button opens; empty for no button.
    std::string navigation;
    /// The section of the home screen, or the order that the order screen shows.
    std::string navigationOption;

    RECORD(MissionDatabaseEntry, id, enabled, type, title, description, isAlwaysActive, criteria, branches, reward,
           navigation, navigationOption);
};

/// The newcomer, daily and weekly missions.
struct MissionDatabase
{
    using Type = MissionType;
    using PlayerMissionCriteria = model::PlayerMissionCriteria;
    using MissionDatabaseEntry = model::MissionDatabaseEntry;

    std::vector<MissionDatabaseEntry> database;

    RECORD(MissionDatabase, database);

    const MissionDatabaseEntry* GetMission(int id) const;
};

}
