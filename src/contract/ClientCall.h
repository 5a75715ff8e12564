#pragma once

#include "foundation/util/Enum.h"

namespace contract
{

/// The backend's plain calls, as against its server functions. A member's name is the request's `operation`.
/// Those that the game makes are in ClientCalls.h.
ENUM(PlayfabWrappedCallType, AddOrUpdateContactEmail, AddUserVirtualCurrency, AndroidDevicePushNotificationRegistration,
     ConfirmPurchase, GetAccountInfo, GetCatalogItems, GetContentDownloadUrl, GetFriendLeaderboard,
     GetFriendLeaderboardAroundPlayer, GetLeaderboard, GetLeaderboardAroundPlayer, GetPlayerProfile, GetPlayerSegments,
     GetPlayerStatistics, GetPlayerTags, GetSharedGroupData, GetStoreItems, GetTime, GetTitleData, GetTitleNews,
     GetUserInventory, GetUserReadOnlyData, LinkApple, LinkCustomID, LinkFacebookAccount,
     LinkGooglePlayGamesServicesAccount, LoginWithAndroidDeviceID, LoginWithApple, LoginWithCustomID, LoginWithFacebook,
     LoginWithIOSDeviceID, PayForPurchase, PurchaseItem, LoginWithGooglePlayGamesServices,
     RegisterForIOSPushNotification, StartPurchase, SubtractUserVirtualCurrency, UnlinkAndroidDeviceID, UnlinkApple,
     UnlinkCustomID, UnlinkFacebookAccount, UnlinkIOSDeviceID, UpdateAvatarUrl, UpdatePlayerStatistics, UpdateUserData,
     UpdateUserTitleDisplayName);

using ClientCall = PlayfabWrappedCallType;

}
