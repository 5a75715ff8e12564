/*
 * Carries profile and leaderboard data as plain structs without behaviour. Each struct ends by
 * passing its own members to RECORD, and a macro sees just the names it is given, so a new member
 * has to be added to that list as well as declared. ProfileConstraints is embedded by value in the
 * profile request and in both leaderboard requests. The profiles it shapes come back in
 * GetPlayerProfileResult or inside the entries of GetLeaderboardResult.
 */
#pragma once

#include "foundation/json/Record.h"
#include "model/team/PlayerProfile.h"

#include <memory>
#include <string>
#include <vector>

// The calls that read and change what others see of an account, and the leaderboards.

namespace contract
{

/// Which members of a profile to fill in.
struct ProfileConstraints
{
    // The flags start false, so a default-constructed value asks for none of these members; a
    // caller turns on what it will read.
    bool ShowDisplayName = false;
    bool ShowAvatarUrl = false;
    bool ShowCreated = false;
    bool ShowLastLogin = false;
    bool ShowLocations = false;
    bool ShowTags = false;
    bool ShowTotalValueToDateInUsd = false;
    bool ShowPushNotificationRegistrations = false;

    RECORD(ProfileConstraints, ShowDisplayName, ShowAvatarUrl, ShowCreated, ShowLastLogin, ShowLocations, ShowTags,
           ShowTotalValueToDateInUsd, ShowPushNotificationRegistrations);
};

struct GetPlayerProfileRequest
{
    std::string PlayFabId;
    ProfileConstraints Constraints;

    RECORD(GetPlayerProfileRequest, PlayFabId, Constraints);
};

struct GetPlayerProfileResult
{
    // Null until a profile is set, so test it before reading through it.
    std::shared_ptr<model::PlayerProfile> Profile;

    RECORD(GetPlayerProfileResult, Profile);
};

struct UpdateDisplayNameRequest
{
    std::string DisplayName;

    RECORD(UpdateDisplayNameRequest, DisplayName);
};

struct ContactEmailRequest
{
    std::string EmailAddress;

    RECORD(ContactEmailRequest, EmailAddress);
};

struct PushRegistrationRequest
{
    std::string DeviceToken;
    bool SendPushNotificationConfirmation = false;
    std::string ConfirmationMessage;

    RECORD(PushRegistrationRequest, DeviceToken, SendPushNotificationConfirmation, ConfirmationMessage);
};

struct GetLeaderboardRequest
{
    std::string StatisticName;
    // Counts from 0, like Position in the entries: 20 here with a MaxResultsCount of 10 asks for
    // positions 20 to 29.
    int StartPosition = 0;
    int MaxResultsCount = 0;
    ProfileConstraints Constraints;

    RECORD(GetLeaderboardRequest, StatisticName, StartPosition, MaxResultsCount, Constraints);
};

// PlayFabId takes the place of StartPosition, so the caller need not know the player's rank first.
struct GetLeaderboardAroundPlayerRequest
{
    std::string StatisticName;
    std::string PlayFabId;
    int MaxResultsCount = 0;
    ProfileConstraints Constraints;

    RECORD(GetLeaderboardAroundPlayerRequest, StatisticName, PlayFabId, MaxResultsCount, Constraints);
};

struct PlayerLeaderboardEntry
{
    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
    /// From 0.
    int Position = 0;
    std::shared_ptr<model::PlayerProfile> Profile;

    RECORD(PlayerLeaderboardEntry, PlayFabId, DisplayName, StatValue, Position, Profile);
};

struct GetLeaderboardResult
{
    std::vector<PlayerLeaderboardEntry> Leaderboard;

    RECORD(GetLeaderboardResult, Leaderboard);
};

}
