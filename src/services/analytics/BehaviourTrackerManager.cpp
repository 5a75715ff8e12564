/*
 * Keeps one time-ordered list of screen and button records, which MakeFinalReport turns into text
 * without clearing it.
 */
#include "services/analytics/BehaviourTrackerManager.h"

#include "platform/core/FrameLoop.h"

#include <fmt/format.h>

namespace services
{

namespace
{

int64_t Now()
{
    return ToUnixMilliseconds(FrameLoop::instance().clock().UtcNow());
}

}

void BehaviourTrackerManager::TrackScreenEvent(int screen)
{
    // Searches from the newest record back and skips buttons, which have no screenType. The first
    // screen finds nothing to close.
    const auto open = std::find_if(mData.rbegin(), mData.rend(), [](const auto& record) { return record.screenType; });
    if (open != mData.rend())
        open->stopTimeUTCMS = Now();
    Add({.screenType = screen, .startTimeUTCMS = Now()});
}

void BehaviourTrackerManager::TrackButtonEvent(std::string name)
{
    Add({.eventName = std::move(name), .startTimeUTCMS = Now()});
}

void BehaviourTrackerManager::Add(BehaviourTrackerData record)
{
    mData.push_back(std::move(record));
    if (mData.size() > kRecordLimit)
        mData.pop_front();
}

std::vector<std::string> BehaviourTrackerManager::MakeFinalReport() const
{
    std::vector<std::string> lines;
    // The clamp keeps a duration from going negative if the clock was set back: start 1000 and
    // stop 900 give 0.
    for (const auto& [screen, name, start, stop] : mData)
        lines.push_back(screen
                            ? fmt::format("[0_{}_{}_{}]", *screen, start, std::max(stop.value_or(Now()), start) - start)
                            : fmt::format("[1_{}_{}]", name, start));
    return lines;
}

}
