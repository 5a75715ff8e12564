#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace device
{

/// Notices when the application stops responding.
class Watchdog
{
public:
    virtual ~Watchdog() = default;

    /// It runs from then on, until the process ends.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    /// Polled every frame. Empty when there is nothing to report.
    virtual std::string GetReport() = 0;
};

/// Watches from a thread of its own for a stretch in which it is not polled.
class LocalWatchdog final : public Watchdog
{
public:
    void Start() override;
    bool IsStarted() const override { return mThread.joinable(); }
    std::string GetReport() override;

    /// In the machine's own time, whatever clock the game runs on. Set it before the start.
    std::chrono::milliseconds patience = std::chrono::seconds(5);

private:
    void Watch(const std::stop_token& stop);

    std::mutex mMutex;
    bool mWasPolled = false;
    std::string mReport;
    std::jthread mThread;
};

}
