#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace backend
{

/// A thread that runs jobs in the order given. It finishes them all before it ends.
class Worker
{
public:
    /// The job must not throw.
    void Post(std::function<void()> job);
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    /// A job stays at the front while it runs.
    std::deque<std::function<void()>> mJobs;
    std::jthread mThread{[this](const std::stop_token& stop) { Run(stop); }};
};

}
