#pragma once

#include "foundation/json/Record.h"
#include "model/databases/MissionTypes.h"

#include <vector>

namespace model
{

struct DesignData;
struct WeeklyQuickMatchRewardEntry;

/// An id is first completed, and then claimed.
struct MissionBase
{
    std::vector<int> completedIDs;
    std::vector<int> claimedIDs;

    RECORD(MissionBase, completedIDs, claimedIDs);

    bool HasCompleted(int id) const;
    bool HasClaimed(int id) const;
};

/// The missions of the current day or week.
struct RecurringMission : MissionBase
{
    std::vector<int> activeMissionIDs;

    DERIVED_RECORD(RecurringMission, MissionBase, activeMissionIDs);
};

/// A mission made of objectives. They are claimed one by one, and then the mission itself is.
struct MultiObjectiveMission : MissionBase
{
    /// The objectives. There are none until the mission has been handed out.
    std::vector<int> missionIDs;
    int missionID = 0;

    DERIVED_RECORD(MultiObjectiveMission, MissionBase, missionIDs, missionID);

    bool completed() const { return !missionIDs.empty() && completedIDs.size() >= missionIDs.size(); }
    bool claimed() const { return claimedIDs.size() == missionIDs.size() + 1; }
};

struct BranchedMultiObjectiveMission : MultiObjectiveMission
{
    DERIVED_RECORD(BranchedMultiObjectiveMission, MultiObjectiveMission);

    /// Every objective is claimed, and the mission's own reward is not yet.
    bool branchesCompleted() const { return !missionIDs.empty() && claimedIDs.size() == missionIDs.size(); }
};

struct NewcomerStarterMission : BranchedMultiObjectiveMission
{
    DERIVED_RECORD(NewcomerStarterMission, BranchedMultiObjectiveMission);

    bool GetStatus(int criteriaID) const { return HasCompleted(criteriaID); }
};

/// The stages of one end-of-season series.
struct EOSMissionSeries
{
    EOSMissionType missionType = EOSMissionType::OVR;
    MultiObjectiveMission missionInfo;
    int seasonIteration = 0;

    RECORD(EOSMissionSeries, missionType, missionInfo, seasonIteration);
};

ENUM(WeeklyQuickMatchRewardState, InProgress, Collect);

/// The player's missions and the week's quick-match reward.
struct MissionUserData
{
    /// A place on the ladder of weekly quick-match rewards.
    struct RewardStep
    {
        const WeeklyQuickMatchRewardEntry* entry = nullptr;
        int index = -1;
    };

    NewcomerStarterMission starterMission;
    BranchedMultiObjectiveMission challengerMission;
    RecurringMission dailyMission;
    RecurringMission weeklyMission;
    WeeklyQuickMatchRewardState weeklyQuickMatchRewardState = WeeklyQuickMatchRewardState::InProgress;
    /// The step that was reached; -1 for none.
    int weeklyQuickMatchReward = -1;
    int64_t lastClaimWeeklyQuickMatchRewardUTC = 0;
    std::vector<EOSMissionSeries> endOfSeasonMissions;

    RECORD(MissionUserData, starterMission, challengerMission, dailyMission, weeklyMission, weeklyQuickMatchRewardState,
           weeklyQuickMatchReward, lastClaimWeeklyQuickMatchRewardUTC, endOfSeasonMissions);

    /// Null for a value that is no kind of mission.
    const MissionBase* GetMission(MissionType type) const;
    MissionBase* GetMission(MissionType type);

    /// What is still to be completed of the current newcomer mission, the day and the week.
    int GetIncompleteMissionCount() const;

    /// The step that the player is working towards. Past the top it is the last step, with an index beyond it.
    static RewardStep GetCurrentProgress(const DesignData& design, int tier, int winsThisWeek);
    /// The step whose reward has been earned.
    RewardStep GetCurrentReward(const DesignData& design, int tier) const;
};

}
