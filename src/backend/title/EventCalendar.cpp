/*
 * Starts from the built-in schedules and moves each event by whole cycles to its current or next
 * run. Both results follow from `now` alone, so nothing is kept between calls.
 */
#include "backend/title/EventCalendar.h"

#include "backend/Tuning.h"

namespace backend
{

using namespace model;

namespace
{

/// Moves the event on by whole cycles until it ends after `now`, and gives the ticks by which it moved.
int64_t Roll(TimedEvent& event, DateTime now)
{
    constexpr int64_t kCycle = TimeSpan(tuning::kEventCycle).count();
    const int64_t sinceEnd = ToTicks(now) - event.endDateUTC;
    // An end exactly at `now` counts as over. With a cycle of 10 ticks, an event that ended 25
    // ticks ago moves by 30, which puts its end 5 ticks ahead.
    const int64_t shift = sinceEnd < 0 ? 0 : (sinceEnd / kCycle + 1) * kCycle;
    event.startDateUTC += shift;
    event.endDateUTC += shift;
    return shift;
}

}

StoreEventDesignData StoreEventsAt(DateTime now)
{
    StoreEventDesignData schedule;
    for (EventStore& store : schedule.timedStoreEvents)
    {
        const int64_t shift = Roll(store, now);
        // The windows take the event's own shift, so they keep their distance from its start and
        // end.
        for (int64_t* bound : {&store.earningWindowStartUTC, &store.earningWindowEndUTC, &store.spendingWindowStartUTC,
                               &store.spendingWindowEndUTC})
            *bound += shift;
    }
    for (StoreBundleEvent& event : schedule.storeBundleEvents)
        Roll(event, now);
    return schedule;
}

TradeChallengeDesignData TradeChallengesAt(DateTime now)
{
    TradeChallengeDesignData schedule;
    for (TradeChallengeEvent& event : schedule.challengeEvents)
        Roll(event, now);
    return schedule;
}

}
