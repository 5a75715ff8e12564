/*
 * Reads the calendar, time zone and steady clocks of the system, and moves the virtual clock by
 * hand.
 */
#include "platform/core/Clock.h"

#include <ctime>

inline namespace platform
{

using namespace std::chrono;

DateTime SystemClock::UtcNow() const
{
    return kUnixEpoch + duration_cast<TimeSpan>(system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::ZoneOffset(DateTime moment) const
{
    // Floor, not truncation, puts half a second before 1970 in second -1 rather than 0.
    const std::time_t unixSeconds = floor<seconds>(moment - kUnixEpoch).count();
    std::tm local{};
    return seconds(localtime_r(&unixSeconds, &local) ? local.tm_gmtoff : 0);
}

TimeSpan SystemClock::RealTime() const
{
    return duration_cast<TimeSpan>(steady_clock::now() - mStart);
}

void VirtualClock::Advance(TimeSpan span)
{
    mUtcNow = UtcNow() + span;
    mRealTime = RealTime() + span;
}

}
