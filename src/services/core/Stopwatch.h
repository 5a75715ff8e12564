#pragma once

#include "platform/core/FrameLoop.h"

#include <optional>

namespace services
{

/// Measures real time.
class Stopwatch
{
public:
    bool IsRunning() const { return mStartedAt.has_value(); }
    TimeSpan Elapsed() const { return mStartedAt ? Now() - *mStartedAt : TimeSpan{}; }

    /// One that is running goes on.
    void Start() { mStartedAt = mStartedAt.value_or(Now()); }

    /// Stops and clears it, and gives what it had measured.
    TimeSpan Reset()
    {
        const TimeSpan elapsed = Elapsed();
        mStartedAt.reset();
        return elapsed;
    }

private:
    static TimeSpan Now() { return FrameLoop::instance().clock().RealTime(); }

    std::optional<TimeSpan> mStartedAt;
};

}
