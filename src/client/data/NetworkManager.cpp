/*
 * Samples the device's connection about once a second and derives a steady online state from the
 * last few samples.
 */
#include "client/data/NetworkManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"

namespace client
{

namespace
{

constexpr float checkIntervalSec = 1;
constexpr size_t maxQueueSize = 3;

}

void NetworkManager::OnStart()
{
    UpdateOnlineState();
}

void NetworkManager::OnUpdate()
{
    // Unscaled time keeps the sampling going when game time is slowed or stopped.
    mTimerSec -= FrameLoop::instance().frame().unscaledDeltaTime;
    if (mTimerSec <= 0)
        UpdateOnlineState();
}

bool NetworkManager::HasInternetConnection()
{
    return device::Device::instance().system.IsInternetReachable();
}

void NetworkManager::UpdateOnlineState()
{
    mTimerSec = checkIntervalSec;
    if (mLastStates.size() == maxQueueSize)
        mLastStates.pop_front();
    mLastStates.push_back(HasInternetConnection());

    // After online, online, offline the state is still online by 2 to 1; a second offline sample
    // turns it. A tie can occur only with two samples, at the start, and then the newer one
    // decides.
    const auto online = std::ranges::count(mLastStates, true);
    const auto offline = std::ssize(mLastStates) - online;
    mIsOnline = online == offline ? mLastStates.back() : online > offline;
}

}
