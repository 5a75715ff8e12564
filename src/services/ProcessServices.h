#pragma once

#include "services/ads/YeltraSDK.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/events/TarnwickBusinessLayer.h"

namespace services
{

/// The services that outlive reloads of the game. The program makes one, after the `Platform` and the `Device`.
struct ProcessServices
{
    ProcessServices();

    EventDispatcher dispatcher;
    Tarnwick events{dispatcher};
    TarnwickBusinessLayer businessLayer{events};
    AppsFlyerManager attribution;
    YeltraSDK adWrapper;
    /// The notification that opened the application is followed once, not after every reload.
    bool hasReadLastIntent = false;
};

}
