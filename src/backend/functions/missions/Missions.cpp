/*
 * Deals missions, marks those whose criteria are met, and pays their rewards when claimed. New
 * careers get the newcomer missions, and each day and week a fresh draw replaces the old set.
 * After a change to the career, MarkCompletedMissions turns counters into starter steps and adds
 * newly met missions to the completed lists. A claim does not rely on those lists alone: it is
 * judged again from the present records before it is paid.
 */
#include "backend/career/Rewards.h"
#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "backend/functions/missions/ClaimResult.h"
#include "model/criteria/CriteriaContext.h"
#include "model/criteria/MissionRules.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/save/SaveData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

// Starter steps that a counter can prove. The first time counts: a counter of 1 completes its
// step, and higher counts add nothing.
constexpr std::pair<PlayerStatsEnum, PlayerMissionCriteria> kCountedStarterSteps[] = {
    {PlayerStatsEnum::PacksOpened, PlayerMissionCriteria::OpenedPack},
    {PlayerStatsEnum::TrainingStarted, PlayerMissionCriteria::TrainedPlayer},
    {PlayerStatsEnum::PlayersListedOnMarket, PlayerMissionCriteria::AuctionedPlayer},
    {PlayerStatsEnum::PlayersBought, PlayerMissionCriteria::BoughtPlayer},
    {PlayerStatsEnum::QuickMatchPlayed, PlayerMissionCriteria::PlayedQuickMatch},
    {PlayerStatsEnum::MatchPrepCompleted, PlayerMissionCriteria::CompletedMatchPreparation},
    {PlayerStatsEnum::PlayersSold, PlayerMissionCriteria::SoldPlayer},
};

const MissionDatabase& MissionRows()
{
    return Databases::instance().missionDatabase();
}

// Dealing

void DealNewcomerMission(MultiObjectiveMission& mission, MissionType type)
{
    // Without a main mission of this type the record is left as it was.
    if (const MissionDatabaseEntry* main = FindMainMission(type))
    {
        mission.missionID = main->id;
        // Only branches that exist and are enabled are dealt, so a disabled objective is not asked
        // of the player.
        mission.missionIDs = Where(main->branches, [](int id) {
            const MissionDatabaseEntry* objective = MissionRows().GetMission(id);
            return objective && objective->enabled;
        });
    }
}

void DealNewcomerMissions(Career& career)
{
    MissionUserData& missions = career.Edit<MissionUserData>();
    DealNewcomerMission(missions.starterMission, MissionType::Newcomer_Starter);
    DealNewcomerMission(missions.challengerMission, MissionType::Newcomer_Challenger);
}

/// The missions that are always active, and then so many of the others.
RecurringMission DrawMissions(Career& career, MissionType type, int count)
{
    RecurringMission set;
    std::vector<int> pool;
    // Rows that are always active go straight into the set, and the others into the pool to be
    // drawn from.
    for (const MissionDatabaseEntry& row : MissionRows().database)
        if (row.enabled && row.type == type)
            (row.isAlwaysActive ? set.activeMissionIDs : pool).push_back(row.id);
    Shuffle(pool, career.random());
    // The count limits only the drawn missions: with 2 that are always active and a count of 3, a
    // large enough pool gives 5.
    std::ranges::copy(Take(pool, count), std::back_inserter(set.activeMissionIDs));
    return set;
}

void DealDailyMissions(Career& career)
{
    // The whole set is replaced, so the completed and claimed ids of the day before go with it.
    career.Edit<MissionUserData>().dailyMission = DrawMissions(career, MissionType::Daily, tuning::kDailyMissions);
}

void DealWeeklyMissions(Career& career)
{
    career.Edit<MissionUserData>().weeklyMission = DrawMissions(career, MissionType::Weekly, tuning::kWeeklyMissions);
}

// Judging

/// All that a mission's criteria may read. They are judged after most calls, so the squad and the league stay unread.
SaveData RecordsToJudgeBy(Career& career)
{
    SaveData save;
    save.playerUserData = career.Share<PlayerUserData>();
    save.missionUserData = career.Share<MissionUserData>();
    return save;
}

void MarkCompletedMissions(Career& career)
{
    // The criteria read these two records only, so if neither was edited no result can have
    // changed, and the judging is skipped.
    if (!career.HasEdited<PlayerUserData>() && !career.HasEdited<MissionUserData>())
        return;
    for (const auto& [counter, step] : kCountedStarterSteps)
        if (career.stats().Get(counter) > 0)
            CompleteStarterStep(career, step);

    // Taken after the starter steps are completed, so that missions which depend on them are
    // judged with the steps included.
    const SaveData save = RecordsToJudgeBy(career);
    for (const MissionType type : kMissionTypes)
        for (const int id : MetMissions(type, {.save = &save, .now = career.now()}))
            if (!save.missionUserData->GetMission(type)->HasCompleted(id))
                career.Edit<MissionUserData>().GetMission(type)->completedIDs.push_back(id);
}

// Claiming

Refusal CheckCanClaim(Career& career, const MissionFunction& claim)
{
    const SaveData save = RecordsToJudgeBy(career);
    const std::vector<int> claimable = ClaimableMissions(claim.missionType, {.save = &save, .now = career.now()});
    // The second test makes sure that the row exists, as PayMission dereferences it untested.
    if (!ContainsElement(claimable, claim.subMissionID) || !MissionRows().GetMission(claim.subMissionID))
        return "The mission is not on offer, not complete, or claimed already";
    return std::nullopt;
}

void PayMission(Career& career, const MissionFunction& claim)
{
    const MissionDatabaseEntry& row = *MissionRows().GetMission(claim.subMissionID);
    MissionBase& mission = *career.Edit<MissionUserData>().GetMission(claim.missionType);
    // A claim can arrive for a mission that is met but not yet marked, and it is then marked here.
    // A mission with branches is not added to the completed list.
    if (row.branches.empty() && !mission.HasCompleted(row.id))
        mission.completedIDs.push_back(row.id);
    mission.claimedIDs.push_back(row.id);
    career.stats().Add(PlayerStatsEnum::MissionsCompleted);
    Grant(career, row.reward, RewardSource::MissionReward);

    // The rows are compared by address, which works because both pointers lead into the same
    // database. Claiming the main starter mission restarts the challenger counters, so that what
    // was done before does not count towards them.
    if (&row == FindMainMission(MissionType::Newcomer_Starter))
        career.stats().Restart(StatType::ChallengerStats);
}

/// Pays those of the claims that stand. A call that is sent again, or comes after the day has turned, is told how
/// things are.
ClaimMissionRewardResult ClaimMissionReward(Career& career, const RequestMissionFunction& request)
{
    for (const MissionFunction& claim : request.missionFunctions)
    {
        // Each claim is judged after the ones before it have been paid, from records read afresh.
        // A mission named twice in one request meets its own claim the second time. A refusal is
        // only logged, so the other claims are still paid.
        if (const auto refusal = CheckCanClaim(career, claim))
            LogRefusal(*refusal);
        else
            PayMission(career, claim);
    }
    return ClaimResult(career);
}

}

void RegisterMissions(Handlers& handlers)
{
    handlers.Add<AzureFunction::ClaimMissionReward>(ClaimMissionReward);
    handlers.On(CareerEvent::Created, DealNewcomerMissions);
    handlers.On(CareerEvent::WeekStarted, DealWeeklyMissions);
    handlers.On(CareerEvent::DayStarted, DealDailyMissions);
    handlers.On(CareerEvent::Changed, MarkCompletedMissions);
}

}
