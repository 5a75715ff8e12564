#pragma once

#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/BehaviourTrackerManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/analytics/LatencyTrackerManager.h"
#include "services/analytics/TarnwickManager.h"
#include "services/analytics/TelemetrySender.h"
#include "services/core/Features.h"

namespace services
{

/// The front door of analytics. It passes a happening to every sink that wants it; what concerns one sink alone is
/// reported straight to that sink.
class AnalyticsManager
{
public:
    AnalyticsManager(ProcessServices& process, FirebaseManager& firebaseStarter, const Session& session);

    /// The first thing of a login: the download, once an installation, and the session's start.
    void OnLogin() const;
    /// The last thing of a login, from which telemetry flows.
    void OnAnalyticsStart();
    void OnUpdate();
    /// A reload is about to end this session.
    void OnExit();

    // Each report goes out at most once in three minutes, unless it is forced.
    void SendLatencyReport(bool force = false);
    void SendBehaviourReport(bool force = false);
    /// Queues a telemetry entry.
    void SendAzureAnalytics(std::string_view category, const Json& data = {}) { mTelemetry.Queue(category, data); }

    void OnRMStorePurchase(const device::Product& paid);
    void OnAccountLinked(AccountType accountType, const std::string& playerId);
    void OnTutorialStepFinished(const TutorialStepFacts& step);
    void OnAdImpression(const AdsData& advert);

    void OnTradeChallengeScreenVisited() { SendAzureAnalytics("Trade_Challenge_Screen_Visited"); }
    void OnTradeChallengeInteracted(int id) { SendAzureAnalytics("Trade_Challenge_Interacted", id); }
    void OnTradeChallengeFilterSearch(int id) { SendAzureAnalytics("Trade_Challenge_Filter_Search", id); }
    void OnTradeChallengeMarketVisited(int id) { SendAzureAnalytics("Trade_Challenge_Market_Visit", id); }
    void OnTradeChallengeProgressStarted(int id) { SendAzureAnalytics("Trade_Challenge_Started", id); }
    void OnTradeChallengeAutoFill(int id) { SendAzureAnalytics("Trade_Challenge_AutoFill", id); }
    void OnTradeChallengeCompleted(int id) { SendAzureAnalytics("Trade_Challenge_Completed", id); }

private:
    void SendSessionEndAnalytics() const;
    template <class Tracker>
    void SendReport(Tracker& tracker, std::string_view title, Features feature, std::optional<DateTime>& lastSent,
                    bool force);

    const Session& mSession;
    TelemetrySender mTelemetry;
    std::string mSessionID;
    std::optional<DateTime> mLatencyReportLastSent;
    std::optional<DateTime> mBehaviourReportLastSent;
    bool mIsReady = false;

public:
    TarnwickManager tarnwick;
    AppsFlyerManager& appsflyer;
    FirebaseAnalyticsManager firebase;
    LatencyTrackerManager latencyTrackerManager;
    BehaviourTrackerManager behaviourTrackerManager;
};

}
