/*
 * Works out when events and their sub-events run, and whether an event may still be advertised.
 */
#include "model/design/TimedEvent.h"

namespace model
{
namespace
{

constexpr TimeSpan kLeastTimeLeftToUpsell = std::chrono::hours(1);
constexpr double kSecondsPerHour = 3600;

DateTime MovedByHours(int64_t ticks, float hours)
{
    return FromTicks(ToTicks(FromTicks(ticks) + SpanOfSeconds(hours * kSecondsPerHour)));
}

}

std::string TimedEvent::GetUniqueID() const
{
    // The start ticks are part of the id, so a rerun with a new start is advertised again to
    // players who saw the earlier run.
    return eventID + "_" + std::to_string(startDateUTC);
}

bool TimedEvent::IsDueForUpsell(DateTime now, std::span<const std::string> upsellsSeen) const
{
    return IsActive(now) && GetTimeRemaining(now) >= kLeastTimeLeftToUpsell &&
           std::ranges::find(upsellsSeen, GetUniqueID()) == upsellsSeen.end();
}

DateTime TimedSubEventData::GetStartDate(int64_t eventStartTicks) const
{
    return MovedByHours(eventStartTicks, startTimeHoursOffset);
}

DateTime TimedSubEventData::GetEndDate(int64_t eventEndTicks) const
{
    // This offset counts from the event's end, not its start: -2 closes the challenge two hours
    // before the event does, and 0 closes it together with the event.
    return MovedByHours(eventEndTicks, endTimeHoursOffset);
}

int64_t TicksAt(int year, int month, int day, int hour)
{
    return ToTicks(MakeDateTime(year, month, day, hour));
}

}
