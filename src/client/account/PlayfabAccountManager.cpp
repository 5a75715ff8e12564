/*
 * Runs the player's session: it starts login, recovery and link attempts, takes in what a login
 * returns, and closes the session on logout. The entry points fill an Attempt and hand it to
 * InitializeLoginProvider, whose provider ends it through EndAttempt. Success in logging in
 * reaches OnLogin, which stores the ids and data before it raises signals and calls the listeners
 * waiting in mOnAccountLogin once. A link refused because the platform account has another career
 * becomes an offer that can lead into RecoverAccount.
 */
#include "client/account/PlayfabAccountManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "services/Services.h"

#include <fmt/format.h>

using namespace contract;

namespace client
{

namespace
{

constexpr TextId kSwitchOfferTitle = MainText(1864);
constexpr TextId kSwitchOfferBody = MainText(1865);
constexpr std::string_view kPreRegisteredMark = "PreReg_True";
constexpr std::string_view kStoreOverrideVariable = "StoreOverride";
constexpr std::string_view kExperimentSeparator = " | ";

/// Forgets the platform's credential, so that the next attempt signs in afresh, and goes on.
auto ForgetTokenAnd(AccountType type, Action next)
{
    // Takes any arguments, so the same lambda serves as an Action and as an ErrorHandler. For a
    // guest there is no token to delete, and only next runs.
    return [type, next](const auto&...) {
        LoginProvider::DeleteStoredAccountToken(type);
        RunIfSet(next);
    };
}

void RememberLogin(bool isLoggedIn)
{
    Preferences& preferences = Platform::instance().preferences;
    preferences.SetInt(PlayfabAccountManager::kLoggedInKey, isLoggedIn);
    preferences.Save();
}

}

void PlayfabAccountManager::Login(Action onLogin)
{
    if (onLogin)
        mOnAccountLogin.Connect(mLifetime, std::move(onLogin));

    // With a stored Facebook key, Create gives null, the error handler deletes that key and the
    // host is told of the logout. The next Login then no longer chooses Facebook.
    const AccountType type = LoginProvider::GetStoredAccountType();
    InitializeLoginProvider(type, Mode::Login,
                            {.onError = ForgetTokenAnd(type, [this] { mClient.host.OnLoggedOut(); })});
}

void PlayfabAccountManager::RecoverAccount(AccountType type, RecoveryHandlers handlers)
{
    // Drops listeners that an earlier attempt left waiting, so that only this caller hears of the
    // recovery.
    mOnAccountLogin.Clear();
    mOnAccountLogin.Connect(mLifetime, std::bind_front(RunIfSet, handlers.onLogin));
    InitializeLoginProvider(type, Mode::Login,
                            {.onError = ForgetTokenAnd(type, handlers.onError),
                             .onUserCancel = handlers.onUserCancel,
                             .loading = HoldLoadingDialog()});
}

void PlayfabAccountManager::AttemptLinkOrOfferLogin(AccountType type, LinkHandlers handlers)
{
    const auto onLink = [this, type, handlers] {
        mLinkedAccountTypes.insert(type);
        RunIfSet(handlers.onLinkSuccess);
        mClient.services.analytics.OnAccountLinked(type, clientPlayfabID);
    };
    // The token is kept when the offer is made, since the login that follows an acceptance can use
    // it. Other failures delete it, as does declining the offer.
    const auto onError = [this, type, handlers](const BackendError& error) {
        // Switching leaves this career behind, so it is offered only when there is another to switch to.
        if (error.code == BackendErrorCode::LinkedToAnotherAccount)
            OnLinkFailedOfferLogin(type, handlers);
        else
            ForgetTokenAnd(type, handlers.onError)();
    };
    InitializeLoginProvider(
        type, Mode::Link,
        {.onLink = onLink, .onError = onError, .onUserCancel = handlers.onUserCancel, .loading = HoldLoadingDialog()});
}

void PlayfabAccountManager::OnLinkFailedOfferLogin(AccountType type, const LinkHandlers& handlers)
{
    // The handlers are copied into the dialog's callbacks, because the reference may be gone by
    // the time the player chooses.
    mClient.dialogs.Show(Dialogs::AccountSwitchOffer{
        .title = kSwitchOfferTitle,
        .body = kSwitchOfferBody,
        .onConfirm = mLifetime.Guard([this, type, handlers] { OnOfferedLoginAttempt(type, handlers); }),
        .onCancel = mLifetime.Guard(ForgetTokenAnd(type, handlers.onLoginDenied)),
    });
}

void PlayfabAccountManager::OnOfferedLoginAttempt(AccountType type, const LinkHandlers& handlers)
{
    RecoverAccount(
        type,
        {.onLogin = handlers.onLoginAccepted, .onError = handlers.onError, .onUserCancel = handlers.onUserCancel});
}

void PlayfabAccountManager::InitializeLoginProvider(AccountType type, Mode mode, Attempt attempt)
{
    // Set before the provider starts, because it may fail at once and its handler ends whatever
    // mAttempt holds.
    mAttempt = std::move(attempt);
    // All four are set, as the providers call some of them unchecked. The caller's own handlers
    // are looked up in mAttempt, where any may be empty.
    const LoginProvider::Handlers handlers{
        .onLogin = [this, type](const LoginResult& result) { OnLogin(result, type); },
        .onLink = [this] { RunIfSet(EndAttempt().onLink); },
        .onError =
            [this](const BackendError& error) {
                if (const ErrorHandler onError = EndAttempt().onError)
                    onError(error);
            },
        .onUserCancel = [this] { RunIfSet(EndAttempt().onUserCancel); },
    };

    m_LoginProvider = LoginProvider::Create(mClient, type, mode, handlers);
    if (m_LoginProvider)
        m_LoginProvider->InitializeProvider();
    else
        handlers.onError({.message = "There is no way to sign in with " + EnumName(type)});
}

PlayfabAccountManager::Attempt PlayfabAccountManager::EndAttempt()
{
    // The hold is released before a handler runs, so a handler that opens another dialog does so
    // after it. Emptying mAttempt lets each handler run at most once: a second ending finds
    // nothing to call.
    mAttempt.loading.Release();
    return std::exchange(mAttempt, {});
}

void PlayfabAccountManager::OnLogin(const LoginResult& result, AccountType type)
{
    // Drops the attempt's error and cancel handlers and its loading dialog; success is reported
    // through mOnAccountLogin instead.
    EndAttempt();
    mAccountType = type;
    clientPlayfabID = result.PlayFabId;
    // Must be stored before the calls below, because CallRunner reads the ticket from here
    // whenever it sends a request.
    clientPlayfabSessionId = result.SessionTicket;
    entity = result.Entity;
    device::Device::instance().crashMetadata["PlayfabID"] = clientPlayfabID;
    TakeLoginData(result.Payload);

    services::AnalyticsManager& analytics = mClient.services.analytics;
    analytics.OnLogin();
    TakeExperiments(result.Treatment);
    TakeProfile(result.Payload.Profile);
    Call<ClientCall::GetAccountInfo>({.PlayFabId = clientPlayfabID}, mLifetime,
                                     std::bind_front(&PlayfabAccountManager::OnAccountInfoReceived, this));
    if (type != AccountType::None)
        RememberLogin(true);

    // The device follows the account that was logged in last, so the next start reaches it as a guest.
    try
    {
        // The empty error handler matters: without one a failed call would show the player an
        // error and reload the game, though the login itself succeeded.
        Call<ClientCall::LinkCustomID>({{.ForceLink = true}, LoginProvider::GetCustomID()},
                                       {.onError = [](const BackendError&) {}});
    }
    catch (const FileError& failure)
    {
        Debug::LogWarningFormat("The device cannot follow the account: {}", failure.what());
    }

    OnLoggingIn();
    mOnAccountLogin.RaiseAndClear();
    analytics.OnAnalyticsStart();
    mIsLoggedIn = true;
}

void PlayfabAccountManager::TakeLoginData(const LoginPayload& payload)
{
    mClient.titleDataManager.ParseUserData(payload.TitleData);

    UserDataManager& userData = mClient.userDataManager;
    // Cleared first, so that nothing from the account played before survives under keys the new
    // payload lacks.
    userData.ClearUserData();
    userData.ParseUserData(payload.UserReadOnlyData);
    userData.ParseUserVirtualCurrency(payload.Inventory.VirtualCurrency);
    userData.ParseUserVirtualCurrencyRechargeTimes(payload.Inventory.VirtualCurrencyRechargeTimes);
}

void PlayfabAccountManager::TakeExperiments(const std::optional<TreatmentAssignment>& assignment)
{
    mTreatmentAssignment = assignment.value_or(TreatmentAssignment{});
    storeOverride.clear();
    // Should two variables carry the name, the last one wins. With none, the override stays empty.
    for (const ExperimentVariable& variable : mTreatmentAssignment.Variables)
        if (variable.Name == kStoreOverrideVariable)
            storeOverride = variable.Value;
}

void PlayfabAccountManager::TakeProfile(std::shared_ptr<model::PlayerProfile> profile)
{
    playerProfile = std::move(profile);
    mIsSetupForPushNotifications = playerProfile && !playerProfile->PushNotificationRegistrations.empty();
    if (!playerProfile)
        return;

    // The flag is only raised here, and OnLogout lowers it. The mark may stand anywhere in a tag,
    // so "x.PreReg_True" matches.
    if (playerProfile->Tags)
        for (const auto& tag : *playerProfile->Tags)
            mIsPreRegisteredUser |= tag.TagValue.find(kPreRegisteredMark) != std::string::npos;
    device::Device::instance().crashMetadata["TotalValue"] =
        std::to_string(playerProfile->TotalValueToDateInUSD.value_or(0));
}

void PlayfabAccountManager::OnAccountInfoReceived(const GetAccountInfoResult& result)
{
    const UserAccountInfo info = result.AccountInfo.value_or(UserAccountInfo{});
    // Rebuilt from the answer, so types no longer linked drop out. An answer without account info
    // leaves the set empty.
    mLinkedAccountTypes.clear();
    if (info.HasApple)
        mLinkedAccountTypes.insert(AccountType::Apple);
    if (info.HasGooglePlayGames)
        mLinkedAccountTypes.insert(AccountType::Google);
    if (info.HasFacebook)
        mLinkedAccountTypes.insert(AccountType::Facebook);
}

void PlayfabAccountManager::OnLogout()
{
    for (const AccountType type : {AccountType::Apple, AccountType::Google, AccountType::Facebook})
        LoginProvider::DeleteStoredAccountToken(type);
    RememberLogin(false);
    // No handler of the attempt is called; only its loading dialog is released.
    EndAttempt();
    mOnAccountLogin.Clear();
    mIsPreRegisteredUser = false;
    mIsLoggedIn = false;
}

void PlayfabAccountManager::RequestExportData(const std::string& emailAddress, Action onComplete)
{
    RequestPersonalData<AzureFunction::GDPR_ExportAccount>(emailAddress, std::move(onComplete));
}

void PlayfabAccountManager::RequestDeleteAccount(const std::string& emailAddress, Action onComplete)
{
    RequestPersonalData<AzureFunction::GDPR_DeleteAccount>(emailAddress, std::move(onComplete));
}

template <AzureFunction Function>
void PlayfabAccountManager::RequestPersonalData(const std::string& emailAddress, Action onComplete)
{
    // The function runs only once the email is stored, as a failed first call never gets here. The
    // first hold is already released by then, so this call takes its own.
    const auto onEmailStored = [this, onComplete] {
        Execute<Function>({}, mLifetime, [onComplete] { RunIfSet(onComplete); }, {.hold = HoldLoadingDialog()});
    };
    Call<ClientCall::AddOrUpdateContactEmail>({.EmailAddress = emailAddress}, mLifetime, onEmailStored,
                                              {.hold = HoldLoadingDialog()});
}

bool PlayfabAccountManager::IsPreRegisteredUser() const
{
    return mIsPreRegisteredUser || DebugUtility::testingPreRegisterUser;
}

std::string PlayfabAccountManager::ExperimentVariants() const
{
    return fmt::to_string(fmt::join(mTreatmentAssignment.Variants, kExperimentSeparator));
}

std::string PlayfabAccountManager::ExperimentVariables() const
{
    // Name A with value 1 and name B with value 2 give "A:1 | B:2"; no variables give an empty
    // text.
    std::vector<std::string> pairs;
    for (const ExperimentVariable& variable : mTreatmentAssignment.Variables)
        pairs.push_back(variable.Name + ":" + variable.Value);
    return fmt::to_string(fmt::join(pairs, kExperimentSeparator));
}

}
