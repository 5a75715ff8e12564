/*
 * Marks a starter objective as completed, but only if the mission lists it and it is not yet
 * ticked, so repeated calls change nothing.
 */
#include "backend/career/StarterSteps.h"

#include "backend/career/Career.h"
#include "foundation/util/Collections.h"
#include "model/save/MissionUserData.h"

namespace backend
{

using namespace model;

void CompleteStarterStep(Career& career, PlayerMissionCriteria step)
{
    const int id = ToIndex(step);
    const NewcomerStarterMission& starter = career.Read<MissionUserData>().starterMission;
    if (ContainsElement(starter.missionIDs, id) && !starter.HasCompleted(id))
        career.Edit<MissionUserData>().starterMission.completedIDs.push_back(id);
}

}
