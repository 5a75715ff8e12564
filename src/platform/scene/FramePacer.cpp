#include "platform/scene/FramePacer.h"

#include <algorithm>

namespace scene
{

bool FramePacer::TryStart(Clock::time_point now, int framesPerSecond)
{
    if (framesPerSecond <= 0)
    {
        mDue = now;
        return true;
    }
    if (now < mDue)
        return false;
    // Rounded up, so that the frames never run a little faster than the rate.
    const Clock::duration second = std::chrono::seconds(1);
    const Clock::duration beat((second.count() + framesPerSecond - 1) / framesPerSecond);
    mDue = mDue + beat > now ? mDue + beat : now + beat;
    return true;
}

FramePacer::Clock::duration FramePacer::UntilDue(Clock::time_point now) const
{
    return std::max(mDue - now, Clock::duration::zero());
}

}
