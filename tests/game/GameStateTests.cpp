/*
 * Walks the career's state machine through matches, the season's end, cup results and resumed
 * careers, and judges it by the screen that it reaches. ScriptedHost stands in for the match
 * itself: its flags say whether a match has finished or been answered, and the states read them
 * when a continue or the end of a match is reported. A test first arranges the season in the save,
 * then enters a state through GoTo or ChangeState, and lets Reaches run the game. The flags must
 * be set before the event that makes a state look at them.
 */
#include "client/Client.h"
#include "engine/match/SimData.h"
#include "game/GameTest.h"
#include "game/ports/Tutorial.h"
#include "game/states/EndSeasonState.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchHost.h"
#include "game/states/MatchSimulationState.h"
#include "game/states/PostCompetitionMatchState.h"
#include "game/states/QuickMatchState.h"
#include "model/competitions/CupUserData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"

using namespace std::chrono_literals;
using namespace game;
using namespace model;
using namespace testing;

namespace
{

/// Runs no match: the test says when one is built, has finished and has been answered.
struct ScriptedHost final : MatchHost
{
    std::function<void(std::shared_ptr<engine::SimData>)> onCreated;
    std::vector<MatchType> started;
    bool isFinished = false;
    bool hasResult = false;
    int ends = 0;

    // Keeps the callback instead of building a match, so a test decides when, and with which
    // match, the wait for the simulation ends.
    void CreateQuickMatch(std::shared_ptr<Team>, const MatchData&, decltype(onCreated) then) override
    {
        onCreated = std::move(then);
    }
    void SetTeams(const std::shared_ptr<engine::SimData>&) override {}
    void ContinueStart() override { isFinished = false; }
    void StartMatch(MatchType type) override { started.push_back(type); }
    void SetMatchFinished() override { isFinished = true; }
    bool isMatchFinished() const override { return isFinished; }
    bool hasMatchEndResult() const override { return hasResult; }
    // Clears both flags, so the next match on this host starts unfinished and unanswered, and
    // counts the call to show that a match is ended just once.
    void OnMatchEnd() override
    {
        isFinished = hasResult = false;
        ++ends;
    }
};

// Adds to a career on its home screen a rival, one fixture between the two and helpers that enter
// a state. The states keep using `host` after they are set up; TearDown ends the run before the
// fixture's members are destroyed.
class GameStateTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        rival = std::make_shared<Team>("00000000000000AB",
                                       SideBuilder::BuildSide("rival", {SideBuilder::PickPlayers(50, 1)}));
        // The fixture names its teams by ID alone, so the rival has to be in the cache for the
        // game to find it.
        app().client.teamCacheManager.AddToCache(rival);
        fixture = {.id = 1, .x = app().GetPlayerID(), .y = rival->playfabID};
    }

    GameStateManager& states() const { return game().gameStateManager; }

    std::shared_ptr<engine::SimData> NewMatch() const
    {
        return std::make_shared<engine::SimData>(engine::MatchSetup{.matchData = fixture}, game().team(), *rival);
    }

    /// A season of the one fixture, in its last round.
    void SetSeason(bool isPlayed)
    {
        auto league = std::make_shared<LeagueUserData>();
        CareerLeagueData& season = league->careerLeagueData.emplace();
        season.leagueData.emplace();
        MatchData last = fixture;
        last.r = season.GetMatchCountPerTeam() - 1;
        if (isPlayed)
            last.h = MatchHistory{.x = 151, .y = 140, .xWT = 6, .yWT = 10};
        season.leagueData->matchData = {last};
        // Goes straight into the save, not through `Apply`, so the backend knows nothing of this
        // season.
        game().save().leagueUserData = league;
    }

    // The state changes first, so it is already the current one when the loading screen opens.
    void GoTo(GameStateType state)
    {
        states().ChangeState(state);
        ui().ChangeScreen(Screen::MatchLoadingScreen);
    }

    // The mode and the match have to be in place before the state is entered, since entering it
    // starts the count towards the match.
    void GoToLeagueMatch(MatchMode mode)
    {
        game().matchMode = mode;
        states().GetState<MatchSimulationState>().SetupMatchVsAI(host, NewMatch(), fixture);
        GoTo(GameStateType::MatchSimulationState);
    }

    // Runs the game until the screen is open and ready, or gives up after the limit. A false
    // answer has used up the whole limit, so successive calls add up.
    bool Reaches(Screen screen, TimeSpan limit = 1s)
    {
        return run->RunUntil([&] { return ui().currentScreen() == screen && ui().isReady(); }, limit);
    }

    ScriptedHost host;
    std::shared_ptr<Team> rival;
    MatchData fixture;
};

}

TEST_F(GameStateTest, ALeagueMatchStartsByItselfAndWaitsForItsResultBeforeGoingHome)
{
    SetSeason(false);
    GoToLeagueMatch(MatchMode::Live);
    // Together with the next wait this places the automatic start between 2.5 and 2.8 seconds
    // after the loading screen.
    EXPECT_FALSE(Reaches(Screen::MatchScreen, 2500ms));
    ASSERT_TRUE(Reaches(Screen::MatchScreen, 300ms));
    EXPECT_THAT(host.started, ElementsAre(MatchType::LeagueMatch));
    EXPECT_EQ(states().userData().previousState, GameStateType::FrontendState) << "A match is never the stored state";

    auto& match = states().GetState<MatchSimulationState>();
    // The host has not finished, so a continue must not end the match.
    states().OnContinueButton();
    EXPECT_TRUE(match.IsMatchUnderWay());
    // With no result from the backend yet, the state shows the loading display and stays, instead
    // of going home.
    match.OnMatchEndComplete();
    EXPECT_FALSE(Reaches(Screen::HomeScreen));
    EXPECT_TRUE(ui().isLoadingShown);

    // The end has to be reported again for the state to notice the result. Despite two reports the
    // match is ended once.
    host.hasResult = true;
    match.OnMatchEndComplete();
    EXPECT_TRUE(Reaches(Screen::HomeScreen));
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_TRUE(ui().isContinueButtonUsable);
    EXPECT_EQ(host.ends, 1);
}

TEST_F(GameStateTest, TheSeasonsLastReplayWaitsForATapAndEndsInTheSeasonsResults)
{
    SetSeason(true);
    GoToLeagueMatch(MatchMode::Live_Replay);
    // A live match would have begun within three seconds; a replay is still waiting after ten.
    EXPECT_FALSE(Reaches(Screen::MatchScreen, 10s));
    ui().onTapToContinue();
    ASSERT_TRUE(Reaches(Screen::MatchScreen));

    host.isFinished = true;
    // Finishing the season's last fixture leads to the rewards instead of the home screen. The
    // step is stored at that point, so a restart can pick it up.
    app().appStateManager.OnContinueButton();
    ASSERT_TRUE(Reaches(Screen::EndSeasonRewardsScreen));
    EXPECT_EQ(states().userData().postSeasonPreviousState, EndSeasonStep::SeasonResultsScreen);
    const MatchHistoryEntry& summary = states().GetState<EndSeasonState>().matchHistory();
    EXPECT_EQ(summary.awayTeamPlayfabID, rival->playfabID);

    app().appStateManager.OnContinueButton();
    EXPECT_TRUE(Reaches(Screen::HomeScreen));
    // The stored step is cleared once the results are left, or the next start would show them
    // again.
    EXPECT_EQ(states().userData().postSeasonPreviousState, EndSeasonStep::None);
}

TEST_F(GameStateTest, OnlyTheSeasonsResultsEndTheSeason)
{
    SetSeason(true);
    states().ChangeState(GameStateType::EndSeasonState);
    ASSERT_TRUE(Reaches(Screen::EndSeasonRewardsScreen));

    // The settings, opened from the top bar over the results, pass on a continue once a graphics level is applied.
    ui().ChangeScreen(Screen::OptionsScreen);
    states().OnContinueButton();
    // Gives a wrongly accepted continue some frames in which to change the state before the
    // checks.
    run->RunFrames(3);
    EXPECT_EQ(states().GetState(), GameStateType::EndSeasonState);
    EXPECT_EQ(ui().currentScreen(), Screen::OptionsScreen);

    ui().OnBackButton();
    ASSERT_TRUE(Reaches(Screen::EndSeasonRewardsScreen));
    states().OnContinueButton();
    EXPECT_TRUE(Reaches(Screen::HomeScreen));
    EXPECT_EQ(states().GetState(), GameStateType::FrontendState);
}

TEST_F(GameStateTest, AQuickMatchWaitsForItsOwnSimulationAndReturnsToItsScreen)
{
    // One that is over is still the current match while the next is being built.
    game().currentMatch = NewMatch();
    auto& match = states().GetState<QuickMatchState>();
    match.Setup(host, rival, fixture);
    GoTo(GameStateType::QuickMatchState);
    EXPECT_FALSE(Reaches(Screen::MatchScreen, 5s));
    // The screen opens for the match handed over here. The earlier one in `currentMatch` was there
    // all along and did not count for five seconds.
    host.onCreated(NewMatch());
    ASSERT_TRUE(Reaches(Screen::MatchScreen));
    EXPECT_EQ(game().matchMode, MatchMode::Quick);

    app().appStateManager.OnBackKeyReleased();
    run->RunFrames();
    EXPECT_THAT(ui().smallInfos, ElementsAre("You cannot go back during a match."));

    // `hasResult` stays false: unlike a league match, a quick match goes back without waiting for
    // an answer.
    host.isFinished = true;
    match.OnMatchEndComplete();
    EXPECT_TRUE(Reaches(Screen::QuickMatchScreen));
    // The history is rebuilt with the home screen alone, so going back from here cannot lead into
    // the match.
    EXPECT_THAT(ui().backStack, ElementsAre(Screen::HomeScreen));
    EXPECT_EQ(game().matchMode, MatchMode::Live);
}

TEST_F(GameStateTest, ACareerResumesOnlyWhereThereIsSomethingToShow)
{
    // Of these stored states only the season's end is shown again. A match cannot be taken up
    // halfway, so the others lead home.
    const std::pair<GameStateType, Screen> cases[] = {
        {GameStateType::QuickMatchState, Screen::HomeScreen},
        {GameStateType::MatchSimulationState, Screen::HomeScreen},
        {GameStateType::PostMatchCompetitionState, Screen::HomeScreen},
        {GameStateType::EndSeasonState, Screen::EndSeasonRewardsScreen},
    };
    for (const auto& [stored, screen] : cases)
    {
        // Every case gets a fresh season, since ending one or resuming it may change the record
        // that the next case depends on.
        SetSeason(true);
        game().save().gameStateUserData->previousState = stored;
        app().QuitToMainMenu();
        app().ContinueGame();
        EXPECT_TRUE(Reaches(screen, 20s)) << EnumName(stored);
    }

    // The last case left the career at the season's end. With the last fixture unplayed there is
    // nothing to end, so it resumes at home.
    SetSeason(false);
    app().QuitToMainMenu();
    app().ContinueGame();
    EXPECT_TRUE(Reaches(Screen::HomeScreen, 20s)) << "A new season has begun since";
}

TEST_F(GameStateTest, ACareerLeftInItsTutorialResumesByTheStateItStoredAndItsEndStoresNoStep)
{
    // The tutorial runs on the front end, so a career left in it comes back home with no tutorial; only one left
    // before the front end was entered starts the tutorial again over its squad.
    const std::pair<GameStateType, Screen> cases[] = {
        {GameStateType::FrontendState, Screen::HomeScreen},
        {GameStateType::NewGameState, Screen::SquadScreen_Tutorial},
    };
    for (const auto& [stored, screen] : cases)
    {
        SetSeason(true);
        // Marks the league as just starting, so the played fixture does not draw the career into
        // the season's end.
        game().save().leagueUserData->careerLeagueData->progress = CareerLeagueData::Progress::LeagueStart;
        *game().save().gameStateUserData = {.previousState = stored,
                                            .newGameCurrentState = NewGameStep::GuidedTutorial};
        app().QuitToMainMenu();
        app().ContinueGame();
        EXPECT_TRUE(Reaches(screen, 20s)) << EnumName(stored);
        // Both cases store the same tutorial step, so the stored state alone decides whether the
        // tutorial runs.
        EXPECT_EQ(ui().isTutorialActive(), stored == GameStateType::NewGameState) << EnumName(stored);
    }

    // Its end stores nothing of the new career: the front end stored on the way in is what the next start reads.
    ui().EndTutorial();
    EXPECT_FALSE(ui().isTutorialActive());
    EXPECT_EQ(game().save().gameStateUserData->newGameCurrentState, NewGameStep::GuidedTutorial);
    // The career had been stored under `NewGameState`; entering the front end replaced that, which
    // is what keeps the tutorial from starting again.
    EXPECT_EQ(game().save().gameStateUserData->previousState, GameStateType::FrontendState);
    app().QuitToMainMenu();
    app().ContinueGame();
    EXPECT_TRUE(Reaches(Screen::HomeScreen, 20s));
    EXPECT_FALSE(ui().isTutorialActive());
}

TEST_F(GameStateTest, AnUnwatchedCupExitIsShownAStepAtATimeAndThenCountsAsSeen)
{
    fixture.h = MatchHistory{.x = 120, .y = 121, .xWT = 9, .yWT = 4, .g = true};
    game().save().cupUserData = std::make_shared<CupUserData>();
    CareerCupData& cup = game().save().cupUserData->careerCupData.emplace();
    cup.knockoutData.matchData = {fixture};

    auto& results = states().GetState<PostCompetitionMatchState>();
    // Only some competitions have results to step through here, and the career league is refused
    // before anything is shown.
    EXPECT_THROW(results.Setup({}, Competition::CareerLeague), std::invalid_argument);
    results.Setup({}, Competition::Cup);
    // Forgets the screens of the way in, so the list checked at the end starts with the results.
    ui().shownScreens.clear();
    states().ChangeState(GameStateType::PostMatchCompetitionState);
    EXPECT_EQ(results.matchHistory().GetScoreString(), "120 : 121");
    EXPECT_EQ(results.matchHistory().awayWickets, 4);

    // Five presses pass through only three screens, since some of them move on a step within the
    // same screen. The fixture's flag is down after the fourth, before the last press goes home.
    for (int press = 0; press < 4; ++press)
        states().OnContinueButton();
    EXPECT_FALSE(cup.knockoutData.matchData[0].h->g);
    states().OnContinueButton();
    EXPECT_THAT(ui().shownScreens,
                ElementsAre(Screen::PostMatchHistoryScreen, Screen::ReputationScreen, Screen::HomeScreen));
}
