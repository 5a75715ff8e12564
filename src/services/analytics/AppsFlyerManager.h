#pragma once

#include "platform/device/Analytics.h"
#include "services/ads/AdsData.h"
#include "services/ports/Session.h"

namespace services
{

/// Reports a few milestones, and the revenue of every advert, to the install-attribution SDK. Events wait until the SDK
/// has been started at the first login.
class AppsFlyerManager
{
public:
    /// Only the first call of a process counts.
    void InitSDK(const std::string& customerId, bool isGameActive);

    void SendNewCareerEvent() { SendEvent({"af_new_career"}); }
    void SendAdViewEvent(AdPlacementType placement);
    void SendMainTutorialCompletedEvent();
    /// Once a process.
    void SendSessionLengthEvent(double seconds);
    void SendAdRevenueEvent(const AdsData& advert) const;
    /// A link outside a game waits for the start of the SDK.
    void SetSocialAccountLinked(AccountType accountType, bool isGameActive);

private:
    struct AppsFlyerEvent
    {
        std::string Header;
        device::EventValues Events;
    };

    void SendEvent(AppsFlyerEvent event);
    /// Newest first.
    void SendQueuedEvents(bool isGameActive);
    void SendSocialAccountLinkedEvent(bool isGameActive);

    std::vector<AppsFlyerEvent> m_CachedEvents;
    std::optional<AppsFlyerEvent> m_CachedSocialLoginEvent;
    bool m_IsReady = false;
    bool m_HasSentSessionData = false;
};

}
