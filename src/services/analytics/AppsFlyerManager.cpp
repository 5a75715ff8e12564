/*
 * Reports milestones to the attribution SDK. Events pass through SendEvent, which hands them on
 * once InitSDK has run and stores them until then. A social login has its own slot, because it
 * must also wait for an active game. Advert revenue skips this queue and goes straight to the SDK.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "services/core/Features.h"

#include <fmt/format.h>

namespace services
{

namespace
{

// The SDK's numbers for the mediation networks.
constexpr int kIronSourceMediation = 2;
constexpr int kAppLovinMediation = 3;

constexpr double kLongSessionMinutes = 75;

}

void AppsFlyerManager::InitSDK(const std::string& customerId, bool isGameActive)
{
    // A later call returns here, so a customer id that first arrives then is not passed on.
    if (m_IsReady)
        return;
    device::Attribution& sdk = device::Device::instance().attribution;
    const Settings& settings = Platform::instance().settings;
    if (!customerId.empty())
        sdk.SetCustomerUserId(customerId);
    sdk.Start(settings.Get("ATTRIBUTION_DEV_KEY"), settings.Get("ATTRIBUTION_APP_ID"), false);
    // Must be set before the queue is sent. Otherwise SendEvent would store each event again, the
    // pop would remove that copy, and the loop would not end.
    m_IsReady = true;
    SendQueuedEvents(isGameActive);
}

void AppsFlyerManager::SendQueuedEvents(bool isGameActive)
{
    SendSocialAccountLinkedEvent(isGameActive);
    for (; !m_CachedEvents.empty(); m_CachedEvents.pop_back())
        SendEvent(m_CachedEvents.back());
}

void AppsFlyerManager::SendEvent(AppsFlyerEvent event)
{
    if (m_IsReady)
        device::Device::instance().attribution.SendEvent(event.Header, event.Events);
    else
        m_CachedEvents.push_back(std::move(event));
}

void AppsFlyerManager::SendAdViewEvent(AdPlacementType placement)
{
    SendEvent({"af_ad_view", {{"placement", EnumName(placement)}}});
}

void AppsFlyerManager::SendMainTutorialCompletedEvent()
{
    SendEvent({"af_tutorial_completion", {{"af_content", "Main Tutorial Completed"}}});
}

void AppsFlyerManager::SendSessionLengthEvent(double seconds)
{
    // The exchange lets the first call through and drops the rest. The limit is exclusive: 4500
    // seconds are exactly 75 minutes and still give "sessions_duration", while 4501 give the other
    // name.
    if (!std::exchange(m_HasSentSessionData, true))
        SendEvent({seconds / 60 > kLongSessionMinutes ? "sessions_duration_4500" : "sessions_duration",
                   {{"sessions_duration", fmt::to_string(seconds)}}});
}

void AppsFlyerManager::SendAdRevenueEvent(const AdsData& advert) const
{
    // AppLovin wins when both features are on, and is also the answer when neither is.
    const bool isIronSource = !IsOn(Features::UseAppLovinAds) && IsOn(Features::UseIronSourceAds);
    device::Device::instance().attribution.LogAdRevenue(
        {.monetizationNetwork = advert.adInfo.NetworkName,
         .mediationNetwork = isIronSource ? kIronSourceMediation : kAppLovinMediation,
         .revenue = advert.impressionData.RevenueAmount.value_or(0),
         .currency = advert.impressionData.RevenueCurrency});
}

void AppsFlyerManager::SetSocialAccountLinked(AccountType accountType, bool isGameActive)
{
    if (accountType == AccountType::None || accountType == AccountType::CustomID)
        return;
    // There is one slot, so a second link made before sending replaces the first.
    m_CachedSocialLoginEvent = {"af_login_" + EnumName(accountType)};
    SendSocialAccountLinkedEvent(isGameActive);
}

void AppsFlyerManager::SendSocialAccountLinkedEvent(bool isGameActive)
{
    // Emptying the slot while sending keeps the login from going out twice. If the SDK has not
    // started, SendEvent moves it to the general queue.
    if (m_CachedSocialLoginEvent && isGameActive)
        SendEvent(*std::exchange(m_CachedSocialLoginEvent, std::nullopt));
}

}
