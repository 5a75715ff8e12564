/*
 * Starts the SDK in a chain of callbacks: dependency check, collection switched on, instance id.
 * Readiness comes with the id, and a failure at any step ends the chain.
 */
#include "services/analytics/FirebaseManager.h"

#include "foundation/util/Debug.h"
#include "platform/device/Device.h"
#include "services/ports/Session.h"

namespace services
{

void FirebaseManager::OnStart()
{
    // A call during a running check does nothing, so two checks cannot overlap.
    if (std::exchange(isCheckingDependencies, true))
        return;
    device::Device::instance().mobileAnalytics.CheckAndFixDependencies(
        mLifetime.Guard([this](const std::string& status) { OnDependenciesChecked(status); }));
}

void FirebaseManager::OnDependenciesChecked(const std::string& status)
{
    isCheckingDependencies = false;
    if (mSession.IsReloading())
        return;
    if (status != "Available")
        return Debug::Log("The analytics SDK cannot run: " + status);

    device::MobileAnalytics& sdk = device::Device::instance().mobileAnalytics;
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.GetAnalyticsInstanceId(mLifetime.Guard([this](const auto& instanceId) { OnInstanceId(instanceId); }));
}

void FirebaseManager::OnInstanceId(const std::optional<std::string>& instanceId)
{
    if (!instanceId)
        return DebugUtility::LogExceptionSilent("The analytics SDK gave no instance id");
    Debug::Log("Analytics instance id: " + *instanceId);
    // Set before the signal, so that listeners which ask isReady, or send an event, already find
    // it true.
    mIsReady = true;
    OnReady.RaiseAndClear();
}

}
