#pragma once

#include "platform/device/Notifications.h"
#include "services/notifications/NotificationPlanner.h"

namespace services
{

/// The one place that speaks to the system's notifications: the channels, the schedule, the permission, the settings
/// page and the notification that opened the application.
namespace AndroidNotificationManager
{

/// From this level on, posting needs a permission that the player grants at run time.
constexpr int ANDROID_VERSION_REQUIRES_PERMISSION = 33;

bool RequiresPermission();
bool CanSendNotification();
/// Asks the player through the system's dialog, whose answer `Permission` gives once it is known.
void AskForPermission();
device::PermissionStatus Permission();
void OpenDeviceSettingsMenu();
/// The notification that opened the application, if one did.
std::optional<device::Notification> LastIntent();

/// Registers the three channels, in place of any that differ or are no longer used.
void RegisterChannels();
/// Throws for a group without a channel.
void ScheduleNotification(const NotificationContext& notification);
void ClearAllNotifications();

}

}
