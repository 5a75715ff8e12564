#pragma once

#include "client/calls/CallEnding.h"
#include "contract/PushType.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

#include <deque>
#include <map>
#include <set>

namespace device
{
struct PushMessage;
}

namespace client
{

class Client;
struct PushNotificationBase;

/// Registers the device's push token with the backend, and takes in the push messages that arrive during play.
class PushNotificationManager
{
public:
    using PushType = contract::PushType;
    using Notification = std::shared_ptr<PushNotificationBase>;

    /// The notification service drives it from then on.
    explicit PushNotificationManager(Client& client);

    /// At every start and return to the foreground. It acts once, as soon as the messaging SDK is ready.
    void OnStart();
    void RegisterForPushNotifications(Action onComplete = {});
    bool RequiresPushNotificationSetup() const;

    /// Keeps the message once a game is active, if it is meant for this player.
    void HandleNotification(Notification notification, bool highPriority);
    /// Those of high priority come first.
    const std::deque<Notification>& notifications() const { return mNotifications; }

private:
    void GetToken(int failures);
    void OnTokenReceived(const std::string& token);
    void RegisterWithPlayfab();
    void RegisterAndroidPushNotifications(const std::string& pushToken, bool isResend);
    void OnComplete();
    void OnMessageReceived(const device::PushMessage& message);
    void ProcessPushNotification(const std::map<std::string, std::string>& data);
    Routine ProcessNotification(Notification notification, bool highPriority);

    Client& mClient;
    std::optional<std::string> mToken;
    bool mHasStarted = false;
    /// The backend has confirmed the device.
    bool mIsInitialized = false;
    Action mOnComplete;
    std::deque<Notification> mNotifications;
    std::set<std::string> mProcessedMessages;
    Connection mTokenConnection;
    Connection mMessageConnection;
    Lifetime mTokenRequest;
    Lifetime mLifetime;
    RoutineOwner mRoutines;
};

}
