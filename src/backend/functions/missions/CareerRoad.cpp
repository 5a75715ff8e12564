/*
 * Pays the reward of a career level once, when the player claims a level that he has reached, and
 * answers with the road and the wallet as they stand.
 */
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

ClaimCareerXPRewardsResult ClaimLevelReward(Career& career, const RequestClaimCareerXPRewards& request)
{
    const CareerXPUserData& road = career.Read<CareerXPUserData>();
    if (!ContainsElement(road.achieved, request.id))
        return Refused<ClaimCareerXPRewardsResult>("The level has not been reached");

    // A call that is sent again finds the level claimed, and is told how things stand.
    if (!ContainsElement(road.claimed, request.id))
    {
        // The claim is recorded before anything is granted, so the same level cannot be paid by a
        // later call.
        career.Edit<CareerXPUserData>().claimed.push_back(request.id);
        const CareerXPDatabaseEntry* level = Databases::instance().careerXPDatabase().GetEntry(request.id);
        // A level without an entry, or with a reward of zero, still counts as claimed; there is
        // just nothing to grant.
        if (level && level->reward.amount > 0)
            Grant(career, level->reward, RewardSource::CareerXpReward);
    }
    return {career.Share<CareerXPUserData>(), career.wallet().Result()};
}

}

void RegisterCareerRoad(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestClaimCareerXPRewards>(ClaimLevelReward);
}

}
