/*
 * Asks the criteria which missions are claimable, sends claims to the backend, and announces what
 * a new record shows as completed. Answers are applied to the save, and the watch set up in the
 * constructor compares the new mission record with the former one to raise the completion dialogs.
 * Both the mission claims and the quick-match claim end in OnClaimResult, which applies the
 * records before any callback runs, so callbacks can read data() and find the new state. The
 * end-of-season figures come from no stored progress: they are judged from the criteria at each
 * call.
 */
#include "game/career/MissionManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Collections.h"
#include "game/career/AchievementManager.h"
#include "game/career/CareerXPManager.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/criteria/MissionRules.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/PlayerUserData.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;
using services::FirebaseAnalyticsEvents;

namespace
{

// Stands in wherever a mission record is missing. data() hands out a reference to it, so it has to
// outlive every caller.
const MissionUserData kNoMissions;

const services::FirebaseAnalyticsManager& Analytics()
{
    return services::Services::instance().analytics.firebase;
}

const EOSMissionDatabase& SeasonMissions()
{
    return Databases::instance().eosMissionDatabase();
}

// The ids in the new list that the former one lacks: [3, 5] followed by [3, 5, 9] gives [9]. Lists
// of equal length are taken as unchanged, and their ids are not compared.
std::vector<int> NewlyCompleted(const MissionBase& mission, const MissionBase& former)
{
    if (mission.completedIDs.size() == former.completedIDs.size())
        return {};
    return Where(mission.completedIDs, [&](int id) { return !former.HasCompleted(id); });
}

// A record without a mission of this type counts as not claimed.
bool HasClaimed(const MissionUserData& missions, int id, MissionType type)
{
    const MissionBase* mission = missions.GetMission(type);
    return mission && mission->HasClaimed(id);
}

}

MissionManager::MissionManager(Game& game) : BaseGameManager(game)
{
    // Without a former record there is nothing to compare with. Going on would dereference null,
    // and there would be no telling old completions from new ones.
    Watch<MissionUserData>([this](const MissionUserData* former) {
        if (!former)
            return;
        HandleMissionNotifications(*former);
        HandleEOSMissionNotifications(*former);
    });
}

void MissionManager::OnStart()
{
    BaseGameManager::OnStart();
    // A career without a record gets an empty one before the manager reports itself ready.
    if (!save().missionUserData)
        mGame.Apply(kNoMissions);
    SetReady();
}

const MissionUserData& MissionManager::data() const
{
    return save().missionUserData ? *save().missionUserData : kNoMissions;
}

void MissionManager::HandleMissionNotifications(const MissionUserData& former) const
{
    std::vector<int> ids;
    // Both records must hold a mission for each type in kMissionTypes, since the pointers are
    // dereferenced unchecked. The ids of all types are gathered first, so that one dialog
    // announces them together.
    for (const MissionType type : kMissionTypes)
        std::ranges::copy(NewlyCompleted(*data().GetMission(type), *former.GetMission(type)), std::back_inserter(ids));
    if (!ids.empty())
        mGame.dialogs.Show(MissionComplete{ids});
}

void MissionManager::HandleEOSMissionNotifications(const MissionUserData& former) const
{
    // A series that the former record lacks has only just begun, and has nothing to announce.
    const auto& series = data().endOfSeasonMissions;
    // Series are paired by their position, so both records must list them in the same order. Each
    // series adds at most one id, the highest of its newly completed stages: if 11 and 12 are
    // completed in one update, 12 alone is announced.
    std::vector<int> ids;
    for (size_t i = 0; i < std::min(series.size(), former.endOfSeasonMissions.size()); ++i)
        if (const auto stages = NewlyCompleted(series[i].missionInfo, former.endOfSeasonMissions[i].missionInfo);
            !stages.empty())
            ids.push_back(std::ranges::max(stages));
    if (!ids.empty())
        mGame.dialogs.Show(EOSMissionComplete{ids});
}

// Returns the ids, not their number. They are judged against the criteria as they stand at this
// moment, so two calls may give different lists. A caller that needs the same list twice has to
// keep it.
std::vector<int> MissionManager::GetCompleteMissionCount(MissionType type) const
{
    return ClaimableMissions(type, mGame.criteriaContext());
}

int MissionManager::GetCompleteMissionCount() const
{
    // Adds up the lengths of the lists: types with 2, 0 and 1 claimable missions give 3.
    return static_cast<int>(Sum(kMissionTypes, [&](MissionType type) { return GetCompleteMissionCount(type).size(); }));
}

bool MissionManager::IsBranchedMission(MissionType type)
{
    return FindMainMission(type) != nullptr;
}

// The steps are written from last to first. The request at the bottom fetches the time data, its
// answer refreshes the weekly reward state and with it the mission record, and that answer in turn
// reads the player's counts.
void MissionManager::RefreshMissions(Action callback)
{
    // The backend deals the new missions at the first call after the turn. The player's counts have begun again with
    // it, and the new missions are judged by them.
    const auto readCounts = [this, callback] {
        // The caller's callback comes at the very end of the chain, when the missions and the
        // counts they are judged by have both been applied.
        const auto onEntries = [this, callback](const UserDataEntries& entries) {
            mGame.Apply(client::UserDataManager::GetData<PlayerUserData>(entries));
            client::RunIfSet(callback);
        };
        client::Client::instance().userDataManager.GetUserData(
            mLifetime, {{.PlayFabId = team().playfabID, .Keys = std::vector{std::string(PlayerUserData::kRecordName)}},
                        onEntries,
                        {.hold = client::HoldLoadingDialog()}});
    };
    const auto readMissions = [this, readCounts] { RefreshWeeklyQuickMatchRewardState(readCounts); };
    client::Client::instance().titleDataManager.RequestSpecificData<TimeGlobalData>(mLifetime, readMissions,
                                                                                    client::HoldLoadingDialog());
}

// Claims

void MissionManager::ClaimMissionReward(int missionID, MissionType type, Action callback)
{
    Claim({missionID}, type, std::move(callback));
}

void MissionManager::ClaimAllMissionsForType(MissionType type, Action callback)
{
    // The list is taken once and serves both the request and the reveal. Asked for again after the
    // answer, it could differ, because the claim has changed the record.
    const std::vector<int> ids = GetCompleteMissionCount(type);
    if (ids.empty())
        return;
    // Runs after a claim that brought a result, with the new records already applied. The caller's
    // callback goes first, because the reveal may change the screen.
    Claim(ids, type, [=, this] {
        client::RunIfSet(callback);
        RevealPacksOf(ids, type);
    });
}

// Sends all ids in one request. Three missions thus give one MISSION_CLAIM_START event, but three
// claim events once the answer is in.
void MissionManager::Claim(const std::vector<int>& ids, MissionType type, Action callback)
{
    RequestMissionFunction request;
    request.missionFunctions = Select(ids, [&](int id) { return MissionFunction{id, type}; });
    // Captures copies of the ids and the callback. The caller's vector may be gone when the answer
    // arrives, as is the temporary that ClaimMissionReward passes.
    const auto onResult = [=, this](const std::shared_ptr<ClaimMissionRewardResult>& result) {
        // The outcome is read from the answer itself, since the save is not updated until
        // OnClaimResult runs below. Without a result or a record in it, the empty record makes
        // each id count as not claimed.
        const MissionUserData& missions = result && result->missionUserData ? *result->missionUserData : kNoMissions;
        for (const int id : ids)
            Analytics().SendMissionClaimEvent(HasClaimed(missions, id, type), id);
        OnClaimResult(result.get(), callback);
    };
    client::Execute<AzureFunction::ClaimMissionReward>(request, mLifetime, onResult,
                                                       {.hold = client::HoldLoadingDialog()});
    Analytics().SendBasicEvent(FirebaseAnalyticsEvents::MISSION_CLAIM_START);
}

// The common end of mission and quick-match claims. A null result changes no records or finances
// and skips the callback, but the achievements and the widget are still brought up to date.
void MissionManager::OnClaimResult(const ClaimMissionRewardResult* result, const Action& callback)
{
    if (result)
    {
        // Has to come before the callback: RevealPacksOf reads the claimed ids from data(), and
        // would find no newly claimed pack in the old record.
        mGame.ApplyRecords(*result);
        mGame.financesManager.ParseResultOfTarnwickEvent(result->financesResult,
                                                         services::VCEEvent::WeeklyObjectiveReward);
        client::RunIfSet(callback);
    }
    // Follows the update of the records, so that the criteria are judged by what the claim has
    // changed.
    mGame.achievementManager.EvaluateCriteriaAchievements(AchievementArea::Missions);
    mGame.screens.RefreshMissionWidget();
}

// Call it once the claim's record has been applied. An id is passed over if it has no row in the
// database, pays something other than a pack, or is not claimed in the current record. Of a
// claimed pack, a claimed currency reward and a refused pack, the first alone is revealed.
void MissionManager::RevealPacksOf(const std::vector<int>& ids, MissionType type) const
{
    std::vector<RewardItemData> packs;
    for (const int id : ids)
        if (const MissionDatabaseEntry* row = Databases::instance().missionDatabase().GetMission(id);
            row && row->reward.itemType == RewardItemType::Pack && HasClaimed(data(), id, type))
            packs.push_back(row->reward);
    if (packs.empty())
        return;
    // Holds its own copy of the packs, because the screen change may run it after this method has
    // returned. The screens belong to the game and can be held by reference.
    const auto queueReveals = [&screens = mGame.screens, packs] {
        for (const RewardItemData& pack : packs)
            screens.Send(PackReveal{.packID = pack.itemID, .count = pack.amount});
    };
    mGame.screens.ChangeScreen(Screen::PackRevealScreen, {.beforeChange = queueReveals});
}

// The week's quick-match reward

MissionManager::RewardStep MissionManager::GetCurrentProgress() const
{
    // Without a tier there is no ladder to place the wins on, and the result is a default step. A
    // missing player record counts as 0 wins. Progress follows the weekly win count, whereas
    // GetCurrentReward below reads the mission record.
    const std::optional<int> tier = mGame.careerXPManager.GetCurrentTier();
    const auto& player = save().playerUserData;
    const int wins = player ? player->GetStat(StatType::WeeklyStats, PlayerStatsEnum::QuickMatchWins) : 0;
    return tier ? MissionUserData::GetCurrentProgress(*DesignData::instance(), *tier, wins) : RewardStep();
}

MissionManager::RewardStep MissionManager::GetCurrentReward() const
{
    const std::optional<int> tier = mGame.careerXPManager.GetCurrentTier();
    return tier ? data().GetCurrentReward(*DesignData::instance(), *tier) : RewardStep();
}

void MissionManager::ClaimWeeklyQuickMatchReward(Action callback)
{
    const auto onResult = [this, callback](const std::shared_ptr<ClaimMissionRewardResult>& result) {
        Analytics().SendBasicEvent(FirebaseAnalyticsEvents::QUICK_MATCH_REWARDS_CLAIMED);
        OnClaimResult(result.get(), callback);
    };
    client::Execute<AzureFunction::ClaimWeeklyQuickMatchReward>({}, mLifetime, onResult,
                                                                {.hold = client::HoldLoadingDialog()});
}

// The callback follows each answer, whatever the record holds, unlike that of a claim, which needs
// a result. RefreshMissions relies on this to go on to its next step.
void MissionManager::RefreshWeeklyQuickMatchRewardState(Action callback)
{
    const auto onResult = [this, callback](const std::shared_ptr<MissionUserData>& record) {
        mGame.Apply(record);
        client::RunIfSet(callback);
    };
    client::Execute<AzureFunction::RefreshWeeklyQuickMatchRewardState>({}, mLifetime, onResult,
                                                                       {.hold = client::HoldLoadingDialog()});
}

// The end-of-season series

bool MissionManager::IsMet(const EOSMissionDatabaseEntry& stage) const
{
    // A stage without criteria counts as not met, whatever an empty expression would evaluate to.
    return !stage.criteria.empty() && EvaluateCriteria(stage.criteria, mGame.criteriaContext());
}

int MissionManager::GetCompletedEOSMissionStages(EOSMissionType type) const
{
    // Counts the stages met now, wherever they stand in the series.
    return Sum(SeasonMissions().GetSubMissions(type), [this](const auto* stage) { return IsMet(*stage) ? 1 : 0; });
}

// Uses the number of completed stages as an index into the header's branches: with 2 completed,
// branches[2] is the third stage. This holds as long as stages are met in the order of the
// branches. When the number reaches the length of the list no stage is left, and the result is
// null, as it is for a type without a header.
const EOSMissionDatabaseEntry* MissionManager::GetEOSMissionCurrentStage(EOSMissionType type) const
{
    const EOSMissionDatabaseEntry* header = SeasonMissions().GetHeaderMission(type);
    const int completed = GetCompletedEOSMissionStages(type);
    if (!header || !IsInListScope(header->branches, completed))
        return nullptr;
    return SeasonMissions().GetMission(header->branches[completed]);
}

// Adds the amounts of all stages, met or not, without regard to the kind of reward.
int MissionManager::GetTotalAvailableEarningsForEOSMission(EOSMissionType type)
{
    return Sum(SeasonMissions().GetSubMissions(type), [](const auto* stage) { return stage->reward.amount; });
}

int MissionManager::GetTotalPreEOSCurrencyEarnings() const
{
    if (!team().data || !save().missionUserData || client::Client::instance().userDataManager.IsNewGame())
        return 0;
    // Goes through the rows of all series. Headers are left out, as they group stages and are not
    // stages themselves. Met stages paying 50 and 75 of the seasonal currency and a third paying a
    // pack give 125.
    return Sum(SeasonMissions().database, [this](const EOSMissionDatabaseEntry& row) {
        const bool pays = !row.IsHeader() && row.reward.itemType == RewardItemType::SeasonalCurrency && IsMet(row);
        return pays ? row.reward.amount : 0;
    });
}

}
