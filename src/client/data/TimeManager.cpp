/*
 * Gives the game's time as the device's clock plus an offset learnt from the server. Setup asks
 * for the server's time, and OnGetTimeError calls it again after each failure, with a growing
 * wait. The answer stores the offset in mClient.process, together with a paired reading of server
 * time and steady clock. The static getters call Validate first, which checks the calendar clock
 * against that pair and reloads the game when the two have drifted apart.
 */
#include "client/data/TimeManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "platform/core/Platform.h"
#include "services/core/Features.h"
#include "services/core/Handled.h"

#include <cmath>

namespace client
{

namespace
{

/// The failures in a row that the player is not told of.
constexpr int kQuietFailures = 3;
constexpr float kToleranceSeconds = 300;

const Clock& DeviceClock()
{
    return Platform::instance().clock;
}

float SecondsSinceStartup()
{
    return static_cast<float>(TotalSeconds(DeviceClock().RealTime()));
}

// Zero when there is no ProcessClient, which lets UTCNow work as plain device time.
TimeSpan ServerOffset()
{
    return ProcessClient::exists() ? ProcessClient::instance().serverTimeOffset : TimeSpan{};
}

}

void TimeManager::Setup()
{
    // Lowered first, so CheckDeviceClock makes no comparison until a new answer has renewed the
    // pair.
    mIsReady = false;
    Call<ClientCall::GetTime>({}, mLifetime,
                              [this, sentAt = DeviceClock().UtcNow()](const contract::GetTimeResult& result) {
                                  OnGetTimeCallback(result.Time, sentAt);
                              },
                              {.onError = std::bind_front(&TimeManager::OnGetTimeError, this)});
}

DateTime TimeManager::UTCNow()
{
    Validate();
    return DeviceClock().UtcNow() + ServerOffset();
}

DateTime TimeManager::ServerTimeToLocalUTC(DateTime serverTime)
{
    Validate();
    // With the server two minutes ahead, 12:02 of server time becomes 12:00 on the device.
    return serverTime - ServerOffset();
}

DateTime TimeManager::ServerTimeToLocal(DateTime serverTime)
{
    Validate();
    return DeviceClock().ToLocal(serverTime);
}

void TimeManager::OnGetTimeCallback(DateTime serverTime, DateTime sentAt)
{
    mIsReady = true;
    mStartupServerDateTime = serverTime;
    mSecondsSinceStartup = SecondsSinceStartup();
    mClient.process.timeRetryCount = 0;
    // The offset runs from the moment of asking: asked at 12:00:00 and told 12:00:03, it is three
    // seconds, the request's way out included.
    mClient.process.serverTimeOffset = serverTime - sentAt;
    // Raised last, so that listeners already find the new offset and a ready manager.
    OnReady.RaiseAndClear();
}

void TimeManager::OnGetTimeError(const contract::BackendError& error)
{
    const int failures = ++mClient.process.timeRetryCount;
    // The wait grows by a second with each failure: one, two, three. The fourth in a row is the
    // first that the player sees, and its retry is already under way.
    mRoutines.After(WaitForSeconds(static_cast<float>(failures)), [this] { Setup(); });
    if (failures > kQuietFailures)
        PlayfabUtilities::OnErrorCallback(error);
}

void TimeManager::Validate()
{
    if (Client::exists())
        services::Handled([] { Client::instance().time.CheckDeviceClock(); });
}

void TimeManager::CheckDeviceClock()
{
    // Until the title data has arrived the feature cannot be looked up, and the check is made
    // regardless.
    if (!mIsReady || (mClient.titleDataManager.isReady() && !services::IsOn(model::Features::DeviceTimeChangeChecker)))
        return;

    // The calendar clock and the steady one run together, unless the player has set the first.
    const DateTime now = DeviceClock().UtcNow() + ServerOffset();
    // Say the pair was 12:00:00 at 20 steady seconds. At 120 seconds an honest clock gives
    // 12:01:40 and expects 120. Set an hour ahead, it expects 3720, which is 3600 off and far
    // beyond the tolerance.
    const float expected = mSecondsSinceStartup + static_cast<float>(TotalSeconds(now - mStartupServerDateTime));
    const float actual = SecondsSinceStartup();
    if (std::abs(std::nearbyint(expected) - std::nearbyint(actual)) <= kToleranceSeconds)
        return;

    DebugUtility::LogExceptionSilent(
        fmt::format("TimeManager.Validate() found a mismatch. [UserCurrentDateTime:{}] [mStartupServerDateTime:{}] "
                    "[TimeElapsedSecondsSinceStartup:{}] [mSecondsSinceStartup:{}] [Time.realtimeSinceStartup:{}]",
                    FormatIso8601(now), FormatIso8601(mStartupServerDateTime), expected, mSecondsSinceStartup, actual));
    mClient.host.ReloadGame(false);
}

}
