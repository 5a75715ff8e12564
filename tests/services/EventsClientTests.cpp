/*
 * Drives the event client end to end: a test queues events, passes time on the test clock and
 * reads the HTTP requests that reached a loopback server. Start configures the client of the
 * current process, so a test that has called Launch calls Start again before it queues more.
 * SentAfter and EventsAfter share mSeen, which means that a request returned once is not returned
 * again, and some tests call SentAfter just to discard earlier traffic. When a test ends, the
 * fixture searches the log and the saved files for both keys.
 */
#include "platform/core/Hashing.h"
#include "services/TestServices.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>

namespace
{

using namespace services;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr const char* kApiKey = "11111111-aaaa-bbbb-cccc-222222222222";
constexpr const char* kHmacKey = "33333333-dddd-eeee-ffff-444444444444";

struct EventsClient : TestServices
{
    EventsClient()
    {
        machine->settings.Set("EVENTS_ADDRESS", server.Url());
        machine->settings.Set("EVENTS_PRODUCTION_API_KEY", kApiKey);
        machine->settings.Set("EVENTS_PRODUCTION_HMAC_KEY", kHmacKey);
    }

    // Runs before the destructor of TestServices, while the log and the folder still exist. Being
    // part of the fixture, the check covers the failing and restarting cases below as well.
    ~EventsClient() override
    {
        for (const char* key : {kApiKey, kHmacKey})
        {
            EXPECT_FALSE(machine.log.Contains(key));
            for (const std::string& file : machine.folder.List())
                EXPECT_THAT(machine.folder.Read(file).value(), Not(HasSubstr(key))) << file;
        }
    }

    Tarnwick& Start(const std::string& userId = "U")
    {
        Tarnwick& client = process->events;
        client.Setup({kApiKey, kHmacKey});
        // The expected bodies below rely on these fixed values: version V, session S and, unless a
        // test passes another, user U.
        client.CustomGlobalParameters = {{"version", "V"}};
        client.SessionId = "S";
        client.SetUserId(userId);
        client.Start();
        return client;
    }

    /// The requests that have arrived since the last call, once the given time has passed.
    std::vector<HttpRequest> SentAfter(TimeSpan span = 5s)
    {
        // One frame carries the whole span. The list is read after FinishHttp because requests
        // reach the server on its own thread.
        machine.RunFrames(1, span);
        machine.FinishHttp();
        const auto all = server.Requests();
        // std::exchange yields the old count and stores the new one: with 3 requests seen and 5
        // received, the last 2 are returned and mSeen becomes 5.
        return {all.begin() + std::exchange(mSeen, all.size()), all.end()};
    }

    /// The events of the next tick by type, as one object.
    Json EventsAfter(TimeSpan span = 5s)
    {
        Json events = Json::Object{};
        // The parsed body is a named variable because the inner loop walks a reference into it,
        // which a temporary would not outlive.
        for (const HttpRequest& request : SentAfter(span))
            for (const Json body = Json::Parse(request.body); const auto& [type, list] : body["events"].AsObject())
                events.Set(type, list);
        return events;
    }

    LoopbackServer server;

private:
    size_t mSeen = 0;
};

TEST_F(EventsClient, SendsASignedBodyGroupedByType)
{
    Tarnwick& client = Start();
    client.Queue("session", R"({"session_length":30})");
    client.Queue("match", "{ }");
    client.Queue("session", "{}");
    // A bare number is valid JSON but not an object, so Queue refuses it and the body below holds
    // no trace of it.
    EXPECT_FALSE(client.Queue("session", "30"));

    const HttpRequest request = SentAfter().at(0);
    // The types come out in alphabetical order although a session event was queued first; within a
    // type the queueing order stays. The age is the sending time less the event's own:
    // 63908049605000 - 63908049600000 = 5000 ms.
    EXPECT_EQ(request.body,
              R"({"global_parameters":{"timestamp":63908049605000,"version":"V","user_id":"U","session_id":"S"},)"
              R"("events":{"match":[{"timestamp":63908049600000,"event_age":5000}],)"
              R"("session":[{"timestamp":63908049600000,"event_age":5000,"session_length":30},)"
              R"({"timestamp":63908049600000,"event_age":5000}]}})");
    EXPECT_THAT(request.headers, Contains(Pair("Accept", "application/json")));
    EXPECT_THAT(request.headers, Contains(Pair("apikey", kApiKey)));
    // The signature is recomputed over the bytes that arrived, so formatting the body again after
    // signing it would fail here.
    EXPECT_THAT(request.headers, Contains(Pair("checksum", ToBase64(HmacSha1(kHmacKey, request.body)))));
}

TEST_F(EventsClient, ABatchEndsAtTwentyEventsOrAtANewSession)
{
    Tarnwick& client = Start();
    // Events 0 to 24 belong to the first session and 25 to 27 to the second. The batches are
    // therefore 20, then the 5 left of the first session, then 3, one for each five-second tick.
    for (int i = 0; i < 28; ++i)
    {
        client.SessionId = i < 25 ? "first" : "second";
        client.Queue("ball", "{}");
    }
    EXPECT_TRUE(SentAfter(4999ms).empty());
    EXPECT_EQ(EventsAfter(1ms)["ball"].AsArray().size(), 20u);
    EXPECT_EQ(EventsAfter()["ball"].AsArray().size(), 5u);
    EXPECT_EQ(EventsAfter()["ball"].AsArray().size(), 3u);
    EXPECT_TRUE(SentAfter().empty());
}

TEST_F(EventsClient, EventsWaitForTheRealUser)
{
    // The pending tag holds events back. Once the real id is set, the event queued earlier goes
    // out under it, not under the tag.
    Tarnwick& client = Start(std::string(Tarnwick::PendingUserIdTag));
    client.Queue("init", "{}");
    EXPECT_TRUE(SentAfter().empty());
    client.SetUserId("real");
    EXPECT_THAT(SentAfter().at(0).body, HasSubstr(R"("user_id":"real")"));
}

TEST_F(EventsClient, WhatWasReportedBeforeTheLoginGoesOutUnderThePlayer)
{
    session.account.playerId.clear();
    app->analytics.tarnwick.OnNotificationsEnabled("Native", true);
    EXPECT_TRUE(SentAfter().empty());

    session.account.playerId = "P1";
    app->analytics.OnAnalyticsStart();
    std::vector<Json> early;
    // Several requests may arrive after the login, so the one with the early event is picked out
    // by its type. Exactly one must match: the event is neither lost nor sent twice.
    for (const HttpRequest& request : SentAfter())
        if (const Json body = Json::Parse(request.body); body["events"].Find("notifications_enabled"))
            early.push_back(body["global_parameters"]);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0]["user_id"].Dump(), R"("P1")");
}

TEST_F(EventsClient, TheAddressIsLoggedWithoutTheKeyThatNamesTheHost)
{
    machine->settings.Set("EVENTS_ADDRESS", "");
    machine->settings.Set("EVENTS_HOST_SUFFIX", ".events.invalid");
    // Here the host is the API key followed by the suffix. The log line must show API-KEY in its
    // place, and the fixture's destructor looks for the key itself.
    process->events.Setup({kApiKey, kHmacKey});
    EXPECT_TRUE(machine.log.Contains("Server URI is (https://API-KEY.events.invalid)"));
}

TEST_F(EventsClient, RequeuesOrDropsByTheAnswer)
{
    // The number is how often the same event is sent again. A 503 or a reply that is not HTTP puts
    // it back in the queue; a 400, a 302 or a 200 with an unreadable body does not.
    const std::pair<std::string, size_t> cases[] = {
        {LoopbackServer::Answer(503), 1},
        {"howzat", 1},
        {LoopbackServer::Answer(400, "no"), 0},
        {LoopbackServer::Answer(302), 0},
        {LoopbackServer::Answer(200, "{[\xff"), 0},
        {LoopbackServer::Answer(200, R"({"content":[1,{},{"type":"x"}]})"), 0},
    };
    Tarnwick& client = Start();
    for (const auto& [answer, resends] : cases)
    {
        server.Respond([text = answer](const HttpRequest&) { return text; });
        client.Queue("ball", "{}");
        ASSERT_EQ(SentAfter().size(), 1u);
        // The second answer is a plain 200, so an event that was sent again is accepted and the
        // next case starts with an empty queue.
        server.Respond(200);
        EXPECT_EQ(SentAfter().size(), resends) << answer;
    }
}

TEST_F(EventsClient, AHangingServerHoldsUpNeitherTheNextBatchNorTheEndOfTheProcess)
{
    // An empty answer makes the server keep the connection open without a reply and go on to
    // accept the next one.
    server.Respond([](const HttpRequest&) { return std::nullopt; });
    const SystemClock machineTime;
    Tarnwick& client = Start();
    for (size_t batches = 1; batches <= 2; ++batches)
    {
        client.Queue("ball", "{}");
        machine.RunFrames(1, 5s);
        // The wait is measured in real time, since the requests arrive on another thread. The ten
        // seconds cover both batches, the stop and the new launch together.
        while (server.Requests().size() < batches && machineTime.RealTime() < 10s)
            std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(server.Requests().size(), 2u);

    client.Stop();
    Launch();
    machine.RunFrames();
    EXPECT_LT(machineTime.RealTime(), 10s);
}

TEST_F(EventsClient, SendsAfterARestartWhatItHadSavedAndDropsADamagedFile)
{
    Start().Queue("ball", R"({"runs":4})");
    process->events.Stop();
    Launch();
    Start("next");
    const std::string body = SentAfter().at(0).body;
    // The new process runs as "next", yet the saved event keeps the user it was queued under.
    EXPECT_THAT(body, HasSubstr(R"("user_id":"U")"));
    EXPECT_THAT(body, HasSubstr(R"("runs":4)"));

    const auto saved = [](std::string_view json) {
        return fmt::format(R"({{"globalParametersJson":"{{\"user_id\":\"U\"}}","type":"ball","json":"{}",)"
                           R"("timeCreated":639000000000000000}})",
                           json);
    };
    // Three entries: a number instead of a record, a record whose inner JSON breaks off, and a
    // whole one. The damaged ones are skipped singly, so the event with 6 runs survives.
    machine.folder.Write(Tarnwick::kFileName,
                         fmt::format("[1,{},{}]", saved(R"({\"runs\":)"), saved(R"({\"runs\":6})")));
    Launch();
    Start();
    const auto events = EventsAfter()["ball"];
    ASSERT_EQ(events.AsArray().size(), 1u);
    EXPECT_EQ(events.AsArray()[0]["runs"].Dump(), "6");

    // This file breaks off inside a string, so nothing can be recovered from it. The message
    // carries "[handled]", without which the fixture's check for errors could fail.
    machine.folder.Write(Tarnwick::kFileName, R"([{"type":"ba)");
    machine.folder.Write(ServerContentPersistence::kFileName, "4");
    Launch();
    Start();
    EXPECT_TRUE(SentAfter().empty());
    EXPECT_TRUE(machine.log.Contains("[handled] The damaged event queue"));
}

TEST_F(EventsClient, KeepsTheUsersPropertiesUntilASessionStartOmitsThem)
{
    std::vector<std::string> heard;
    // Subscribes to the dispatcher of the current process. Launch replaces that process, so the
    // test has to subscribe again, and does so before Start in order to hear the saved value.
    const auto listen = [&] {
        return process->dispatcher.AddSubscriber(UserProperty::kType, [&](const Json& property) {
            heard.push_back(property["name"].AsString() + "=" + property["value"].Dump());
        });
    };
    Connection listener = listen();
    server.Respond(200, R"({"content":[{"type":"cms","model":"tier","segment":"gold"},)"
                        R"({"type":"user_property","name":"tier","value":"silver"}]})");
    Start().Queue("ball", "{}");
    SentAfter();

    Launch();
    listener = listen();
    server.Respond(200);
    Start().Queue("client_init", "{}");
    SentAfter(0s);
    // The first answer gives gold from its model and segment, then silver from its name and value.
    // The restarted client repeats the saved silver, and the answer to client_init, which lacks
    // the property, clears it with null and empties the file.
    EXPECT_THAT(heard, ElementsAre(R"(tier="gold")", R"(tier="silver")", R"(tier="silver")", "tier=null"));
    EXPECT_EQ(machine.folder.Read(ServerContentPersistence::kFileName), "{}");
}

TEST_F(EventsClient, ALoginOpensASessionThatLastsThroughAShortAbsence)
{
    machine.clock.SetZoneOffset(5h + 30min);
    app->analytics.OnAnalyticsStart();
    const Json opening = EventsAfter(0s);
    EXPECT_THAT(opening["init"].Dump(),
                HasSubstr(R"("game_version":"2025.5.1","login_type":"Guest","platform":"linux")"));
    EXPECT_THAT(opening["client_init"].Dump(), HasSubstr(R"("timezone":"GMT+05:30")"));
    EXPECT_THAT(opening["client_init"].Dump(), Not(HasSubstr("device_id")));

    app->analytics.tarnwick.OnMatchStart(7);
    SentAfter(94'500ms);
    const auto session = process->events.SessionId;
    const auto goAway = [&](TimeSpan absence) {
        phone->device.application.Paused(true);
        machine.clock.Advance(absence);
        phone->device.application.Paused(false);
    };
    goAway(2min);
    const Json closing = EventsAfter();
    // 94.5 seconds are reported as 94, so the fraction is cut off. The two minutes away are not
    // counted in either length.
    EXPECT_EQ(closing["match"].AsArray().at(0)["duration"], Json(94));
    EXPECT_EQ(closing["session"].AsArray().at(0)["session_length"], Json(94));
    EXPECT_EQ(process->events.SessionId, session);

    // An absence of exactly two minutes kept the session; one second more opens a new one, with
    // its own init event.
    goAway(121s);
    EXPECT_NE(process->events.SessionId, session);
    EXPECT_TRUE(EventsAfter(0s).Find("init"));
}

TEST_F(EventsClient, RecordsGoOutUnderTheirKeysInPlainAscii)
{
    app->analytics.OnAnalyticsStart();
    // Discards the login's own events, so that the next request holds the two records queued
    // below.
    SentAfter();
    app->analytics.OnTutorialStepFinished({.tutorialId = 3, .stepId = 2, .name = "café \"/\"", .sendAnalytics = true});
    app->analytics.tarnwick.OnVirtualCurrencyEarningEvent(VCEEvent::MatchReward, model::Currency::Money, 250);

    const std::string body = SentAfter().at(0).body;
    EXPECT_THAT(body, HasSubstr(R"("step_name":"2-caf\u00e9 \"/\"","step_number":3})"));
    EXPECT_THAT(body, HasSubstr(R"("currency_amount":250,"currency_name":"Money","hc_balance":0,)"
                                R"("product_family":"MatchReward","product_id":"MatchReward","sc_balance":0})"));
}

TEST_F(EventsClient, AStagingAccountSendsNothing)
{
    session.account.isStaggingAccount = true;
    app->analytics.OnLogin();
    app->analytics.OnAnalyticsStart();
    app->analytics.tarnwick.OnWatchAd(AdPlacementType::RushTimer, -1);
    EXPECT_TRUE(SentAfter().empty());
    // The journal is checked too, because an event could reach another analytics SDK without
    // touching the server.
    EXPECT_TRUE(Journal("custom").empty());
}

TEST_F(EventsClient, AQueueThatCannotBeSentKeepsOnlyItsNewestEvents)
{
    Tarnwick& client = Start();
    client.Logger.LogInfo = false;
    // No frame runs during the loop, so nothing is sent meanwhile. Five events too many push out
    // numbers 0 to 4, and the first one sent is number 5.
    for (size_t i = 0; i < Tarnwick::kQueueLimit + 5; ++i)
        client.Queue("ball", fmt::format(R"({{"number":{}}})", i));
    EXPECT_EQ(EventsAfter()["ball"].AsArray().at(0)["number"], Json(5));
}

TEST_F(EventsClient, MetricsStandForTheCallsThatWereSkipped)
{
    machine->settings.Set("METRICS_ADDRESS", server.Url());
    for (int i = 0; i < 300; ++i)
        process->events.metrics.SendCounterMetric("deviceid", TarnwickDatadogReporter::SampleRate::TenPercent,
                                                  {{"result", std::string(120, 'x')}});
    const auto requests = SentAfter(0s);
    // One call in ten is sent, about 30 of 300. The sampling varies, so anything from 3 to 67
    // passes.
    EXPECT_NEAR(requests.size(), 35, 32);
    EXPECT_EQ(requests.at(0).url, "/client_metrics");
    // Each metric sent has the value 10, standing for itself and nine skipped calls. The tag of
    // 120 characters is cut to 99.
    EXPECT_EQ(Json::Parse(requests[0].body)["events"].Dump(),
              R"([{"name":"tztarnwick.deviceid","type":"counter","instances":[{"value":10,"tags":[{"tagVal":")" +
                  std::string(99, 'x') + R"(","tagName":"result"}]}]}])");
}

}
