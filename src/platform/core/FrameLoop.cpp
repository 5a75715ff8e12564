/*
 * Drives each frame in a fixed order and carries work from other threads into it. Time is advanced
 * first, so posted work, listeners and routines of one frame read the same values. Routines are
 * resumed twice, after the update phase and after the late one, with a flag that tells the two
 * apart.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Log.h"
#include "platform/core/Routine.h"

inline namespace platform
{

void MainThreadQueue::Post(std::function<void()> action)
{
    const std::scoped_lock lock(mMutex);
    mActions.push_back(std::move(action));
}

void MainThreadQueue::Drain()
{
    std::unique_lock lock(mMutex);
    // Taking the list and unlocking lets an action call Post without deadlock; what it posts lands
    // in the new list.
    const auto actions = std::exchange(mActions, {});
    lock.unlock();
    for (const auto& action : actions)
        RunAndLogExceptions(action);
}

Connection FrameLoop::Phase::Connect(std::function<void()> listener)
{
    return mSignal.Connect([listener = std::move(listener)] { RunAndLogExceptions(listener); });
}

FrameLoop::FrameLoop(const Clock& clock) : mClock(clock), mLastFrameAt(clock.RealTime()) {}

void FrameLoop::RunFrame()
{
    AdvanceTime();
    mMainThread->Drain();
    update.mSignal();
    ResumeRoutines(false);
    lateUpdate.mSignal();
    ResumeRoutines(true);
    endOfFrame.mSignal();
}

void FrameLoop::AdvanceTime()
{
    const TimeSpan now = mClock.RealTime();
    const double elapsed = TotalSeconds(now - std::exchange(mLastFrameAt, now));
    // A stall of 2 seconds at time scale 1 moves game time by a third of a second and unscaled
    // time by 2.
    const double scaled = std::min<double>(elapsed, kMaximumDeltaTime) * timeScale;
    mFrame.time += scaled;
    mFrame.deltaTime = static_cast<float>(scaled);
    mFrame.unscaledTime += elapsed;
    mFrame.unscaledDeltaTime = static_cast<float>(elapsed);
    ++mFrame.frameCount;
}

void FrameLoop::ResumeRoutines(bool atEndOfFrame)
{
    std::erase_if(mRoutines, [](const auto& routine) { return routine.expired(); });
    // By index, as a routine may start others. Those have already run to their first wait.
    for (size_t i = 0, count = mRoutines.size(); i < count; ++i)
        if (const auto routine = mRoutines[i].lock())
            routine->ResumeIfDue(atEndOfFrame);
}

}
