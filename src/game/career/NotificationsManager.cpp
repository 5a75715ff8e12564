/*
 * Keeps the counts behind the badges in step with the rest of the game. RefreshNotifications asks
 * the other managers and the save for their current state, sets or removes each badge, and then
 * signals once. Nearly all updates pass through UpdateNotification, which removes the former entry
 * before adding the new one, so refreshing again does not add to old counts. Missing save records
 * are read as empty ones.
 */
#include "game/career/NotificationsManager.h"

#include "client/Client.h"
#include "foundation/util/Collections.h"
#include "game/career/LeagueManager.h"
#include "game/career/MissionManager.h"
#include "game/career/NewsManager.h"
#include "game/club/TeamCustomisationManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "game/match/LiveMatchManager.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/save/SaveRecords.h"
#include "model/save/TutorialPlayerData.h"
#include "model/team/Team.h"

namespace game
{

using namespace model;
using enum Notification;

namespace
{

/// The most urgent first.
constexpr Notification kPriorityNotifications[] = {VIPRewardsAvailable, CupAvailableToJoin};

constexpr Notification kTextNotifications[] = {
    BatterUpgradeAvailable,    BowlerUpgradeAvailable,     AllRounderUpgradeAvailable, WickedKeeperUpgradeAvailable,
    PowerPlayUpgradeAvailable, NormalPlayUpgradeAvailable, FormationUpgradeAvailable,
};

constexpr std::pair<Position, Notification> kUpgradeBadges[] = {
    {Position::WicketKeeper, WickedKeeperUpgradeAvailable},
    {Position::Batter, BatterUpgradeAvailable},
    {Position::Bowler, BowlerUpgradeAvailable},
    {Position::AllRounder, AllRounderUpgradeAvailable},
};

constexpr std::pair<MissionType, Notification> kMissionBadges[] = {
    {MissionType::Newcomer_Starter, StarterMissionClaimable},
    {MissionType::Newcomer_Challenger, ChallengerMissionClaimable},
    {MissionType::Daily, DailyMissionClaimable},
    {MissionType::Weekly, WeeklyMissionClaimable},
};

// Walks the priority list in its order and stops at the first match, so VIPRewardsAvailable wins
// over CupAvailableToJoin if both qualify. Kinds outside that list are not considered.
// Notification::Count as the result means that none was found.
Notification MostUrgent(const auto& isCandidate)
{
    const Notification* kind = Find(kPriorityNotifications, isCandidate);
    return kind ? *kind : Notification::Count;
}

/// A missing record counts as an empty one.
template <class T>
const T& OrEmpty(const std::shared_ptr<T>& record)
{
    // One static instance for each record type, so the returned reference stays valid after the
    // call.
    static const T kEmpty;
    return record ? *record : kEmpty;
}

}

void NotificationsManager::OnStart()
{
    BaseGameManager::OnStart();
    mNotifications.clear();
    SetReady();
}

// Removing first makes the new count replace the former one. An inactive kind is left without an
// entry, whatever the count.
void NotificationsManager::UpdateNotification(int count, bool isActive, Notification kind)
{
    RemoveNotification(kind);
    if (isActive)
        AddNotification(kind, count);
}

// Zero or less removes the badge. The result is read back after the update, which lets callers add
// up what is really on show.
int NotificationsManager::SetCount(Notification kind, int count)
{
    UpdateNotification(count, count > 0, kind);
    return GetNotificationCount(kind);
}

bool NotificationsManager::IsTextNotification(Notification kind)
{
    return ContainsElement(kTextNotifications, kind);
}

Notification NotificationsManager::GetMostPriorityNotification() const
{
    return MostUrgent([this](Notification kind) { return HasNotification(kind); });
}

// Chooses among the kinds passed in, whether or not their badges are up. The overload above asks
// about the badges that are.
Notification NotificationsManager::GetMostPriorityNotification(std::span<const Notification> kinds)
{
    return MostUrgent([&](Notification kind) { return ContainsElement(kinds, kind); });
}

void NotificationsManager::RefreshNotifications()
{
    // Without team data the badges stay as they are and no signal goes out.
    if (!team().teamUserData())
        return;
    CalculateNotifications();
    CheckTrainingNotifications();
    CheckSquadUpgradeNotifications();
    CheckClaimableMissionNotifications();
    RefreshTransferStatusNotifications();
    CheckStoreNotifications();
    // Comes last, so that listeners find all badges up to date. The single checks do not signal by
    // themselves.
    refreshNotifications();
}

void NotificationsManager::CalculateNotifications()
{
    SetFlag(NewKit, mGame.teamCustomisationManager.HasNewKit());
    SetFlag(NewBadge, mGame.teamCustomisationManager.HasNewBadge());
    RemoveNotification(CareerXPRewardToCollect);
    // Until the league is ready, both competition badges keep their former state.
    if (const LeagueManager& league = mGame.leagueManager; league.isReady())
    {
        // Results waiting to be seen take precedence over matches to play. With 2 unseen results
        // and 1 match today, the first badge shows 2 and the second is removed; once the results
        // are seen, the second shows 1.
        const int unseenResults = SetCount(CompetitionMatchToRevealResult, league.GetAmountUnseenResultsCompetition());
        SetCount(CompetitionMatchToPlay, unseenResults > 0 ? 0 : league.GetAmountNextMatchTodayCompetition());
    }
    SetCount(LatestNews, mGame.newsManager.GetLatestNewsCount());
    CheckFreeRewardNotifications();

    const SquadManager& squad = team().squadManager;
    SetFlag(NormalPlayUpgradeAvailable, squad.GetHasCohesionUpgrade(Playstyle::Guardplay));
    SetFlag(PowerPlayUpgradeAvailable, squad.GetHasCohesionUpgrade(Playstyle::Powerplay));
    SetFlag(FormationUpgradeAvailable, squad.HasFormationUpgrade());
    // During a live match no quick match is on offer, so the badge goes, whatever energy is left.
    SetCount(QuickMatchesAvailable, mGame.liveMatchManager.HasLiveMatch() ? 0 : mGame.financesManager.energy());
}

void NotificationsManager::CheckFreeRewardNotifications()
{
    const FreeRewardUserData& rewards = OrEmpty(save().Field<FreeRewardUserData>());
    // Read once, so that both advert rewards are judged at the same moment.
    const DateTime now = mGame.now();
    const int maxAdWatches = FreeRewardDesignData::instance()->freeAdRewardMaxAdWatches;
    // The count and the right to claim come from separate questions, hence UpdateNotification and
    // not SetCount. A claim that is open with a count of 0 still gets its entry here, where
    // SetCount would remove it.
    UpdateNotification(rewards.GetUnclaimedFreeLoginRewardsAvailable(), rewards.HasUnclaimFreeLoginReward(),
                       DailyLoginFreeRewardsAvailable);
    UpdateNotification(rewards.GetDailyAdsWatched(now), rewards.CanClaimDailyAdWatch(now, maxAdWatches),
                       StoreFreeRewardsAdsAvailable);
    SetFlag(StoreFreeRewardsPlayerAdAvailable, rewards.CanClaimDailyAdPlayerReward(now));
}

void NotificationsManager::CheckTrainingNotifications()
{
    RemoveNotification(TrainingCompleted);
    // The job itself names the kind of its badge. A save without a training record has no jobs to
    // go through.
    for (const TrainingJob& job : OrEmpty(save().trainingUserData).trainingJobs)
        if (job.IsComplete(mGame.now()))
            AddNotification(job.GetNotificationType(), 1);
}

// Returns the sum of what SetFlag reports for the positions in kUpgradeBadges.
int NotificationsManager::CheckSquadUpgradeNotifications()
{
    int total = 0;
    for (const auto& [position, kind] : kUpgradeBadges)
        total += SetFlag(kind, team().squadManager.CanUpgradeSquad(position));
    return total;
}

// Judges the claimable missions afresh for each type in the table and returns their total: 1 daily
// and 2 weekly ones give 3.
int NotificationsManager::CheckClaimableMissionNotifications()
{
    int total = 0;
    for (const auto& [type, kind] : kMissionBadges)
        total += SetCount(kind, static_cast<int>(mGame.missionManager.GetCompleteMissionCount(type).size()));
    return total;
}

// Sets four badges and returns their sum, so 3 sellable, 2 listed, 0 expired and 1 sold give 6.
// C++ does not fix the order in which the four calls run, so none of them may depend on another.
int NotificationsManager::RefreshTransferStatusNotifications()
{
    const AuctionUserData& auctions = OrEmpty(save().auctionUserData);
    return SetCount(SellablePlayers, team().squadManager.GetSellablePlayerCount()) +
           SetCount(ListingPlayers, static_cast<int>(auctions.listingPlayers.size())) +
           SetCount(ExpiredPlayers, static_cast<int>(auctions.expiredPlayers.size())) +
           SetCount(SoldPlayers, static_cast<int>(auctions.soldPlayers.size()));
}

void NotificationsManager::CheckStoreNotifications()
{
    SetCount(NewBundle, mGame.storeManager.GetNewBundleCount());
    SetCount(PackAvailableToOpen, OrEmpty(save().packUserData).GetUnopenedPacks());
    // Comes from the client's user data and not from the save. If the record is missing, the
    // default value of claimedPack decides whether the badge is up.
    const auto tutorialPack = client::Client::instance().userDataManager.GetData<TutorialPackUserData>();
    SetFlag(TutorialPackToOpen, !OrEmpty(tutorialPack).claimedPack);
}

}
