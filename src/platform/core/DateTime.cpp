/*
 * Converts moments and spans between ticks, stored counts, calendar parts and ISO 8601 text.
 * Calendar work goes through the standard library's day count from 1970, so moments are shifted to
 * that epoch and back. Rounding down to a day comes first; the date, weekday, start of day and
 * time of day build on it. Stored counts are clamped to the calendar before they are scaled or
 * added, which keeps the arithmetic from overflowing.
 */
#include "platform/core/DateTime.h"

#include <cmath>

#include <fmt/format.h>

inline namespace platform
{
namespace
{

using namespace std::chrono;

constexpr int kFractionDigits = 7;

template <class Unit>
double TotalIn(TimeSpan span)
{
    return duration<double, typename Unit::period>(span).count();
}

sys_days DayOf(DateTime moment)
{
    // Floor keeps a moment before 1970 in its own day, where truncation could move it to the next.
    return sys_days{floor<days>(moment - kUnixEpoch)};
}

/// Whether the text has a digit wherever the shape has a 9, and the shape's own characters elsewhere.
bool HasShape(std::string_view text, std::string_view shape)
{
    // Different lengths never match, so text that passes can be read at fixed positions.
    return std::ranges::equal(text, shape, [](char c, char s) { return s == '9' ? c >= '0' && c <= '9' : c == s; });
}

int NumberAt(std::string_view text, size_t position, size_t digits)
{
    return std::stoi(std::string(text.substr(position, digits)));
}

/// What the text after the seconds adds to reach UTC: a fraction of a second, or a zone's offset taken off.
std::optional<TimeSpan> ParseEnding(std::string_view ending)
{
    if (ending.empty() || ending == "Z")
        return TimeSpan{};
    if (HasShape(ending, "+99:99") || HasShape(ending, "-99:99"))
    {
        // A zone ahead of UTC is taken off: "+02:00" gives minus 120 minutes.
        const minutes offset = hours(NumberAt(ending, 1, 2)) + minutes(NumberAt(ending, 4, 2));
        return ending[0] == '+' ? -offset : offset;
    }
    if (ending.starts_with('.') && ending.ends_with('Z') && ending.size() <= kFractionDigits + 2)
    {
        std::string fraction(ending.substr(1, ending.size() - 2));
        // Padding turns the digits into ticks: ".5Z" becomes 5000000, half a second.
        fraction.resize(kFractionDigits, '0');
        if (HasShape(fraction, "9999999"))
            return TimeSpan{std::stoi(fraction)};
    }
    return std::nullopt;
}

}

int64_t ToUnixMilliseconds(DateTime moment)
{
    return duration_cast<milliseconds>(moment - kUnixEpoch).count();
}

DateTime FromUnixMilliseconds(int64_t count)
{
    // The clamp must come before the conversion to ticks, which multiplies by 10,000.
    return kUnixEpoch + milliseconds(std::clamp(count, ToUnixMilliseconds({}), ToUnixMilliseconds(kLatestDateTime)));
}

int64_t ToFileTime(DateTime moment)
{
    return (moment - kFileTimeEpoch).count();
}

DateTime FromFileTime(int64_t fileTime)
{
    return kFileTimeEpoch + TimeSpan{std::clamp(fileTime, ToFileTime({}), ToFileTime(kLatestDateTime))};
}

double TotalMilliseconds(TimeSpan span)
{
    return TotalIn<milliseconds>(span);
}

double TotalSeconds(TimeSpan span)
{
    return TotalIn<seconds>(span);
}

double TotalMinutes(TimeSpan span)
{
    return TotalIn<minutes>(span);
}

double TotalHours(TimeSpan span)
{
    return TotalIn<hours>(span);
}

double TotalDays(TimeSpan span)
{
    return TotalIn<days>(span);
}

TimeSpan SpanOfSeconds(double count)
{
    const double longest = TotalSeconds(kLatestDateTime.time_since_epoch());
    // The clamp below would let NaN through to the rounding, which has no result for it.
    if (std::isnan(count))
        return {};
    return TimeSpan{std::llround(std::clamp(count, -longest, longest) * TimeSpan::period::den)};
}

SpanComponents ComponentsOf(TimeSpan span)
{
    // Division truncates toward zero, so minus 90 minutes gives hours -1 and minutes -30.
    return {.days = static_cast<int>(span / days(1)),
            .hours = static_cast<int>(span / 1h % 24),
            .minutes = static_cast<int>(span / 1min % 60),
            .seconds = static_cast<int>(span / 1s % 60),
            .milliseconds = static_cast<int>(span / 1ms % 1000)};
}

DateTime MakeDateTime(year_month_day date, TimeSpan timeOfDay)
{
    // The date is not checked: a day past its month's end runs on, so 30 February 2025 gives 2
    // March.
    return kUnixEpoch + sys_days{date}.time_since_epoch() + timeOfDay;
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return MakeDateTime(std::chrono::year(year) / month / day, hours(hour) + minutes(minute) + seconds(second));
}

year_month_day DateOf(DateTime moment)
{
    return DayOf(moment);
}

weekday WeekdayOf(DateTime moment)
{
    return DayOf(moment);
}

DateTime StartOfDay(DateTime moment)
{
    return kUnixEpoch + DayOf(moment).time_since_epoch();
}

TimeSpan TimeOfDay(DateTime moment)
{
    return moment - StartOfDay(moment);
}

std::string FormatIso8601(DateTime moment)
{
    const year_month_day date = DateOf(moment);
    const SpanComponents time = ComponentsOf(TimeOfDay(moment));
    std::string fraction = fmt::format(".{:07}", (TimeOfDay(moment) % 1s).count());
    // Cuts trailing zeros: ".5000000" becomes ".5". For ".0000000" the search gives npos, and npos
    // + 1 is 0, so the whole text goes, dot included.
    fraction.erase(fraction.find_last_not_of("0.") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours, time.minutes, time.seconds, fraction);
}

std::optional<DateTime> ParseIso8601(std::string_view text)
{
    constexpr std::string_view kShape = "9999-99-99T99:99:99";
    if (!HasShape(text.substr(0, kShape.size()), kShape))
        return std::nullopt;

    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const hours hour(NumberAt(text, 11, 2));
    const minutes minute(NumberAt(text, 14, 2));
    const seconds second(NumberAt(text, 17, 2));
    const auto ending = ParseEnding(text.substr(kShape.size()));
    // The shape lets through 30 February, hour 24 and the year 0, so they are refused here.
    if (!date.ok() || date.year() < 1y || hour >= 24h || minute >= 60min || second >= 60s || !ending)
        return std::nullopt;
    // An offset can push the result off the calendar; 0001-01-01T00:00:00+02:00 becomes the first
    // moment.
    return FromTicks(ToTicks(MakeDateTime(date, hour + minute + second + *ending)));
}

}
