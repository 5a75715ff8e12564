/*
 * Deals the daily and weekly trade challenges, remembers the cards placed in them, and exchanges a
 * complete set of cards for a reward. The handlers share the career's Trades record: the deals
 * fill its active lists, progress updates store the placed cards, and a claim is judged by the
 * cards in its own request. FindOnOffer decides for updates and claims alike whether a challenge
 * still counts. TidyProgress runs after a daily deal, an update or a trade, so that no closed
 * challenge holds on to cards. The last trade is recorded apart, so that a resent claim is
 * answered without trading again.
 */
#include "backend/career/OwnRecords.h"
#include "backend/career/Rewards.h"
#include "backend/functions/Family.h"
#include "model/criteria/CriteriaContext.h"
#include "model/databases/Databases.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

#include <set>

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Trades = TradeChallengeUserData;

const TradeChallengesDatabase& Challenges()
{
    return Databases::instance().tradeChallengeDatabase();
}

// The activation test applies only to a challenge that has a time window; any other needs just to
// be available and within its time range.
bool IsRunning(const TradeChallengeEntry& challenge, DateTime now)
{
    return challenge.Available(now) && challenge.WithinTimeRange(now) &&
           (!challenge.HasTimeWindow() || challenge.IsActivated(now));
}

/// The challenge, if it is running, has been dealt to the player and can still be claimed. It may yet be locked.
const TradeChallengeEntry* FindOnOffer(Career& career, int id)
{
    const TradeChallengeEntry* challenge = Challenges().GetTradeChallenge(id);
    const Trades& trades = career.Read<Trades>();
    // The null test must stay first, as the others read the challenge.
    if (!challenge || !IsRunning(*challenge, career.now()) || !challenge->IsDealt(trades) ||
        challenge->IsUsedUp(trades))
        return nullptr;

    // Of an event's family only the parent is scheduled.
    const auto* branch = dynamic_cast<const BranchedTradeChallengeEntry*>(challenge);
    // Null for a challenge outside any family and for a parent itself; these are judged by their
    // own schedule alone.
    const TradeChallengeEntry* parent = branch && !branch->IsParent() ? Challenges().GetBranchParent(*branch) : nullptr;
    // A branch is on offer only while its parent runs too, whatever its own times say.
    return !parent || IsRunning(*parent, career.now()) ? challenge : nullptr;
}

/// Keeps each idle reserve in the first slot that names it, and frees every other slot.
TradeChallengeProgress WithUsableCards(Career& career, TradeChallengeProgress progress)
{
    const Cards cards = career.cards();
    std::set<std::string> placed;
    // The slots are emptied and filled again from the old ones. If slots 1 and 2 name the same
    // card, slot 1 keeps it and slot 2 is left out. A card enters the set only after it has passed
    // the other tests.
    for (const auto& [slot, uid] : std::exchange(progress.tradingPlayers, {}))
        if (cards.Find(uid) && !cards.IsStarter(uid) && !cards.IsInTraining(uid) && !cards.IsInAuction(uid) &&
            placed.insert(uid).second)
            progress.tradingPlayers[slot] = uid;
    return progress;
}

/// A placed card is offered to no other challenge, so one that has closed must let go of its cards.
void TidyProgress(Career& career)
{
    auto& started = career.Edit<Trades>().challengesInProgress;
    // Closed challenges go first, so that only the remaining ones have their cards checked.
    std::erase_if(started, [&](const auto& entry) { return !FindOnOffer(career, entry.first); });
    for (auto& [id, progress] : started)
        progress = WithUsableCards(career, progress);
}

// The ids are shuffled and then taken from the front, so one draw does not pick the same entry
// twice.
std::vector<int> Draw(Career& career, ChallengeType type, int count)
{
    auto pool = Select(Challenges().GetAvailableTradeChallenges(career.now(), type), &TradeChallengeEntry::id);
    Shuffle(pool, career.random());
    return Take(pool, count);
}

void DealWeekly(Career& career)
{
    Trades& trades = career.Edit<Trades>();
    trades.activeWeeklyChallengeIDs = Draw(career, ChallengeType::WeeklyPTC, tuning::kWeeklyTradeChallenges);
    // The claims belong to the old set and go with it. The lifetime counts in claimedChallengeIDs
    // are left alone.
    trades.claimedWeeklyChallengeIDs.clear();
}

void DealDaily(Career& career)
{
    Trades& trades = career.Edit<Trades>();
    trades.activeDailyChallengeIDs = Draw(career, ChallengeType::DailyPTC, tuning::kDailyTradeChallenges);
    trades.claimedDailyChallengeIDs.clear();
    // Must follow the new deal: FindOnOffer reads the active lists from the record, and only then
    // sees that the old challenges are gone and their cards are free.
    TidyProgress(career);
}

TradeChallengeUpdateResponse UpdateProgress(Career& career, const TradeChallengeUpdateRequest& request)
{
    // What the client sends replaces the stored progress of that challenge and leaves the others
    // alone. It is stored unchecked, and the tidying below then removes closed challenges and
    // unusable cards.
    for (const TradeChallengeProgress& progress : request.tradeChallengeProgresses)
        career.Edit<Trades>().challengesInProgress[progress.challengeID] = progress;
    TidyProgress(career);
    return {career.Share<Trades>()};
}

bool Completes(Career& career, const TradeChallengeEntry& challenge, const TradeChallengeProgress& progress)
{
    // The criteria read the placed cards from the record, so they are shown a copy that holds these.
    const std::unique_ptr<Team> team = career.BuildTeam();
    // The team gets a record of its own, so that placing the cards for the test does not change
    // the career's.
    team->data->tradeChallengeUserData = std::make_shared<Trades>(career.Read<Trades>());
    team->data->tradeChallengeUserData->challengesInProgress[challenge.id] = progress;
    return challenge.EvaluateChallenge({.team = team.get(), .now = career.now()});
}

Refusal CheckTrade(Career& career, const TradeChallengeProgress& progress)
{
    const TradeChallengeEntry* challenge = FindOnOffer(career, progress.challengeID);
    // The reward is looked up here because Trade dereferences it untested, after the cards are
    // already gone.
    if (!challenge || !TradeChallengeDesignData::instance()->GetReward(challenge->id))
        return "The challenge is not on offer";
    // A claim is not quietly tidied as an update is. If tidying would change the slots, for
    // instance because one card fills two of them, the claim is refused and no card is lost.
    if (WithUsableCards(career, progress).IsDirty(progress))
        return "A card is missing, in use or placed twice";
    // A parent asks for no cards, and its own test would not notice any.
    if (std::ssize(progress.tradingPlayers) != challenge->criteriaData.playerCount ||
        !Completes(career, *challenge, progress))
        return "The challenge is not complete";
    return std::nullopt;
}

void CountClaim(Career& career, const TradeChallengeEntry& challenge)
{
    Trades& trades = career.Edit<Trades>();
    // A challenge claimed for the first time starts from zero and becomes 1. This count goes up
    // for every type, while the lists below are for the daily and weekly sets only.
    ++trades.claimedChallengeIDs[challenge.id];
    if (challenge.challengeType == ChallengeType::DailyPTC)
        trades.claimedDailyChallengeIDs.push_back(challenge.id);
    if (challenge.challengeType == ChallengeType::WeeklyPTC)
        trades.claimedWeeklyChallengeIDs.push_back(challenge.id);
    // The cards have been traded in, so the progress that names them must go too.
    trades.challengesInProgress.erase(challenge.id);
    career.stats().Add(PlayerStatsEnum::TradeChallengesCompleted);
}

// Needs a progress that CheckTrade has passed: the challenge and its reward are both dereferenced
// here without a test.
void Trade(Career& career, const TradeChallengeProgress& progress)
{
    for (const auto& [slot, uid] : progress.tradingPlayers)
        career.cards().Remove(uid);
    CountClaim(career, *Challenges().GetTradeChallenge(progress.challengeID));
    // The traded cards may also have been placed in other challenges. This must come after their
    // removal, when they are no longer found in the squad and their slots are freed.
    TidyProgress(career);

    const RewardItemData reward = *TradeChallengeDesignData::instance()->GetReward(progress.challengeID);
    const std::vector<PackResultEntry> cards = Grant(career, reward, RewardSource::TradeChallengeReward);
    // The progress uid marks this trade as done. A reward may bring no cards, and the new player's
    // id is then left empty.
    career.Edit<LastTrade>() = {progress.uid, cards.empty() ? "" : cards.front().uid};
}

TradeChallengeClaimRewardResponse ClaimReward(Career& career, const TradeChallengeClaimRewardRequest& request)
{
    Require(request.progress.has_value(), "The request holds no progress");
    // A resend is recognised by the uid of its progress, and only the latest trade is remembered.
    // Any other claim is checked in full, even if it is marked as a resend.
    if (!career.isResend() || career.Read<LastTrade>().progressUID != request.progress->uid)
    {
        if (const auto refusal = CheckTrade(career, *request.progress))
            return Refused<TradeChallengeClaimRewardResponse>(*refusal);
        Trade(career, *request.progress);
    }
    // The new player's id is read from the recorded trade and not passed on from the grant, so a
    // resend gets the same id as the first answer.
    return {
        .tradeChallengeUserData = career.Share<Trades>(),
        .packUserData = career.Share<PackUserData>(),
        .releasePlayersResult =
            ReleasePlayersResult{
                .squadUserData = career.Share<SquadUserData>(),
                .trainingUserData = career.Share<TrainingUserData>(),
                .missionUserData = career.Share<MissionUserData>(),
                .playerUserData = career.Share<PlayerUserData>(),
                .cricketerHistoryUserData = career.Share<CricketerHistoryUserData>(),
            },
        .financeModifyResult = career.wallet().Result(),
        .newPlayerID = career.Read<LastTrade>().newPlayerID,
        .success = true,
    };
}

Nothing UpdateUpsells(Career& career, const RequestUpdateTradeChallengeUpsellData& request)
{
    // The client's list replaces the stored one as a whole; nothing is merged.
    career.Edit<Trades>().upsellsSeen = request.upsellsSeen;
    return {};
}

}

void RegisterTradeChallenges(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestUpdateChallengeProgress>(UpdateProgress);
    handlers.Add<AzureFunction::RequestClaimTradeChallengeReward>(ClaimReward);
    handlers.Add<AzureFunction::RequestUpdateTradeChallengeUpsellData>(UpdateUpsells);
    // Any call of a new day has dealt its challenges before it runs.
    handlers.Add<AzureFunction::RequestRefreshChallenges>(ReadRecord<Trades>);
    handlers.On(CareerEvent::WeekStarted, DealWeekly);
    handlers.On(CareerEvent::DayStarted, DealDaily);
}

}
