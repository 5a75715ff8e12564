#pragma once

#include "client/account/LoginProvider.h"
#include "contract/AzureFunction.h"
#include "platform/core/Signal.h"

#include <set>

namespace client
{

/// The player's session with the backend: logging in and out, linking platform accounts, and personal-data requests.
/// Any handler may be empty, and a caller that may go away guards its own.
class PlayfabAccountManager
{
public:
    using AccountType = services::AccountType;
    using Mode = LoginProvider::Mode;

    /// Whether the device logs in by itself, without the title screen: 1 or 0.
    static constexpr std::string_view kLoggedInKey = "LoggedIn";

    struct RecoveryHandlers
    {
        Action onLogin;
        Action onError;
        Action onUserCancel;
    };

    struct LinkHandlers
    {
        Action onLinkSuccess;
        // The platform account belongs to another career, and the player chose to stay or to switch to it.
        Action onLoginDenied;
        Action onLoginAccepted;
        Action onError;
        Action onUserCancel;
    };

    explicit PlayfabAccountManager(Client& client) : mClient(client) {}

    /// As a guest, unless the device holds a platform's token. A failure opens the title screen.
    void Login(Action onLogin = {});
    // These two hold the loading dialog while they work.
    void RecoverAccount(AccountType type, RecoveryHandlers handlers);
    void AttemptLinkOrOfferLogin(AccountType type, LinkHandlers handlers);
    /// The ids and the profile stay until the next login.
    void OnLogout();

    void RequestExportData(const std::string& emailAddress, Action onComplete);
    void RequestDeleteAccount(const std::string& emailAddress, Action onComplete);

    bool IsLoggedIn() const { return mIsLoggedIn; }
    bool IsPreRegisteredUser() const;
    bool IsAccountTypeLinked(AccountType type) const { return mLinkedAccountTypes.contains(type); }
    bool IsAnyAccountTypeLinked() const { return !mLinkedAccountTypes.empty(); }
    AccountType accountType() const { return mAccountType; }
    std::string ExperimentVariants() const;
    std::string ExperimentVariables() const;
    bool IsSetupForPushNotifications() const { return mIsSetupForPushNotifications; }
    void SetSetupForPushNotifications() { mIsSetupForPushNotifications = true; }

    /// Empty until the first login.
    std::string clientPlayfabID;
    /// The session's ticket. A secret: never log it.
    std::string clientPlayfabSessionId;
    contract::EntityKey entity;
    /// The store that an experiment has chosen for this player, or the empty text.
    std::string storeOverride;
    /// May be null.
    std::shared_ptr<model::PlayerProfile> playerProfile;

    /// Raised by every login once its data is in, just before `IsLoggedIn` turns true.
    Signal<> OnLoggingIn;

private:
    /// What the attempt under way ends in. Each runs once.
    struct Attempt
    {
        Action onLink;
        ErrorHandler onError;
        Action onUserCancel;
        DialogHold loading;
    };

    void InitializeLoginProvider(AccountType type, Mode mode, Attempt attempt);
    Attempt EndAttempt();
    void OnLogin(const contract::LoginResult& result, AccountType type);
    void TakeLoginData(const contract::LoginPayload& payload);
    void TakeExperiments(const std::optional<contract::TreatmentAssignment>& assignment);
    void TakeProfile(std::shared_ptr<model::PlayerProfile> profile);
    void OnAccountInfoReceived(const contract::GetAccountInfoResult& result);
    void OnLinkFailedOfferLogin(AccountType type, const LinkHandlers& handlers);
    void OnOfferedLoginAttempt(AccountType type, const LinkHandlers& handlers);
    template <contract::AzureFunction Function>
    void RequestPersonalData(const std::string& emailAddress, Action onComplete);

    Client& mClient;
    bool mIsLoggedIn = false;
    bool mIsPreRegisteredUser = false;
    bool mIsSetupForPushNotifications = false;
    AccountType mAccountType = AccountType::None;
    std::set<AccountType> mLinkedAccountTypes;
    contract::TreatmentAssignment mTreatmentAssignment;
    Signal<> mOnAccountLogin;
    Attempt mAttempt;
    std::unique_ptr<LoginProvider> m_LoginProvider;
    Lifetime mLifetime;
};

}
