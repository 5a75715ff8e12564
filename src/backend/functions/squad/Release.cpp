/*
 * Sells reserves for their quick sale value. Each card goes through CheckCanRelease on its own,
 * and a refused one is logged and passed over, so the rest of the request is still sold. The
 * answer carries the records as they stand after the last card.
 */
#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "model/cards/PlayerDatabase.h"
#include "model/design/DesignData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

Refusal CheckCanRelease(const Cards& cards, const std::string& uid)
{
    if (!cards.Find(uid))
        return "The card is not in the squad";
    if (cards.IsUnsellable(uid))
        return "The card cannot be sold";
    if (cards.IsStarter(uid) || cards.IsInTraining(uid) || cards.IsInAuction(uid))
        return "Only an idle reserve can be sold";
    return std::nullopt;
}

int QuickSaleValue(const PlayerDatabaseEntry* player)
{
    const auto design = DesignData::instance();
    // A card without a database entry or a value is sold for 0.
    return player ? Marketplace::GetQuicksellValue(design->sellDesignData, *player).value_or(0) : 0;
}

/// Sells those of the cards that may be sold, so a call that is sent again finds none.
ReleasePlayersResult ReleasePlayers(Career& career, const RequestReleasePlayers& request)
{
    for (const std::string& uid : request.playerIDs)
    {
        // The check is made when the card's turn comes, not for all at the start. An id that is
        // listed twice is sold the first time and is no longer in the squad the second.
        if (const auto refusal = CheckCanRelease(career.cards(), uid))
        {
            LogRefusal(*refusal);
            continue;
        }
        // The price is worked out before the card is removed, because PlayerOf looks it up by its
        // uid among the cards.
        career.wallet().Grant(Currency::Money, QuickSaleValue(career.cards().PlayerOf(uid)), FinanceCategory::Players);
        career.cards().Remove(uid);
        career.stats().Add(PlayerStatsEnum::PlayersSold);
        CompleteStarterStep(career, PlayerMissionCriteria::SoldPlayer);
    }
    return {
        .squadUserData = career.Share<SquadUserData>(),
        .trainingUserData = career.Share<TrainingUserData>(),
        .financesResult = career.wallet().Result(),
        .missionUserData = career.Share<MissionUserData>(),
        .playerUserData = career.Share<PlayerUserData>(),
        .cricketerHistoryUserData = career.Share<CricketerHistoryUserData>(),
    };
}

}

void RegisterRelease(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestReleasePlayers>(ReleasePlayers);
}

}
