/*
 * Keeps running totals for each key and not the single times. A start time is present only while a
 * measurement runs, and finishing moves the elapsed time into the totals.
 */
#include "services/analytics/LatencyTrackerManager.h"

#include "foundation/util/Enum.h"
#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

#include <fmt/format.h>

namespace services
{

void LatencyTrackerManager::StartTracking(Key key)
{
    mData[key].stopwatchStartUTC = FrameLoop::instance().clock().UtcNow();
}

void LatencyTrackerManager::FinishTracking(Key key, int retries)
{
    // Looks before indexing, because operator[] would add an empty series for an unknown key. A
    // finish without a start is ignored.
    if (!mData.contains(key) || !mData[key].stopwatchStartUTC)
        return;
    LatencyTrackerData& series = mData[key];
    const DateTime start = *std::exchange(series.stopwatchStartUTC, std::nullopt);
    series.totalMilliseconds += ToUnixMilliseconds(FrameLoop::instance().clock().UtcNow()) - ToUnixMilliseconds(start);
    series.retries += retries;
    ++series.measurements;
}

void LatencyTrackerManager::CancelTracking(Key key)
{
    if (mData.contains(key))
        mData[key].stopwatchStartUTC.reset();
}

std::vector<std::string> LatencyTrackerManager::MakeFinalReport() const
{
    std::vector<std::string> lines;
    // A series that was started but not finished has no mean and is left out. Two measurements of
    // 500 ms in total with one retry give mean 250, retries 1 and attempts 3.
    for (const auto& [key, series] : mData)
        if (series.measurements > 0)
            lines.push_back(
                fmt::format("[{0}_{1}_{2}_{3}_{4}]", ToIndex(key.eventType), key.eventValue,
                            FloatMath::RoundToInt(static_cast<float>(series.totalMilliseconds) / series.measurements),
                            series.retries, series.measurements + series.retries));
    return lines;
}

}
