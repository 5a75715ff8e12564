#include "game/economy/TradeChallengeManager.h"

#include "client/calls/Calls.h"
#include "foundation/util/Collections.h"
#include "game/career/AchievementManager.h"
#include "game/career/SquadService.h"
#include "game/ports/Application.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/databases/Databases.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;

constexpr TextId kClaimStillFailsText = MainText(3063);
constexpr TextId kReportProblemLabel = MainText(3064);
/// Where there is no help desk to tell.
constexpr TextId kClaimGivenUpText = MainText(3065);
constexpr TextId kOkLabel = MainText(693);

const TradeChallengesDatabase& Challenges()
{
    return Databases::instance().tradeChallengeDatabase();
}

const BranchedTradeChallengeEntry* AsBranched(const TradeChallengeEntry* entry)
{
    return dynamic_cast<const BranchedTradeChallengeEntry*>(entry);
}

TradeChallengesDatabase::Entries InOrderOf(const std::vector<int>& ids, const TradeChallengesDatabase::Entries& entries)
{
    TradeChallengesDatabase::Entries ordered;
    for (const int id : ids)
        if (const auto entry = std::ranges::find(entries, id, &TradeChallengeEntry::id); entry != entries.end())
            ordered.push_back(*entry);
    return ordered;
}

}

void TradeChallengeManager::OnStart()
{
    BaseGameManager::OnStart();
    mNextDailyRefresh = FromTicks(TimeGlobalData::instance()->dailyRefreshTimeUTC);
    if (!save().tradeChallengeUserData)
        mGame.Apply(TradeChallengeUserData());
    SetReady();
}

TradeChallengesDatabase::Entries TradeChallengeManager::GetTradeChallengeEntries(ChallengeType type) const
{
    const DateTime now = mGame.now();
    const auto available = Challenges().GetAvailableTradeChallenges(now, type);
    switch (type)
    {
    case ChallengeType::DailyPTC:
        return InOrderOf(data().activeDailyChallengeIDs, available);
    case ChallengeType::WeeklyPTC:
        return InOrderOf(data().activeWeeklyChallengeIDs, available);
    case ChallengeType::LimitedTime:
        return Where(available, [now](const TradeChallengeEntry* entry) { return entry->IsActivated(now); });
    default:
        return Where(available, [](const TradeChallengeEntry* entry) {
            return !AsBranched(entry) || AsBranched(entry)->branchParent == 0;
        });
    }
}

std::vector<const BranchedTradeChallengeEntry*> TradeChallengeManager::GetSubBranchEntries(int parentId) const
{
    return Challenges().GetSubChallenges(parentId);
}

int TradeChallengeManager::GetVisibleChallengeCount(ChallengeType type, bool onlyAvailable) const
{
    return static_cast<int>(std::ranges::count_if(Challenges().GetAvailableTradeChallenges(mGame.now(), type),
                                                  [&](const auto* entry) { return IsCounted(*entry, onlyAvailable); }));
}

bool TradeChallengeManager::IsCounted(const TradeChallengeEntry& entry, bool onlyAvailable) const
{
    const bool isUnclaimed = !entry.IsUsedUp(data());
    switch (entry.challengeType)
    {
    case ChallengeType::DailyPTC:
    case ChallengeType::WeeklyPTC:
        return entry.IsDealt(data()) && (onlyAvailable || isUnclaimed);
    case ChallengeType::LimitedTime:
        return entry.IsActivated(mGame.now()) && (onlyAvailable || isUnclaimed);
    case ChallengeType::Tier:
    case ChallengeType::Career:
        return isUnclaimed && AsBranched(&entry) && AsBranched(&entry)->IsParent() &&
               entry.Unlocked(mGame.criteriaContext());
    default:
        return isUnclaimed;
    }
}

bool TradeChallengeManager::IsChallengeClaimed(int id) const
{
    const TradeChallengeEntry* entry = id < 0 ? nullptr : Challenges().GetTradeChallenge(id);
    return entry && save().tradeChallengeUserData && entry->IsUsedUp(data());
}

std::optional<RewardItemData> TradeChallengeManager::GetReward(int id) const
{
    return TradeChallengeDesignData::instance()->GetReward(id);
}

TradeChallengeProgress& TradeChallengeManager::GetTradeChallengeProgress(int challengeId)
{
    const auto started = data().challengesInProgress.find(challengeId);
    return started != data().challengesInProgress.end() ? started->second : CreateNewChallengeProgress(challengeId);
}

TradeChallengeProgress& TradeChallengeManager::CreateNewChallengeProgress(int challengeId)
{
    services::Services::instance().analytics.OnTradeChallengeProgressStarted(challengeId);
    return data().challengesInProgress[challengeId] = Progress::Start(challengeId);
}

void TradeChallengeManager::UpdateChallengeProgress(const Progress& progress, Action onCompletion)
{
    const auto onResult = [this, onCompletion](const TradeChallengeUpdateResponse& result) {
        mGame.Apply(result);
        client::RunIfSet(onCompletion);
    };
    client::Execute<AzureFunction::RequestUpdateChallengeProgress>({{}, {progress}}, mLifetime, onResult,
                                                                   {.hold = client::HoldLoadingDialog()});
}

void TradeChallengeManager::ClaimChallengeReward(const TradeChallengeEntry& entry, Action onCompletion)
{
    const auto onResult = [this, &entry, onCompletion](const TradeChallengeClaimRewardResponse& result) {
        mGame.Apply(result);
        mGame.achievementManager.EvaluateCriteriaAchievements(AchievementArea::TradeChallenges);
        if (!result.success)
            return OnClaimFailed(entry, onCompletion);

        mGame.squadService.WhenRebuilt([this, id = entry.id, newPlayerID = result.newPlayerID, onCompletion] {
            RevealReward(id, newPlayerID);
            services::Services::instance().analytics.OnTradeChallengeCompleted(id);
            mChallengeClaimAttempts = 0;
            client::RunIfSet(onCompletion);
        });
    };
    ++mChallengeClaimAttempts;
    client::Execute<AzureFunction::RequestClaimTradeChallengeReward>(
        {{}, GetTradeChallengeProgress(entry.id)}, mLifetime, onResult, {.hold = client::HoldLoadingDialog()});
}

void TradeChallengeManager::OnClaimFailed(const TradeChallengeEntry& entry, Action onCompletion)
{
    mGame.dialogs.HideConfirmation();
    if (mChallengeClaimAttempts < MAX_CLAIM_ATTEMPTS)
    {
        const auto retry = [this, &entry, onCompletion] { ClaimChallengeReward(entry, onCompletion); };
        return mGame.dialogs.ShowGenericError({.action = mLifetime.Guard(retry)});
    }

    mChallengeClaimAttempts = 0;
    if (!mGame.application.CanReportProblem())
        return mGame.dialogs.ShowGenericError({.body = kClaimGivenUpText, .button = kOkLabel});
    mGame.dialogs.ShowGenericError({.body = kClaimStillFailsText,
                                    .button = kReportProblemLabel,
                                    .action = mLifetime.Guard([this] { mGame.application.ReportProblem(true); })});
}

void TradeChallengeManager::RevealReward(int challengeId, const std::string& newPlayerID)
{
    const RewardItemData reward = GetReward(challengeId).value_or(RewardItemData());
    std::optional<ScreenRequest> reveal;
    if (reward.itemType == RewardItemType::Pack)
        reveal = PackReveal{.packID = reward.itemID};
    else if (const CricketerPtr card = team().squadManager.GetCricketer(newPlayerID))
        reveal = PlayerReveal{card};

    const Action hideConfirmation = [&dialogs = mGame.dialogs] { dialogs.HideConfirmation(); };
    if (reveal)
        mGame.screens.Open(std::move(*reveal), {.afterChange = hideConfirmation});
    else
        hideConfirmation();
}

void TradeChallengeManager::RequestRefreshChallenges()
{
    const auto onResult = [this](const TradeChallengeUserData& record) {
        mGame.Apply(record);
        mGame.screens.RefreshCurrentScreen();
    };
    client::Execute<AzureFunction::RequestRefreshChallenges>({}, mLifetime, onResult,
                                                             {.hold = client::HoldLoadingDialog()});
}

bool TradeChallengeManager::UpdateChallengeTime()
{
    if (mNextDailyRefresh >= mGame.now())
        return false;
    mNextDailyRefresh += std::chrono::days(1);
    RequestRefreshChallenges();
    return true;
}

bool TradeChallengeManager::TryShowNextUpsale()
{
    if (!FeatureToggleDesignData::instance()->IsFeatureActive(Features::TradeChallengeUpsell) ||
        save().playerUserData->IsNewPlayer(mGame.now()))
        return false;

    const auto event = TradeChallengeDesignData::instance()->GetNextUpsellToShow(mGame.now(), data().upsellsSeen);
    if (event)
        mGame.dialogs.Show(TradeChallengeUpsell{*event});
    return event.has_value();
}

void TradeChallengeManager::OnUpsellSeen(const std::string& upsellID)
{
    if (HasSeenUpsell(upsellID))
        return;
    data().upsellsSeen.push_back(upsellID);
    client::Execute<AzureFunction::RequestUpdateTradeChallengeUpsellData>({{}, data().upsellsSeen});
}

}
