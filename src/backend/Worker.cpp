/*
 * One mutex guards the queue, and one condition variable wakes both the thread and those who wait
 * for idleness.
 */
#include "backend/Worker.h"

namespace backend
{

void Worker::Post(std::function<void()> job)
{
    const std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
    mChanged.notify_all();
}

void Worker::WaitUntilIdle()
{
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mJobs.empty(); });
}

void Worker::Run(const std::stop_token& stop)
{
    std::unique_lock lock(mMutex);
    // After a stop request the wait still returns true while jobs remain, so the queue is emptied
    // first.
    while (mChanged.wait(lock, stop, [this] { return !mJobs.empty(); }))
    {
        const std::function<void()> job = std::move(mJobs.front());
        lock.unlock();
        job();
        lock.lock();
        mJobs.pop_front();
        mChanged.notify_all();
    }
}

}
