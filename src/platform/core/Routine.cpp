/*
 * Runs coroutines across frames. A started routine keeps a stack of coroutines that await one
 * another, the innermost on top. Awaiting a routine pushes it, awaiting a wait records that wait,
 * and one loop resumes the top until a wait is recorded, the stack is empty or the routine is
 * stopped.
 */
#include "platform/core/Routine.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

inline namespace platform
{
namespace
{

Routine RunAfter(Wait wait, std::function<void()> action)
{
    // The wait and the action are parameters by value, so they live in the coroutine's frame until
    // it ends.
    co_await wait;
    action();
}

}

Routine::~Routine()
{
    if (mHandle)
        mHandle.destroy();
}

void Routine::await_suspend(Handle caller) const
{
    // This only pushes. The caller is suspended, control returns to the loop in `Resume`, and that
    // loop runs the new top.
    caller.promise().root->Push(mHandle);
}

void Routine::await_resume() const
{
    if (mHandle.promise().failure)
        std::rethrow_exception(mHandle.promise().failure);
}

bool Wait::await_suspend(Routine::Handle waiter) const
{
    RunningRoutine& root = *waiter.promise().root;
    // A stopped routine ends here without a look at the condition, which may read an owner that is gone.
    if (mKind == Kind::UnlessMet && root.IsRunning() && mCondition())
        return false;
    // The wait lives in the suspended coroutine's frame, so the pointer holds until the routine is
    // resumed or destroyed.
    root.mWait = this;
    root.mWaitingSinceFrame = FrameLoop::instance().frame().frameCount;
    return true;
}

Wait NextFrame()
{
    // The condition holds at once. The delay comes from the frame number noted when the wait
    // began.
    return {Wait::Kind::LaterFrame, [] { return true; }};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, [] { return true; }};
}

Wait WaitForSeconds(float seconds)
{
    const FrameTime& frame = FrameLoop::instance().frame();
    return {Wait::Kind::LaterFrame, [&frame, end = frame.time + seconds] { return frame.time >= end; }};
}

Wait WaitForRealSeconds(float seconds)
{
    const Clock& clock = FrameLoop::instance().clock();
    const TimeSpan end = clock.RealTime() + SpanOfSeconds(seconds);
    return {Wait::Kind::LaterFrame, [&clock, end] { return clock.RealTime() >= end; }};
}

RunningRoutine::RunningRoutine(Routine routine) : mRoutine(std::make_unique<Routine>(std::move(routine)))
{
    Push(mRoutine->mHandle);
}

void RunningRoutine::Push(Routine::Handle handle)
{
    handle.promise().root = this;
    mStack.push_back(handle);
}

void RunningRoutine::Resume()
{
    mWait = nullptr;
    mIsExecuting = true;
    while (IsRunning() && !mWait)
    {
        mStack.back().resume();
        // The top is looked up again because resuming may have pushed an awaited routine. That one
        // has not started and so is not done. In the next round it runs, and once it is popped its
        // caller goes on.
        if (mStack.back().done())
            mStack.pop_back();
    }
    mIsExecuting = false;

    if (IsRunning())
        return;
    // Frames left on the stack mean that the routine was stopped and has no outcome to report. The
    // failure is copied out first, as releasing destroys the promise that holds it.
    const std::exception_ptr failure = mStack.empty() ? mRoutine->mHandle.promise().failure : nullptr;
    Release();
    if (failure)
        RunAndLogExceptions([&] { std::rethrow_exception(failure); });
}

void RunningRoutine::ResumeIfDue(bool atEndOfFrame)
{
    // The order of these tests matters: a wait is sure to be set only for a routine that is
    // running and not executing.
    if (!IsRunning() || mIsExecuting || atEndOfFrame != (mWait->mKind == Wait::Kind::EndOfFrame))
        return;
    // Without this, a wait for the next frame could end in the frame in which it began.
    if (!atEndOfFrame && mWaitingSinceFrame == FrameLoop::instance().frame().frameCount)
        return;

    // A condition that throws ends the routine, or it would throw again every frame.
    std::optional<bool> isDue;
    // While this is set, a condition that stops the routine doesn't destroy the wait it belongs
    // to. The release follows below.
    mIsExecuting = true;
    RunAndLogExceptions([&] { isDue = mWait->mCondition(); });
    mIsExecuting = false;
    if (!isDue || mIsStopped)
        Stop();
    else if (*isDue)
        Resume();
}

void RunningRoutine::Stop()
{
    mIsStopped = true;
    // A coroutine can't be destroyed while it runs, so the flag makes `Resume` or `ResumeIfDue`
    // release it afterwards.
    if (!mIsExecuting)
        Release();
}

void RunningRoutine::Release()
{
    // Destroying the frames runs destructors that may ask about this routine, so it must already
    // count as ended.
    mStack.clear();
    mRoutine.reset();
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = mRoutine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = mRoutine.lock())
        routine->Stop();
}

RoutineHandle RoutineOwner::Start(Routine routine)
{
    std::erase_if(mRoutines, [](const auto& other) { return !other->IsRunning(); });
    // This local reference keeps the routine alive through its first run, even if the owner is
    // destroyed meanwhile.
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    mRoutines.push_back(running);
    FrameLoop::instance().mRoutines.push_back(running);
    // Nothing of the owner is touched from here on, as the routine may destroy it.
    running->Resume();
    return RoutineHandle(running);
}

RoutineHandle RoutineOwner::After(Wait wait, std::function<void()> action)
{
    return Start(RunAfter(std::move(wait), std::move(action)));
}

void RoutineOwner::StopAll()
{
    // The list is emptied first, as stopping a routine runs destructors that may reach this owner
    // again.
    for (const auto& routine : std::exchange(mRoutines, {}))
        routine->Stop();
}

}
