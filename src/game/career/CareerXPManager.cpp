/*
 * Follows the career road record, passes its changes on to the screens and claims the rewards of a
 * level. A replaced record comes in through the watch set in the constructor, and OnRecordReplaced
 * compares it with the former one to choose between an XP burst and a plain refresh.
 */
#include "game/career/CareerXPManager.h"

#include "client/calls/Calls.h"
#include "game/career/AchievementManager.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/Screens.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"

namespace game
{

using namespace contract;
using namespace model;

namespace
{

// Stands in for a missing record. careerXPUserData returns a reference to it, so it has to outlive
// the call.
const CareerXPUserData kStartOfRoad;

}

CareerXPManager::CareerXPManager(Game& game) : BaseGameManager(game)
{
    Watch<CareerXPUserData>([this](const auto* former) { OnRecordReplaced(former ? *former : kStartOfRoad); });
}

void CareerXPManager::OnStart()
{
    BaseGameManager::OnStart();
    SetReady();
    // Raised though no record has been replaced, so that listeners can take up this game's road at
    // once.
    OnXPUpdate();
}

const CareerXPUserData& CareerXPManager::careerXPUserData() const
{
    return save().careerXPUserData ? *save().careerXPUserData : kStartOfRoad;
}

std::optional<int> CareerXPManager::GetCurrentTier() const
{
    return careerXPUserData().GetPlayerTierFromLevel();
}

bool CareerXPManager::IsMaxLevel() const
{
    // Tiers count from 0: with 50 rows, a tierID of 49 or more is the maximum.
    return careerXPUserData().tierID >= Databases::instance().careerXPDatabase().EntryCount() - 1;
}

void CareerXPManager::OnRecordReplaced(const CareerXPUserData& former) const
{
    const CareerXPUserData& road = careerXPUserData();
    const int gain = road.currentLevelXP - former.currentLevelXP;
    // A claim on its own leaves XP and tier alone but lengthens the claimed list, so it gets past
    // this test and ends in the plain refresh.
    if (gain == 0 && road.tierID == former.tierID && road.claimed.size() == former.claimed.size())
        return;
    OnXPUpdate();
    if (gain > 0)
        mGame.screens.PlayXPBurst(gain);
    else
        mGame.screens.RefreshXPWidget();
}

void CareerXPManager::RequestClaimTierRewards(int levelID, std::function<void()> callback)
{
    RequestClaimCareerXPRewards request;
    request.id = levelID;
    const auto onResult = [this, callback](const ClaimCareerXPRewardsResult& result) {
        // ApplyRecords leaves the balances out, because the next line hands them to the finances
        // manager. Apply would announce them through OnBalances as well.
        mGame.ApplyRecords(result);
        mGame.financesManager.ParseResultOfTarnwickEvent(result.financeResult, services::VCEEvent::CareerRoad);
        OnXPUpdate();
        client::RunIfSet(callback);
        mGame.achievementManager.EvaluateCriteriaAchievements(AchievementArea::Tiers);
    };
    client::Execute<AzureFunction::RequestClaimCareerXPRewards>(request, mLifetime, onResult,
                                                                {.hold = client::HoldLoadingDialog()});
}

}
