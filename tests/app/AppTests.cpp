/*
 * Exercises app-wide behaviour through a running game: the back key, problem reports, crash
 * metadata and rating requests. The tests set device facts, settings and preferences on `run`,
 * advance frames or time, then read what reached the UI or the fake device. Several tests build on
 * state left by their own earlier steps, so the order of statements matters.
 */
#include "game/GameTest.h"
#include "model/design/FeatureToggleDesignData.h"
#include "platform/core/Version.h"

using namespace std::chrono_literals;
using namespace testing;
using game::Screen;

using AppTest = GameTest;

TEST_F(AppTest, TheBackKeyUndoesOneThingAtATimeAndAsksBeforeQuitting)
{
    const auto pressBack = [&] {
        app().appStateManager.OnBackKeyReleased();
        run->RunFrames();
    };
    ui().ChangeScreen(Screen::SquadScreen);
    ui().ChangeScreen(Screen::TrainingScreen);
    ui().ShowConfirmation({});
    // Three things are now open to undo at once: the confirmation, the training screen and the
    // squad popup. The confirmation has to go first, without a change of screen.
    ui().isBackButtonUsable = ui().hasSquadPopup = true;

    pressBack();
    EXPECT_FALSE(ui().confirmation);
    EXPECT_EQ(ui().currentScreen(), Screen::TrainingScreen);
    pressBack();
    EXPECT_EQ(ui().currentScreen(), Screen::SquadScreen);

    // With the flag off, a press that finds the popup leaves the screen alone. The press after it
    // still goes home, although the flag stays off.
    ui().isBackButtonUsable = false;
    pressBack();
    EXPECT_FALSE(ui().hasSquadPopup);
    EXPECT_EQ(ui().currentScreen(), Screen::SquadScreen);
    pressBack();
    EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);

    pressBack();
    ASSERT_TRUE(ui().confirmation);
    EXPECT_EQ(ui().confirmation->title, "Quit the game?");
    EXPECT_FALSE(run->device.device.application.IsQuitting);
    // The back key only raises the question; quitting waits for this callback.
    ui().confirmation->onConfirm();
    EXPECT_TRUE(run->device.device.application.IsQuitting);
}

TEST_F(AppTest, AProblemReportFillsTheHelpDesksForm)
{
    std::vector<std::string> opened;
    const Connection browser =
        run->device.system.OpenUrl.Connect([&](const std::string& url) { opened.push_back(url); });
    // Without settings the report opens nothing and must not start the long time-out either.
    app().ReportProblem(false);
    EXPECT_THAT(opened, IsEmpty()) << "No help desk has been set";
    EXPECT_FALSE(app().IsInLongTimeOut());

    Settings& settings = run->platform.settings;
    settings.Set("HELP_DESK_ADDRESS", "https://help.example");
    settings.Set("HELP_DESK_FORM_ID", "77");
    settings.Set("HELP_DESK_VIP_STATUS", "vip_no");
    // Chosen to break a query string: `&` and `=` have to arrive as `%26` and `%3D`, or the model
    // would split into further form fields. In the system's name the space is dropped and the dot
    // becomes a dash.
    run->device.system.facts.model = "R&D=1";
    run->device.system.facts.operatingSystem = "Linux 6.1";
    app().ReportProblem(false);
    app().ReportProblem(true);

    ASSERT_THAT(opened, SizeIs(2));
    EXPECT_THAT(opened[0], AllOf(StartsWith("https://help.example/hc/en-gb/requests/new?ticket_form_id=77&tf_1001="),
                                 HasSubstr("&tf_1003=" + app().GetPlayerID() + "&tf_1004=linux%20R%26D%3D1&"),
                                 HasSubstr("&tf_1007=Linux6-1&"), EndsWith("&tf_1009=0&tf_1010=vip_no")));
    // The flag adds one field at the end and changes nothing before it.
    EXPECT_EQ(opened[1], opened[0] + "&tf_1011=toi_tech_ig");
    EXPECT_TRUE(app().IsInLongTimeOut());
}

TEST_F(AppTest, ACrashReportNamesTheVersionThatWasRunning)
{
    EXPECT_EQ(run->device.device.crashMetadata["Revision"], ApplicationVersion());
}

TEST_F(AppTest, ThePlayerIsAskedForARatingOnlyWhereTheyCanRateOrSendFeedback)
{
    model::FeatureToggleDesignData features;
    features.featureToggle["EnableRequestReviews"] = true;
    app().client.titleDataManager.SetData(features);
    run->RunFor(3min, 250ms);
    // The desktop has no store to rate in, and without the help desk's address there is nowhere to send feedback.
    EXPECT_FALSE(app().reviewManager.CanRequestReview());
    run->platform.settings.Set("HELP_DESK_ADDRESS", "https://help.example");
    EXPECT_TRUE(app().reviewManager.CanRequestReview());
    // Cleared again so that the platform alone decides the last check.
    run->platform.settings.Set("HELP_DESK_ADDRESS", "");
    run->device.system.facts.platform = "ios";
    EXPECT_TRUE(app().reviewManager.CanRequestReview());
}

TEST_F(AppTest, ARatingIsAskedForOnceAndAgainOnlyInALaterVersionNinetyDaysOn)
{
    model::FeatureToggleDesignData features;
    features.featureToggle["EnableRequestReviews"] = true;
    app().client.titleDataManager.SetData(features);
    run->device.system.facts.platform = "android";
    app::ReviewManager& reviews = app().reviewManager;
    // Refused at the start of the run, and granted once three minutes have passed.
    EXPECT_FALSE(reviews.TryShowUserRequestReview({}));
    run->RunFor(3min, 250ms);
    EXPECT_TRUE(reviews.TryShowUserRequestReview({}));
    EXPECT_EQ(ui().CountRequests<game::RateGame>(), 1);

    std::vector<bool> outcomes;
    // One request succeeds and one fails; the callback must report each within the five frames.
    for (const auto& error : {std::optional<std::string>(), std::optional<std::string>("NoStore")})
    {
        run->device.system.reviewError = error;
        reviews.RequestReview([&](bool succeeded) { outcomes.push_back(succeeded); });
        run->RunFrames(5);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_FALSE(reviews.CanRequestReview());

    const std::string current(ApplicationVersion());
    // Ninety days is inclusive, so 90 passes and 89 does not. However long ago it was, the running
    // version, a later one such as 9999.1.0 and an unreadable one all refuse.
    const struct
    {
        std::string askedIn;
        int daysAgo;
        bool mayAsk;
    } cases[] = {{"2024.1.0", 90, true}, {"2024.1.0", 89, false}, {"2024.10.100", 90, true},
                 {current, 400, false},  {"9999.1.0", 90, false}, {"beta", 400, false}};
    Preferences& preferences = run->platform.preferences;
    // Each case overwrites both preferences. "beta" has to stay last, because the check after the
    // loop reads the version it leaves behind.
    for (const auto& c : cases)
    {
        preferences.SetString("HasAskedForReview_Version", c.askedIn);
        preferences.SetString("HasAskedForReview_Date", FormatIso8601(game().now() - std::chrono::days(c.daysAgo)));
        EXPECT_EQ(reviews.CanRequestReview(), c.mayAsk) << c.askedIn << ", " << c.daysAgo;
    }
    EXPECT_EQ(preferences.GetString("HasAskedForReview_Version"), current) << "What cannot be read is stamped anew";
}
