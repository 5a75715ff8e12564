/*
 * Takes the season's screens through a league, its play-offs, its end and a cup, and checks what
 * they show against the model. Tests prepare the saved record first, by editing it in place or by
 * taking the backend's copy, and open the screen afterwards, since a screen is filled from the
 * record. Expected values come from the model's own functions where the league is generated and
 * are written out where the test makes up the matches. The fixture class holds the shared steps
 * for joining, playing a round, opening a screen and building a cup. Plain tests cover the
 * season's summary and the paging of the competition strip without a screen.
 */
#include "app/App.h"
#include "backend/Fault.h"
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "client/Client.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/economy/FinancesManager.h"
#include "game/states/GameStateManager.h"
#include "model/competitions/LeagueUserData.h"
#include "ui/UiTest.h"
#include "ui/competitions/CompetitionScreen.h"
#include "ui/competitions/EndSeasonRewardsScreen.h"
#include "ui/competitions/LeagueBench.h"
#include "ui/competitions/LeagueFixturesScreen.h"
#include "ui/competitions/LeaguePlayoffScreen.h"
#include "ui/competitions/TrophyCabinetScreen.h"
#include "ui/widgets/UIFixtureEntry.h"

#include <fmt/format.h>

using model::LeagueUserData;
using model::MatchData;
using model::MatchHistory;
using scene::Node;

namespace
{

class SeasonScreens : public UiTest
{
protected:
    std::string Player() const { return app::App::instance().GetPlayerID(); }

    // Has to come before League() is used for its career data. The assertion ends only this
    // function when it fails, so the calling test goes on to its next line.
    void Join()
    {
        bool joined = false;
        game().leagueManager.SetupLeague([&] { joined = true; });
        ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    }

    /// The player's record as the game holds it.
    LeagueUserData& League() { return *game().save().leagueUserData; }

    /// Plays a round of the league on the backend, and has the game hold the backend's record, as a login would.
    /// In round 0 every match is tied; in the others the home side wins.
    LeagueUserData PlayRound(int round)
    {
        // The backend's record is edited and copied out within one WithCareer call, so the copy
        // includes the round just played. OnParse runs on the copy before the game gets it. The
        // save then holds a new object, so a reference taken from League() before this call no
        // longer refers to the current record, and the returned value is a separate copy for the
        // test to compare with.
        LeagueUserData stored;
        run->backend.server().WithCareer(Player(), [&](backend::Career& career) {
            for (MatchData& fixture : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
                if (fixture.r == round)
                    fixture.h = round == 0 ? MatchHistory{150, 150, true, 20, 20, 0, 0, 6, 6}
                                           : MatchHistory{170 + round, 120, true, 20, 20, 2.5f, -2.5f, 8, 3};
            stored = career.Read<LeagueUserData>();
        });
        stored.OnParse();
        game().save().leagueUserData = std::make_shared<LeagueUserData>(stored);
        return stored;
    }

    // Goes to a screen, waits, and returns it as its own type. The cast is to a reference, so if
    // another screen is showing it throws std::bad_cast. A screen that sends the player elsewhere
    // at once therefore can't be opened this way and needs GoTo. Opening by the base type UIScreen
    // is enough where only the screen's nodes are read.
    template <class T>
    T& Open(game::Screen screen)
    {
        GoTo(screen);
        Wait();
        return dynamic_cast<T&>(*manager->currentScreen());
    }

    /// A match whose home side won.
    static MatchData Won(std::string home, std::string away, int round)
    {
        return MatchData{.x = std::move(home),
                         .y = std::move(away),
                         .h = MatchHistory{160, 120, true, 20, 20, 2, -2, 8, 4},
                         .r = round};
    }
    /// A cup of these matches, whose losers are out.
    static model::CupUserData Cup(std::vector<MatchData> matches)
    {
        model::CupUserData cup;
        model::CareerCupData& data = cup.careerCupData.emplace();
        // The list is moved into the cup here, so the loop below has to read it from the cup, as
        // matches is no longer usable.
        data.knockoutData.matchData = std::move(matches);
        // Adds one round entry for each match and not for each round: seven matches in rounds 0,
        // 0, 0, 0, 1, 1, 2 give seven entries with these numbers.
        for (const MatchData& fixture : data.knockoutData.matchData)
        {
            model::PlayoffRoundData round;
            round.round = fixture.r;
            round.loserIndex = -1;
            data.knockoutData.roundData.push_back(round);
        }
        return cup;
    }

    // Takes the children that are active and have an implicitHeight property, and leaves out other
    // active children of the list. The order is kept, so the row at index i can be compared with
    // entry i of the model.
    static std::vector<Node> Shown(const Node& list)
    {
        std::vector<Node> shown;
        for (const Node& row : list.children())
            if (row.activeSelf() && row.Has("implicitHeight"))
                shown.push_back(row);
        return shown;
    }
};

}

TEST_F(SeasonScreens, AfterEveryRoundTheTableAndTheFixturesAgreeWithTheBackendsRecord)
{
    Join();
    const std::string player = Player();
    const int rounds = League().careerLeagueData->leagueData->GetMatchCountPerTeam();
    // A league of only a round or two would hardly test the change from the tied first round to
    // the decided ones.
    ASSERT_GT(rounds, 2);
    for (int round = 0; round < rounds; ++round)
    {
        // Each pass plays one more round on top of those before, so both screens are opened again
        // with a record that has grown by one round.
        const LeagueUserData stored = PlayRound(round);
        const model::LeagueData& league = *stored.careerLeagueData->leagueData;

        auto& table = Open<ui::UIScreen>(game::Screen::LeagueEndGameScreen);
        const std::vector<model::LeagueStandingsEntry> standings = league.BuildStandingsData(player);
        const std::vector<Node> rows = Shown(Node(&table, "leagueWidget").FindDeep("teamEntriesList"));
        ASSERT_EQ(rows.size(), standings.size()) << round;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].FindDeep("playerEntryContainerArray").activeSelf(), standings[i].playfabID == player)
                << round << " " << i;
            EXPECT_EQ(rows[i].FindDeep("pointsLabel").GetString("value"), std::to_string(standings[i].points))
                << round << " " << i;
            // Every club plays once in a round, so after round index 2 each row has to read 3.
            EXPECT_EQ(rows[i].FindDeep("playedLabel").GetString("value"), std::to_string(round + 1));
        }

        auto& fixtures = Open<ui::LeagueFixturesScreen>(game::Screen::LeagueFixturesScreen);
        const std::vector<MatchData> matches = stored.careerLeagueData->GetPlayerMatches(player);
        const std::vector<Node> lines = Shown(Node(&fixtures, "fixturesGrid"));
        ASSERT_EQ(lines.size(), matches.size());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            // Fixtures still to come are in the list as well, so the result may show only for a
            // match that has one.
            EXPECT_EQ(lines[i].FindDeep("resultContainer").activeSelf(), matches[i].h.has_value()) << i;
            EXPECT_EQ(lines[i].FindDeep("roundLabel").GetString("value"), "Round " + std::to_string(matches[i].r + 1));
        }
        // Round 0 is the one that PlayRound ties. The checks read the first line, which has to be
        // the player's match of that round.
        if (round == 0)
        {
            Shoot("league-fixtures-after-a-tie");
            // A tied match keeps its row, with the draw's mark.
            EXPECT_TRUE(lines[0].FindDeep("m_DrawContainers").activeSelf());
            EXPECT_FALSE(lines[0].FindDeep("m_WinContainers").activeSelf());
            EXPECT_FALSE(lines[0].FindDeep("m_LossContainers").activeSelf());
        }
    }
}

TEST_F(SeasonScreens, TheBracketShowsEachMatchByItsPlayOffDayAndItsClubsAsTheyAreKnown)
{
    Join();
    const std::string player = Player();
    model::CareerLeagueData& season = *League().careerLeagueData;
    const std::vector<std::string> clubs = season.leagueData->GetTeamIDs();
    ASSERT_GE(clubs.size(), 4u);
    // The opponent must not be the player, so the second club is taken when the player is first in
    // the list.
    const std::string& other = clubs[0] == player ? clubs[1] : clubs[0];
    // Gives every league match a result before the progress moves on to the play-offs, as the
    // league has to be over by then.
    for (MatchData& fixture : season.leagueData->matchData)
        fixture.h = MatchHistory{160, 140, true, 20, 20, 1, -1, 7, 5};
    season.progress = model::LeagueProgress::Playoff;

    // The play-offs are played on their own days, which follow the league's last round.
    model::KnockoutData& bracket = season.playoffData.emplace();
    // The first play-off day is one day after the start of the last league round. The three
    // play-off rounds follow on that day, the next and the one after.
    const DateTime first =
        season.leagueData->GetMatchStartTimeUTC(season.leagueData->GetMaxRoundNumber()) + std::chrono::days(1);
    for (int round = 0; round < 3; ++round)
        bracket.roundData.push_back({{round, ToTicks(first + std::chrono::days(round))}});
    // The two matches of round 0 have results, and the later two have none. The player is the away
    // side of the first and wins it by a single run, 131 to 130, so a screen that took the home
    // side for the winner would show.
    bracket.matchData = {
        {.id = 1, .x = other, .y = player, .h = MatchHistory{130, 131, true, 20, 20, -1, 1, 9, 7}, .r = 0},
        {.id = 2, .x = clubs[2], .y = clubs[3], .h = MatchHistory{170, 100, true, 20, 20, 3, -3, 5, 10}, .r = 0},
        {.id = 3, .x = other, .y = "", .r = 1},
        {.id = 4, .x = "", .y = "", .r = 2}};

    auto& screen = Open<ui::LeaguePlayoffScreen>(game::Screen::LeaguePlayoffScreen);
    Shoot("league-playoffs");
    const auto entry = [&](const char* name) { return Node(&screen, name); };
    const auto date = [](DateTime utc) { return ui::UIFixtureEntry::ShortDateText(utc); };
    EXPECT_EQ(entry("qualifier1").FindDeep("startDate").GetString("value"), date(first));
    EXPECT_EQ(entry("qualifier2").FindDeep("startDate").GetString("value"), date(first + std::chrono::days(1)));

    // The away side won the first qualifier.
    const Node q1 = entry("qualifier1");
    EXPECT_FALSE(q1.FindDeep("homeWinContainers").activeSelf());
    EXPECT_TRUE(q1.FindDeep("homeLossContainers").activeSelf());
    EXPECT_TRUE(q1.FindDeep("awayWinContainers").activeSelf());
    EXPECT_FALSE(q1.FindDeep("awayLossContainers").activeSelf());

    // The second qualifier knows its home side only; the final neither.
    const auto shownState = [](const Node& match, const char* groups) {
        int shown = -1, index = 0;
        for (const Node& group : Node(match).FindDeep(groups).parent().children())
            if (group.name() == groups)
                shown = group.activeSelf() ? index : shown, ++index;
        return shown;
    };
    using TeamState = ui::UIPlayoffFixtureEntry::TeamState;
    EXPECT_EQ(shownState(entry("qualifier2"), "homeTeamStates"), static_cast<int>(TeamState::Selected));
    EXPECT_EQ(shownState(entry("qualifier2"), "awayTeamStates"), static_cast<int>(TeamState::Unknown));
    EXPECT_EQ(shownState(entry("final"), "homeTeamStates"), static_cast<int>(TeamState::Unknown));
    EXPECT_EQ(shownState(entry("qualifier1"), "homeTeamStates"), static_cast<int>(TeamState::Played));

    // A fixture row of a play-off match is dated by the play-off days, not by the league round of the same number.
    auto& bench = Place<LeagueBench>("LeagueBench");
    // The row is given the match by pointer. It points into the bracket's list, which is not
    // changed again while the row is in use.
    ui::UIFixtureEntry& row = *bench.rows[0];
    row.Setup(&bracket.matchData[2], {}, player, model::PlayoffProgress::Qualifier2);
    EXPECT_EQ(Node(row.node).FindDeep("dateLabel").GetString("value"), date(first + std::chrono::days(1)));
    // Makes sure that the check above can fail: if both days had the same text, a row dated by the
    // league's round 1 would pass too.
    EXPECT_NE(date(first + std::chrono::days(1)), date(season.leagueData->GetMatchStartTimeUTC(1)));
}

// Follows the continue button through a failed and a successful payment. The first tap only
// changes what the results widget shows, the second calls the backend and fails, and the third
// calls it again. The call count tells the retry from a screen that moved on by itself.
TEST_F(SeasonScreens, TheSeasonsEndMovesOnOnlyOnceTheBackendHasPaidItsPrizes)
{
    Join();
    auto& screen = Open<ui::EndSeasonRewardsScreen>(game::Screen::EndSeasonRewardsScreen);
    Shoot("season-end");
    const Node continueButton = Node(&screen, "leagueResultsWidget").FindDeep("continueButton");
    ASSERT_TRUE(continueButton);
    Tap(continueButton);
    Wait();
    ASSERT_EQ(Node(&screen, "leagueResultsWidget").FindDeep("stateCaptions").activeSelf(), false)
        << "the first continue turns to the packs";

    // Fails only the call named OnLeagueEnd. Other calls get a default Fault, so that nothing else
    // disturbs the screen.
    faults = [](const std::string& call) {
        return call == "OnLeagueEnd" ? backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest)
                                     : backend::Fault();
    };
    Tap(continueButton);
    Wait(std::chrono::seconds(2));
    // The fault is lifted before the next tap, or the retry would fail as well. The errors
    // forgotten here come from the failure that the test asked for.
    faults = {};
    ForgetErrors();
    EXPECT_EQ(screen.state(), ui::EndSeasonRewardsScreen::State::Results);
    EXPECT_EQ(manager->currentScreen(), &screen);
    EXPECT_EQ(CallsOf("OnLeagueEnd"), 1);

    // After the failure nothing may stand between the player and the button: no loading dialog
    // held open, no reload and no other dialog, each of which is named if there is one.
    EXPECT_FALSE(client::Client::instance().loadingDialog.IsHeld());
    EXPECT_FALSE(app().IsReloading());
    for (const std::type_index& dialog : ui().shownDialogs)
        ADD_FAILURE() << dialog.name();
    // The next continue asks again, and this time the season's end goes on.
    Tap(continueButton);
    Wait(std::chrono::seconds(20));
    EXPECT_EQ(CallsOf("OnLeagueEnd"), 2);
    // The screen has gone on to the packs, and with that it is gone.
    EXPECT_NE(manager->currentScreen()->ScreenType(), game::Screen::EndSeasonRewardsScreen);
}

TEST_F(SeasonScreens, ASeasonsEndMetAgainAfterItWasLeftTakesThePlayerHome)
{
    Join();
    ASSERT_EQ(game().gameStateManager.GetState(), model::GameStateType::FrontendState);
    // The flag is set on the saved record before the screen is entered, as the screen decides by
    // it whether there is still anything to show.
    League().claimedLeagueEndRewards = true;
    // Its prizes are paid and the season's end is over: the back key alone still finds the screen.
    GoTo(game::Screen::EndSeasonRewardsScreen);
    Wait(std::chrono::seconds(1));
    ASSERT_TRUE(manager->currentScreen());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_FALSE(manager->GetScreen(game::Screen::EndSeasonRewardsScreen)) << "left, and off the back stack";
}

TEST_F(SeasonScreens, TheSeasonsEndShowsTheChampionsTitleAndAClubAtTheFootOutsideThePlayoffs)
{
    Join();
    const std::string player = Player();
    model::CareerLeagueData& season = *League().careerLeagueData;
    const std::vector<std::string> clubs = season.leagueData->GetTeamIDs();
    // The list of the other clubs fills the bracket below, where the player must stand only in the
    // matches meant for it.
    std::vector<std::string> others;
    std::ranges::copy_if(clubs, std::back_inserter(others), [&](const std::string& club) { return club != player; });
    ASSERT_GE(others.size(), 3u);
    // Every match goes to the home side by ten runs, but the player's, which the player wins or loses by a hundred.
    const auto playLeague = [&](bool playerWins) {
        for (MatchData& fixture : season.leagueData->matchData)
        {
            const bool playerAtHome = fixture.x == player;
            // The margin is the home side's. It is +100 when the player is at home and wins, or is
            // away and loses, and -100 in the other two cases. An away win for the player thus
            // gives the home side 50 runs to 150, with the rates -5 and 5.
            const int margin = fixture.IsPlayerMatch(player) ? (playerAtHome == playerWins ? 100 : -100) : 10;
            const float rate = static_cast<float>(margin) / 20;
            fixture.h = MatchHistory{150 + margin, 150, true, 20, 20, rate, -rate, 6, 6};
        }
        // The season has to be at its end for the screen to sum it up, and both variants of the
        // league need this.
        season.progress = model::LeagueProgress::LeagueEnd;
    };
    const auto widget = [&](ui::UIScreen& screen) { return Node(&screen, "leagueResultsWidget"); };
    const auto shownState = [](const Node& results) {
        // Returns the number of the active playoffStates group among those of the same name, or -1
        // if none is active. It is compared with PlayoffState, so the groups follow the enum's
        // order.
        int shown = -1, index = 0;
        for (const Node& group : results.FindDeep("playoffStates").parent().children())
            if (group.name() == "playoffStates")
                shown = group.activeSelf() ? index : shown, ++index;
        return shown;
    };

    // Top of the league, then the winner of both its play-off matches.
    playLeague(true);
    model::KnockoutData& bracket = season.playoffData.emplace();
    for (int round = 0; round < 3; ++round)
        bracket.roundData.push_back({{round, 0}});
    const MatchHistory homeWin{180, 120, true, 20, 20, 3, -3, 6, 9};
    // The player beats others[0], who then beats others[1] and so meets the player again in the
    // final. The home side wins in each match, so one shared result serves for all four.
    bracket.matchData = {{.id = 1, .x = player, .y = others[0], .h = homeWin, .r = 0},
                         {.id = 2, .x = others[1], .y = others[2], .h = homeWin, .r = 0},
                         {.id = 3, .x = others[0], .y = others[1], .h = homeWin, .r = 1},
                         {.id = 4, .x = player, .y = others[0], .h = homeWin, .r = 2}};
    auto& champions = Open<ui::EndSeasonRewardsScreen>(game::Screen::EndSeasonRewardsScreen);
    EXPECT_EQ(widget(champions).FindDeep("positionLabel").GetString("value"), "1st");
    EXPECT_EQ(shownState(widget(champions)), static_cast<int>(model::PlayoffState::LeagueChampionship));
    EXPECT_EQ(widget(champions).FindDeep("playoffProgressText").GetString("value"), season.GetPlayoffResult(player));
    // The player has won every league match and two play-off matches: a league of 14 matches would
    // give 16 wins.
    EXPECT_EQ(widget(champions).FindDeep("winLabel").GetString("value"),
              std::to_string(season.leagueData->GetMatchCountPerTeam() + 2));
    Shoot("season-end-champions");
    Open<ui::UIScreen>(game::Screen::LeagueEndGameScreen);
    Shoot("league-table-champions");
    SetLanguage(GameLanguage::German);
    Open<ui::EndSeasonRewardsScreen>(game::Screen::EndSeasonRewardsScreen);
    Shoot("season-end-champions-de");
    SetLanguage(GameLanguage::English);

    // Bottom of the league: no play-offs and no play-off line.
    playLeague(false);
    // Must follow the first half's last use of bracket, which refers to the data destroyed here.
    // Without this the club would still have the play-off matches that it won.
    season.playoffData.reset();
    auto& foot = Open<ui::EndSeasonRewardsScreen>(game::Screen::EndSeasonRewardsScreen);
    // The last place equals the number of clubs, so the expected text holds for a league of any
    // size.
    EXPECT_EQ(widget(foot).FindDeep("positionLabel").GetString("value"),
              GameUtility::FormatPosition(static_cast<int>(clubs.size())));
    EXPECT_EQ(shownState(widget(foot)), static_cast<int>(model::PlayoffState::None));
    EXPECT_EQ(widget(foot).FindDeep("winLabel").GetString("value"), "0");
    Shoot("season-end-last");
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2340, 1080)})
    {
        window->Resize(width, height);
        Wait();
        Shoot(fmt::format("season-end-last-{}x{}", width, height));
    }
    // Goes back to 1280 by 720, so that the shot of the table is not taken at the last size of the
    // loop.
    window->Resize(1280, 720);
    Open<ui::UIScreen>(game::Screen::LeagueEndGameScreen);
    Shoot("league-table-last");
}

TEST(SeasonSummary, CountsThePlayoffsWinsAndPaysTheirPlace)
{
    // Four clubs; the player, P, ends the league third and then loses the eliminator.
    LeagueUserData league;
    model::CareerLeagueData& season = league.careerLeagueData.emplace();
    auto& table = season.leagueData.emplace();
    // Works the rates out from the runs over twenty overs, so the expected mean further down can
    // be followed from the scores alone.
    const auto played = [](std::string home, std::string away, int homeRuns, int awayRuns, int round) {
        const float rate = static_cast<float>(homeRuns - awayRuns) / 20;
        return MatchData{.x = std::move(home),
                         .y = std::move(away),
                         .h = MatchHistory{homeRuns, awayRuns, true, 20, 20, rate, -rate, 5, 5},
                         .r = round};
    };
    table.matchData = {played("A", "B", 160, 100, 0), played("C", "P", 140, 120, 0), played("P", "B", 150, 100, 1),
                       played("A", "C", 150, 100, 1), played("P", "A", 100, 150, 2), played("B", "C", 130, 120, 2)};
    const std::vector<model::LeagueStandingsEntry> standings = table.BuildStandingsData("P");
    // The club's place is looked up in the table and counts from 0, as leaguePosition does.
    const auto at = std::ranges::find(standings, "P", &model::LeagueStandingsEntry::playfabID) - standings.begin();
    auto& bracket = season.playoffData.emplace();
    // P loses its only play-off match by 40 runs, which is a rate of -2.
    bracket.matchData = {played("A", "C", 150, 140, 0), played("P", "B", 90, 130, 0)};
    bracket.roundData = {{{0, 0}}};

    const ui::SeasonSummary summary = ui::SeasonSummary::Of(league, "P");
    EXPECT_EQ(summary.leaguePosition, at);
    // P beat B in the league and lost to C and A, so it has one win. Its two league losses and the
    // one in the play-offs make three.
    EXPECT_EQ(summary.wins, standings[static_cast<size_t>(at)].wins);
    EXPECT_EQ(summary.losses, standings[static_cast<size_t>(at)].losses + 1);
    // The state is that of the play-offs which the club reached, even though it lost its only
    // match there.
    EXPECT_EQ(summary.playoffState, model::PlayoffState::LeagueChampionship);
    // The mean over the season's four matches: -1, +2.5 and -2.5 in the league, -2 in the eliminator.
    EXPECT_FLOAT_EQ(summary.netRunRate, (-1 + 2.5f - 2.5f - 2) / 4);
    // The reward is paid by the place in the play-offs once there is one, as the backend pays it.
    const model::LeagueEndPositions positions = league.GetLeagueEndPositions("P");
    // Positions count from 0 and a negative play-off position means that there is none, while the
    // reward position counts from 1. A play-off position of 2 gives 3, and without one a league
    // position of 1 gives 2.
    EXPECT_EQ(summary.rewardPosition,
              (positions.playoffPosition >= 0 ? positions.playoffPosition : positions.leaguePosition) + 1);

    // A tied play-off match counts as a loss, though the club's higher place in the table took it on.
    bracket.matchData[1] = played("P", "B", 120, 120, 0);
    const ui::SeasonSummary tied = ui::SeasonSummary::Of(league, "P");
    EXPECT_EQ(tied.wins, summary.wins);
    EXPECT_EQ(tied.losses, summary.losses);
}

TEST(CompetitionStrip, ADragMovesAPageForEachCardWidthBeyondThirtyUnits)
{
    // With cards 300 wide, a drag moves on a page while more than 30 units are left, and each page
    // uses up 300. Exactly 30 moves nothing. From page 0, 70 gives page 1, and 650 would give
    // three pages but stops at the last, page 2. From page 1, -400 would go two pages back and
    // stops at 0. A start at -1 is brought into range even when the drag is too short to move.
    const struct
    {
        int page;
        float delta;
        int expected;
    } cases[] = {{0, 30, 0}, {1, -30, 1}, {0, 70, 1}, {0, 650, 2}, {1, -400, 0}, {2, 100, 2}, {-1, 10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::CompetitionScreen::PageAfterDrag(c.page, c.delta, 300, 3), c.expected)
            << c.page << " " << c.delta;
    // With five pages the same drag does not meet the end, which shows the full count of three.
    EXPECT_EQ(ui::CompetitionScreen::PageAfterDrag(0, 650, 300, 5), 3) << "650, 350, 50, 0";
}

TEST_F(SeasonScreens, TheCupCardIsEmptyWithoutACupAndNamesTheRoundThatTheClubLost)
{
    // The cup is taken out before the screen is opened, so that the card has never shown one when
    // the first checks are made.
    game().save().cupUserData.reset();
    auto& screen = Open<ui::CompetitionScreen>(game::Screen::CompetitionScreen);
    Shoot("competitions-no-cup");
    EXPECT_EQ(screen.currentPage(), 0) << "the strip opens on its first page";
    // The mark of the page shown is no button: it has no other page to move to.
    const std::vector<Node> marks = Node(&screen, "pageToggles").Each();
    ASSERT_FALSE(marks.empty());
    for (size_t page = 0; page < marks.size(); ++page)
        EXPECT_EQ(marks[page].IsInteractable(), page != 0) << page;
    // This node is used again after the second Setup, which fills the same card anew.
    const Node card = Node(&screen, "leagueWidgets");
    EXPECT_TRUE(card.FindDeep("noCompetitionContainer").activeSelf());
    // Its words take the card's wide side, and no countdown stands without a match day.
    EXPECT_GT(card.FindDeep("noCompetitionContainer").rect().width, card.rect().width / 2);
    EXPECT_FALSE(card.FindDeep("containersForWhenNotKnockout").activeSelf());
    // FindDeep gives a single node, so the panels of the same name are reached through their
    // parent and each has to be off.
    for (const Node& panel : card.FindDeep("stateContainers").parent().children())
    {
        EXPECT_FALSE(panel.name() == "stateContainers" && panel.activeSelf());
    }

    // A cup of three rounds: the player won its first match and lost the semi-final; the final is still to come.
    const std::string player = Player();
    // Matches go by round from 0, so the loss in round 1 of three is the semi-final. The last
    // match has no result, which keeps the final open.
    model::CupUserData cup = Cup({Won(player, "B", 0),
                                  Won("C", "D", 0),
                                  Won("E", "F", 0),
                                  Won("G", "H", 0),
                                  Won("C", player, 1),
                                  Won("E", "G", 1),
                                  {.x = "C", .y = "E", .r = 2}});
    model::CareerCupData& data = *cup.careerCupData;
    // The prizes count as claimed here. In the next test the flag is left alone, and the card is
    // expected to offer the claim.
    data.hasClaimedRewards = true;
    data.revealedKnockoutRound = 2;
    // The save gets a copy, so changes to data have to be made before this line to reach the
    // screen.
    game().save().cupUserData = std::make_shared<model::CupUserData>(cup);

    // Sets up the open screen again in place of opening a new one, so the card has to change from
    // empty to knocked out.
    screen.Setup();
    Wait();
    Shoot("competitions-knocked-out");
    EXPECT_FALSE(card.FindDeep("noCompetitionContainer").activeSelf());
    EXPECT_TRUE(card.FindDeep("containersForWhenKnockout").activeSelf());
    EXPECT_EQ(card.FindDeep("knockedOutRoundLabel").GetString("value"), "Semi-Final");
    // A card that had shown no panel yet says that the club is out.
    EXPECT_EQ(card.GetBehaviour<ui::UILeagueWidgetBase>()->state(), ui::UILeagueWidgetBase::State::KnockedOut);
}

// Checks that a gain reported by the wallet carries the screen position of the reward row it
// belongs to. The card has to be in its claiming state when the result arrives, so the screen is
// opened first and stays open until the end.
TEST_F(SeasonScreens, TheCupsPrizesToClaimAreWhereTheMoneyAndInfluenceTheyPayFlyFrom)
{
    // The club lost the final of a cup of two rounds and has not claimed its prizes.
    const std::string player = Player();
    model::CupUserData cup = Cup({Won(player, "Bay", 0), Won("Cove", "Dale", 0), Won("Cove", player, 1)});
    cup.careerCupData->revealedKnockoutRound = 2;
    game().save().cupUserData = std::make_shared<model::CupUserData>(cup);

    Open<ui::CompetitionScreen>(game::Screen::CompetitionScreen);
    const Node card = Node(manager->currentScreen(), "leagueWidgets");
    ASSERT_EQ(card.GetBehaviour<ui::UILeagueWidgetBase>()->state(), ui::UILeagueWidgetBase::State::ClaimRewards);
    Shoot("competitions-claim");
    // The runners-up win money, career XP, influence and a pack, in that order.
    std::vector<Vector2> rows;
    for (const Node& row : Shown(card.FindDeep("rewardsGrid")))
    {
        // The centres are taken in canvas coordinates, which is the space that the reported points
        // are compared in.
        const scene::Point centre = row.canvasRect().center();
        rows.push_back(Vector2{centre.x, centre.y});
    }
    ASSERT_EQ(rows.size(), 4u);
    // The loop at the end reads rows 0 and 2 as money and influence, so their headers are checked
    // first.
    EXPECT_EQ(scene::Label(Shown(card.FindDeep("rewardsGrid"))[0].FindDeep("headerLabel")).text(), "Money");
    EXPECT_EQ(scene::Label(Shown(card.FindDeep("rewardsGrid"))[2].FindDeep("headerLabel")).text(), "Influence");

    game::FinancesManager& wallet = game().financesManager;
    std::map<model::Currency, std::optional<Vector2>> from;
    // Declared after the map that the handler writes to, so it is destroyed before the map is.
    const Lifetime listening;
    wallet.OnGain.Connect(listening,
                          [&](model::Currency currency, int, std::optional<Vector2> point) { from[currency] = point; });
    // The result carries new totals and not differences. Money is raised by 6000 and influence by
    // 20, while the other balances are passed back as they are, so that only these two count as
    // gains.
    wallet.ParseResult({.moneyAmount = wallet.money() + 6000,
                        .influenceAmount = wallet.influence() + 20,
                        .fansAmount = wallet.fans(),
                        .energyAmount = wallet.energy(),
                        .teabreakAmount = wallet.teabreak(),
                        .seasonalCurrencyAmount = wallet.GetCurrency(model::Currency::SeasonalCurrency),
                        .eventStoreTokenAmount = wallet.eventStoreToken(),
                        .success = true});
    // Indexing the map adds an empty entry for a currency that was never reported, so a missing
    // gain fails here like a gain without a point.
    ASSERT_TRUE(from[model::Currency::Money].has_value());
    ASSERT_TRUE(from[model::Currency::Influence].has_value());
    // The number is the currency's row in the grid: the first for money and the third for
    // influence, with career XP between them.
    for (const auto& [currency, row] : {std::pair(model::Currency::Money, 0), std::pair(model::Currency::Influence, 2)})
    {
        EXPECT_NEAR(from[currency]->x, rows[row].x, 0.5f) << EnumName(currency);
        EXPECT_NEAR(from[currency]->y, rows[row].y, 0.5f) << EnumName(currency);
    }
}
