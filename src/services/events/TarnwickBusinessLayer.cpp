/*
 * Maps the application's pause, resume and quit signals, together with user changes and match
 * starts, to session events reported through the delegate. Three stopwatches carry the state: one
 * for the foreground stretch, one for the absence and one for the match. Whether the background
 * stopwatch runs tells a return from a launch, and its reading decides whether the old session
 * goes on. The client is started and stopped in step, in an order that lets closing events still
 * reach its saved queue.
 */
#include "services/events/TarnwickBusinessLayer.h"

#include "platform/core/Guid.h"
#include "platform/device/Device.h"

namespace services
{

namespace
{

/// Halves go to the even neighbour.
int64_t WholeSeconds(TimeSpan span)
{
    using namespace std::chrono;
    // Cutting to whole milliseconds first turns 2.5004 s into an exact half, which gives 2;
    // rounding directly would give 3. 3.5 s gives 4 and 2.501 s gives 3.
    return round<seconds>(floor<milliseconds>(span)).count();
}

}

void TarnwickBusinessLayer::Setup(Tarnwick::EnvironmentProperties environment,
                                  std::unique_ptr<ITarnwickBusinessLayerDelegate> delegate, const std::string& userId)
{
    mDelegate = std::move(delegate);
    mClient.Setup(std::move(environment));
    // Returning here on a repeated call keeps the signals below from being connected twice.
    if (mIsSetup)
    {
        mClient.Logger.Warning("Business Layer: Setup called when business layer was already setup. Will replace "
                               "current setup with the given parameters");
        if (!userId.empty())
            SetUserId(userId);
        return;
    }

    // The client's Setup has to come first, as it creates the server contents that must hear of
    // the user. Without a user no session is opened here; a later SetUserId does that.
    if (!userId.empty())
        mClient.SetUserId(userId);
    mClient.Start();
    if (!mClient.UserId().value_or("").empty())
        StartNewSession();

    device::ApplicationEvents& application = device::Device::instance().application;
    application.Paused.Connect(mLifetime, [this](bool paused) { OnPauseChanged(paused); });
    application.Quitting.Connect(mLifetime, [this] { OnQuitting(); });
    mIsSetup = true;
}

void TarnwickBusinessLayer::SetUserId(const std::string& userId)
{
    const TarnwickLogger& log = mClient.Logger;
    if (!mIsSetup)
        return log.Warning("Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
    if (userId == mClient.UserId())
        return log.Info(
            "Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");

    if (IsMatchRunning())
        log.Warning("Business Layer: Switching user while a match is running. A match will start in the new user.");
    // Ended before the id changes, so that events the delegate queues now are stamped with the old
    // user and session. An empty new id ends the session without opening another.
    if (mSessionTimer.IsRunning())
        EndMicroSession();
    mClient.SetUserId(userId);
    if (!userId.empty())
        StartNewSession();
}

void TarnwickBusinessLayer::OnMatchStart()
{
    const TarnwickLogger& log = mClient.Logger;
    if (!mIsSetup)
        return log.Warning("Business Layer: OnMatchStart called when business layer was not setup. Ignoring call.");
    if (IsMatchRunning())
        return log.Warning(
            "Business Layer: OnMatchStart called when a match was already underway. Ignoring second call.");
    log.Info("Business Layer: OnMatchStart called.");
    mMatchTimer.Start();
}

void TarnwickBusinessLayer::OnPauseChanged(bool paused)
{
    if (paused)
    {
        mClient.Logger.Info("Business Layer: going away into background");
        // Closing events have to be reported before Stop, which writes the queue to the file. On
        // return the order is reversed, so the client already runs when the session reports.
        OnApplicationIntoBackground();
        mClient.Stop();
    }
    else
    {
        mClient.Logger.Info("Business Layer: coming into foreground");
        mClient.Start();
        OnApplicationIntoForeground();
    }
}

void TarnwickBusinessLayer::OnQuitting()
{
    mClient.Logger.Info("Business Layer: application quitting");
    // While in the background the micro-session has already been reported, and ending it again
    // would report it twice.
    if (!mBackgroundTimer.IsRunning())
        EndMicroSession();
    mClient.Stop();
}

void TarnwickBusinessLayer::OnApplicationIntoBackground()
{
    // A repeated signal must not restart the stopwatch, or the absence would be measured too
    // short.
    if (mBackgroundTimer.IsRunning())
        return mClient.Logger.Warning("Business Layer: Application already triggered into background event, ignoring "
                                      "repeated OnApplicationIntoBackground.");
    mBackgroundTimer.Start();
    EndMicroSession();
}

void TarnwickBusinessLayer::OnApplicationIntoForeground()
{
    if (mBackgroundTimer.IsRunning())
    {
        // An absence of exactly 120,000 ms still continues the session, with the same SessionId
        // and no init events; 120,001 ms opens a new one.
        const bool hasEnded = mBackgroundTimer.Reset() > timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession;
        return hasEnded ? StartNewSession() : StartNewMicroSession();
    }
    if (mSessionTimer.IsRunning())
        return mClient.Logger.Warning("Business Layer: Application already triggered into foreground event, ignoring "
                                      "repeated OnApplicationIntoForeground.");
    mClient.Logger.Info("Business Layer: Application was launched.");
    StartNewSession();
}

void TarnwickBusinessLayer::StartNewSession()
{
    // The id comes first because the client stamps it on an event at creation.
    mClient.SessionId = NewGuid();
    mDelegate->ReportInitEvent();
    mDelegate->ReportClientInitEvent();
    StartNewMicroSession();
}

void TarnwickBusinessLayer::EndMicroSession()
{
    const TimeSpan length = mSessionTimer.Reset();
    // A match still running ends with the micro-session and is reported ahead of it.
    if (IsMatchRunning())
        mDelegate->ReportMatchEvent(WholeSeconds(mMatchTimer.Reset()));
    mDelegate->ReportSessionEvent(WholeSeconds(length));
}

}
