/*
 * Wraps the device's notification centre in free functions that keep no state of their own.
 * RegisterChannels brings the system's channels into line with a fixed list of ids, and
 * ScheduleNotification picks one of them by the notification's group. The channels have to be
 * registered before a notification is scheduled, as it names its channel by id.
 */
#include "services/notifications/AndroidNotificationManager.h"

#include "foundation/util/Debug.h"
#include "platform/device/Device.h"

namespace services
{

namespace
{

using device::NotificationChannel;

/// By group.
constexpr std::array kChannelIDs = {"reminders", "special_offers", "remote"};

const char* GetChannelID(model::NotificationGroupType group)
{
    // The cast to an unsigned type turns a negative group into a huge number, so this one test
    // covers both ends of the array.
    if (static_cast<size_t>(group) >= kChannelIDs.size())
        throw std::invalid_argument("A notification's group has no channel");
    return kChannelIDs[static_cast<size_t>(group)];
}

device::NotificationCentre& Centre()
{
    return device::Device::instance().notifications;
}

// Used both to judge an existing channel and to register one, so a setting changed here gets the
// old channel replaced at the next RegisterChannels.
NotificationChannel WantedChannel(const std::string& id)
{
    return {.id = id,
            .name = id,
            .description = " ",
            .importance = NotificationChannel::kImportanceHigh,
            .canShowBadge = true,
            .enableLights = true,
            .enableVibration = true,
            .vibrationPattern = {0, 250},
            .lockScreenVisibility = NotificationChannel::kVisibilityPublic};
}

}

bool AndroidNotificationManager::RequiresPermission()
{
    return Centre().ApiLevel() >= ANDROID_VERSION_REQUIRES_PERMISSION;
}

bool AndroidNotificationManager::CanSendNotification()
{
    return Centre().Permission() == device::PermissionStatus::Allowed;
}

void AndroidNotificationManager::AskForPermission()
{
    Centre().RequestPermission();
}

device::PermissionStatus AndroidNotificationManager::Permission()
{
    return Centre().Permission();
}

void AndroidNotificationManager::OpenDeviceSettingsMenu()
{
    Centre().OpenApplicationSettings();
}

std::optional<device::Notification> AndroidNotificationManager::LastIntent()
{
    return Centre().LastIntent();
}

void AndroidNotificationManager::RegisterChannels()
{
    if (Centre().Initialize())
        Debug::Log("App Notifications: Initialized sucessfully.");
    // Deletion goes first, because on Android registering an id that still exists does not apply
    // every changed setting.
    for (const NotificationChannel& channel : Centre().Channels())
        if (!std::count(kChannelIDs.begin(), kChannelIDs.end(), channel.id) || channel != WantedChannel(channel.id))
            Centre().DeleteChannel(channel.id);
    for (const char* id : kChannelIDs)
        Centre().RegisterChannel(WantedChannel(id));
}

void AndroidNotificationManager::ScheduleNotification(const NotificationContext& notification)
{
    const NotificationDataBase& data = notification.data;
    // A group without a channel throws here before anything is scheduled. The fire time is on the
    // local clock, as the planner gives it.
    Centre().Schedule({.id = data.id,
                       .channelId = GetChannelID(data.groupType),
                       .title = data.title,
                       .text = data.text,
                       .localFireTime = notification.triggerDate,
                       .smallIcon = "icon_0",
                       .largeIcon = "icon_1",
                       .intentData = data.intentData});
}

void AndroidNotificationManager::ClearAllNotifications()
{
    Centre().CancelAll();
}

}
