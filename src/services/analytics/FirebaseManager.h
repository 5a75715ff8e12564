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
    /// Held by each starter, not by the class: a reload drops the answer to its predecessor's check, which would
    /// otherwise hold the flag for good.
    bool isCheckingDependencies = false;
    bool mIsReady = false;
    Lifetime mLifetime;
};

}
