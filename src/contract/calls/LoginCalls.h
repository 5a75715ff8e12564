#pragma once

#include "contract/ExecuteFunction.h"
#include "contract/calls/DataCalls.h"
#include "contract/calls/ProfileCalls.h"
#include "foundation/json/Record.h"
#include "model/team/PlayerProfile.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The calls that log in and link accounts. Their ids, tokens, codes and tickets are secrets: never log them.

namespace contract
{

/// What a login is to bring back with it.
struct LoginParameters
{
    std::vector<std::string> TitleDataKeys;
    std::vector<std::string> UserDataKeys;
    bool GetVirtualCurrency = false;
    std::optional<ProfileConstraints> Profile;

    RECORD(LoginParameters, TitleDataKeys, UserDataKeys, GetVirtualCurrency, Profile);
};

struct LoginRequest
{
    /// Makes an account for a credential that has none.
    bool CreateAccount = false;
    LoginParameters Parameters;

    RECORD(LoginRequest, CreateAccount, Parameters);
};

struct LoginWithCustomIDRequest : LoginRequest
{
    std::string TitleId;
    /// The device's identifier.
    std::string CustomId;

    DERIVED_RECORD(LoginWithCustomIDRequest, LoginRequest, TitleId, CustomId);
};

struct LoginWithAppleRequest : LoginRequest
{
    std::string IdentityToken;

    DERIVED_RECORD(LoginWithAppleRequest, LoginRequest, IdentityToken);
};

struct LoginWithGooglePlayGamesServicesRequest : LoginRequest
{
    std::string ServerAuthCode;

    DERIVED_RECORD(LoginWithGooglePlayGamesServicesRequest, LoginRequest, ServerAuthCode);
};

/// What the login's parameters asked for.
struct LoginPayload
{
    std::map<std::string, std::string> TitleData;
    std::map<std::string, std::string> UserReadOnlyData;
    GetUserInventoryResult Inventory;
    std::shared_ptr<model::PlayerProfile> Profile;

    RECORD(LoginPayload, TitleData, UserReadOnlyData, Inventory, Profile);
};

struct ExperimentVariable
{
    std::string Name;
    std::string Value;

    RECORD(ExperimentVariable, Name, Value);
};

/// The experiments that an account takes part in.
struct TreatmentAssignment
{
    std::vector<std::string> Variants;
    std::vector<ExperimentVariable> Variables;

    RECORD(TreatmentAssignment, Variants, Variables);
};

struct LoginResult
{
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    EntityKey Entity;
    LoginPayload Payload;
    std::optional<TreatmentAssignment> Treatment;

    RECORD(LoginResult, PlayFabId, SessionTicket, NewlyCreated, Entity, Payload, Treatment);
};

struct LinkRequest
{
    /// Takes the credential from another account instead of failing with `LinkedToAnotherAccount`.
    bool ForceLink = false;

    RECORD(LinkRequest, ForceLink);
};

struct LinkCustomIDRequest : LinkRequest
{
    std::string CustomId;

    DERIVED_RECORD(LinkCustomIDRequest, LinkRequest, CustomId);
};

struct LinkAppleRequest : LinkRequest
{
    std::string IdentityToken;

    DERIVED_RECORD(LinkAppleRequest, LinkRequest, IdentityToken);
};

struct LinkGooglePlayGamesServicesAccountRequest : LinkRequest
{
    std::string ServerAuthCode;

    DERIVED_RECORD(LinkGooglePlayGamesServicesAccountRequest, LinkRequest, ServerAuthCode);
};

struct GetAccountInfoRequest
{
    std::string PlayFabId;

    RECORD(GetAccountInfoRequest, PlayFabId);
};

/// The kinds of credential that are linked to an account.
struct UserAccountInfo
{
    std::string PlayFabId;
    bool HasCustomId = false;
    bool HasApple = false;
    bool HasGooglePlayGames = false;
    bool HasFacebook = false;

    RECORD(UserAccountInfo, PlayFabId, HasCustomId, HasApple, HasGooglePlayGames, HasFacebook);
};

struct GetAccountInfoResult
{
    std::optional<UserAccountInfo> AccountInfo;

    RECORD(GetAccountInfoResult, AccountInfo);
};

}
