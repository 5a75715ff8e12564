/*
 * Keeps notification channels, scheduled notifications and the permission in one saved state, and
 * answers push token requests. The constructor restores that state, and each change to the lists
 * writes all of it again. Nothing here fires a notification: a tap is simulated by a setting that
 * names the id of a scheduled one.
 */
#include "platform/device/Notifications.h"

#include "platform/core/Platform.h"

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<DateTime>
{
    static void to_json(json& text, DateTime moment) { text = FormatIso8601(moment); }
    static void from_json(const json& text, DateTime& moment)
    {
        // A moment that can't be parsed becomes the default DateTime, so it does not fail the
        // whole load.
        moment = ParseIso8601(text.get<std::string>()).value_or(DateTime{});
    }
};

namespace device
{

// The member names double as the JSON keys, and reading throws when one is absent. Renaming or
// adding a member therefore affects states that were saved earlier.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance, canBypassDnd, canShowBadge,
                                   enableLights, enableVibration, vibrationPattern, lockScreenVisibility)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channelId, title, text, localFireTime, smallIcon, largeIcon,
                                   intentData)

constexpr std::string_view kStateName = "notifications";

LocalNotificationCentre::LocalNotificationCentre()
{
    LoadState(kStateName, [this](const nlohmann::json& state) {
        state.at("channels").get_to(mChannels);
        state.at("scheduled").get_to(mScheduled);
        state.at("permission").get_to(permission);
    });
    // Has to follow LoadState, since it searches the restored list. Ids are compared as text, so a
    // setting that is no number simply matches nothing.
    const std::string tapped = Platform::instance().settings.Get("TAPPED_NOTIFICATION");
    for (const Notification& notification : mScheduled)
        if (std::to_string(notification.id) == tapped)
            mTapped = notification;
}

void LocalNotificationCentre::Save() const
{
    SaveState(kStateName, {{"channels", mChannels}, {"scheduled", mScheduled}, {"permission", permission}});
}

void LocalNotificationCentre::RequestPermission()
{
    permission = PermissionStatus::RequestPending;
    Later([this] {
        // playersAnswer is read when the answer arrives, not when permission is requested. Until
        // then the status stays RequestPending.
        permission = playersAnswer;
        Save();
    });
}

void LocalNotificationCentre::RegisterChannel(const NotificationChannel& channel)
{
    // The first registration of an id wins. To change a channel's settings, delete it before
    // registering it again.
    if (std::ranges::find(mChannels, channel.id, &NotificationChannel::id) != mChannels.end())
        return;
    mChannels.push_back(channel);
    Save();
}

void LocalNotificationCentre::DeleteChannel(const std::string& id)
{
    if (std::erase_if(mChannels, [id](const NotificationChannel& channel) { return channel.id == id; }))
        Save();
}

void LocalNotificationCentre::Schedule(const Notification& notification)
{
    // An id is scheduled at most once: scheduling 7 again replaces the earlier 7 and moves it to
    // the end.
    std::erase_if(mScheduled, [&](const Notification& other) { return other.id == notification.id; });
    mScheduled.push_back(notification);
    Save();
}

void LocalNotificationCentre::CancelAll()
{
    // Empties the list in any case, but writes the file only if something was scheduled.
    if (!std::exchange(mScheduled, {}).empty())
        Save();
}

void LocalCloudMessaging::GetToken(std::function<void(std::optional<std::string>)> onAnswer)
{
    ++tokenRequests;
    // The outcome is fixed at the call, so changing failsTokenRequests later does not affect a
    // pending answer. Failed requests are counted too.
    const auto token = failsTokenRequests ? std::nullopt : std::optional(Identifier("push"));
    Later([onAnswer = std::move(onAnswer), token] { onAnswer(token); });
}

}
