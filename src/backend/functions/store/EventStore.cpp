// The shop that runs during an event, and its tokens.

#include "backend/functions/Family.h"
#include "backend/packs/PackOpening.h"
#include "model/design/StoreEventDesignData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

// Every reward, price and forfeit in the event store is settled in this one currency, so a balance
// left over from one event has to be cleared before the next begins.
constexpr Currency kToken = Currency::EventStoreToken;

std::optional<EventStore> RunningEvent(Career& career)
{
    return StoreEventDesignData::instance()->GetActiveEventStore(career.now());
}

/// Makes the record that of the event now running, or of none. Tokens end with their event.
void FollowSchedule(Career& career)
{
    // The running event is worked out from the clock on each call, and an unchanged id returns
    // early. That makes it harmless to call this at the start of every request as well as on the
    // daily event.
    const std::optional<EventStore> event = RunningEvent(career);
    const std::string eventID = event ? event->GetUniqueID() : "";
    const std::string& formerID = career.Read<EventStoreUserData>().currentEventID;
    if (eventID == formerID)
        return;

    // The whole balance is charged, so 35 leftover tokens become 0. This has to come before the
    // record is replaced, because formerID is read from that record.
    if (!formerID.empty())
        career.wallet().Charge(kToken, career.wallet().Balance(kToken));
    // Replacing the whole record also drops the purchase records and the advert time, so purchase
    // limits count within one event.
    career.Edit<EventStoreUserData>() = {.currentEventID = eventID};
}

EventStoreResult Standing(Career& career)
{
    return {career.Share<EventStoreUserData>(), career.wallet().Result()};
}

/// An event's start and its end, as the game notices them.
EventStoreResult OnScheduleTurned(Career& career)
{
    FollowSchedule(career);
    return Standing(career);
}

EventStoreResult PayForAdvert(Career& career)
{
    // The schedule is followed first, so that the advert time compared below belongs to the event
    // now running and not to one that has ended.
    FollowSchedule(career);
    if (!career.isResend())
    {
        const std::optional<EventStore> event = RunningEvent(career);
        if (!event || !event->CanEarnTokens(career.now()))
            return Refused<EventStoreResult>("No tokens can be earned now");
        // A request at exactly the stored tick is accepted; only an earlier one is refused.
        if (ToTicks(career.now()) < career.Read<EventStoreUserData>().adResetUTC)
            return Refused<EventStoreResult>("The next advert is not due");

        career.Edit<EventStoreUserData>().adResetUTC = ToTicks(career.now() + tuning::kEventAdvertInterval);
        career.wallet().Grant(kToken, event->adWatchReward);
        career.stats().Add(PlayerStatsEnum::AdWatched);
    }
    return Standing(career);
}

// All checks come before the first change, so a refusal leaves the wallet and the records as they
// were.
Refusal Buy(Career& career, const std::string& uid)
{
    const std::optional<EventStore> event = RunningEvent(career);
    const int64_t now = ToTicks(career.now());
    // Both ends of the spending window are inclusive. The window is tested apart from the event
    // itself, so an event can be running while its shop is shut.
    if (!event || now < event->spendingWindowStartUTC || now > event->spendingWindowEndUTC)
        return "The event store is closed";
    const EventStoreItem* item = Find(event->items, [&](const EventStoreItem& each) { return each.uid() == uid; });
    if (!item)
        return "The event store has no such item";
    // A maxPurchases of 0 sets no limit. With a limit of 2, recorded purchases of 0 and 1 pass and
    // 2 is refused.
    if (item->maxPurchases > 0 && career.Read<EventStoreUserData>().GetPurchaseTimes(uid) >= item->maxPurchases)
        return "The item has been bought as often as it may be";
    if (!career.wallet().CanAfford(kToken, item->price))
        return "The club has too few tokens";

    career.wallet().Charge(kToken, item->price);
    auto& records = career.Edit<EventStoreUserData>().purchaseRecords;
    if (auto* record = Find(records, [&](const auto& each) { return each.itemID == uid; }))
        ++record->purchases;
    else
        records.push_back({uid, 1});
    GrantAndReveal(career, *item, RewardSource::EventStorePurchase, event->eventTheme);
    return std::nullopt;
}

PurchaseEventStoreItemResult PurchaseItem(Career& career, const RequestPurchaseEventStoreItem& request)
{
    // A resent call skips Buy, so it charges nothing more, and is answered from the current
    // records and the opening kept for the call.
    FollowSchedule(career);
    if (!career.isResend())
        if (const auto refusal = Buy(career, request.itemID))
            return Refused<PurchaseEventStoreItemResult>(*refusal);
    return {Standing(career), OpeningOfThisCall(career), career.Share<TeamCustomisationUserData>()};
}

}

// Start and end share one handler because FollowSchedule goes by the clock and not by which of the
// two calls arrived.
void RegisterEventStore(Handlers& handlers)
{
    handlers.Add<AzureFunction::OnEventStoreStart>(OnScheduleTurned);
    handlers.Add<AzureFunction::OnEventStoreEnd>(OnScheduleTurned);
    handlers.Add<AzureFunction::RequestWatchEventStoreAd>(PayForAdvert);
    handlers.Add<AzureFunction::RequestPurchaseEventStoreItem>(PurchaseItem);

    // A player who is away when an event ends never reports it.
    handlers.On(CareerEvent::DayStarted, FollowSchedule);
}

}
