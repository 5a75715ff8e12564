/*
 * Obtains a messaging token, sends it to the backend and turns incoming push messages into a queue
 * of notifications. The service's start signal leads to OnStart, which listens to the messaging
 * SDK and asks it for a token; whichever of the two brings one first leads to RegisterWithPlayfab.
 * Messages take a separate path: duplicates are dropped, the payload is parsed by its type, and a
 * routine waits for a running game before it queues the result. The stored completion callback is
 * released by OnComplete on the paths that end a registration.
 */
#include "client/push/PushNotificationManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/push/PushNotificationBase.h"
#include "foundation/json/Serialise.h"
#include "foundation/text/Localisation.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "services/Services.h"
#include "services/core/Handled.h"

namespace client
{

namespace
{

constexpr std::string_view PREF_PUSHNOTIFICATIONS_HASACCEPTED = "PushNotifications_HasAccepted";
constexpr TextId kConfirmationMessage = MainText(1886);
/// What the messaging SDK hands out where it has no real token.
constexpr std::string_view kStubToken = "StubToken";
/// The waits before a failed request for the token is made again.
constexpr float kTokenRetrySeconds[] = {2, 4, 8, 16};

void OnPlayfabError(const contract::BackendError& error)
{
    DebugUtility::LogExceptionSilent("Push Notifications: api error: " + error.ToString());
}

}

PushNotificationManager::PushNotificationManager(Client& client) : mClient(client)
{
    client.services.notifications.OnStartPush.Connect(mLifetime, [this] { OnStart(); });
    client.services.notifications.OnRegisterForPush.Connect(mLifetime, [this] { RegisterForPushNotifications(); });
}

void PushNotificationManager::OnStart()
{
    // Until the SDK is ready the flag stays unset, so a later start signal gets another chance.
    if (!mClient.services.firebaseManager.isReady() || mHasStarted)
        return;
    mHasStarted = true;
    if (mToken)
        return RegisterWithPlayfab();

    device::CloudMessaging& messaging = device::Device::instance().messaging;
    mTokenConnection =
        messaging.OnTokenReceived.Connect(std::bind_front(&PushNotificationManager::OnTokenReceived, this));
    mMessageConnection =
        messaging.OnMessageReceived.Connect(std::bind_front(&PushNotificationManager::OnMessageReceived, this));
    // Both the token answer and the retry timer are guarded by this lifetime, so renewing it cuts
    // off those of an earlier start and leaves one chain of retries.
    mTokenRequest.Renew();
    GetToken(0);
}

void PushNotificationManager::RegisterForPushNotifications(Action onComplete)
{
    // Stored before the check below, because OnComplete takes the callback from this member.
    mOnComplete = std::move(onComplete);
    Platform::instance().preferences.SetInt(PREF_PUSHNOTIFICATIONS_HASACCEPTED, 1);
    if (!RequiresPushNotificationSetup())
        return OnComplete();

    // OnStart returns early while this is set. With a token already held, the new pass goes
    // straight to the backend.
    mHasStarted = false;
    OnStart();
}

bool PushNotificationManager::RequiresPushNotificationSetup() const
{
    // The default of 1 counts a player with no stored choice as having accepted, so for them only
    // the backend's confirmation is still needed.
    return !mIsInitialized || Platform::instance().preferences.GetInt(PREF_PUSHNOTIFICATIONS_HASACCEPTED, 1) == 0;
}

// `failures` counts the failed requests so far and picks the next wait. Failures 0 to 3 wait 2, 4,
// 8 and 16 seconds; at 4 the table is used up and the registration ends, after five requests.
void PushNotificationManager::GetToken(int failures)
{
    device::Device::instance().messaging.GetToken(
        mTokenRequest.Guard([this, failures](const std::optional<std::string>& token) {
            // The SDK's own event may have brought it first.
            if (mToken)
                return;
            if (token && !token->empty())
                return OnTokenReceived(*token);
            // A missing token is a failure and is retried, whereas an empty one is an answer, so
            // it ends the registration at once.
            if (token || failures == std::ssize(kTokenRetrySeconds))
                return OnComplete();
            mRoutines.After(WaitForRealSeconds(kTokenRetrySeconds[failures]),
                            mTokenRequest.Guard([this, failures] { GetToken(failures + 1); }));
        }));
}

void PushNotificationManager::OnTokenReceived(const std::string& token)
{
    // Set before registering, since RegisterWithPlayfab dereferences it. It also makes a late
    // answer in GetToken return without registering again.
    mToken = token;
    RegisterWithPlayfab();
}

void PushNotificationManager::RegisterWithPlayfab()
{
    if (mClient.playfabAccountManager.IsLoggedIn())
    {
        // An empty or stub token cannot address a device, so only the server function below
        // receives it.
        if (!mToken->empty() && *mToken != kStubToken)
            RegisterAndroidPushNotifications(*mToken, false);
        Execute<AzureFunction::SetFirebaseToken>({{}, *mToken, Localisation::GetCurrentLanguage2LetterCode()},
                                                 {.onError = OnPlayfabError});
    }
    // Runs without waiting for the answers to the calls above, and also when nobody is logged in.
    OnComplete();
}

void PushNotificationManager::RegisterAndroidPushNotifications(const std::string& pushToken, bool isResend)
{
    const contract::PushRegistrationRequest request{
        .DeviceToken = pushToken,
        .SendPushNotificationConfirmation = true,
        .ConfirmationMessage = Localisation::Localise(kConfirmationMessage),
    };
    const auto onRegistered = [this] {
        mClient.playfabAccountManager.SetSetupForPushNotifications();
        mIsInitialized = true;
    };
    // The first failure sends the same token once more with `isResend` set; a second failure is
    // only logged. The token is captured by value because the answer comes after this call has
    // returned.
    const ErrorHandler resend = [this, pushToken](const auto&) { RegisterAndroidPushNotifications(pushToken, true); };
    Call<ClientCall::AndroidDevicePushNotificationRegistration>(request, mLifetime, onRegistered,
                                                                {.onError = isResend ? OnPlayfabError : resend});
}

void PushNotificationManager::OnComplete()
{
    // Emptied before it runs, so a callback runs once and may itself start a new registration.
    RunIfSet(std::exchange(mOnComplete, {}));
}

void PushNotificationManager::OnMessageReceived(const device::PushMessage& message)
{
    // Messages without an id cannot be compared, so they skip the duplicate check.
    if (!message.id.empty() && !mProcessedMessages.insert(message.id).second)
        return Debug::LogWarning("Already processed message with ID: " + message.id);
    services::Handled([&] { ProcessPushNotification(message.data); });
}

void PushNotificationManager::ProcessPushNotification(const std::map<std::string, std::string>& data)
{
    if (!data.contains("type"))
        return;

    const std::optional<PushType> type = EnumFromName<PushType>(data.at("type"));
    // A missing payload is read as JSON null, and HandleNotification ignores a null pointer.
    const std::string result = data.contains("result") ? data.at("result") : "null";
    if (type == PushType::UpdateReminder)
        HandleNotification(Deserialise<std::shared_ptr<UpdateReminderPushNotification>>(result), false);
    else if (type == PushType::ZendeskTicketUpdate)
        HandleNotification(Deserialise<std::shared_ptr<ZendeskTicketUpdatePushNotification>>(result), false);
    else if (type != PushType::Test)
        DebugUtility::LogExceptionSilent("Push Notification not handled for type: " + data.at("type"));
}

void PushNotificationManager::HandleNotification(Notification notification, bool highPriority)
{
    if (notification)
        mRoutines.Start(ProcessNotification(std::move(notification), highPriority));
}

Routine PushNotificationManager::ProcessNotification(Notification notification, bool highPriority)
{
    // Held by reference so that the wait below sees the id once login fills it in.
    const std::string& playerID = mClient.playfabAccountManager.clientPlayfabID;
    co_await WaitUntil([&] { return mClient.host.IsGameActive() && !playerID.empty(); });
    if (notification->targetPlayfabID != playerID)
        co_return;

    co_await notification->ProcessNotification();
    // High priority goes to the very front, so the newest of them leads: with A queued, urgent B
    // and then urgent C give C, B, A.
    if (!notification->IsInvalid())
        mNotifications.insert(highPriority ? mNotifications.begin() : mNotifications.end(), notification);
}

}
