#pragma once

#include "client/calls/CallEnding.h"
#include "contract/calls/LoginCalls.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"
#include "services/ports/Session.h"

namespace client
{

class Client;
using services::AccountType;

/// Carries out one attempt to log in to, or to link, one kind of account. It ends in exactly one of its handlers,
/// unless it is destroyed first. A handler may destroy it.
class LoginProvider
{
public:
    enum class Mode
    {
        Login,
        Link,
    };

    struct Handlers
    {
        std::function<void(const contract::LoginResult&)> onLogin;
        Action onLink;
        ErrorHandler onError;
        Action onUserCancel;
    };

    /// Null for a kind of account that nobody can sign in to.
    static std::unique_ptr<LoginProvider> Create(Client& client, AccountType type, Mode mode, Handlers handlers);
    /// What a guest logs in with. A secret: never log it.
    static std::string GetCustomID();
    /// Forgets the platform's credential for that kind of account.
    static void DeleteStoredAccountToken(AccountType type);
    /// The kind of account that the device logs in with by itself.
    static AccountType GetStoredAccountType();

    LoginProvider(Mode mode, Handlers handlers) : mMode(mode), mHandlers(std::move(handlers)) {}
    virtual ~LoginProvider() = default;

    virtual void InitializeProvider() = 0;

protected:
    /// Asks for the account to be made if need be, and for all that the game needs to start.
    static contract::LoginRequest MakeLoginRequest();
    /// For an attempt that never reached the backend.
    void FailWithoutCredential(std::string_view providerName);

    const Mode mMode;
    const Handlers mHandlers;
    Lifetime mLifetime;
};

}
