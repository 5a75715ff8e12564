#pragma once

#include "platform/device/StandIn.h"

#include <map>
#include <vector>

namespace device
{

struct Achievement
{
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
};

/// The platform's games service: sign-in and achievements.
class GamesService
{
public:
    enum class SignInStatus
    {
        Success,
        InternalError,
        Canceled,
    };

    virtual ~GamesService() = default;

    virtual void Authenticate(std::function<void(SignInStatus)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Answers with a code by which the backend knows the player, or with the empty text.
    virtual void RequestServerSideAccess(std::function<void(const std::string&)> onAnswer) = 0;

    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> onAnswer) = 0;
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool)> onAnswer) = 0;
    virtual void ShowAchievements() = 0;
};

/// Signs in one local player, and keeps their achievements in a file.
class LocalGamesService final : public GamesService, StandIn
{
public:
    LocalGamesService();

    void Authenticate(std::function<void(SignInStatus)> onAnswer) override;
    bool IsAuthenticated() const override { return mIsAuthenticated; }
    void RequestServerSideAccess(std::function<void(const std::string&)> onAnswer) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> onAnswer) override;
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> onAnswer) override;
    /// Writes them to the log.
    void ShowAchievements() override;

    SignInStatus nextSignIn = SignInStatus::Success;

private:
    bool mIsAuthenticated = false;
    std::map<std::string, double> mProgress;
};

/// The platform's sign-in service, which answers with an identity token.
class SignInService
{
public:
    struct Response
    {
        std::string identityToken;
        /// Empty on success. It contains "1001" when the player cancelled.
        std::string error;
    };

    virtual ~SignInService() = default;

    virtual void Login(std::function<void(const Response&)> onAnswer) = 0;
};

class LocalSignInService final : public SignInService, StandIn
{
public:
    void Login(std::function<void(const Response&)> onAnswer) override;

    std::string nextError;
};

/// Where sign-in credentials are kept.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    /// Empty when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string credential) = 0;
    virtual void Delete(const std::string& key) = 0;
};

/// Has nowhere safe to store a credential, so it keeps them in memory: the next launch signs in again.
class LocalCredentialStore final : public CredentialStore
{
public:
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, std::string credential) override { mCredentials[key] = std::move(credential); }
    void Delete(const std::string& key) override { mCredentials.erase(key); }

private:
    std::map<std::string, std::string> mCredentials;
};

}
