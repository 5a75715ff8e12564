/*
 * Asks the backend for quick-match opponents, starts and advert payments, and puts each answer
 * into the save. The save holds the pending fixture, while nextOpponentTeam holds the club built
 * for it, and NeedsToRequestOpponent compares the two. An opponent's answer is applied first, then
 * its club is loaded, generated, cached and stored, and only then does the handler run.
 */
#include "game/career/QuickMatchManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Collections.h"
#include "game/career/LeagueManager.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{

using namespace contract;
using namespace model;
using client::Execute;

namespace
{

constexpr int kMaxIgnoredOpponents = 10;

}

// Ready at once, because the methods here that read the quick-match record cope with its absence.
void QuickMatchManager::OnStart()
{
    BaseGameManager::OnStart();
    SetReady();
}

// The pointer leads into the save's record, so ask again after an Apply instead of keeping it.
const QuickmatchData* QuickMatchManager::pendingFixture() const
{
    const auto& record = save().quickMatchUserData;
    return record && record->matchData ? &*record->matchData : nullptr;
}

QuickMatchManager::OpponentNeed QuickMatchManager::NeedsToRequestOpponent() const
{
    const QuickmatchData* fixture = pendingFixture();
    if (!fixture)
        return OpponentNeed::New;
    // A fixture can outlive its club, as when the save already holds one but nothing has been
    // loaded in this run. The draw then stands and only the club is fetched.
    if (!nextOpponentTeam)
        return OpponentNeed::Same;
    // A club left from an earlier fixture does not match the pending one's opponent, so it counts
    // as no opponent at all.
    const bool isLoaded = fixture->GetOpponentID(team().playfabID) == nextOpponentTeam->playfabID;
    return isLoaded ? OpponentNeed::None : OpponentNeed::New;
}

std::vector<std::string> QuickMatchManager::GetOpponentIdsToIgnore(bool skipCurrentOpponent) const
{
    const std::string& userID = team().playfabID;
    std::vector<std::string> ids;
    // The skipped opponent and the next league opponent are listed ahead of the history, which can
    // be long. Repeats are kept, so a club found in two sources takes two of the ten places.
    if (skipCurrentOpponent && pendingFixture())
        ids.push_back(pendingFixture()->GetOpponentID(userID));
    if (const std::optional<MatchData> next = mGame.leagueManager.GetNextCareerMatchData())
        ids.push_back(next->GetOpponentID(userID));
    if (const auto& record = save().quickMatchUserData)
        for (const QuickmatchData& past : record->matchHistory)
            if (!past.GetOpponentID(userID).empty())
                ids.push_back(past.GetOpponentID(userID));
    return Take(ids, kMaxIgnoredOpponents);
}

void QuickMatchManager::RequestOpponent(bool findNewOpponent, bool skipCurrentOpponent, OpponentHandler onOpponent)
{
    Execute<AzureFunction::RequestQuickMatchOpponent>(
        {{}, GetOpponentIdsToIgnore(skipCurrentOpponent), findNewOpponent}, mLifetime,
        [this, onOpponent](const QuickMatchOpponentResult& result) { OnRequestOpponentResult(result, onOpponent); });
}

void QuickMatchManager::OnRequestOpponentResult(const QuickMatchOpponentResult& result,
                                                const OpponentHandler& onOpponent)
{
    // An answer that offers nobody must still reach the lobby, or it would look for an opponent for ever.
    const auto offersNobody = [&] {
        if (onOpponent)
            onOpponent(result, nullptr);
    };
    if (!result.quickMatchUserData)
        return offersNobody();
    // Has to come before the next check, since pendingFixture reads the save that this updates.
    mGame.Apply(result.quickMatchUserData);
    if (!pendingFixture() || !result.saveData)
        return offersNobody();

    client::Client& client = client::Client::instance();
    const auto opponent = std::make_shared<Team>();
    // The opponent's ID comes from the fixture just applied, so the club stored below is the one
    // NeedsToRequestOpponent will look for.
    client.teamLoader.OnStart(*opponent, pendingFixture()->GetOpponentID(team().playfabID), result.saveData);
    opponent->squadManager.GenerateCricketers();
    client.teamCacheManager.AddToCache(opponent);
    nextOpponentTeam = opponent;
    if (onOpponent)
        onOpponent(result, opponent);
}

void QuickMatchManager::SkipOpponent(Action onComplete)
{
    // Leaves nextOpponentTeam as it was; the club changes only with a later RequestOpponent.
    Execute<AzureFunction::SkipQuickmatchOpponent>({}, mLifetime, [this, onComplete](const PlayerUserData& result) {
        mGame.Apply(result);
        client::RunIfSet(onComplete);
    });
}

void QuickMatchManager::TryStartQuickMatch(const QuickmatchData& fixture, std::function<void(bool)> onComplete)
{
    const auto onResult = [this, onComplete](const std::shared_ptr<QuickMatchStartResult>& result) {
        const bool isUsable = result && mGame.IsReady();
        if (isUsable)
        {
            // Finances change only on success, but the quick-match record below is applied after a
            // refusal too.
            if (result->success && result->financeResult)
            {
                mGame.Apply(*result->financeResult);
                services::Services::instance().analytics.firebase.SendBasicEvent(
                    services::FirebaseAnalyticsEvents::QUICK_MATCH_STARTED_ENERGY);
            }
            mGame.Apply(result->quickMatchUserData);
        }
        // The order of the operands matters: a null result makes isUsable false, and success is
        // then not read.
        if (onComplete)
            onComplete(isUsable && result->success);
    };
    Execute<AzureFunction::OnStartQuickMatch>({{}, std::make_shared<QuickmatchData>(fixture)}, mLifetime, onResult);
}

bool QuickMatchManager::CanWatchPlayAdvert() const
{
    const auto& record = save().quickMatchUserData;
    return record && record->CanWatchPlayAdvert(mGame.now());
}

TimeSpan QuickMatchManager::GetWatchPlayAdvertTimeCooldownDuration() const
{
    const auto& record = save().quickMatchUserData;
    // An empty span also stands for a missing record, so it does not by itself mean that an advert
    // may be watched.
    return record ? record->GetWatchPlayAdvertTimeCooldownDuration(mGame.now()) : TimeSpan();
}

void QuickMatchManager::OnPlayAdWatched(Action onComplete)
{
    Execute<AzureFunction::OnQuickMatchAdWatch>(
        {}, mLifetime, [this, onComplete](const std::shared_ptr<QuickMatchAdWatchResult>& result) {
            mGame.Apply(result);
            client::RunIfSet(onComplete);
        });
}

}
