#pragma once

#include "client/data/TimeManager.h"
#include "foundation/json/Record.h"

namespace client
{

/// What a push message carries.
struct PushNotificationBase
{
    std::string senderPlayfabID;
    std::string targetPlayfabID;
    std::string description;
    int64_t sentTimeTicks = ToTicks(TimeManager::UTCNow());

    RECORD(PushNotificationBase, senderPlayfabID, targetPlayfabID, description, sentTimeTicks);

    virtual ~PushNotificationBase() = default;

    /// The message's own work, done before it is kept.
    virtual Routine ProcessNotification() { co_await NextFrame(); }
    /// Asked after that work. An invalid message is dropped.
    virtual bool IsInvalid() const { return false; }
};

struct UpdateReminderPushNotification : PushNotificationBase
{
    DERIVED_RECORD(UpdateReminderPushNotification, PushNotificationBase);
};

/// The help desk has answered.
struct ZendeskTicketUpdatePushNotification : PushNotificationBase
{
    DERIVED_RECORD(ZendeskTicketUpdatePushNotification, PushNotificationBase);
};

}
