/*
 * Checks what each analytics sink sends, when it sends it and what it holds back or drops.
 * Telemetry goes over HTTP to a loopback server, whose requests the tests read back, while the
 * other sinks write to a journal that is read by sink name. The simulated clock moves only when a
 * test runs frames or advances it, so time stamps and durations can be compared exactly. Sinks
 * differ before they are ready: attribution keeps early events, and the mobile one loses them.
 */
#include "model/team/Team.h"
#include "services/TestServices.h"
#include "support/LoopbackServer.h"

namespace
{

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

struct Analytics : TestServices
{
    // Telemetry needs the address, the key and the switches together; a test below sets a switch
    // alone and expects no traffic.
    void UseTelemetry()
    {
        machine->settings.Set("TELEMETRY_ADDRESS", server.Url());
        machine->settings.Set("TELEMETRY_KEY", "KEY");
        for (const auto feature :
             {Features::AzureAnalytics, Features::SendLatencyReport, Features::SendBehaviourReport})
            SetFeature(feature, true);
    }

    std::vector<std::string> Messages()
    {
        // Waits for requests under way, which might otherwise be missed. Reading does not empty
        // the server's list, so each call returns the earlier messages again.
        machine.FinishHttp();
        std::vector<std::string> messages;
        for (const HttpRequest& request : server.Requests())
            messages.push_back(Json::Parse(request.body)["data"]["baseData"]["message"].AsString());
        return messages;
    }

    // Advances the clock by hand between start and finish, so the tracker sees exactly this
    // duration.
    void Measure(LatencyTrackerManager::Key key, TimeSpan duration, int retries = 0)
    {
        app->analytics.latencyTrackerManager.StartTracking(key);
        machine.clock.Advance(duration);
        app->analytics.latencyTrackerManager.FinishTracking(key, retries);
    }

    LoopbackServer server;
};

TEST_F(Analytics, WithoutSettingsNothingLeavesTheMachineAndNothingComplains)
{
    SetFeature(Features::AzureAnalytics, true);
    app->analytics.OnLogin();
    app->analytics.OnAnalyticsStart();
    app->analytics.tarnwick.OnWatchAd(AdPlacementType::RushTimer, -1);
    // Twelve seconds is more than twice the telemetry interval of about five, so a delayed send
    // would show up too.
    for (int second = 0; second < 12; ++second)
    {
        EXPECT_TRUE(machine->http.IsIdle());
        machine.RunFrames(1, 1s);
    }
    app->analytics.OnLogin();

    EXPECT_THAT(machine.log.Texts(LogType::Warning), IsEmpty());
    // The second login repeats UserLogin and SessionStart, but Download is recorded only once.
    EXPECT_THAT(Journal("custom"), ElementsAre("Download", "UserLogin", "SessionStart", "UserLogin", "SessionStart"));
}

TEST_F(Analytics, TelemetryWaitsForTheLoginAndThenForItsInterval)
{
    UseTelemetry();
    session.account.isStaggingAccount = true;
    app->analytics.OnTradeChallengeScreenVisited();
    app->analytics.SendAzureAnalytics("Match", 1);
    machine.RunFrames();
    EXPECT_THAT(Messages(), IsEmpty());

    app->analytics.OnAnalyticsStart();
    machine.RunFrames();
    app->analytics.OnTradeChallengeCompleted(12);
    // At 4.9 seconds the second message is still waiting; the 200 ms further down take it to 5.1
    // and it goes out.
    machine.RunFor(4900ms);
    EXPECT_EQ(Messages().size(), 1u);
    // The time stamp is that of sending, not of the visit. The clock began at noon and two frames
    // of 16.667 ms have run, which gives 33.334 ms.
    EXPECT_EQ(server.Requests()[0].url + server.Requests()[0].body,
              R"(/v2/track{"name":"Microsoft.ApplicationInsights.KEY.Message","time":"2026-03-02T12:00:00.0333340Z",)"
              R"("iKey":"KEY","data":{"baseType":"MessageData","baseData":{"message":"[ANALYTICS] )"
              R"([Trade_Challenge_Screen_Visited] [P1] null","severityLevel":"Warning",)"
              R"("properties":{"category":"ClientLog"}}}})");

    server.Respond(500);
    machine.RunFor(200ms);
    // The server keeps the request even though it answers 500, so the message is found here while
    // the failure is only logged as handled.
    EXPECT_EQ(Messages().back(), "[ANALYTICS] [Trade_Challenge_Completed] [P1] 12");
    EXPECT_TRUE(machine.log.Contains("[handled] Failed to send log data. Status code: 500"));
}

TEST_F(Analytics, ReportsSumTheTrackersUpAtMostEveryThreeMinutes)
{
    UseTelemetry();
    app->analytics.behaviourTrackerManager.TrackScreenEvent(4);
    Measure({LatencyEventType::AzureFunction, 8}, 100ms);
    app->analytics.behaviourTrackerManager.TrackScreenEvent(9);
    app->analytics.behaviourTrackerManager.TrackButtonEvent("Home_Play");
    // Same key as above, so both land in one entry: the mean of 100 and 101 ms is written as 100,
    // followed by 1 retry and a 3 that agrees with two calls plus that retry.
    Measure({LatencyEventType::AzureFunction, 8}, 101ms, 1);
    app->analytics.latencyTrackerManager.StartTracking(LatencyCustomEventType::BootUpTime);
    app->analytics.latencyTrackerManager.CancelTracking(LatencyCustomEventType::BootUpTime);
    // Finishing after a cancel must record nothing, so no report below has an entry for it.
    app->analytics.latencyTrackerManager.FinishTracking(LatencyCustomEventType::BootUpTime);
    app->analytics.OnExit();

    // 179 seconds after the reports sent on exit, the first call is still too early and sends
    // nothing. It must keep the measurement, which goes out with the second call at 180 seconds.
    Measure(LatencyCustomEventType::AdLoadingTime, 179s);
    app->analytics.SendLatencyReport();
    machine.clock.Advance(1s);
    app->analytics.SendLatencyReport();

    EXPECT_THAT(Messages(),
                ElementsAre(AllOf(StartsWith("[ANALYTICS] [LATENCYDATA] [P1] [NO_COUNTRY_CODE] [2025.5.1] ["),
                                  EndsWith("] [1_8_100_1_3]")),
                            EndsWith("] [0_4_1772452800000_100] [0_9_1772452800100_101] [1_Home_Play_1772452800100]"),
                            EndsWith("] [2_3_179000_0_1]")));
}

TEST_F(Analytics, AReportToAHangingServerCostsAboutASecond)
{
    UseTelemetry();
    server.Respond([](const HttpRequest&) { return std::nullopt; });
    Measure(LatencyCustomEventType::BootUpTime, 1s);
    // Measures real time, because the call itself blocks while it waits and the simulated clock
    // would not show that. The bounds are wide to allow for a slow machine.
    const SystemClock machineTime;
    app->analytics.SendLatencyReport();
    EXPECT_GT(machineTime.RealTime(), 900ms);
    EXPECT_LT(machineTime.RealTime(), 5s);
}

TEST_F(Analytics, AttributionSendsEarlyEventsNewestFirstAndTheLongSessionOnce)
{
    app->analytics.appsflyer.SendNewCareerEvent();
    app->analytics.OnTutorialStepFinished({.tutorialId = 1});
    app->analytics.OnAccountLinked(AccountType::Google, "P1");
    session.career = {std::make_shared<model::Team>()};
    app->analytics.OnAnalyticsStart();
    // Each of the two frames is longer than 4500 seconds, yet the duration event may appear once.
    // Neither it nor the start is repeated after the reload.
    machine.RunFrames(2, 4500s + 250ms);

    Reload();
    app->analytics.OnAnalyticsStart();
    machine.RunFrames();
    EXPECT_THAT(Journal("attribution"), ElementsAre("start", "af_login_Google", "af_tutorial_completion",
                                                    "af_new_career", "sessions_duration_4500"));
}

TEST_F(Analytics, TheMobileSinkDropsEventsUntilItsSdkIsReady)
{
    app->analytics.OnAnalyticsStart();
    app->firebaseManager.OnStart();
    // Sent before the SDK has had its two frames to start, so it is lost and not kept for later.
    app->analytics.firebase.SendBasicEvent(FirebaseAnalyticsEvents::STORE_VISITED);
    machine.RunFrames(2);
    app->analytics.firebase.SendLoadingScreenEvent(2.004);

    EXPECT_THAT(Journal("mobile"), ElementsAre("LOADING_SCREEN_LENGTH"));
    // A load of 2.004 seconds still counts in the band that ends at 2.
    EXPECT_THAT(machine.folder.Read(device::AnalyticsJournal::kFileName).value(),
                EndsWith(R"("user":"P1","values":{"load_duration":"1.5 - 2"}})"
                         "\n"));
}

TEST_F(Analytics, TheSdkStartsAfterAReloadThatCutItsFirstStartShort)
{
    app->firebaseManager.OnStart();
    // No frame has run, so the first start is cut off half way. If it were still taken to be under
    // way, the second OnStart() would do nothing and the SDK would never be ready.
    Reload();
    EXPECT_FALSE(app->firebaseManager.isReady());
    app->firebaseManager.OnStart();
    machine.RunFrames(2);
    EXPECT_TRUE(app->firebaseManager.isReady());
}

TEST_F(Analytics, ARealMoneyPurchaseIsReportedOnlyForAKnownProductInAGame)
{
    app->firebaseManager.OnStart();
    // The SDK has to be ready first, or the mobile event would be dropped whatever the product.
    machine.RunFrames(2);
    session.product = {.id = "tokens", .usdCost = 4.99, .rewards = {{model::Currency::Influence, 500}}};
    // There is no career yet, so this known product is not reported. The next purchase has a
    // career but an unknown id, and only the third meets both conditions, hence the single entry
    // in each journal.
    app->analytics.OnRMStorePurchase({.id = "tokens"});
    session.career = {std::make_shared<model::Team>()};
    app->analytics.OnRMStorePurchase({.id = "unknown"});
    app->analytics.OnRMStorePurchase({.id = "tokens"});

    EXPECT_THAT(Journal("mobile"), ElementsAre("IAP_PURCHASE"));
    EXPECT_THAT(Journal("custom"), ElementsAre("WalletIap"));
    EXPECT_TRUE(machine.log.Contains("Posting event virtual_currency_earning"));
}

}
