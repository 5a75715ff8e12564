#pragma once

#include "platform/core/SingleInstance.h"
#include "platform/device/Accounts.h"
#include "platform/device/Adverts.h"
#include "platform/device/Analytics.h"
#include "platform/device/Notifications.h"
#include "platform/device/Purchases.h"
#include "platform/device/System.h"
#include "platform/device/Watchdog.h"

namespace device
{

/// One of each of the phone's services.
struct DeviceServices
{
    System& system;
    AdPlugin& ads;
    MobileAnalytics& mobileAnalytics;
    Attribution& attribution;
    CustomAnalytics& customAnalytics;
    NotificationCentre& notifications;
    CloudMessaging& messaging;
    PurchasingService& purchasing;
    GamesService& games;
    SignInService& signIn;
    CredentialStore& credentials;
    Watchdog& watchdog;
};

/// The phone as the game sees it. Like the `Platform`, which it needs, it outlives reloads of the game.
class Device : public SingleInstance<Device>, public DeviceServices
{
public:
    explicit Device(const DeviceServices& services) : DeviceServices(services) {}

    ApplicationEvents application;
    CrashMetadata crashMetadata;
};

/// A `Device` made of the desktop's stand-ins, which the window draws for and tests steer.
struct LocalDevice
{
    LocalSystem system;
    LocalAdPlugin ads;
    LocalMobileAnalytics mobileAnalytics;
    LocalAttribution attribution;
    LocalCustomAnalytics customAnalytics;
    LocalNotificationCentre notifications;
    LocalCloudMessaging messaging;
    LocalPurchasingService purchasing;
    LocalGamesService games;
    LocalSignInService signIn;
    LocalCredentialStore credentials;
    LocalWatchdog watchdog;

    Device device{{system, ads, mobileAnalytics, attribution, customAnalytics, notifications, messaging, purchasing,
                   games, signIn, credentials, watchdog}};
};

}
