/*
 * Drives the device's ads, analytics, notifications, purchases, system, games and watchdog through
 * a LocalDevice on a TestPlatform. A test connects its handlers, makes a call, then runs frames or
 * time on the machine so that the answers arrive before it checks them. What has to outlast a
 * launch lives in the machine's folder and settings, while the phone object is thrown away and
 * made anew.
 */
#include "platform/device/Device.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace
{

using namespace device;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct StandIns : testing::Test
{
    TestPlatform machine;
    std::optional<LocalDevice> phone{std::in_place};
    Lifetime lifetime;

    // The old device is gone before the machine restarts, and the new one starts from what was
    // stored. Handlers connected to the old phone's events have to be connected again.
    void Relaunch()
    {
        phone.reset();
        machine.Restart();
        phone.emplace();
    }
};

TEST_F(StandIns, AVideoRewardsOnlyThoseWhoWatchItToTheEnd)
{
    using enum AdEvent::Kind;
    std::vector<AdEvent::Kind> steps;
    phone->ads.OnAdEvent.Connect(lifetime, [&](const AdEvent& event) { steps.push_back(event.kind); });
    EXPECT_FALSE(phone->ads.LoadAd(AdFormat::RewardedVideos));
    phone->ads.StartMediation({}, [](bool, const std::string&) {});
    machine.RunFrames();

    for (const bool closesEarly : {false, true})
    {
        ASSERT_TRUE(phone->ads.LoadAd(AdFormat::RewardedVideos));
        // An ad asked for is not ready at once; the second that runs next lets it load.
        EXPECT_FALSE(phone->ads.ShowAd(AdFormat::RewardedVideos, {}));
        machine.RunFor(1s);
        ASSERT_TRUE(phone->ads.ShowAd(AdFormat::RewardedVideos, {}));
        machine.RunFor(2s);
        // Two of the video's five seconds have passed. The four that follow outlast the three
        // left, so a video nobody closes ends by itself.
        EXPECT_NEAR(phone->ads.SecondsLeft().value(), 3, 0.1);
        if (closesEarly)
            phone->ads.CloseEarly();
        machine.RunFor(4s);
    }
    // The round watched to the end gives the first five events; the one closed early gives the
    // last four, without Rewarded.
    EXPECT_THAT(steps, ElementsAre(Loaded, Shown, ImpressionRegistered, Rewarded, Dismissed, Loaded, Shown,
                                   ImpressionRegistered, Dismissed));
}

TEST_F(StandIns, TheAnalyticsJournalKeepsTheNewestWholeLinesAndNoKey)
{
    phone->attribution.Start("secret-key", "app", false);
    EXPECT_THAT(machine.folder.Read(AnalyticsJournal::kFileName).value(), Not(HasSubstr("secret-key")));
    // The notes alone come to 3 MB over the 300 events, which forces the journal to drop its
    // oldest lines.
    for (int ball = 1; ball <= 300; ++ball)
        phone->customAnalytics.CustomEvent("Ball", {{"notes", std::string(10'000, 'x')}, {"number", ball}});

    const std::string lines = machine.folder.Read(AnalyticsJournal::kFileName).value();
    EXPECT_LE(lines.size(), AnalyticsJournal::kSizeLimit);
    // The text opens at the start of an entry, so trimming cut between lines and not inside one.
    EXPECT_TRUE(lines.starts_with(R"({"time":"2026-03-02T12:00:00Z","sdk":"custom","event":"Ball")"));
    EXPECT_TRUE(lines.ends_with("\"number\":300}}\n"));
}

TEST_F(StandIns, ALaunchCanComeFromAScheduledNotification)
{
    phone->notifications.Schedule({.id = 7, .intentData = "first"});
    // The same id replaces the earlier notification, so one is left and it carries "Store".
    phone->notifications.Schedule({.id = 7, .localFireTime = MakeDateTime(2026, 3, 3, 19), .intentData = "Store"});
    Relaunch();
    EXPECT_EQ(phone->notifications.scheduled().size(), 1u);
    EXPECT_FALSE(phone->notifications.LastIntent());

    // Stands for a tap on notification 7. It is set before the relaunch because the intent belongs
    // to the launch that the tap caused.
    machine->settings.Set("TAPPED_NOTIFICATION", "7");
    Relaunch();
    EXPECT_EQ(phone->notifications.LastIntent().value().intentData, "Store");
    EXPECT_EQ(phone->notifications.LastIntent()->localFireTime, MakeDateTime(2026, 3, 3, 19));
}

TEST_F(StandIns, APaidPurchaseIsDeliveredAtEveryStartUntilItIsConfirmed)
{
    std::vector<std::string> receipts;
    // The handler is connected before Initialize, so that a purchase still pending from an earlier
    // launch is not missed.
    const auto start = [&] {
        Relaunch();
        phone->purchasing.OnPurchaseCompleted.Connect(lifetime,
                                                      [&](const Product& paid) { receipts.push_back(paid.receipt); });
        phone->purchasing.Initialize({{"tokens", 499}}, [](auto) {});
        machine.RunFrames();
    };

    start();
    phone->purchasing.InitiatePurchase("tokens");
    EXPECT_EQ(phone->purchasing.offer().value().localizedPriceString, "$4.99");
    phone->purchasing.AcceptOffer();
    machine.RunFrames();
    start();
    phone->purchasing.ConfirmPendingPurchase("tokens");
    start();

    // The purchase is delivered when the offer is accepted and again at the second start.
    // Confirmed after that, it stays away at the third, and the equal receipts show that both
    // deliveries were of one purchase.
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(receipts[0], receipts[1]);
}

TEST_F(StandIns, TheStoreNamesItsProductsAndWritesTheirPricesAsTheDevicesLanguageDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "$4.99"},         {"en_GB.UTF-8", "$4.99"}, {"de_DE.UTF-8", "4,99 $"},
        {"fr_FR", "4,99 $US"}, {"it", "4,99 USD"},       {"es_ES.UTF-8", "4,99 US$"},
    };
    for (const auto& [locale, price] : cases)
    {
        // The phone is not relaunched between the cases, so initializing the store again has to be
        // enough to pick up the new locale.
        machine->settings.Set("LOCALE", locale);
        phone->purchasing.Initialize({{"tokens", 499, "A pile of tokens"}, {"pack", 1000}}, [](auto) {});
        machine.RunFrames();
        ASSERT_EQ(phone->purchasing.products().size(), 2u);
        EXPECT_EQ(phone->purchasing.products()[0].localizedPriceString, price) << locale;
        EXPECT_EQ(phone->purchasing.products()[0].localizedTitle, "A pile of tokens");
        // A product that the catalogue gives no name goes by its id.
        EXPECT_EQ(phone->purchasing.products()[1].localizedTitle, "pack");
    }
    // Prices are given in hundredths, so 1000 is ten dollars, written here as the last case,
    // es_ES, has it.
    EXPECT_EQ(phone->purchasing.products()[1].localizedPriceString, "10,00 US$");
}

TEST_F(StandIns, TheDeviceAndItsAchievementsOutlastALaunchAndADamagedFileIsSetAside)
{
    const std::string identifier = phone->system.UniqueIdentifier();
    std::vector<Achievement> loaded;
    const auto signInAndLoad = [&] {
        Relaunch();
        phone->games.Authenticate([&](auto) { phone->games.LoadAchievements([&](auto list) { loaded = list; }); });
        // Achievements are asked for only in the answer to signing in, so a second frame leaves
        // room for the second answer.
        machine.RunFrames(2);
    };

    signInAndLoad();
    phone->games.ReportProgress("centurion", 60, {});
    // A lower report must not take progress back: 60 stays after 40.
    phone->games.ReportProgress("centurion", 40, {});
    // Well-formed JSON, but with a number for its channels. The next launch must move it aside
    // under a new name and still come up.
    machine.folder.Write("device/notifications.json", "{\"channels\":4}");
    signInAndLoad();

    EXPECT_EQ(phone->system.UniqueIdentifier(), identifier);
    EXPECT_EQ(loaded.at(0).percentCompleted, 60);
    EXPECT_TRUE(machine.folder.Exists("device/notifications.json.damaged"));
}

TEST_F(StandIns, TheWatchdogReportsAStall)
{
    phone->watchdog.patience = 5ms;
    phone->watchdog.Start();
    std::string report;
    // No frames run here, so the stall is real time passing. The loop looks every 50 ms and gives
    // up after 100 tries, about five seconds.
    for (int tries = 0; tries < 100 && report.empty(); ++tries, report = phone->watchdog.GetReport())
        std::this_thread::sleep_for(50ms);
    EXPECT_THAT(report, HasSubstr("did not respond"));
}

}
