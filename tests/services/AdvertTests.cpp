/*
 * Puts advert requests through a local plugin with selectable faults, and checks that the caller
 * gets the right answer and that the host is left at rest. Each request records its answer in one
 * list, while analytics events arrive through the dispatcher in another. Time moves in simulated
 * frames, so the limits of many seconds cost little real time. Later tests cover the choice of
 * mediation and the early start.
 */
#include "model/design/DesignData.h"
#include "model/team/PlayerProfile.h"
#include "services/TestServices.h"
#include "services/ads/YeltraSDK.h"

namespace
{

using namespace services;
using namespace std::chrono_literals;
using Fault = device::LocalAdPlugin::Fault;
using testing::ElementsAre;

struct Adverts : TestServices
{
    Adverts() { Listen(); }

    // Empties what earlier requests left and subscribes to the dispatcher that process holds at
    // this moment. The failure cases call it again after each Launch(), so that every case counts
    // from zero.
    void Listen()
    {
        answers.clear();
        funnel.clear();
        host = {};
        funnelEvents = process->dispatcher.AddSubscriber(
            EventDispatcher::kAnalyticsEvent, [this](const Json& event) { funnel.push_back(event["payload"]); });
    }

    // Answers are appended in the order they arrive, not the order of the requests, so a refused
    // second request can come before the first one's answer.
    void Request(AdPlacementType placement = AdPlacementType::DailyLogin)
    {
        host.ShowLoading(false);
        app->ads.RequestAdvert(placement, [this](bool wasWatched) { answers.push_back(wasWatched); });
    }

    // Searches the log, which Listen() does not clear, so an earlier event would still count.
    bool WasReportedAsWatched() const { return machine.log.Contains("Posting event video_deal"); }

    void ExpectAtRest()
    {
        EXPECT_EQ(host.loadingHolds, 0);
        EXPECT_FALSE(host.isMuted);
        EXPECT_FALSE(app->ads.isWatchingAd());
    }

    std::vector<bool> answers;
    std::vector<Json> funnel;
    Connection funnelEvents;
};

TEST_F(Adverts, AWatchedVideoIsAnsweredTrueAndGoesThroughTheFunnel)
{
    Request();
    // Two seconds in, the video is playing; by seven it has ended and been answered. Other tests
    // rely on the same timings.
    machine.RunFor(2s);
    EXPECT_TRUE(host.isMuted && app->ads.isWatchingAd());
    EXPECT_EQ(host.loadingHolds, 0);
    machine.RunFor(5s);

    EXPECT_THAT(answers, ElementsAre(true));
    ExpectAtRest();
    EXPECT_TRUE(WasReportedAsWatched());
    // An assertion, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(funnel.size(), 4u);
    // The request_id is copied from the step before, which shows that both steps belong to one
    // request without fixing its value.
    EXPECT_EQ(funnel[2].Dump(), R"({"network":"Local","request_id":)" + funnel[1]["request_id"].Dump() +
                                    R"(,"ad_unit_id":"local_rewarded","value":0.0,"placement_name":"DailyLogin",)"
                                    R"("mediator":"applovin","step":"show","tech_version":"2.1.0"})");
    EXPECT_EQ(funnel[3]["step"], Json("reward_trigger"));
    EXPECT_THAT(Journal("attribution"), ElementsAre("ad_revenue"));
}

TEST_F(Adverts, EveryFailureEndsInOneFalseAnswerWithinItsLimit)
{
    const struct
    {
        Fault fault;
        AdPlacementType placement;
        // The latest moment by which the answer must have come. It depends on the placement as
        // well as the fault: LoadsForEver gets 31 seconds for RushTimer but 91 for
        // MatchInterstitial.
        TimeSpan limit;
    } cases[] = {
        {Fault::FailsToStart, AdPlacementType::RushTimer, 1s},
        {Fault::NeverStarts, AdPlacementType::RushTimer, 21s},
        {Fault::NoFill, AdPlacementType::RushTimer, 31s},
        {Fault::LoadsForEver, AdPlacementType::RushTimer, 31s},
        {Fault::FailsToShow, AdPlacementType::RushTimer, 2s},
        {Fault::LoadsForEver, AdPlacementType::MatchInterstitial, 91s},
        {Fault::FailsToShow, AdPlacementType::MatchInterstitial, 2s},
    };
    for (const auto& [fault, placement, limit] : cases)
    {
        SCOPED_TRACE(ToIndex(fault));
        Launch();
        Listen();
        phone->ads.fault = fault;
        Request(placement);
        machine.RunFor(limit, 100ms);
        EXPECT_THAT(answers, ElementsAre(false));
        // Two more minutes give a late timer or event the chance to answer twice. The longest case
        // thus runs for 91 + 120 = 211 seconds.
        machine.RunFor(2min, 250ms);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(host.noAdvertsDialogs, 1);
        ExpectAtRest();
    }
    // Has to come before the request below, which succeeds and posts that very event.
    EXPECT_FALSE(WasReportedAsWatched());

    // There is no Launch() or Listen() here, so the false of the last case is still in the list,
    // and the same run must recover from its failure.
    phone->ads.fault = Fault::None;
    Request();
    machine.RunFor(7s);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Adverts, AVideoClosedEarlyAndAnInterstitialAreAnsweredFalse)
{
    Request();
    machine.RunFor(2s);
    phone->ads.CloseEarly();
    machine.RunFor(1s);
    Request(AdPlacementType::MatchInterstitial);
    machine.RunFor(7s);

    // The interstitial plays to its end and is still answered false, as it carries no reward. No
    // dialog is due either, since both adverts were shown.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(host.noAdvertsDialogs, 0);
    EXPECT_EQ(funnel.back()["type"], Json("interstitial"));
    EXPECT_FALSE(WasReportedAsWatched());
    ExpectAtRest();
}

TEST_F(Adverts, ARequestDuringAnotherIsRefusedAndLeavesItAlone)
{
    Request();
    machine.RunFor(2s);
    Request(AdPlacementType::MatchInterstitial);
    // The refusal comes at once, before another frame runs, and the first video goes on to its
    // reward.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(host.loadingHolds, 0);
    machine.RunFor(5s);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Adverts, ARequestDisplacedDuringTheSetUpIsAnswered)
{
    Request();
    // No frame has run since the first request, so it is still being set up, unlike in the test
    // above where a video was playing. Both callers must hear false.
    Request();
    machine.RunFor(10s);
    EXPECT_THAT(answers, ElementsAre(false, false));
    ExpectAtRest();
}

TEST_F(Adverts, AnAnswerThatThrowsDoesNotCostTheNextRequestItsOwn)
{
    // The second request displaces this one, whose callback then throws. The exception must end as
    // one logged error and not stop the second request from being answered.
    app->ads.RequestAdvert(AdPlacementType::RushTimer, [](bool) { throw std::runtime_error("howzat"); });
    Request();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(machine.log.Errors().size(), 1u);
    machine.log.Clear();
}

TEST_F(Adverts, AVideoLeftPlayingByAReloadRewardsNobody)
{
    Request();
    machine.RunFor(5s);
    Reload();
    // The new request can never load, so a true could only come from the old video's reward
    // reaching the wrong caller. After 31 seconds the only answer is the new request's own false.
    phone->ads.fault = Fault::LoadsForEver;
    Request();
    machine.RunFor(31s, 100ms);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Adverts, TheDismissalAfterARewardIsNoFailureButAStrayEventIs)
{
    // The test's analytics have no key, and fail on their own.
    const auto failures = [&] {
        std::vector<std::string> found;
        for (const LogEntry& entry : machine.log.Entries())
            if (entry.IsFailure() && entry.condition.find("AdHandler") != std::string::npos)
                found.push_back(entry.condition);
        return found;
    };
    Request();
    // The video's own dismissal follows its reward within these seconds, and must not be logged as
    // a failure.
    machine.RunFor(7s);
    ASSERT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(failures(), testing::IsEmpty());

    // Only the one dismissal that a release leaves behind is expected.
    phone->ads.OnAdEvent({.kind = device::AdEvent::Kind::Dismissed, .format = device::AdFormat::RewardedVideos});
    EXPECT_THAT(failures(), ElementsAre(testing::HasSubstr(
                                "The ad dismissed callback didn't find the AdHandler to trigger the event.")));
}

TEST_F(Adverts, AVideoThatLoadsAtTheLastMomentIsPlayedAndRewarded)
{
    phone->ads.fault = Fault::NoFill;
    Request();
    machine.RunFor(29s, 100ms);
    phone->ads.fault = Fault::None;
    phone->ads.LoadAd(device::AdFormat::RewardedVideos);
    // Stops on an answer too, so that a request that has already failed cannot keep the loop
    // running for ever.
    while (!phone->ads.SecondsLeft() && answers.empty())
        machine.RunFrames();

    machine->loop.timeScale = 10;
    // 29 + 6 = 35 seconds is past the 31 by which NoFill is answered for RushTimer, so a loading
    // limit that still ran during the video would give false here.
    machine.RunFor(6s, 250ms);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Adverts, EachMediationIsNamedInTheAdvertsFactsAndAnUnknownOneByNothing)
{
    using device::YeltraMediation;
    // The casts to 3 and -1 match none of the three enumerators, one being too high and the other
    // negative.
    const std::pair<YeltraMediation, std::string> cases[] = {{YeltraMediation::AdMob, "admob"},
                                                             {YeltraMediation::AppLovin, "applovin"},
                                                             {YeltraMediation::IronSource, "ironSource"},
                                                             {static_cast<YeltraMediation>(3), ""},
                                                             {static_cast<YeltraMediation>(-1), ""}};
    for (const auto& [mediation, name] : cases)
    {
        device::LocalAdPlugin plugin;
        YeltraSDK wrapper(plugin, process->dispatcher);
        wrapper.StartYeltra({.Mediation = mediation});
        EXPECT_EQ(wrapper.Describe({}).adInfo.MediationName, name);
    }
}

TEST_F(Adverts, TheSwitchesChooseTheMediation)
{
    machine->settings.Set("ADS_IRONSOURCE_APP_KEY", "a1b2c3d4e");
    SetFeature(Features::UseAppLovinAds, false);
    Request();
    machine.RunFrames();
    // An app key in the settings does not choose a mediation by itself; with its switch unset the
    // request fails within a frame.
    EXPECT_THAT(answers, ElementsAre(false));

    Launch();
    SetFeature(Features::UseIronSourceAds, true);
    Request();
    machine.RunFor(7s);
    EXPECT_EQ(phone->ads.startedWith().value().AppKey, "a1b2c3d4e");
    // The key has to reach the plugin but must not be written to the log.
    EXPECT_FALSE(machine.log.Contains("a1b2c3d4e"));
}

TEST_F(Adverts, StartEarlyForAnEligiblePlayerUnlessTheGameHungThisWeek)
{
    const auto country = model::DesignData::instance()->interstitialsCountryList.front();
    session.account.profile = std::make_shared<model::PlayerProfile>(
        model::PlayerProfile{.Created = machine.clock.UtcNow(), .Locations = {{{}, {country}}}});
    // Each call makes a fresh attempt and gives it one frame to become ready.
    const auto startsEarly = [&] {
        app->ads.SetupTask();
        machine.RunFrames();
        return app->ads.isReady();
    };
    EXPECT_FALSE(startsEarly()) << "the first check only starts the period of grace";

    SetFeature(Features::UseANRSupervisor, true);
    phone->watchdog.patience = 5ms;
    app->preemptANRs.OnStart();
    Reload();
    // The watchdog works in real time: a sleep of 30 ms outlasts its patience of 5 ms and looks
    // like a hang. The loop ends once a report has been stored, or after 300 turns, about nine
    // seconds.
    for (int poll = 0; poll < 300 && PreemptANRs::LastReportTime() == DateTime{}; ++poll)
    {
        std::this_thread::sleep_for(30ms);
        machine.RunFrames();
    }
    Launch();
    EXPECT_FALSE(startsEarly());
    // One second past the week, so the stored report no longer counts.
    machine.clock.Advance(7 * 24h + 1s);
    EXPECT_TRUE(startsEarly());
}

}
