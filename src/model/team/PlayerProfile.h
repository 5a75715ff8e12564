#pragma once

#include "foundation/json/Record.h"
#include "model/cards/Nationality.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace model
{

/// What the backend lets anyone see of an account.
struct PlayerProfile
{
    struct Tag
    {
        std::string TagValue;

        RECORD(Tag, TagValue);
    };

    struct Location
    {
        std::optional<model::CountryCode> CountryCode;

        RECORD(Location, CountryCode);
    };

    std::string PlayerId;
    std::string DisplayName;
    std::optional<DateTime> Created;
    std::optional<DateTime> LastLogin;
    std::optional<std::vector<Location>> Locations;
    std::optional<std::vector<Tag>> Tags;
    std::string AvatarUrl;
    // Only the account's owner is shown these two.
    std::optional<int> TotalValueToDateInUSD;
    /// The push token of each registered device.
    std::vector<std::string> PushNotificationRegistrations;

    RECORD(PlayerProfile, PlayerId, DisplayName, Created, LastLogin, Locations, Tags, AvatarUrl, TotalValueToDateInUSD,
           PushNotificationRegistrations);
};

}
