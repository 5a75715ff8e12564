/*
 * Carries out a single attempt to log in or link with a guest id, Apple or Google, and reports
 * back through the handlers it was given. Create picks the implementation and InitializeProvider
 * sets it going. The platform providers first obtain a credential, a kept token or a fresh code,
 * then send it with a login or link call chosen by mMode. Static helpers read and delete the
 * stored keys that decide how the device logs in next time.
 */
#include "client/account/LoginProvider.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "model/design/TitleDataCatalogue.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"

using namespace contract;
using device::Device;

namespace client
{

namespace
{

// The Apple token lives in the device's credentials, the other two in the preferences, so reading
// or deleting one must go to the matching store.
constexpr const char* kAppleTokenKey = "SignInWithApple_IdentityToken";
constexpr const char* kGoogleTokenKey = "SignInWithGoogle_Token";
constexpr const char* kFacebookTokenKey = "SignInWithFacebook_Token";

/// The guest's account, which belongs to the device. It always logs in.
class LoginPlayfab final : public LoginProvider
{
public:
    using LoginProvider::LoginProvider;

    void InitializeProvider() override
    {
        std::string customID;
        try
        {
            customID = GetCustomID();
        }
        catch (const FileError& failure)
        {
            // Without the id the guest's career cannot be found, and a new one would be founded beside it.
            return PlayfabUtilities::OnCareerDamaged({.code = BackendErrorCode::CareerUnusable,
                                                      .message = failure.what(),
                                                      .careerFault = CareerFault::Inaccessible,
                                                      .careerFile = failure.file().string()});
        }
        Call<ClientCall::LoginWithCustomID>({MakeLoginRequest(), PlayfabUtilities::GetPlayfabTitleId(), customID},
                                            mLifetime, mHandlers.onLogin, {.onError = mHandlers.onError});
    }
};

/// Signs in with the platform's games service, which gives a code for the backend.
class LoginGoogle final : public LoginProvider
{
public:
    LoginGoogle(Client& client, Mode mode, Handlers handlers)
        : LoginProvider(mode, std::move(handlers)), mClient(client)
    {}

    void InitializeProvider() override { mRoutines.Start(Run()); }

private:
    // Counts repeats after the first run, so a step runs at most five times.
    static constexpr int kMaxRetries = 4;
    static constexpr float kFirstRetrySeconds = 6;
    static constexpr float kRetrySeconds = 3;
    static constexpr TimeSpan kResponseTimeout = std::chrono::minutes(5);

    // Pending also covers a step with no answer by its deadline, which Persist repeats without the
    // extra wait.
    enum class Outcome
    {
        Pending,
        Settled,
        WorthRetrying,
    };

    Routine Run()
    {
        // A sign-in that is refused or given up still goes on to the code, and fails for want of one.
        co_await Persist(&LoginGoogle::Authenticate);
        co_await Persist(&LoginGoogle::RequestAccessCode);

        if (mAccessCode.empty())
            FailWithoutCredential("Google");
        else
            SendAccessCode();
    }

    /// Repeats a step behind the network-error dialog until it settles or the retries are used up.
    Routine Persist(void (LoginGoogle::*step)())
    {
        const Clock& clock = Platform::instance().clock;
        // Lives in the routine's frame, so the dialog stays held across the repeats and is let go
        // when the step is done.
        DialogHold dialog;
        // If every run comes back WorthRetrying, the waits between the five runs are 6, 3, 3 and 3
        // seconds, and the run with retries at 4 returns with the outcome as it stands.
        for (int retries = 0;; ++retries)
        {
            // Reset before the step runs, because the step may answer at once and an older outcome
            // would end the wait too early.
            mOutcome = Outcome::Pending;
            (this->*step)();
            // The player may take any time over the first sign-in.
            const TimeSpan deadline = retries == 0 ? TimeSpan::max() : clock.RealTime() + kResponseTimeout;
            co_await WaitUntil([&] { return mOutcome != Outcome::Pending || clock.RealTime() >= deadline; });

            if (mOutcome == Outcome::Settled || retries == kMaxRetries || !mClient.dialogs.CanShow())
                co_return;
            dialog = mClient.calls.HoldNetworkErrorDialog();
            if (mOutcome == Outcome::WorthRetrying)
                co_await WaitForRealSeconds(retries == 0 ? kFirstRetrySeconds : kRetrySeconds);
        }
    }

    void Authenticate()
    {
        using SignInStatus = device::GamesService::SignInStatus;
        // Only InternalError is repeated. Any other status settles the step, a refusal included.
        Device::instance().games.Authenticate(mLifetime.Guard([this](SignInStatus status) {
            mOutcome = status == SignInStatus::InternalError ? Outcome::WorthRetrying : Outcome::Settled;
        }));
    }

    void RequestAccessCode()
    {
        // GetStoredAccountType asks only whether the key exists, so a key holding an empty text
        // would still select Google. It is removed here.
        if (Platform::instance().preferences.GetString(kGoogleTokenKey).empty())
            DeleteStoredAccountToken(AccountType::Google);
        // An empty code counts as a failure worth repeating. If the last run also gives none, Run
        // reports the missing credential.
        Device::instance().games.RequestServerSideAccess(mLifetime.Guard([this](const std::string& code) {
            mAccessCode = code;
            mOutcome = code.empty() ? Outcome::WorthRetrying : Outcome::Settled;
        }));
    }

    void SendAccessCode()
    {
        const CallOptions options{.onError = mHandlers.onError};
        if (mMode == Mode::Link)
            Call<ClientCall::LinkGooglePlayGamesServicesAccount>({{}, mAccessCode}, mLifetime, mHandlers.onLink,
                                                                 options);
        else
            Call<ClientCall::LoginWithGooglePlayGamesServices>({MakeLoginRequest(), mAccessCode}, mLifetime,
                                                               mHandlers.onLogin, options);
    }

    Client& mClient;
    Outcome mOutcome = Outcome::Pending;
    std::string mAccessCode;
    // Declared last, so it is destroyed first and its routines stop before the members they use
    // are gone.
    RoutineOwner mRoutines;
};

/// Signs in with the platform's sign-in service, whose token is kept for the next time.
class LoginApple final : public LoginProvider
{
public:
    using LoginProvider::LoginProvider;

    void InitializeProvider() override
    {
        if (Device::instance().credentials.Get(kAppleTokenKey).empty())
            Device::instance().signIn.Login(
                mLifetime.Guard(std::bind_front(&LoginApple::OnAppleSignedInComplete, this)));
        else
            SendToken();
    }

private:
    static constexpr std::string_view kCancelledMark = "1001";

    void OnAppleSignedInComplete(const device::SignInService::Response& response)
    {
        // Tested before other errors, and matched anywhere in the error text. The handler is
        // copied since it may destroy this provider, and it must be set, because calling an empty
        // one would throw.
        if (response.error.find(kCancelledMark) != std::string::npos)
            return Action(mHandlers.onUserCancel)();
        if (response.error.empty())
            Device::instance().credentials.Set(kAppleTokenKey, response.identityToken);
        // After any other error nothing was stored, so SendToken finds the store as empty as it
        // was at the start and ends in the missing-credential failure.
        SendToken();
    }

    void SendToken()
    {
        const std::string token = Device::instance().credentials.Get(kAppleTokenKey);
        const CallOptions options{.onError = mHandlers.onError};
        if (token.empty())
        {
            DeleteStoredAccountToken(AccountType::Apple);
            FailWithoutCredential("Apple");
        }
        else if (mMode == Mode::Link)
            Call<ClientCall::LinkApple>({{}, token}, mLifetime, mHandlers.onLink, options);
        else
            Call<ClientCall::LoginWithApple>({MakeLoginRequest(), token}, mLifetime, mHandlers.onLogin, options);
    }
};

}

std::unique_ptr<LoginProvider> LoginProvider::Create(Client& client, AccountType type, Mode mode, Handlers handlers)
{
    switch (type)
    {
    case AccountType::None:
    case AccountType::CustomID:
        return std::make_unique<LoginPlayfab>(mode, std::move(handlers));
    case AccountType::Apple:
        return std::make_unique<LoginApple>(mode, std::move(handlers));
    case AccountType::Google:
        return std::make_unique<LoginGoogle>(client, mode, std::move(handlers));
    // Facebook ends here too, although GetStoredAccountType can choose it, so callers must handle
    // null.
    default:
        return nullptr;
    }
}

std::string LoginProvider::GetCustomID()
{
    return Device::instance().system.UniqueIdentifier();
}

// Does nothing for None and CustomID, so callers may pass whatever type the attempt had.
void LoginProvider::DeleteStoredAccountToken(AccountType type)
{
    if (type == AccountType::Apple)
        Device::instance().credentials.Delete(kAppleTokenKey);
    else if (type == AccountType::Google)
        Platform::instance().preferences.DeleteKey(kGoogleTokenKey);
    else if (type == AccountType::Facebook)
        Platform::instance().preferences.DeleteKey(kFacebookTokenKey);
}

AccountType LoginProvider::GetStoredAccountType()
{
    // Facebook wins if both keys exist. Apple is never the answer: a device with only an Apple
    // token gets CustomID.
    const Preferences& preferences = Platform::instance().preferences;
    if (preferences.HasKey(kFacebookTokenKey))
        return AccountType::Facebook;
    return preferences.HasKey(kGoogleTokenKey) ? AccountType::Google : AccountType::CustomID;
}

LoginRequest LoginProvider::MakeLoginRequest()
{
    // The account manager's TakeProfile reads the tags, the total value and the push
    // registrations, so those must stay requested.
    const ProfileConstraints profile{
        .ShowDisplayName = true,
        .ShowCreated = true,
        .ShowLastLogin = true,
        .ShowLocations = true,
        .ShowTags = true,
        .ShowTotalValueToDateInUsd = true,
        .ShowPushNotificationRegistrations = true,
    };
    return {.CreateAccount = true,
            .Parameters = {.TitleDataKeys = model::TitleDataCatalogue::GetAllTitleDataKeys(),
                           .UserDataKeys = UserDataManager::GetSaveDataKeys(),
                           .GetVirtualCurrency = true,
                           .Profile = profile}};
}

void LoginProvider::FailWithoutCredential(std::string_view providerName)
{
    // A copy, because the handler may destroy this provider.
    const ErrorHandler onError = mHandlers.onError;
    // For Apple the message reads "Apple link failed" in link mode and "Apple login failed" in
    // login mode.
    onError({.code = BackendErrorCode::ServiceUnavailable,
             .message = std::string(providerName) + (mMode == Mode::Link ? " link failed" : " login failed")});
}

}
