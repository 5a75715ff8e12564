/*
 * A second thread wakes once per `patience` and checks whether `GetReport` was called since its
 * last look; the mutex guards the flag and the report that they share.
 */
#include "platform/device/Watchdog.h"

#include <utility>

#include <fmt/format.h>

namespace device
{

void LocalWatchdog::Start()
{
    if (!IsStarted())
        mThread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

std::string LocalWatchdog::GetReport()
{
    const std::scoped_lock lock(mMutex);
    mWasPolled = true;
    // Taking the report clears it, so each is delivered once.
    return std::exchange(mReport, {});
}

void LocalWatchdog::Watch(const std::stop_token& stop)
{
    std::condition_variable_any stopped;
    std::unique_lock lock(mMutex);
    // The wait releases the lock, so polling is not held up, and a stop request ends it early.
    // With a patience of 5 s, polls that cease at 0.1 s pass the check at 5 s and are reported at
    // 10 s.
    while (!stopped.wait_for(lock, stop, patience, [&] { return stop.stop_requested(); }))
        if (!std::exchange(mWasPolled, false))
            mReport = fmt::format("The main thread did not respond for {} ms", patience.count());
}

}
