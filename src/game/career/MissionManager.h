#pragma once

#include "game/BaseGameManager.h"
#include "model/save/MissionUserData.h"

namespace contract
{
struct ClaimMissionRewardResult;
}

namespace model
{
struct EOSMissionDatabaseEntry;
}

namespace game
{

/// The newcomer, daily, weekly and end-of-season missions, and the week's quick-match reward. It judges what can be
/// claimed afresh at each question, sends the claims, and announces what the backend has found completed.
class MissionManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    using RewardStep = model::MissionUserData::RewardStep;

    explicit MissionManager(Game& game);
    void OnStart() override;

    /// Empty for a career without a record. The next result may replace it.
    const model::MissionUserData& data() const;

    /// The ids that can be claimed now.
    std::vector<int> GetCompleteMissionCount(model::MissionType type) const;
    /// How many those are, over all kinds.
    int GetCompleteMissionCount() const;
    int GetIncompleteMissionCount() const { return data().GetIncompleteMissionCount(); }
    static bool IsBranchedMission(model::MissionType type);
    /// Fetches the day's and the week's missions, and the times at which they next turn, once a turn has passed.
    void RefreshMissions(Action callback = {});

    void ClaimMissionReward(int missionID, model::MissionType type, Action callback = {});
    /// Goes on to reveal the packs that were won. With nothing to claim, not even the callback runs.
    void ClaimAllMissionsForType(model::MissionType type, Action callback = {});
    /// Opens the reveal screen on the packs that these missions have paid, if they have paid any.
    void RevealPacksOf(const std::vector<int>& ids, model::MissionType type) const;

    // The week's quick-match reward, on the ladder of the player's tier
    RewardStep GetCurrentProgress() const;
    RewardStep GetCurrentReward() const;
    void ClaimWeeklyQuickMatchReward(Action callback = {});
    void RefreshWeeklyQuickMatchRewardState(Action callback = {});

    // The end-of-season series
    int GetCompletedEOSMissionStages(model::EOSMissionType type) const;
    /// Null once every stage is complete.
    const model::EOSMissionDatabaseEntry* GetEOSMissionCurrentStage(model::EOSMissionType type) const;
    static int GetTotalAvailableEarningsForEOSMission(model::EOSMissionType type);
    /// The seasonal currency that the stages completed so far will pay.
    int GetTotalPreEOSCurrencyEarnings() const;

private:
    void HandleMissionNotifications(const model::MissionUserData& former) const;
    void HandleEOSMissionNotifications(const model::MissionUserData& former) const;
    void Claim(const std::vector<int>& ids, model::MissionType type, Action callback);
    void OnClaimResult(const contract::ClaimMissionRewardResult* result, const Action& callback);
    bool IsMet(const model::EOSMissionDatabaseEntry& stage) const;
};

}
