/*
 * Ties each client call that the game makes to its request and result records at compile time.
 * CLIENT_CALLS applies the macro it is given to every row: here that makes the Signature
 * specialisations, and in ClientCalls.cpp the Wire instantiations and the list behind
 * UsedClientCalls, so one new row serves all three. A ClientCall member without a row, such as
 * GetFriendLeaderboard, has no Signature definition, and using RequestOf or ResultOf on it does
 * not compile.
 */
#pragma once

#include "contract/ClientCall.h"
#include "contract/Signature.h"
#include "contract/calls/DataCalls.h"
#include "contract/calls/LoginCalls.h"
#include "contract/calls/ProfileCalls.h"
#include "contract/calls/PurchaseCalls.h"

#include <span>

/// Every client call that the game makes: its name, its request and its result.
// clang-format off
#define CLIENT_CALLS(ROW) \
    ROW(AddOrUpdateContactEmail, ContactEmailRequest, Nothing) \
    ROW(AndroidDevicePushNotificationRegistration, PushRegistrationRequest, Nothing) \
    ROW(ConfirmPurchase, ConfirmPurchaseRequest, OrderResult) \
    ROW(GetAccountInfo, GetAccountInfoRequest, GetAccountInfoResult) \
    ROW(GetCatalogItems, GetCatalogItemsRequest, GetCatalogItemsResult) \
    ROW(GetContentDownloadUrl, GetContentDownloadUrlRequest, GetContentDownloadUrlResult) \
    ROW(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult) \
    ROW(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest, GetLeaderboardResult) \
    ROW(GetPlayerProfile, GetPlayerProfileRequest, GetPlayerProfileResult) \
    ROW(GetStoreItems, GetStoreItemsRequest, GetStoreItemsResult) \
    ROW(GetTime, Nothing, GetTimeResult) \
    ROW(GetTitleData, GetTitleDataRequest, GetTitleDataResult) \
    ROW(GetUserInventory, Nothing, GetUserInventoryResult) \
    ROW(GetUserReadOnlyData, GetUserDataRequest, GetUserDataResult) \
    ROW(LinkApple, LinkAppleRequest, Nothing) \
    ROW(LinkCustomID, LinkCustomIDRequest, Nothing) \
    ROW(LinkGooglePlayGamesServicesAccount, LinkGooglePlayGamesServicesAccountRequest, Nothing) \
    ROW(LoginWithApple, LoginWithAppleRequest, LoginResult) \
    ROW(LoginWithCustomID, LoginWithCustomIDRequest, LoginResult) \
    ROW(LoginWithGooglePlayGamesServices, LoginWithGooglePlayGamesServicesRequest, LoginResult) \
    ROW(PayForPurchase, PayForPurchaseRequest, OrderResult) \
    ROW(StartPurchase, StartPurchaseRequest, StartPurchaseResult) \
    ROW(UpdateUserTitleDisplayName, UpdateDisplayNameRequest, Nothing)
// clang-format on

namespace contract
{

// The LoginWithApple row becomes Signature<ClientCall::LoginWithApple>, with LoginWithAppleRequest
// as Request and LoginResult as Result. The key is the enum value together with its type, so a
// client call and a server function with the same number still have separate signatures.
#define DECLARE_SIGNATURE(Call, RequestRecord, ResultRecord)                                                           \
    template <>                                                                                                        \
    struct Signature<ClientCall::Call>                                                                                 \
    {                                                                                                                  \
        using Request = RequestRecord;                                                                                 \
        using Result = ResultRecord;                                                                                   \
    };
// Each expansion ends in its own semicolon, so none follows here. A second row for the same call
// would define its specialisation twice and stop the build.
CLIENT_CALLS(DECLARE_SIGNATURE)
#undef DECLARE_SIGNATURE

/// The calls of the table, in its order.
std::span<const ClientCall> UsedClientCalls();

}
