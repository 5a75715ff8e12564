/*
 * Plays whole launches of the game with no screen and checks where each one ends: on the title, at
 * the founding of a club, at home or behind a question. The fixture keeps the folder, the clock
 * and the list of backend calls from one launch to the next, while the run, and the app and game
 * in it, belong to a single launch. So a test plays, launches again on what was stored, and
 * compares. A LaunchTest begins with no career, and a GameTest with a game already running.
 */
#include "game/GameTest.h"
#include "game/PlayerKVO.h"
#include "game/economy/FinancesManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/states/GameStateManager.h"
#include "model/cards/Cricketer.h"
#include "model/save/PlayerUserData.h"
#include "model/team/Team.h"

#include <ctime>
#include <filesystem>

using namespace std::chrono_literals;
using namespace testing;
using game::Screen;
using model::GameStateType;

namespace
{

// Keeps the order of the team's list, so comparing two results also notices cards that changed
// places.
std::vector<std::string> CardsOf(const model::Team& team)
{
    std::vector<std::string> uids;
    for (const auto& card : team.players())
        uids.push_back(card->uid);
    return uids;
}

// Processor time of the whole process, the backend's thread included. Time spent waiting does not
// count, so a busy machine disturbs the limits less than a wall clock would.
double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}

TEST_F(LaunchTest, AGuestFoundsAClubAndTheNextLaunchContinuesIt)
{
    // The backend works on its own thread here, as it does for a player.
    const headless::LaunchOptions options{.backend = {}};
    const double start = ProcessorSeconds();
    Launch(options).RunFor(2s);
    EXPECT_EQ(ui().currentScreen(), Screen::TitleScreen);
    EXPECT_THAT(calls, IsEmpty()) << "Nothing is sent before the player chooses how to log in";

    run->EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
    EXPECT_GE(app().appStateManager.bootState.loading01(), 1);
    run->FoundClub("Ashford Otters", "Robin Vale");
    run->FinishTutorial();
    // Copied out before Exit, since the app and the game they come from end with the run.
    const std::string playerID = app().GetPlayerID();
    const auto cards = CardsOf(game().team());
    EXPECT_THAT(game().team().startingEleven(), SizeIs(11));
    Exit();
    const double firstLaunch = ProcessorSeconds() - start;

    // Without this the founding calls of the first launch would fail the check below that none of
    // them is sent again.
    calls.clear();
    clock.Advance(1h);
    ASSERT_TRUE(Launch(options).RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen; }));
    run->Settle();
    // What was used since the first measurement: with a start at 0.2, a first launch of 0.5 and a
    // reading of 1.0 now, the second took 0.3.
    const double secondLaunch = ProcessorSeconds() - start - firstLaunch;

    EXPECT_EQ(app().GetPlayerID(), playerID);
    EXPECT_EQ(game().team().name(), "Ashford Otters");
    EXPECT_EQ(game().team().username(), "Robin Vale");
    EXPECT_EQ(CardsOf(game().team()), cards);
    EXPECT_EQ(game().gameStateManager.GetState(), GameStateType::FrontendState);
    EXPECT_THAT(calls, Not(Contains(AnyOf("ClearPlayerUserData", "RequestNewGameUserDataSetup", "OnNewDayLogin"))));
    EXPECT_THAT(log.Texts(LogType::Warning), IsEmpty()) << "Meeting the rate limit is a warning";

    // Recorded in every build, though the limits below hold only for an optimised one without the
    // address sanitizer.
    RecordProperty("firstLaunchMilliseconds", static_cast<int>(firstLaunch * 1000));
    RecordProperty("secondLaunchMilliseconds", static_cast<int>(secondLaunch * 1000));
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(firstLaunch, 1);
    EXPECT_LT(secondLaunch, 1);
#endif
}

TEST_F(LaunchTest, ANewCareerResumesAtTheStepThatWasLeft)
{
    Launch().EnterGame();
    // The second launch finds a player with no club yet, and must come to the same step without
    // asking for the setup again.
    Launch().EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
    run->FoundClub();
    EXPECT_THAT(ui().activeTutorial, Optional(1));
    EXPECT_THAT(ui().backStack, ElementsAre(Screen::HomeScreen));

    // The tutorial runs on the front end: later launches, the next day's too, go home and do not begin it again.
    for (const TimeSpan away : {TimeSpan(1min), TimeSpan(24h)})
    {
        clock.Advance(away);
        Launch().EnterGame();
        EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
        EXPECT_FALSE(ui().isTutorialActive());
    }
    // The calls are not cleared in this test, so the count covers all four launches.
    EXPECT_EQ(CallsOf("RequestNewGameUserDataSetup"), 1);
}

TEST_F(LaunchTest, AProcessKilledAfterAnyCallLeavesAFolderThatGoesOn)
{
    // What a kill would leave is the folder as it stands, with nothing flushed or closed.
    TemporaryFolder remains;
    std::vector<std::filesystem::path> images;
    const auto keepImage = [&] {
        images.push_back(remains.root() / std::to_string(images.size()));
        std::filesystem::copy(folder.root(), images.back(), std::filesystem::copy_options::recursive);
    };
    // Asked as each call comes in, so the copy is taken before the call takes effect. The empty
    // fault then lets it pass unharmed.
    faults = [&](const std::string&) { return keepImage(), backend::Fault(); };
    Launch().EnterGame();
    run->FoundClub("Ashford Otters");
    run->FinishTutorial();
    keepImage();
    const std::string playerID = app().GetPlayerID();
    Exit();

    // The position of the first call of that name, which is also the number of calls before it, or
    // the number of all calls if there was none.
    const auto callsBefore = [&](std::string_view name) { return std::ranges::find(calls, name) - calls.begin(); };
    ASSERT_GT(images.size(), 8u);
    for (int done = 0; done < std::ssize(images); ++done)
    {
        // Image 3 was taken as calls[3] came in, and so shows the folder after calls[2]. The last
        // image, taken after the tutorial, follows the last call.
        SCOPED_TRACE(done == 0 ? "before any call" : "after " + calls[done - 1]);
        headless::HeadlessGame next(clock, images[done]);
        next.PlayToHomeScreen();
        EXPECT_EQ(next.ui.currentScreen(), Screen::HomeScreen);
        EXPECT_THAT(next.game().team().startingEleven(), SizeIs(11));
        EXPECT_THAT(next.ui.errors, IsEmpty());
        // Before the first call no player was stored, so only that image may lead to a new ID.
        EXPECT_TRUE(done == 0 || next.app().GetPlayerID() == playerID);
        // A club whose founding was stored is not founded again.
        if (const auto founded = std::find(calls.begin() + callsBefore("RequestUpdateClubDetails"), calls.end(),
                                           "UpdateGameStateUserData");
            done > founded - calls.begin())
        {
            // If the founding was stored by calls[7], image 7 is still without it, and the name
            // must hold from image 8 on.
            EXPECT_EQ(next.game().team().name(), "Ashford Otters");
        }
    }
}

TEST_F(LaunchTest, AFirstLaunchSurvivesTheLossOfEveryCallsFirstAnswer)
{
    faults = [&](const std::string& name) {
        // The display name is the one call that is never sent again.
        const bool isLost = CallsOf(name) == 1 && name != "UpdateUserTitleDisplayName";
        // The call being judged is already counted, so its first sending gives 1 and loses the
        // answer, and the repeat gives 2 and passes.
        return isLost ? backend::Fault::LoseAnswer() : backend::Fault();
    };
    Launch().PlayToHomeScreen();
    EXPECT_EQ(game().team().name(), "Harbour Herons");
    EXPECT_THAT(game().team().startingEleven(), SizeIs(11));
    EXPECT_FALSE(ui().IsShowingAnyDialog());
}

TEST_F(LaunchTest, ADeviceInAnotherLanguageIsAskedOnceAndTheBootWaits)
{
    headless::LaunchOptions options;
    options.settings.Set("LOCALE", "fi_FI.UTF-8");
    Launch(options).RunFor(1s);
    // Logs in directly, so that the boot can be watched while the question is still open.
    app().client.playfabAccountManager.Login();
    run->RunFor(10s);
    EXPECT_TRUE(ui().IsShown<game::LanguageSelect>());
    EXPECT_FALSE(game::Game::exists());

    ui().Hide<game::LanguageSelect>();
    run->EnterGame();
    // The same locale again: only an answer kept from the launch before can stop the question.
    Launch(options).EnterGame();
    EXPECT_FALSE(ui().IsShown<game::LanguageSelect>());
}

TEST_F(GameTest, TheNewDayBeginsOnceOnEachDayOfTheServersCalendar)
{
    run->GoAwayFor(11h + 50min);
    EXPECT_EQ(CallsOf("OnNewDayLogin"), 0);
    // 12h01 away in all, with the server's midnight between 11h50 and 12h01. The calendar day
    // decides, not 24 hours since the last login.
    run->GoAwayFor(11min);
    EXPECT_EQ(CallsOf("OnNewDayLogin"), 1);
    EXPECT_TRUE(game().player->data()->HasLoggedInToday(game().now()));
    run->GoAwayFor(1h);
    EXPECT_EQ(CallsOf("OnNewDayLogin"), 1);
}

TEST_F(GameTest, AReplayThatCannotBeShownLeadsHome)
{
    game::LiveMatchManager& live = game().liveMatchManager;
    const struct
    {
        bool holdsMatch;
        bool showsDialog;
    } cases[] = {{false, false}, {true, true}, {true, false}};
    for (const auto& c : cases)
    {
        // The index of the case, which is right only because the loop takes each case by
        // reference.
        SCOPED_TRACE(&c - cases);
        // Starts away from home, so that arriving there proves the change of state led to it.
        ui().ChangeScreen(Screen::SquadScreen);
        // A fixture without a simulation held for it cannot be replayed either.
        live.completeLiveMatch = c.holdsMatch ? std::optional(model::MatchData{.id = 7}) : std::nullopt;
        live.replayLastMatch = true;
        if (c.showsDialog)
            ui().ShowConfirmation({});
        game().gameStateManager.ChangeState(GameStateType::FrontendState);
        ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen && ui().isReady(); }));
        EXPECT_FALSE(live.replayLastMatch);
        // The dialog of the second case must not stay open into the third, which tests a match
        // without one.
        ui().HideConfirmation();
    }
}

TEST_F(GameTest, TheTitleScreenContinuesTheCareerOrStartsAnother)
{
    app().QuitToMainMenu();
    run->Settle();
    EXPECT_FALSE(game::Game::exists());
    EXPECT_EQ(ui().currentScreen(), Screen::TitleScreen);
    EXPECT_EQ(ui().titleMode, game::TitleMode::LoggedOut);

    app().ContinueGame();
    run->EnterGame();
    EXPECT_EQ(game().team().name(), "Harbour Herons");

    app().QuitToMainMenu();
    app().StartFreshGame();
    run->EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
    EXPECT_NE(game().team().name(), "Harbour Herons");
}

TEST_F(GameTest, AnEndedCareerTakesItsTutorialWithIt)
{
    // A career begun again from the settings: what the old one's tutorial had seen must not carry its steps on.
    ui().StartTutorial(game::Tutorial::kGuidedTutorialID, {});
    app().EndGame();
    EXPECT_FALSE(ui().activeTutorial);
    app().StartFreshGame();
    run->EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
}

TEST_F(GameTest, WhatOutlivesAGameFollowsTheWalletOfTheNextOne)
{
    Lifetime bars;
    std::vector<const game::Game*> followed;
    int balances = 0;
    // Calls back at once for the game that is running and again for each later one, which has a
    // wallet of its own to connect to.
    app().FollowGames(bars, [&](game::Game& game) {
        followed.push_back(&game);
        game.financesManager.OnFinanceDataModified.Connect(bars, [&] { ++balances; });
    });
    ASSERT_THAT(followed, ElementsAre(&game()));

    app().QuitToMainMenu();
    run->Settle();
    // Drops what the old game reported, so that the count at the end is the new game's alone.
    balances = 0;
    app().ContinueGame();
    run->EnterGame();
    ASSERT_THAT(followed, SizeIs(2));
    // By now followed[0] points to a game that is gone, so it may be counted but not used.
    EXPECT_EQ(followed[1], &game());
    EXPECT_GT(balances, 0) << "the new game's first balances";
}

TEST_F(GameTest, ResettingTheAccountErasesTheCareerAndThePreferences)
{
    run->platform.preferences.SetInt("Audio_MusicOn", 0);
    app().ResetAccount();
    EXPECT_FALSE(run->platform.preferences.HasKey("Audio_MusicOn"));

    // The reset begins a second session within the same run. Entering the game before it is there
    // could still act on the old one.
    ASSERT_TRUE(run->RunUntil([&] { return run->runner.sessionCount() == 2; }));
    run->EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
}
