#pragma once

#include <chrono>

namespace scene
{

/// Holds the frames to at most a number a second. Frames are due on a steady beat; one that starts late keeps the
/// beat, and one that is a whole beat late starts a new beat, so that a slow frame is never followed by a burst.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    /// Whether a frame may start at `now`, at most `framesPerSecond` a second (none or fewer: no limit). When it may,
    /// the next frame is due a beat later.
    bool TryStart(Clock::time_point now, int framesPerSecond);
    /// How long from `now` until the next frame is due; zero when it is due already.
    Clock::duration UntilDue(Clock::time_point now) const;

private:
    Clock::time_point mDue{};
};

}
