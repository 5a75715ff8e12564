#pragma once

#include "model/cards/RewardItemData.h"
#include "model/databases/MissionTypes.h"

#include <vector>

namespace model
{

/// The header of a series, or one of its stages.
struct EOSMissionDatabaseEntry
{
    int id = 0;
    EOSMissionType type = EOSMissionType::OVR;
    /// Text ids.
    std::string title, description;
    /// An image key.
    std::string icon;
    /// A stage's progress compared with its target.
    std::string criteria;
    /// A header's stages, in the order in which they are reached.
    std::vector<int> branches;
    RewardItemData reward;
    std::string navigation, navigationOption;

    RECORD(EOSMissionDatabaseEntry, id, type, title, description, icon, criteria, branches, reward, navigation,
           navigationOption);

    bool IsHeader() const { return !branches.empty(); }
    std::string GetTitle() const;
    std::string GetDescription() const;
};

/// The series of missions that run for a whole season and pay at its end.
struct EOSMissionDatabase
{
    using Type = EOSMissionType;
    using EOSMissionDatabaseEntry = model::EOSMissionDatabaseEntry;

    std::vector<EOSMissionDatabaseEntry> database;

    RECORD(EOSMissionDatabase, database);

    const EOSMissionDatabaseEntry* GetMission(int id) const;
    std::vector<const EOSMissionDatabaseEntry*> GetHeaderMissions() const;
    const EOSMissionDatabaseEntry* GetHeaderMission(Type type) const;
    /// The stages of a series.
    std::vector<const EOSMissionDatabaseEntry*> GetSubMissions(Type type) const;
};

}
