#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace platform
{

/// A length of time in 100-nanosecond ticks. Whole `std::chrono` durations convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

struct YearOneEpoch;

/// A moment, counted from 0001-01-01T00:00:00, which is also its default. It is UTC unless its name says local.
using DateTime = std::chrono::time_point<YearOneEpoch, TimeSpan>;

constexpr DateTime kUnixEpoch{TimeSpan{621'355'968'000'000'000}};
constexpr DateTime kFileTimeEpoch{TimeSpan{504'911'232'000'000'000}};
/// The last tick of the year 9999.
constexpr DateTime kLatestDateTime{TimeSpan{3'155'378'975'999'999'999}};

// Records hold moments as ticks, Unix milliseconds or file time. A stored number outside the calendar is brought
// to its nearer end, so that no sum or difference of moments overflows.

constexpr int64_t ToTicks(DateTime moment)
{
    return moment.time_since_epoch().count();
}

constexpr DateTime FromTicks(int64_t ticks)
{
    return DateTime{TimeSpan{std::clamp<int64_t>(ticks, 0, ToTicks(kLatestDateTime))}};
}

int64_t ToUnixMilliseconds(DateTime moment);
DateTime FromUnixMilliseconds(int64_t milliseconds);
int64_t ToFileTime(DateTime moment);
DateTime FromFileTime(int64_t fileTime);

double TotalMilliseconds(TimeSpan span);
double TotalSeconds(TimeSpan span);
double TotalMinutes(TimeSpan span);
double TotalHours(TimeSpan span);
double TotalDays(TimeSpan span);

/// To the nearest tick, and no longer than the calendar.
TimeSpan SpanOfSeconds(double seconds);

/// A span as whole days and what remains of it. All are negative for a negative span.
struct SpanComponents
{
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

SpanComponents ComponentsOf(TimeSpan span);

DateTime MakeDateTime(std::chrono::year_month_day date, TimeSpan timeOfDay = {});
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
std::chrono::year_month_day DateOf(DateTime moment);
std::chrono::weekday WeekdayOf(DateTime moment);
DateTime StartOfDay(DateTime moment);
TimeSpan TimeOfDay(DateTime moment);

/// "2025-03-01T10:00:00Z", with as many as seven decimals where the moment has them.
std::string FormatIso8601(DateTime moment);

/// Reads that form, and one that ends in a zone offset ("+02:00") or in nothing, which means UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);

}
