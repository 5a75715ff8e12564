/*
 * Turns game happenings into named events with parameters for the mobile analytics SDK. The typed
 * methods build the parameters, SendEvent turns the enum value into its name, and LogEvent checks
 * that the SDK is ready. Events are not stored for later, whereas the user id is: SetUserID waits
 * for the ready signal. The purchase methods also need a career in the session.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include "model/cards/Cricketer.h"
#include "model/cards/PackDatabase.h"
#include "model/save/PlayerUserData.h"
#include "model/team/Team.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "services/ads/AdsData.h"
#include "services/analytics/FirebaseManager.h"
#include "services/ports/Session.h"

#include <cmath>

#include <fmt/format.h>

namespace services
{

namespace
{

using enum FirebaseAnalyticsEvents;
using model::Currency;

// Upper bounds are inclusive and must stay in ascending order, since the first one that fits wins:
// 1 gives "0.6 - 1" and 1.01 gives "1 - 1.5".
const char* GetLoadingScreenTimeRange(double seconds)
{
    constexpr std::pair<double, const char*> kRanges[] = {
        {0.6, "0 - 0.6"}, {1, "0.6 - 1"}, {1.5, "1 - 1.5"}, {2, "1.5 - 2"}};
    for (const auto& [upTo, text] : kRanges)
        if (seconds <= upTo)
            return text;
    return "Greater than 2 seconds";
}

}

void FirebaseAnalyticsManager::SetUserID()
{
    // Reads the account when it runs, so a delayed call sends the player id of that moment and not
    // the one from when SetUserID was called.
    const auto setUserId = [this] {
        device::Device::instance().mobileAnalytics.SetUserId(mSession.Account().playerId);
    };
    // The signal is raised once, so connecting after that would leave the id unset. Hence the
    // direct call when the SDK is ready.
    if (mStarter.isReady())
        setUserId();
    else
        mStarter.OnReady.Connect(mLifetime, setUserId);
}

void FirebaseAnalyticsManager::SendEvent(FirebaseAnalyticsEvents event, const device::EventValues& parameters) const
{
    LogEvent(EnumName(event), parameters);
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, const device::EventValues& parameters) const
{
    // The one readiness check for events. The typed methods can therefore be called at any time,
    // and before the SDK is ready they have no effect.
    if (mStarter.isReady())
        device::Device::instance().mobileAnalytics.LogEvent(name, parameters);
}

void FirebaseAnalyticsManager::SendLoadingScreenEvent(double totalSeconds) const
{
    // Rounds to hundredths first, so that the time is compared at the precision of the range
    // texts: 0.604 becomes 0.6 and lands in "0 - 0.6", while 0.606 becomes 0.61 and lands in the
    // next range.
    const double rounded = std::nearbyint(totalSeconds * 100) / 100;
    SendEvent(LOADING_SCREEN_LENGTH, {{"load_duration", GetLoadingScreenTimeRange(rounded)}});
}

void FirebaseAnalyticsManager::SendCricketersQuicksellEvent(int quantity) const
{
    SendEvent(CRICKETER_QUICKSOLD, {{"players_sold", quantity}});
}

void FirebaseAnalyticsManager::SendPackOpenEvent(const model::PackDatabaseEntry* entry) const
{
    // A null entry is still reported, with "Unknown" as its type.
    SendEvent(PACK_OPENED, {{"pack_type", entry ? EnumName(entry->packType) : "Unknown"}});
}

void FirebaseAnalyticsManager::SendMissionClaimEvent(bool success, int missionId) const
{
    SendEvent(success ? MISSION_CLAIM_SUCCESS : MISSION_CLAIM_FAIL, {{"mission_id", missionId}});
}

void FirebaseAnalyticsManager::SendFitnessRecoveredEvent(bool watchedAd) const
{
    SendEvent(FITNESS_RECOVERED, {{"watched_ad", watchedAd ? 1 : 0}});
}

void FirebaseAnalyticsManager::SendCricketerListedEvent(const model::Cricketer* cricketer) const
{
    // A null cricketer sends nothing, unlike a null pack entry, because there would be no id to
    // report.
    if (cricketer)
        SendEvent(CRICKETER_LISTED, {{"database_id", cricketer->databaseId},
                                     {"variant", EnumName(cricketer->data().variant)},
                                     {"rarity", EnumName(cricketer->data().rarity)}});
}

void FirebaseAnalyticsManager::SendQuickMatchSkippedEvent(float ratingDifference) const
{
    SendEvent(QUICK_MATCH_SKIPPED, {{"ovr_difference", double{ratingDifference}}});
}

void FirebaseAnalyticsManager::SendAdImpressionEvent(const AdsData& advert) const
{
    const ImpressionData& impression = advert.impressionData;
    // Goes to LogEvent directly, because this name is not one of the enum's values. A missing
    // revenue amount is reported as 0.
    LogEvent("ad_impression", {{"ad_platform", impression.MediationName},
                               {"ad_source", advert.adInfo.NetworkName},
                               {"ad_unit_name", impression.AdUnit},
                               {"value", impression.RevenueAmount.value_or(0)},
                               {"currency", impression.RevenueCurrency}});
}

void FirebaseAnalyticsManager::SendRealMoneyPurchase(const ProductFacts& product, const device::Product& paid) const
{
    // The career serves as the sign of an active game; none of its values are sent. The dollar
    // price comes from the product, the local price and currency from the store's own record.
    if (mSession.Career())
        SendEvent(IAP_PURCHASE, {{"usd_price", product.usdCost},
                                 {"iso_currency", paid.isoCurrencyCode},
                                 {"local_price", fmt::to_string(paid.localizedPrice)},
                                 {"product_id", product.id},
                                 {"sc_earnings", product.RewardIn(Currency::Money)},
                                 {"hc_earnings", product.RewardIn(Currency::Influence)}});
}

void FirebaseAnalyticsManager::SendFirstRMPurchase(const ProductFacts& product) const
{
    const auto career = mSession.Career();
    // The career is tested before its team is followed. Without a career or without user data the
    // account's age is unknown, and the method returns without an event.
    const auto player = career ? career->team->playerUserData() : nullptr;
    if (!player)
        return;
    // The creation time is saved as a tick count and must become a DateTime before it can be
    // subtracted from the clock's UTC time.
    const DateTime created = FromTicks(player->createdDateTimeUTC);
    SendEvent(IAP_PURCHASE,
              {{"usd_price", product.usdCost},
               {"product_id", product.id},
               {"sc_earnings", product.RewardIn(Currency::Money)},
               {"hc_earnings", product.RewardIn(Currency::Influence)},
               {"days_since_account_creation", TotalDays(FrameLoop::instance().clock().UtcNow() - created)}});
}

void FirebaseAnalyticsManager::SendVirtualPurchase(const ProductFacts& product) const
{
    // Both prices are sent, whichever currency the player paid in, and there are no real-money
    // fields.
    if (mSession.Career())
        SendEvent(IAP_PURCHASE, {{"sc_cost", product.PriceIn(Currency::Money)},
                                 {"hc_cost", product.PriceIn(Currency::Influence)},
                                 {"product_id", product.id},
                                 {"sc_earnings", product.RewardIn(Currency::Money)},
                                 {"energy_earnings", product.RewardIn(Currency::Energy)},
                                 {"tea_break_earnings", product.RewardIn(Currency::TeaBreak)},
                                 {"hc_earnings", product.RewardIn(Currency::Influence)}});
}

}
