/*
 * Runs single matches against bots, from the offer of an opponent through payment to the scored
 * result or an abandoned match. QuickMatchUserData holds the fixture on offer and whether it has
 * been paid for, and QuickMatchTicket how it was paid. A match is offered, then started with
 * energy or an advert, then finished or abandoned, and both endings clear the pending fixture.
 * Calls that do not fit the pending fixture leave it as it is.
 */
#include "backend/bots/Bots.h"
#include "backend/career/OwnRecords.h"
#include "backend/functions/Family.h"
#include "backend/functions/league/Fixtures.h"
#include "backend/functions/league/Replay.h"
#include "backend/functions/league/Scoring.h"
#include "backend/functions/league/SideAtStart.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

/// How far above or below the player's rating, on the scale of 0 to 1, the next opponent's is to be.
float DrawRatingOffset(float playerRating01, Random& random)
{
    // The first row that reaches the player's rating is taken, so the rows have to stand in rising
    // order of playerOVRMax. A player above the last row gets an offset of 0, an opponent of about
    // his own rating.
    const auto design = DesignData::instance();
    const QuickMatchMakingData* band =
        Find(design->quickmatchMatchMakingData, [&](const auto& row) { return playerRating01 <= row.playerOVRMax; });
    if (!band)
        return 0;

    // Each probability is taken off the roll until it drops below zero. With 0.2, 0.5 and 0.3, a
    // roll of 0.6 goes to 0.4 and then to -0.1, which picks the second range. If the probabilities
    // add up to less than the roll, no range is picked and the offset is 0.
    float roll = RandomUtility::GetRandom01(random);
    for (const QuickMatchMakingDataEntry& range : band->entries)
        if (roll -= range.probability; roll < 0)
            return RandomUtility::GetRandomRange(range.rangeMin, range.rangeMax, random);
    return 0;
}

const Bot& DrawOpponent(Career& career, const std::vector<std::string>& ignoredIDs)
{
    const auto club = career.BuildTeam();
    const float offset = DrawRatingOffset(club->GetOverall01(), career.random());
    // The offset is on the scale of 0 to 1 and the bots' ratings are not, so it is scaled first:
    // at a scale of 100, 0.05 would be 5 points.
    const float wanted = club->GetOverall() + offset * static_cast<float>(DesignData::instance()->statUIScale);
    // Pairs compare their first part first, and false sorts before true: any bot that is not
    // ignored beats every ignored one, however far its rating. Ignored bots come into play only
    // when all are ignored, so there is a result as long as there are bots at all.
    return *std::ranges::min_element(Bots::All(), {}, [&](const Bot& bot) {
        return std::pair(ContainsElement(ignoredIDs, bot.id), std::abs(bot.rating - wanted));
    });
}

// Null both when nothing is on offer and when the opponent's id matches no bot; OfferOpponent then
// draws afresh.
const Bot* PendingOpponent(Career& career)
{
    const auto& fixture = career.Read<QuickMatchUserData>().matchData;
    return fixture ? Bots::Find(fixture->GetOpponentID(career.id())) : nullptr;
}

QuickMatchOpponentResult OfferOpponent(Career& career, const RequestQuickMatchOpponent& request)
{
    // A match that has been paid for keeps its opponent.
    const Bot* opponent = PendingOpponent(career);
    // Asking again without findNewOpponent returns the same fixture, so a client that restarts
    // finds its opponent unchanged.
    if (!opponent || (request.findNewOpponent && !career.Read<QuickMatchUserData>().startedMatch))
    {
        opponent = &DrawOpponent(career, request.ignoreOpponentIds);
        career.Edit<QuickMatchUserData>().matchData = QuickmatchData{{NewFixtureID(career), career.id(), opponent->id}};
    }
    return {career.Share<QuickMatchUserData>(), opponent->BuildSave()};
}

// Draws no opponent itself. It starts the cooldown and counts the advert; a new opponent comes
// from OfferOpponent.
PlayerUserData SkipOpponent(Career& career)
{
    if (FromTicks(career.Read<PlayerUserData>().nextQuickmatchOpponentSkipUTC) > career.now() + tuning::kClockTolerance)
        LogRefusal("An opponent has just been skipped");
    else
    {
        career.Edit<PlayerUserData>().nextQuickmatchOpponentSkipUTC =
            ToTicks(career.now() + tuning::kOpponentSkipCooldown);
        career.stats().Add(PlayerStatsEnum::AdWatched);
    }
    return career.Read<PlayerUserData>();
}

bool IsPending(Career& career, const MatchData* fixture)
{
    const auto& pending = career.Read<QuickMatchUserData>().matchData;
    return fixture && pending && pending->EqualsBaseData(*fixture);
}

// The pending fixture must exist, as it is read unchecked. The ticket is what later tells
// AbandonMatch which kind of payment to give back.
void MarkStarted(Career& career, QuickMatchTicket ticket)
{
    KeepSideAtStart(career, *career.Read<QuickMatchUserData>().matchData, MatchMode::Quick);
    career.Edit<QuickMatchTicket>() = ticket;
    career.Edit<QuickMatchUserData>().startedMatch = true;
}

QuickMatchStartResult StartWithEnergy(Career& career, const RequestQuickMatchStart& request)
{
    if (!IsPending(career, request.matchData.get()))
        return Refused<QuickMatchStartResult>("The match is not the one on offer");

    // A start that is sent twice succeeds both times but is charged once.
    if (!career.Read<QuickMatchUserData>().startedMatch)
    {
        if (!career.wallet().CanAfford(Currency::Energy, tuning::kQuickMatchEnergy))
            return Refused<QuickMatchStartResult>("There is not enough energy");
        career.wallet().Charge(Currency::Energy, tuning::kQuickMatchEnergy);
        MarkStarted(career, {.isPaidByAdvert = false});
    }
    return {true, career.Share<QuickMatchUserData>(), career.wallet().Result()};
}

/// Has the allowance of adverts pay for the pending match, if that is unpaid and the allowance can.
void TryStartWithAdvert(Career& career)
{
    const QuickMatchUserData& held = career.Read<QuickMatchUserData>();
    // The tolerance widens the test of whether an advert may be watched, while the next refresh is
    // counted from the true time, so that the wait does not grow by it.
    const DateTime now = career.now() + tuning::kClockTolerance;
    if (!held.matchData || held.startedMatch || !held.CanWatchPlayAdvert(now))
        return;

    // The wait for the next allowance runs from the first advert of this one.
    QuickMatchUserData& record = career.Edit<QuickMatchUserData>();
    // The refill has to come before the advert is taken off: a spent allowance of 0 becomes, say,
    // 5 and then 4.
    if (record.GetWatchPlayAdvertTimeCooldownDuration(now) <= TimeSpan())
    {
        const auto design = DesignData::instance();
        record.adWatches = design->quickMatchAdsPerDay;
        record.adWatchesRefreshTimeUTCMS =
            ToUnixMilliseconds(career.now() + std::chrono::minutes(design->quickMatchAdsCooldownMinutes));
    }
    --record.adWatches;
    career.stats().Add(PlayerStatsEnum::AdWatched);
    MarkStarted(career, {.isPaidByAdvert = true});
}

QuickMatchAdWatchResult OnAdvertWatched(Career& career)
{
    TryStartWithAdvert(career);
    return {career.Share<PlayerUserData>(), career.Share<QuickMatchUserData>()};
}

void ForgetPendingMatch(QuickMatchUserData& record)
{
    record.startedMatch = false;
    record.matchData.reset();
}

Refusal TryFinishMatch(Career& career, const RequestOnMatchEnd& request, const MatchHistoryEntry& entry)
{
    // The reference has to follow later edits of the record, since startedMatch is read through it
    // after TryStartWithAdvert may have set it.
    const QuickMatchUserData& held = career.Read<QuickMatchUserData>();
    if (!held.matchData || !IsEntryOf(entry, *held.matchData))
        return "The match is not the one on offer";
    // A match that an advert paid for begins at once, and may be over before word of the advert has come through.
    TryStartWithAdvert(career);
    if (!held.startedMatch)
        return "The match was not paid for";
    // The replay compares the posted match counts with the record and its history, so it has to
    // come before this match is scored and added to them. A refusal leaves the match pending and
    // paid for.
    if (const auto unlike = CheckReplay(career, request, *held.matchData, MatchMode::Quick, career.now()))
        return unlike;

    ScoreQuickMatch(career, entry);
    QuickMatchUserData& record = career.Edit<QuickMatchUserData>();
    // The result goes in before the fixture is copied into the history, where
    // CheckQuickMatchCounts later reads wins and losses from it.
    record.matchData->h = FixtureResult(*record.matchData, entry);
    // Newest first: the client has the first few left out of the next draw.
    record.matchHistory.insert(record.matchHistory.begin(), *record.matchData);
    record.matchHistory = Take(record.matchHistory, tuning::kQuickMatchesKept);
    // Last, because the lines above still use the fixture. With it gone, the same result posted
    // again is refused at the first check and not scored twice.
    ForgetPendingMatch(record);
    return std::nullopt;
}

OnMatchEndResult PostQuickMatch(Career& career, const RequestOnMatchEnd& request)
{
    if (const auto refusal = TryFinishMatch(career, request, RequireSoundEntry(career, request)))
        LogRefusal(*refusal);
    OnMatchEndResult result = RewardsOfMatch(career);
    result.quickMatchUserData = career.Share<QuickMatchUserData>();
    return result;
}

ClearQuickMatchDataResult AbandonMatch(Career& career, const RequestClearQuickMatchData& request)
{
    // An offer that was never paid for is not cleared here. After a refund the match is no longer
    // started, so a repeated call gives nothing more.
    if (career.Read<QuickMatchUserData>().startedMatch && IsPending(career, request.matchData.get()))
    {
        QuickMatchUserData& record = career.Edit<QuickMatchUserData>();
        // The refund is in the kind that was paid: an advert goes back to the allowance, energy to
        // the wallet. Without a refund the payment is lost.
        if (request.refund && career.Read<QuickMatchTicket>().isPaidByAdvert)
            ++record.adWatches;
        else if (request.refund)
            career.wallet().Grant(Currency::Energy, tuning::kQuickMatchEnergy, FinanceCategory::Misc);
        ForgetPendingMatch(record);
    }
    return {request.refund ? std::optional(career.wallet().Result()) : std::nullopt,
            career.Share<QuickMatchUserData>()};
}

}

void RegisterQuickMatch(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestQuickMatchOpponent>(OfferOpponent);
    handlers.Add<AzureFunction::SkipQuickmatchOpponent>(SkipOpponent);
    handlers.Add<AzureFunction::OnStartQuickMatch>(StartWithEnergy);
    handlers.Add<AzureFunction::OnQuickMatchAdWatch>(OnAdvertWatched);
    handlers.Add<AzureFunction::OnQuickMatchEnd>(PostQuickMatch);
    handlers.Add<AzureFunction::ClearQuickMatchData>(AbandonMatch);
}

}
