/*
 * Works out which missions of a kind the user can claim, from the save, the mission table and the
 * criteria. The save says which ids are on offer, and `MetMissions` keeps those that are unclaimed
 * and whose criteria hold. `ClaimableMissions` puts a completed newcomer mission in place of that
 * list. Nothing here changes the save.
 */
#include "model/criteria/MissionRules.h"

#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaContext.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"

namespace model
{

namespace
{

/// Null for a kind that is no newcomer mission, or has not opened yet.
const BranchedMultiObjectiveMission* OpenNewcomerMission(const SaveData& save, MissionType type)
{
    const auto& missions = save.missionUserData;
    if (!missions)
        return nullptr;
    if (type == MissionType::Newcomer_Starter)
        return &missions->starterMission;
    // Besides the claimed starter mission, the player's challenger stats must exist. The returned
    // pointer leads into the save and lasts no longer than it.
    const bool isChallengerOpen = missions->starterMission.claimed() && save.playerUserData &&
                                  save.playerUserData->GetStats(StatType::ChallengerStats);
    return type == MissionType::Newcomer_Challenger && isChallengerOpen ? &missions->challengerMission : nullptr;
}

std::vector<int> OfferedMissions(const SaveData& save, MissionType type)
{
    // For a newcomer mission these are the ids of its objectives. A challenger mission that is not
    // open yet falls through to the empty list.
    if (const auto* newcomer = OpenNewcomerMission(save, type))
        return newcomer->missionIDs;
    if (save.missionUserData && type == MissionType::Daily)
        return save.missionUserData->dailyMission.activeMissionIDs;
    if (save.missionUserData && type == MissionType::Weekly)
        return save.missionUserData->weeklyMission.activeMissionIDs;
    return {};
}

}

const MissionDatabaseEntry* FindMainMission(MissionType type)
{
    return Find(Databases::instance().missionDatabase().database,
                [&](const MissionDatabaseEntry& row) { return row.type == type && !row.branches.empty(); });
}

std::vector<int> MetMissions(MissionType type, const CriteriaContext& context)
{
    const SaveData& save = context.RequireSave();
    return Where(OfferedMissions(save, type), [&](int id) {
        // `missionUserData` can be used unchecked because without it no ids are offered and this
        // never runs. An id that the table does not have is dropped, and criteria are evaluated
        // only for unclaimed missions.
        const MissionDatabaseEntry* row = Databases::instance().missionDatabase().GetMission(id);
        return row && !save.missionUserData->GetMission(type)->HasClaimed(id) &&
               EvaluateCriteria(row->criteria, context);
    });
}

std::vector<int> ClaimableMissions(MissionType type, const CriteriaContext& context)
{
    const auto* newcomer = OpenNewcomerMission(context.RequireSave(), type);
    // The result is then the mission's own id alone.
    return newcomer && newcomer->branchesCompleted() ? std::vector{newcomer->missionID} : MetMissions(type, context);
}

}
