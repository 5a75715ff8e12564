#pragma once

#include "foundation/json/Record.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace model
{

/// A named window of time, in ticks. Both ends belong to it.
struct TimedEvent
{
    std::string eventID;
    int64_t startDateUTC = 0;
    int64_t endDateUTC = 0;

    bool IsActive(DateTime now) const { return startDateUTC <= ToTicks(now) && ToTicks(now) <= endDateUTC; }
    /// Negative once the event has ended.
    TimeSpan GetTimeRemaining(DateTime now) const { return FromTicks(endDateUTC) - now; }
    /// Differs between two runs of the same event.
    std::string GetUniqueID() const;
    /// Running with at least an hour to go, and not among the unique ids that the player has been shown.
    bool IsDueForUpsell(DateTime now, std::span<const std::string> upsellsSeen) const;

    RECORD(TimedEvent, eventID, startDateUTC, endDateUTC);
};

/// A trade challenge or a mission, scheduled relative to the event that holds it.
struct TimedSubEventData
{
    int challengeID = 0;
    float startTimeHoursOffset = 0;
    float endTimeHoursOffset = 0;
    /// How long after its start a limited-time challenge is listed.
    float activateDaysOffset = 0;

    DateTime GetStartDate(int64_t eventStartTicks) const;
    DateTime GetEndDate(int64_t eventEndTicks) const;

    RECORD(TimedSubEventData, challengeID, startTimeHoursOffset, endTimeHoursOffset, activateDaysOffset);
};

/// A copy of the first entry that passes the test. Schedules answer with copies, which outlive the block they came
/// from.
template <class Entry>
std::optional<Entry> FirstScheduled(const std::vector<Entry>& entries, auto test)
{
    for (const Entry& entry : entries)
        if (test(entry))
            return entry;
    return std::nullopt;
}

/// The ticks of a whole hour, for writing schedules.
int64_t TicksAt(int year, int month, int day, int hour = 0);

}
