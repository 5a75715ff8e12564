#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"

#include <mutex>

inline namespace platform
{

class RunningRoutine;

/// The times of the current frame, in seconds. They stand still while the frame runs.
struct FrameTime
{
    /// Game time: slowed or sped up by the time scale, and never advanced far by one long frame.
    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    int64_t frameCount = 0;
};

/// Hands work from any thread to the start of the main thread's next frame.
class MainThreadQueue
{
public:
    void Post(std::function<void()> action);
    /// Runs what has been posted so far. What these actions post waits for the next call.
    void Drain();

private:
    std::mutex mMutex;
    std::vector<std::function<void()>> mActions;
};

/// Runs the game a frame at a time: posted work, the update phase, routines, the late phase, the end of the frame.
/// An exception from any of them is logged, and the frame goes on.
class FrameLoop : public SingleInstance<FrameLoop>
{
public:
    /// One phase of the frame. Its listeners run in the order in which they connected.
    class Phase
    {
    public:
        Connection Connect(std::function<void()> listener);

    private:
        friend FrameLoop;
        Signal<> mSignal;
    };

    /// After a stall, game time moves on by no more than this many seconds.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    explicit FrameLoop(const Clock& clock);

    void RunFrame();

    const Clock& clock() const { return mClock; }
    const FrameTime& frame() const { return mFrame; }
    /// Shared, so that a worker that outlives the loop still has somewhere to post.
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mMainThread; }

    Phase update;
    Phase lateUpdate;
    Phase endOfFrame;
    float timeScale = 1;

private:
    friend class RoutineOwner;

    void AdvanceTime();
    void ResumeRoutines(bool atEndOfFrame);

    const Clock& mClock;
    TimeSpan mLastFrameAt;
    FrameTime mFrame;
    std::shared_ptr<MainThreadQueue> mMainThread = std::make_shared<MainThreadQueue>();
    std::vector<std::weak_ptr<RunningRoutine>> mRoutines;
};

}
