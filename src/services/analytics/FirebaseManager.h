#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>

namespace services
{

class Session;

/// Brings up the mobile analytics and cloud-messaging SDK. There is no time-out and no second try.
class FirebaseManager
{
public:
    explicit FirebaseManager(const Session& session) : mSession(session) {}

    void OnStart();
    bool isReady() const { return mIsReady; }

    /// Raised once, so check `isReady` before listening.
    Signal<> OnReady;

private:
    void OnDependenciesChecked(const std::string& status);
    void OnInstanceId(const std::optional<std::string>& instanceId);

    const Session& mSession;
    bool mIsCheckingDependencies = false;
    bool mIsReady = false;
    Lifetime mLifetime;
};

}
