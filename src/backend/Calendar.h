#pragma once

#include "backend/Tuning.h"
#include "platform/core/DateTime.h"

// When the backend's days, weeks and months turn. Every "next" lies strictly after the moment given.

namespace backend
{

inline DateTime StartOfWeek(DateTime moment)
{
    return StartOfDay(moment) - (WeekdayOf(moment) - tuning::kFirstDayOfWeek);
}

inline DateTime StartOfMonth(DateTime moment)
{
    const auto date = DateOf(moment);
    return MakeDateTime(date.year() / date.month() / 1);
}

inline DateTime StartOfNextDay(DateTime moment)
{
    return StartOfDay(moment) + std::chrono::days(1);
}

inline DateTime StartOfNextWeek(DateTime moment)
{
    return StartOfWeek(moment) + std::chrono::weeks(1);
}

}
