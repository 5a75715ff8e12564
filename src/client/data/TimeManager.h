#pragma once

#include "contract/BackendError.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace client
{

class Client;

/// The game's one "now", which the player cannot move by setting the device's clock: doing so reloads the game.
class TimeManager
{
public:
    explicit TimeManager(Client& client) : mClient(client) {}

    /// Asks the backend for the time until it answers.
    void Setup();
    bool isReady() const { return mIsReady; }
    void StopRetrying() { mRoutines.StopAll(); }

    /// The device's time until the server's has first arrived. Works without a client too.
    static DateTime UTCNow();
    /// The same moment on the device's UTC clock.
    static DateTime ServerTimeToLocalUTC(DateTime serverTime);
    /// Changes the time zone alone.
    static DateTime ServerTimeToLocal(DateTime serverTime);

    /// Each listener hears it once.
    Signal<> OnReady;

private:
    void OnGetTimeCallback(DateTime serverTime, DateTime sentAt);
    void OnGetTimeError(const contract::BackendError& error);
    static void Validate();
    void CheckDeviceClock();

    Client& mClient;
    bool mIsReady = false;
    DateTime mStartupServerDateTime;
    float mSecondsSinceStartup = 0;
    Lifetime mLifetime;
    RoutineOwner mRoutines;
};

}
