#pragma once

#include "services/core/Stopwatch.h"
#include "services/events/Tarnwick.h"

namespace services
{

/// Reports what the business layer measures.
class ITarnwickBusinessLayerDelegate
{
public:
    virtual ~ITarnwickBusinessLayerDelegate() = default;

    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    virtual void ReportMatchEvent(int64_t durationSeconds) = 0;
    virtual void ReportSessionEvent(int64_t sessionLengthSeconds) = 0;
};

/// Turns the application's life into the events service's sessions. A session goes on through a short absence; each
/// stretch of it in the foreground is a micro-session, reported with its length. The client runs only in the
/// foreground.
class TarnwickBusinessLayer
{
public:
    /// The longest absence that continues a session.
    static constexpr std::chrono::milliseconds timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession{120'000};

    explicit TarnwickBusinessLayer(Tarnwick& client) : mClient(client) {}

    void Setup(Tarnwick::EnvironmentProperties environment, std::unique_ptr<ITarnwickBusinessLayerDelegate> delegate,
               const std::string& userId);
    bool IsSetup() const { return mIsSetup; }
    void SetUserId(const std::string& userId);

    void OnMatchStart();
    bool IsMatchRunning() const { return mMatchTimer.IsRunning(); }

private:
    void OnPauseChanged(bool paused);
    void OnQuitting();
    void OnApplicationIntoBackground();
    void OnApplicationIntoForeground();
    void StartNewSession();
    void StartNewMicroSession() { mSessionTimer.Start(); }
    void EndMicroSession();

    Tarnwick& mClient;
    std::unique_ptr<ITarnwickBusinessLayerDelegate> mDelegate;
    Stopwatch mSessionTimer;
    Stopwatch mBackgroundTimer;
    Stopwatch mMatchTimer;
    bool mIsSetup = false;
    Lifetime mLifetime;
};

}
