#pragma once

#include "platform/core/SingleInstance.h"
#include "services/ProcessServices.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/PreemptANRs.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/notifications/AppNotifications.h"

namespace services
{

/// The services that stand beside the game. The application owns and drives them, and a reload makes them anew.
class Services : public SingleInstance<Services>
{
public:
    Services(ProcessServices& process, const Session& session, AdHost& adHost, NotificationHost& notificationHost)
        : firebaseManager(session), analytics(process, firebaseManager, session),
          ads(process.adWrapper, session, adHost, analytics), preemptANRs(analytics),
          notifications(process, notificationHost, analytics.tarnwick)
    {}

    FirebaseManager firebaseManager;
    AnalyticsManager analytics;
    AdvertisementManager ads;
    PreemptANRs preemptANRs;
    AppNotifications notifications;
};

}
