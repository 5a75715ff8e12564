/*
 * Spreads the game's events over tarnwick, appsflyer and firebase, and sends telemetry and the
 * latency and behaviour reports. OnAnalyticsStart has to run before OnUpdate will flush telemetry.
 * Several methods wrap their work in Handled, where a throw ends the block early, so the order of
 * steps inside it decides what has already happened by then.
 */
#include "services/analytics/AnalyticsManager.h"

#include "foundation/json/Serialise.h"
#include "model/text/ProfileCountry.h"
#include "platform/core/Guid.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Purchases.h"
#include "services/ProcessServices.h"
#include "services/core/Handled.h"

#include <fmt/format.h>

namespace services
{

namespace
{

using namespace std::chrono_literals;

constexpr std::string_view HasDownloaded = "has_downloaded";
constexpr TimeSpan kLongSession = 4500s;
constexpr TimeSpan kBetweenReports = 3min;

// Keeps two gaps apart: NO_COUNTRY_CODE means there is no profile, and -1 means the profile gives
// no country.
std::string CountryText(const model::PlayerProfile* profile)
{
    if (!profile)
        return "NO_COUNTRY_CODE";
    const auto country = model::GetCountryCode(profile);
    return country ? EnumName(*country) : "-1";
}

}

AnalyticsManager::AnalyticsManager(ProcessServices& process, FirebaseManager& firebaseStarter, const Session& session)
    : mSession(session), mSessionID(NewGuid()), tarnwick(process, session, mTelemetry), appsflyer(process.attribution),
      firebase(firebaseStarter, session)
{}

void AnalyticsManager::OnLogin() const
{
    // Only the key's presence counts, not its text. It is set before Download is sent, so later
    // logins with the same preferences skip the event.
    if (Preferences& preferences = Platform::instance().preferences; !preferences.HasKey(HasDownloaded))
    {
        preferences.SetString(HasDownloaded, "TRUE");
        tarnwick.SendAnalyticsEvent(AnalyticsEvent::Download);
    }
    tarnwick.SendAnalyticsEvent(AnalyticsEvent::UserLogin, {{"PlayfabID", mSession.Account().playerId}});
    tarnwick.SendAnalyticsEvent(AnalyticsEvent::SessionStart);
}

void AnalyticsManager::OnAnalyticsStart()
{
    mIsReady = true;
    tarnwick.OnPlayfabStart();
    appsflyer.InitSDK(mSession.Account().playerId, mSession.Career().has_value());
    firebase.SetUserID();
}

void AnalyticsManager::OnUpdate()
{
    Handled([this] {
        if (mIsReady && mTelemetry.IsFlushDue() && IsOn(Features::AzureAnalytics))
            mTelemetry.Flush(mSession.Account().playerId);
        // Past 75 minutes of running time this is called on every update, not once. It shares the
        // block with the flush, so an exception from the flush skips it for that update.
        if (const TimeSpan running = Platform::instance().clock.RealTime(); running > kLongSession)
            appsflyer.SendSessionLengthEvent(TotalSeconds(running));
    });
}

void AnalyticsManager::SendSessionEndAnalytics() const
{
    if (const AccountFacts account = mSession.Account(); account.isLoggedIn && account.isVersionReady)
        tarnwick.SendAnalyticsEvent(AnalyticsEvent::SessionEnd);
}

void AnalyticsManager::OnExit()
{
    SendSessionEndAnalytics();
    SendLatencyReport();
    SendBehaviourReport();
    tarnwick.AppCloseEvent();
}

template <class Tracker>
void AnalyticsManager::SendReport(Tracker& tracker, std::string_view title, Features feature,
                                  std::optional<DateTime>& lastSent, bool force)
{
    Handled([&] {
        const DateTime now = Platform::instance().clock.UtcNow();
        // A forced call skips the waiting time but not the feature switch. After a report at 12:00
        // an unforced call at 12:02 does nothing, and one at 12:03 goes ahead.
        if (!IsOn(feature) || (!force && lastSent && now - *lastSent < kBetweenReports))
            return;
        // Stored before the lines are checked, so an empty report also starts the three minutes
        // anew.
        lastSent = now;
        const std::vector<std::string> lines = tracker.MakeFinalReport();
        if (lines.empty())
            return;

        const AccountFacts account = mSession.Account();
        TelemetrySender::SendAzureAnalyticsRest_Http(
            title,
            fmt::format("[{}] [{}] [{}] [{}] {}", account.playerId.empty() ? "NO_ID" : account.playerId,
                        CountryText(account.profile.get()), ApplicationVersion(), mSessionID, fmt::join(lines, " ")));
        // Comes after sending, so an exception on the way skips the reset.
        tracker.Reset();
    });
}

void AnalyticsManager::SendLatencyReport(bool force)
{
    SendReport(latencyTrackerManager, "LATENCYDATA", Features::SendLatencyReport, mLatencyReportLastSent, force);
}

void AnalyticsManager::SendBehaviourReport(bool force)
{
    SendReport(behaviourTrackerManager, "BEHAVIOURDATA", Features::SendBehaviourReport, mBehaviourReportLastSent,
               force);
}

void AnalyticsManager::OnRMStorePurchase(const device::Product& paid)
{
    if (!mSession.Career())
        return;
    Handled([&] {
        const auto product = mSession.FindStoreProduct(paid.id);
        // Ends the block before either service is told, so a purchase that the store cannot
        // identify is reported to neither.
        if (!product)
            throw std::invalid_argument("The store has no product " + paid.id);
        firebase.SendRealMoneyPurchase(*product, paid);
        tarnwick.OnRMStorePurchase(*product, paid);
    });
}

void AnalyticsManager::OnAccountLinked(AccountType accountType, const std::string& playerId)
{
    tarnwick.OnAccountLinked(accountType, playerId);
    appsflyer.SetSocialAccountLinked(accountType, mSession.Career().has_value());
}

void AnalyticsManager::OnTutorialStepFinished(const TutorialStepFacts& step)
{
    tarnwick.OnTutorialStepFinished(step);
    if (step.tutorialId == TutorialStepFacts::kGuidedTutorial)
        appsflyer.SendMainTutorialCompletedEvent();
}

// AdvertisementManager passes the facts here on ImpressionRegistered, not on Shown, so an advert
// without an impression brings no revenue event.
void AnalyticsManager::OnAdImpression(const AdsData& advert)
{
    appsflyer.SendAdRevenueEvent(advert);
    firebase.SendAdImpressionEvent(advert);
    SendAzureAnalytics("OnAdImpression", ToJson(advert));
}

}
