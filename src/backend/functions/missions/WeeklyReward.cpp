/*
 * Turns the week's quick match wins into one reward on a ladder of steps. FollowProgress keeps the
 * recorded step level with the wins until SettleWeek, at the week's end, fixes it and sets the
 * state to Collect. From then on the step stands still until PayWaitingReward grants it, on a
 * claim or at the next week's end that has a reward of its own, and sets the state back to
 * InProgress.
 */
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "backend/functions/missions/ClaimResult.h"
#include "model/design/DesignData.h"

namespace backend
{

using namespace contract;
using namespace model;
using enum WeeklyQuickMatchRewardState;

namespace
{

constexpr int kNoStep = -1;

int TierOf(Career& career)
{
    return career.Read<CareerXPUserData>().GetPlayerTierFromLevel().value_or(0);
}

int StepReachedThisWeek(Career& career)
{
    const int wins = career.stats().Get(PlayerStatsEnum::QuickMatchWins, StatType::WeeklyStats);
    const int nextStep = MissionUserData::GetCurrentProgress(*DesignData::instance(), TierOf(career), wins).index;
    // The index is of the step still ahead, so the one before it is reached: index 3 gives step 2,
    // and index 0 gives -1, which is kNoStep.
    return std::max(nextStep - 1, kNoStep);
}

bool IsRewardWaiting(Career& career)
{
    return career.Read<MissionUserData>().weeklyQuickMatchRewardState == Collect;
}

/// Until a reward waits, the record shows the step that this week has reached.
void FollowProgress(Career& career)
{
    if (!career.HasEdited<PlayerUserData>() || IsRewardWaiting(career))
        return;
    // The record is opened for editing only when the step differs.
    if (const int step = StepReachedThisWeek(career); step != career.Read<MissionUserData>().weeklyQuickMatchReward)
        career.Edit<MissionUserData>().weeklyQuickMatchReward = step;
}

/// On the ladder of the player's present tier, which is the one that the screens show.
void PayWaitingReward(Career& career)
{
    MissionUserData& missions = career.Edit<MissionUserData>();
    const auto design = DesignData::instance();
    if (const WeeklyQuickMatchRewardEntry* step = missions.GetCurrentReward(*design, TierOf(career)).entry)
        for (const RewardItemData& reward : step->rewards)
            Grant(career, reward, RewardSource::QuickMatchReward);
    // FollowProgress has skipped this record while the reward waited, so the present week's step
    // is put in here at once.
    missions.weeklyQuickMatchRewardState = InProgress;
    missions.weeklyQuickMatchReward = StepReachedThisWeek(career);
}

void SettleWeek(Career& career)
{
    // A week without a step leaves a reward that already waits as it is.
    const int step = StepReachedThisWeek(career);
    if (step == kNoStep)
        return;
    // Only one reward can wait, so an older one is paid rather than lost.
    if (IsRewardWaiting(career))
        PayWaitingReward(career);
    MissionUserData& missions = career.Edit<MissionUserData>();
    missions.weeklyQuickMatchRewardState = Collect;
    missions.weeklyQuickMatchReward = step;
}

ClaimMissionRewardResult ClaimWeeklyQuickMatchReward(Career& career)
{
    if (IsRewardWaiting(career))
        PayWaitingReward(career);
    else
        LogRefusal("No weekly reward is waiting");
    return ClaimResult(career);
}

}

void RegisterWeeklyReward(Handlers& handlers)
{
    handlers.Add<AzureFunction::ClaimWeeklyQuickMatchReward>(ClaimWeeklyQuickMatchReward);
    handlers.Add<AzureFunction::RefreshWeeklyQuickMatchRewardState>(ReadRecord<MissionUserData>);
    handlers.On(CareerEvent::WeekEnding, SettleWeek);
    handlers.On(CareerEvent::Changed, FollowProgress);
}

}
