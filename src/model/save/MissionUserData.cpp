/*
 * Answers what the player still has to do and earn: it finds a mission by type, counts unfinished
 * ones, and places the player on the weekly quick-match reward ladder. The ladder comes from the
 * design data by tier, and the returned steps point into that data, so it must outlive them.
 */
#include "model/save/MissionUserData.h"

#include "model/design/DesignData.h"

#include <algorithm>
#include <span>
#include <utility>

namespace model
{

namespace
{

// Compares list sizes and does not match ids: five offered and two completed leave three. More
// completed than offered gives 0.
int Outstanding(const std::vector<int>& offeredIDs, const MissionBase& mission)
{
    return static_cast<int>(std::max<ptrdiff_t>(std::ssize(offeredIDs) - std::ssize(mission.completedIDs), 0));
}

/// Empty for a tier that has no weekly rewards.
std::span<const WeeklyQuickMatchRewardEntry> RewardLadder(const DesignData& design, int tier)
{
    const auto row = std::ranges::find(design.weeklyQuickMatchRewards, tier, &WeeklyQuickMatchRewardTier::tiers);
    if (row == design.weeklyQuickMatchRewards.end())
        return {};
    return row->rewards;
}

}

bool MissionBase::HasCompleted(int id) const
{
    return std::ranges::count(completedIDs, id) > 0;
}

bool MissionBase::HasClaimed(int id) const
{
    return std::ranges::count(claimedIDs, id) > 0;
}

const MissionBase* MissionUserData::GetMission(MissionType type) const
{
    switch (type)
    {
    case MissionType::Newcomer_Starter:
        return &starterMission;
    case MissionType::Newcomer_Challenger:
        return &challengerMission;
    case MissionType::Daily:
        return &dailyMission;
    case MissionType::Weekly:
        return &weeklyMission;
    default:
        return nullptr;
    }
}

MissionBase* MissionUserData::GetMission(MissionType type)
{
    // `std::as_const` selects the const overload; without it this function would call itself.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<MissionBase*>(std::as_const(*this).GetMission(type));
}

int MissionUserData::GetIncompleteMissionCount() const
{
    // Only one newcomer mission counts at a time: the challenger's takes over once the starter's
    // is claimed.
    const MultiObjectiveMission& newcomer = starterMission.claimed() ? challengerMission : starterMission;
    return Outstanding(newcomer.missionIDs, newcomer) + Outstanding(dailyMission.activeMissionIDs, dailyMission) +
           Outstanding(weeklyMission.activeMissionIDs, weeklyMission);
}

MissionUserData::RewardStep MissionUserData::GetCurrentProgress(const DesignData& design, int tier, int winsThisWeek)
{
    const auto ladder = RewardLadder(design, tier);
    if (ladder.empty())
        return {};
    // Takes the first step that needs more wins than the player has, so the ladder has to be in
    // rising order. With steps at 3, 6 and 10 wins, 6 wins lead to the step for 10, at index 2.
    const auto next = std::ranges::find_if(ladder, [&](const auto& step) { return step.wins > winsThisWeek; });
    // Past the top, the last step is returned with an index equal to the ladder's length, which
    // tells a finished ladder from one still on its last step.
    return {next != ladder.end() ? &*next : &ladder.back(), static_cast<int>(next - ladder.begin())};
}

MissionUserData::RewardStep MissionUserData::GetCurrentReward(const DesignData& design, int tier) const
{
    const auto ladder = RewardLadder(design, tier);
    // Also false for an empty ladder, so an unknown tier gives no step. The stored index is
    // returned either way.
    const bool isOnLadder = weeklyQuickMatchReward >= 0 && weeklyQuickMatchReward < std::ssize(ladder);
    return {isOnLadder ? &ladder[weeklyQuickMatchReward] : nullptr, weeklyQuickMatchReward};
}

}
