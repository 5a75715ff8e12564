#pragma once

#include "services/notifications/NotificationPlanner.h"

namespace services
{

/// The one place that speaks to the system's notifications: the channels, the schedule and the permission.
namespace AndroidNotificationManager
{

/// From this level on, posting needs a permission that the player grants at run time.
constexpr int ANDROID_VERSION_REQUIRES_PERMISSION = 33;

bool RequiresPermission();
bool CanSendNotification();

/// Registers the three channels, in place of any that differ or are no longer used.
void RegisterChannels();
/// Throws for a group without a channel.
void ScheduleNotification(const NotificationContext& notification);
void ClearAllNotifications();

}

}
