#pragma once

#include <deque>

namespace client
{

/// Whether the device is online, by the majority of its last three samples so that one drop does not count.
class NetworkManager
{
public:
    void OnStart();
    void OnUpdate();

    bool isOnline() const { return mIsOnline; }
    static bool HasInternetConnection();

private:
    void UpdateOnlineState();

    float mTimerSec = 0;
    bool mIsOnline = false;
    std::deque<bool> mLastStates;
};

}
