/*
 * Plays whole reloads of the app through the GameTest fixture and checks what goes, what stays and
 * when a reload may begin. A test sets faults to slow or fail backend calls, asks app() to reload,
 * then drives frames with run until the game is entered again. A reload shows as one more session
 * in run->runner, so several tests compare session counts. The object behind game() goes with the
 * reload, so a test must fetch it anew after EnterGame.
 */
#include "backend/store/Store.h"
#include "game/GameTest.h"
#include "game/career/QuickMatchManager.h"
#include "game/club/TeamManager.h"
#include "game/states/GameStateManager.h"
#include "model/team/Team.h"

using namespace std::chrono_literals;
using namespace testing;
using backend::Fault;
using game::Screen;

using ReloadTest = GameTest;

TEST_F(ReloadTest, TwentyReloadsLeaveNothingBehindAndDropLateAnswers)
{
    int lateAnswers = 0;
    for (int reload = 1; reload <= 20; ++reload)
    {
        SCOPED_TRACE(reload);
        // The answer lands ever later: in each step of the reload, during the next boot, and after it.
        faults = [&](const std::string& name) {
            // The delay grows from 40ms at the first reload to 800ms at the twentieth. That is
            // still under the last second run in each round, so a late answer has time to land
            // before the next round.
            return name == "RequestUpdateClubDetails" ? Fault::Delay(reload * 40ms) : Fault();
        };
        const std::string name = "Herons " + std::to_string(reload);
        // Weak pointers, so that the test itself keeps neither object alive. They expire only if
        // nothing from the former game still holds the team or its save.
        const std::weak_ptr<model::Team> formerTeam = app().PlayerTeam();
        const std::weak_ptr<model::SaveData> formerSave = game().team().data;
        run->RunFor(15s, 250ms);
        game().teamManager.UpdateClubDetails({.name = name, .username = "Sam Carter", .isTutorial = false},
                                             [&] { ++lateAnswers; });
        run->RunFrames();

        ASSERT_TRUE(app().ReloadGame());
        EXPECT_FALSE(game::Game::isActive());
        run->EnterGame();
        run->RunFor(1s);

        // The fixture's own launch is session 1, so after reload 3 there are 4.
        EXPECT_EQ(run->runner.sessionCount(), reload + 1);
        EXPECT_TRUE(formerTeam.expired() && formerSave.expired());
        EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
        EXPECT_FALSE(ui().isLoadingShown);
    }
    // The calls did reach the backend. It is their callbacks that were dropped, so the zero below
    // is not due to requests that were never sent.
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 20);
    EXPECT_EQ(lateAnswers, 0);
}

TEST_F(ReloadTest, TheCallsThatWaitBehindTheRateLimitAreStoredBeforeTheNextLogin)
{
    run->RunFor(15s, 250ms);
    for (int change = 1; change <= 14; ++change)
        game().teamManager.UpdateClubDetails(
            {.name = "Herons " + std::to_string(change), .username = "Sam Carter", .isTutorial = false});
    run->RunFrames();
    // Guards the test's own premise: had all 14 gone out at once, nothing would be waiting when
    // the reload begins.
    ASSERT_LT(CallsOf("RequestUpdateClubDetails"), 14) << "Some must wait";

    ASSERT_TRUE(app().ReloadGame());
    run->EnterGame();
    EXPECT_EQ(CallsOf("RequestUpdateClubDetails"), 14);
    // The last name wins, so the waiting changes were also stored in the order in which they were
    // made.
    EXPECT_EQ(game().team().name(), "Herons 14");
}

TEST_F(ReloadTest, AQuickMatchRewardStepSeenBeforeAReloadIsNotCelebratedAfterIt)
{
    EXPECT_FALSE(game().quickMatchManager.NoteRewardStepShown(1)) << "The first showing only notes the step";
    EXPECT_TRUE(game().quickMatchManager.NoteRewardStepShown(2));
    EXPECT_FALSE(game().quickMatchManager.NoteRewardStepShown(2));

    ASSERT_TRUE(app().ReloadGame());
    run->EnterGame();
    // Step 3 is higher than the 2 shown before, yet it counts as a first showing again, because
    // the reload began with nothing noted. Step 4 is then the first that can be celebrated.
    EXPECT_FALSE(game().quickMatchManager.NoteRewardStepShown(3));
    EXPECT_TRUE(game().quickMatchManager.NoteRewardStepShown(4));
}

TEST_F(ReloadTest, TheTutorialsLetGoAsTheReloadBeginsWhileTheInterfaceIsStillUp)
{
    // What a running step shows goes with the interface, a few frames into the reload: the tutorials must have let go
    // of it by then.
    ui().StartTutorial(game::Tutorial::kGuidedTutorialID, {});
    ASSERT_TRUE(app().ReloadGame());
    // No frame has run since ReloadGame returned, so the old screen is still up although the
    // tutorial has already gone.
    EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
    EXPECT_FALSE(ui().activeTutorial);
}

TEST_F(ReloadTest, ABootCanBeReloadedInAnyFrame)
{
    for (int frames = 0; frames < 30; ++frames)
    {
        SCOPED_TRACE(frames);
        const int sessions = run->runner.sessionCount();
        run->RunFor(15s, 250ms);
        app().ReloadGame();
        // Waits for the new session, so that the frames below are counted from the start of the
        // boot and not from the request.
        ASSERT_TRUE(run->RunUntil([&] { return run->runner.sessionCount() > sessions; }));
        run->RunFrames(frames);
        // The answer is ignored, as the test asks only that the game can be entered with its
        // career whole, whichever frame the request meets.
        app().ReloadGame();
        run->EnterGame();
        ASSERT_EQ(game().team().name(), "Harbour Herons");
    }
}

TEST_F(ReloadTest, OnlyAForcedRequestRestartsAReloadAndOneThatStallsQuits)
{
    ui().isStalled = true;
    app().ReloadGame();
    run->RunFor(40s, 250ms);
    EXPECT_FALSE(app().ReloadGame());
    // The forced request also starts the wait anew. At the first check below 99s have passed since
    // the first request but 59s since this one, and the app still runs; at 61s it quits.
    EXPECT_TRUE(app().ReloadGame(true));

    run->RunFor(59s, 250ms);
    EXPECT_FALSE(run->device.device.application.IsQuitting);
    run->RunFor(2s, 250ms);
    EXPECT_TRUE(run->device.device.application.IsQuitting);
}

TEST_F(ReloadTest, AnAbsenceIsJudgedOnceByWhatThePlayerLeftFor)
{
    run->platform.settings.Set("COMMUNITY_LINK", "https://chat.example/invite");
    run->platform.settings.Set("STORE_PAGE", "https://store.example/zembrolt");
    const auto nothing = [] {};
    const auto chat = [&] { app().OpenDiscord(); };
    // The cases run in order on one app, and the order matters. Exactly 60s is still tolerated and
    // 61s is not. The chat allows 30 minutes, but for one absence: the 2 minutes right after it
    // reload again. OpenAppStore(true) reloads even after 2s, while OpenAppStore(false) tolerates
    // 5 minutes.
    const struct
    {
        std::function<void()> before;
        TimeSpan absence;
        bool reloads;
    } cases[] = {
        {nothing, 60s, false},
        {nothing, 61s, true},
        {chat, 30min, false},
        {nothing, 2min, true},
        {chat, 31min, true},
        {[&] { app().OpenAppStore(true); }, 2s, true},
        {[&] { app().OpenAppStore(false); }, 5min, false},
    };
    for (const auto& c : cases)
    {
        const int sessions = run->runner.sessionCount();
        c.before();
        run->GoAwayFor(c.absence);
        EXPECT_EQ(run->runner.sessionCount() - sessions, c.reloads ? 1 : 0) << "case " << &c - cases;
    }

    run->RunFor(2min, 250ms);
    app().OnApplicationFocus(true);
    EXPECT_FALSE(app().IsReloading()) << "There was no absence to judge";
}

TEST_F(ReloadTest, ABootStartsOverOnlyOnTheReturnFromTheStore)
{
    // An hour's delay holds the boot at this call for the whole test, which is why there is no
    // game yet below.
    faults = [](const std::string& name) { return name == "SetClientVersion" ? Fault::Delay(1h) : Fault(); };
    Launch().RunFor(2s, 250ms);
    ASSERT_EQ(app().game(), nullptr);
    device::ApplicationEvents& window = run->device.device.application;

    window.Focused(false);
    run->RunFor(2min, 250ms);
    window.Focused(true);
    // Two minutes away would reload a running game, as they exceed the 60s limit, but a boot
    // carries on.
    EXPECT_FALSE(app().IsReloading());

    run->platform.settings.Set("STORE_PAGE", "https://store.example/zembrolt");
    app().OpenAppStore(true);
    window.Focused(false);
    window.Focused(true);
    EXPECT_TRUE(app().IsReloading());
}

TEST_F(ReloadTest, AFailureIsShownAndTheCareerOutlivesTheReloadThatFollows)
{
    faults = [](const std::string&) { return Fault::Fail(contract::BackendErrorCode::StorageFailure); };
    game().teamManager.UpdateClubDetails({.name = "Never Stored", .username = "Sam Carter"});
    run->Settle();
    EXPECT_THAT(ui().errors, Contains(HasSubstr("StorageFailure")));
    EXPECT_FALSE(ui().isLoadingShown);

    FrameLoop::instance().mainThread()->Post([] { throw std::runtime_error("Something broke"); });
    run->RunFrames(2);
    EXPECT_THAT(ui().errors, Contains(HasSubstr("Something broke")));
    ForgetErrors();

    // The faults must be lifted before the reload, or the calls of the next boot would fail as
    // well.
    faults = {};
    app().ReloadGame(true);
    run->EnterGame();
    EXPECT_EQ(game().team().name(), "Harbour Herons");
}

TEST_F(ReloadTest, ALaunchOnAFileThatCannotBeUsedSaysWhyAndChangesNothing)
{
    EXPECT_THAT([&] { backend::EmbeddedBackend second(run->platform); },
                ThrowsMessage<backend::StoreError>(HasSubstr("Another copy of the game")));
    // The running game holds the career file, as the refusal above shows, so it must close before
    // the file is overwritten.
    Exit();

    const std::string damage(4096, 'x');
    folder.Write(backend::Store::kFileName, damage);
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<backend::StoreError>(HasSubstr("is damaged")));
    EXPECT_EQ(folder.Read(backend::Store::kFileName), damage);
}
