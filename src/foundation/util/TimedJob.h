#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"

inline namespace foundation
{

/// Work on the club that finishes by itself at a time the backend fixes, unless the player pays to rush it or
/// shortens it by watching videos. `now` is always the server's time, so that all devices agree.
///
/// Each kind of job adds its own `GetNotificationType` and `GetAdReductionTime`.
struct TimedJob
{
    NESTED_ENUM(AdCapType, AdWatched, RemainingTime);

    float timeToCompleteInHours = 0;
    /// In ticks. 0 until the job starts.
    int64_t timeStarted = 0;
    /// In ticks.
    int64_t timeCompleted = 0;
    bool sentNotification = false;
    int currentVideoWatch = 0;
    int maximumVideoWatch = 0;
    bool hasVideoWatchCap = false;
    /// The price of rushing the whole job.
    int originalRushCost = 0;
    AdCapType adCapType = AdCapType::AdWatched;

    bool HasStarted() const { return timeStarted != 0; }
    DateTime GetFinishTimeDateTime() const { return FromTicks(timeCompleted); }
    bool IsComplete(DateTime now) const { return HasStarted() && now > GetFinishTimeDateTime(); }
    bool AllowWatchVideo() const { return !hasVideoWatchCap || currentVideoWatch < maximumVideoWatch; }

    /// Measured back from the finish, so time that a video took off counts as progress.
    float GetProgress01(DateTime now) const;
    /// Negative once overdue. Before the start, the job's length in whole hours.
    TimeSpan GetTimeTillCompleted(DateTime now) const;
    /// Falls to nothing as the job runs.
    int GetRushCost(DateTime now) const;

    RECORD(TimedJob, timeToCompleteInHours, timeStarted, timeCompleted, sentNotification, currentVideoWatch,
           maximumVideoWatch, hasVideoWatchCap, originalRushCost, adCapType);
};

}
