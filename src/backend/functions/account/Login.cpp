#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "backend/title/TitleDataPublisher.h"
#include "foundation/util/Debug.h"
#include "platform/core/Guid.h"
#include "platform/core/Hashing.h"

namespace backend
{

using namespace contract;

namespace
{

constexpr size_t kAccountIDLength = 16;
constexpr std::string_view kEntityType = "player";

void RequireSecret(const Credential& credential)
{
    if (credential.secret.empty())
        throw CallError(BackendErrorCode::InvalidCredential, "The credential is empty");
}

std::string NewAccountID(World& world)
{
    const std::optional<int32_t> seed = world.circumstances.seed;
    std::string id = seed ? std::to_string(*seed) : NewGuid();
    do
    {
        id = ToHex(Sha256(id)).substr(0, kAccountIDLength);
        std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    } while (world.store.HasAccount(id));
    return id;
}

std::string OpenAccount(World& world, const Credential& credential)
{
    const std::string id = NewAccountID(world);
    world.store.AddAccount(id);
    world.store.Link(credential, id);
    return id;
}

LoginPayload PayloadFor(Career& career, const LoginParameters& wanted)
{
    // The client does not ask for a pending deletion, and without it the player could not withdraw the request.
    std::vector<std::string> keys = wanted.UserDataKeys;
    keys.emplace_back(GDPR_DeletionUserData::kRecordName);
    return {
        .TitleData = TitleDataPublisher::Deliver(wanted.TitleDataKeys),
        .UserReadOnlyData = ReadableEntries(career, keys),
        .Inventory = wanted.GetVirtualCurrency ? career.wallet().Inventory() : GetUserInventoryResult(),
        .Profile = wanted.Profile ? ProfileOf(career, career.id(), *wanted.Profile) : nullptr,
    };
}

namespace
{

bool IsEveryCredentialLost(Store& store)
{
    const std::vector<std::string> accounts = store.Accounts();
    const bool holdsCareer = std::ranges::any_of(accounts, [&](const std::string& account) {
        return store.ReadEntry(account, CareerDays::kRecordName).has_value();
    });
    return holdsCareer && std::ranges::none_of(accounts, [&](const std::string& account) {
               return std::ranges::any_of(EnumValues<CredentialKind>(),
                                          [&](CredentialKind kind) { return store.IsLinked(kind, account); });
           });
}

}

LoginResult LogIn(World& world, const Credential& credential, const LoginRequest& request)
{
    RequireSecret(credential);
    DeleteDueAccounts(world);
    std::optional<std::string> known = world.store.AccountOf(credential);
    // The device's sign-in, lost with the career's other credentials, belongs to the career that the device's id was
    // given back to: a club founded for it would stand beside that career.
    if (!known && world.careerOfLostCredentials)
    {
        Debug::LogWarningFormat("A credential lost with the others now logs in to the career of {}",
                                *world.careerOfLostCredentials);
        world.store.Link(credential, *world.careerOfLostCredentials);
        known = world.careerOfLostCredentials;
    }
    if (!known && !request.CreateAccount)
        throw CallError(BackendErrorCode::AccountNotFound, "No account has this credential");
    // The file's list of accounts has lost the one that the credential names, and nothing of it could be written.
    if (known && !world.store.HasAccount(*known))
        throw StoreError(StoreError::Kind::Damaged, world.store.path(), "a credential names an account that it lacks");
    // Every account is founded with a credential, and a credential is only ever moved, so a file whose accounts have
    // none at all has lost them: a club founded now would stand beside careers that nothing could reach. A career that
    // the device's id could be given back to has been given it before the first login.
    if (!known && IsEveryCredentialLost(world.store))
        throw StoreError(StoreError::Kind::Damaged, world.store.path(),
                         "its accounts have lost every credential that logs in to them");

    Career career(world, known ? *known : OpenAccount(world, credential));
    career.CheckWhole();
    career.CheckReadable();
    Account& account = career.Edit<Account>();
    if (!known)
        account.created = world.now;
    account.lastLogin = world.now;
    if (world.circumstances.country)
        account.location = world.circumstances.country;
    career.CatchUp();
    career.Finish();

    const std::string ticket = NewGuid();
    world.store.AddSession(ticket, career.id());
    return {
        .PlayFabId = career.id(),
        .SessionTicket = ticket,
        .NewlyCreated = !known,
        .Entity = {career.id(), std::string(kEntityType)},
        .Payload = PayloadFor(career, request.Parameters),
    };
}

Nothing Link(Career& career, const Credential& credential, const LinkRequest& request)
{
    RequireSecret(credential);
    Store& store = career.world().store;
    const std::optional<std::string> holder = store.AccountOf(credential);
    if (holder && *holder != career.id() && !request.ForceLink)
        throw CallError(BackendErrorCode::LinkedToAnotherAccount, "The credential belongs to another account");
    if (holder != career.id())
        store.Link(credential, career.id());
    return {};
}

GetAccountInfoResult GetAccountInfo(Career& career, const GetAccountInfoRequest& request)
{
    if (!request.PlayFabId.empty() && request.PlayFabId != career.id())
        throw CallError(BackendErrorCode::NotAuthorised, "Only its owner may see an account's links");

    Store& store = career.world().store;
    return {UserAccountInfo{
        .PlayFabId = career.id(),
        .HasCustomId = store.IsLinked(CredentialKind::CustomID, career.id()),
        .HasApple = store.IsLinked(CredentialKind::Apple, career.id()),
        .HasGooglePlayGames = store.IsLinked(CredentialKind::GooglePlayGames, career.id()),
    }};
}

/// Adds the two calls of one kind of credential, given the member of each request that holds the secret.
template <ClientCall LoginCall, ClientCall LinkCall>
void AddCredential(Handlers& handlers, CredentialKind kind, std::string RequestOf<LoginCall>::*loginSecret,
                   std::string RequestOf<LinkCall>::*linkSecret)
{
    handlers.AddPublic<LoginCall>([=](World& world, const RequestOf<LoginCall>& request) {
        return LogIn(world, {kind, request.*loginSecret}, request);
    });
    handlers.Add<LinkCall>(
        [=](Career& career, const RequestOf<LinkCall>& request) {
            return Link(career, {kind, request.*linkSecret}, request);
        },
        Needs::Login);
}

}

void RegisterLogin(Handlers& handlers)
{
    AddCredential<ClientCall::LoginWithCustomID, ClientCall::LinkCustomID>(
        handlers, CredentialKind::CustomID, &LoginWithCustomIDRequest::CustomId, &LinkCustomIDRequest::CustomId);
    AddCredential<ClientCall::LoginWithApple, ClientCall::LinkApple>(
        handlers, CredentialKind::Apple, &LoginWithAppleRequest::IdentityToken, &LinkAppleRequest::IdentityToken);
    AddCredential<ClientCall::LoginWithGooglePlayGamesServices, ClientCall::LinkGooglePlayGamesServicesAccount>(
        handlers, CredentialKind::GooglePlayGames, &LoginWithGooglePlayGamesServicesRequest::ServerAuthCode,
        &LinkGooglePlayGamesServicesAccountRequest::ServerAuthCode);
    handlers.Add<ClientCall::GetAccountInfo>(GetAccountInfo, Needs::Login);
}

}
