#pragma once

#include "platform/core/DateTime.h"

#include <array>
#include <map>
#include <vector>

namespace services
{

// All times here are local.

/// The times at which the player is likely to welcome a notification.
class NotificationsPlayerData
{
public:
    /// For each day of the week from Sunday, the hours of the player's habit in ascending order.
    using PreferredHours = std::array<std::vector<int>, 7>;

    NotificationsPlayerData(PreferredHours hours, std::optional<DateTime> extraTime)
        : mHours(std::move(hours)), mExtraTime(extraTime)
    {}

    /// Ten minutes before a preferred hour or, without any, around midday and in the early evening.
    DateTime GetNextNotificationTime(DateTime last) const;

private:
    std::optional<DateTime> NextPreferredTime(DateTime last) const;

    PreferredHours mHours;
    std::optional<DateTime> mExtraTime;
};

/// Records on the device at what hours the game is opened, and finds the player's habits in that.
class LoginAnalyzer
{
public:
    void SaveLoginTime(DateTime now);
    NotificationsPlayerData GetNotificationsTime(DateTime now) const;

    /// The logins by day, both as milliseconds from 1970 on the wall clock.
    using Logins = std::map<int64_t, std::vector<int64_t>>;

private:
    Logins mLoginData;
};

}
