#pragma once

#include "platform/core/DateTime.h"

#include <atomic>

inline namespace platform
{

/// The device's clocks, and the only source of time in the game. Any thread may read them.
class Clock
{
public:
    virtual ~Clock() = default;

    /// The calendar clock, which the player can set.
    virtual DateTime UtcNow() const = 0;
    /// How far the device's time zone is ahead of UTC at a moment.
    virtual TimeSpan ZoneOffset(DateTime moment) const = 0;
    /// The time since start-up, which runs steadily whatever happens to the calendar clock.
    virtual TimeSpan RealTime() const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime moment) const { return moment + ZoneOffset(moment); }
    DateTime ToUtc(DateTime localTime) const { return localTime - ZoneOffset(localTime - ZoneOffset(localTime)); }
};

class SystemClock final : public Clock
{
public:
    DateTime UtcNow() const override;
    TimeSpan ZoneOffset(DateTime moment) const override;
    TimeSpan RealTime() const override;

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to, so that a test plays a season in seconds.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(DateTime start) : mUtcNow(start) {}

    DateTime UtcNow() const override { return mUtcNow; }
    TimeSpan ZoneOffset(DateTime) const override { return mZoneOffset; }
    TimeSpan RealTime() const override { return mRealTime; }

    void Advance(TimeSpan span);
    /// Moves the calendar clock alone, as a player does in the device's settings.
    void SetUtcNow(DateTime moment) { mUtcNow = moment; }
    void SetZoneOffset(TimeSpan offset) { mZoneOffset = offset; }

private:
    std::atomic<DateTime> mUtcNow;
    std::atomic<TimeSpan> mZoneOffset{};
    std::atomic<TimeSpan> mRealTime{};
};

}
