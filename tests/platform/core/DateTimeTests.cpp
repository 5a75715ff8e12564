/*
 * Checks conversions between calendar time and stored numbers, the splitting of spans, and the
 * clock's zone.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

TEST(DateTime, TheThreeTimeBasesNameTheSameMoment)
{
    const DateTime moment = MakeDateTime(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(ToTicks(moment), 638'448'087'090'000'000);
    EXPECT_EQ(FromUnixMilliseconds(1'709'211'909'000), moment);
    EXPECT_EQ(FromFileTime(133'536'855'090'000'000), moment);
    EXPECT_EQ(WeekdayOf(moment), std::chrono::Thursday);
    EXPECT_EQ(TimeOfDay(moment), 13h + 5min + 9s);
    EXPECT_EQ(FormatIso8601({}), "0001-01-01T00:00:00Z");
}

TEST(DateTime, DamagedStoredNumbersStayInsideTheCalendar)
{
    for (const auto convert : {FromTicks, FromUnixMilliseconds, FromFileTime})
    {
        // Values beyond the calendar are held at its first and last day. The upper end is compared
        // by day, so the exact time of day is left open.
        EXPECT_EQ(convert(INT64_MIN), DateTime{});
        EXPECT_EQ(StartOfDay(convert(INT64_MAX)), MakeDateTime(9999, 12, 31));
    }
}

TEST(DateTime, TheComponentsOfANegativeSpanAreAllNegative)
{
    // Fifty hours are two days and two hours, and the minus sign goes to each part.
    const SpanComponents parts = ComponentsOf(-(50h + 3min + 4s));
    EXPECT_EQ(std::tuple(parts.days, parts.hours, parts.minutes, parts.seconds), std::tuple(-2, -2, -3, -4));
}

TEST(SystemClock, FollowsTheZoneThroughSummerTime)
{
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read the changed TZ before the clock uses it.
    tzset();
    const SystemClock clock;
    EXPECT_EQ(clock.ZoneOffset(MakeDateTime(2025, 1, 10)), 1h);
    // Summer time starts at 2:00 on this day, so 1:30 is still one hour ahead of UTC and 3:30 is
    // two.
    EXPECT_EQ(clock.ToUtc(MakeDateTime(2025, 3, 30, 1, 30)), MakeDateTime(2025, 3, 30, 0, 30));
    EXPECT_EQ(clock.ToUtc(MakeDateTime(2025, 3, 30, 3, 30)), MakeDateTime(2025, 3, 30, 1, 30));
}

}
