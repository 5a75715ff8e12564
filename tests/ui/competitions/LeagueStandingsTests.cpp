/*
 * Checks the league table at two levels. The plain tests feed small hand-made leagues to the
 * static functions that work out the previous order and the pips, so their expected tables can be
 * worked out by hand. The widget tests join a real league first, because the save holds the league
 * data they read only after SetupLeague has called back, and then compare the rows on screen with
 * BuildStandingsData for the same player. The animation test also writes results into the saved
 * league before it places the widget, so that the widget reads them when it is set up.
 */
#include "app/App.h"
#include "game/career/LeagueManager.h"
#include "ui/UiTest.h"
#include "ui/competitions/UILeagueStandingsWidget.h"

using model::LeagueData;
using model::LeagueStandingsEntry;
using model::MatchData;
using model::MatchHistory;
using model::MatchResult;
using ui::StandingsAnimationMode;
using ui::UILeagueStandingsWidget;

namespace
{

// Builds a match, played only if runs are given as home then away. The run rate is the margin over
// twenty overs, with the opposite sign for the away side: 160 to 100 gives 3 and -3. Without runs
// h stays empty, which is what marks the match as not played.
MatchData Fixture(std::string home, std::string away, int round, std::optional<std::pair<int, int>> runs = {})
{
    MatchData fixture{0, std::move(home), std::move(away), std::nullopt, round};
    if (runs)
    {
        const float rate = static_cast<float>(runs->first - runs->second) / 20;
        fixture.h = MatchHistory{runs->first, runs->second, true, 20, 20, rate, -rate, 5, 5};
    }
    return fixture;
}

/// Four clubs over two rounds. After the first the table reads A, C, P, B; P's big win in the second puts it top,
/// with the others all on two points: P, C, A, B.
LeagueData TwoRounds(bool secondPlayed = true)
{
    LeagueData league;
    // Leaves the second round's fixtures in the league but without a result when secondPlayed is
    // false, so both variants have the same clubs and rounds.
    const auto second = [&](std::pair<int, int> runs) { return secondPlayed ? std::optional(runs) : std::nullopt; };
    // With both rounds played each club has one win and one loss, so the run rate decides the
    // order. The means of the two rounds are P (-1 + 5) / 2 = 2, C (1 - 0.5) / 2 = 0.25, A (3 - 5)
    // / 2 = -1 and B (-3 + 0.5) / 2 = -1.25.
    league.matchData = {Fixture("A", "B", 0, std::pair(160, 100)), Fixture("C", "P", 0, std::pair(140, 120)),
                        Fixture("P", "A", 1, second({200, 100})), Fixture("B", "C", 1, second({130, 120}))};
    return league;
}

// Reduces a table to its club IDs in table order, so that a whole order can be compared in one
// matcher.
std::vector<std::string> Teams(const std::vector<LeagueStandingsEntry>& table)
{
    std::vector<std::string> teams;
    for (const LeagueStandingsEntry& entry : table)
        teams.push_back(entry.playfabID);
    return teams;
}

}

TEST(LeagueStandings, LaysThePlayersRowOutWhereItStoodBeforeTheLatestRound)
{
    using testing::ElementsAre;
    const LeagueData league = TwoRounds();
    // An assertion that stops the test, since the previous orders below are only meaningful if the
    // current one is as expected.
    ASSERT_THAT(Teams(league.BuildStandingsData("P")), ElementsAre("P", "C", "A", "B"));

    // Only the player's row is put back, among the others in their current order.
    EXPECT_THAT(Teams(UILeagueStandingsWidget::PreviousOrder(league, "P", StandingsAnimationMode::PlayerOnly)),
                ElementsAre("C", "A", "P", "B"));
    // Here the whole table is rebuilt as it was after the first round, so A and C change places as
    // well, which PlayerOnly does not show.
    EXPECT_THAT(Teams(UILeagueStandingsWidget::PreviousOrder(league, "P", StandingsAnimationMode::AllTeams)),
                ElementsAre("A", "C", "P", "B"));

    // After the first round the table before it counted no match, and a level table puts the player first.
    const LeagueData afterOne = TwoRounds(false);
    // The others keep their current order A, C, B while P goes from third to the first place of a
    // level table.
    EXPECT_THAT(Teams(UILeagueStandingsWidget::PreviousOrder(afterOne, "P", StandingsAnimationMode::PlayerOnly)),
                ElementsAre("P", "A", "C", "B"));
    // With no result at all there is no latest round to take away, and the call still has to give
    // rows that count no match.
    LeagueData unplayed = afterOne;
    for (MatchData& fixture : unplayed.matchData)
        fixture.h.reset();
    for (const LeagueStandingsEntry& entry :
         UILeagueStandingsWidget::PreviousOrder(unplayed, "P", StandingsAnimationMode::AllTeams))
        EXPECT_EQ(entry.matchesPlayed, 0) << entry.playfabID;
}

TEST(LeagueStandings, PipsShowTheLatestRoundFirstAndNothingForARoundNotPlayed)
{
    const LeagueData league = TwoRounds();
    using Pips = std::vector<std::optional<MatchResult>>;
    // P won round 1 and lost round 0, so the latest comes first. The third pip lies beyond the two
    // rounds and stays empty, which keeps the list at the length asked for.
    EXPECT_EQ(ui::UILeagueTeamEntry::Pips(league, "P", 3), (Pips{MatchResult::Win, MatchResult::Lose, std::nullopt}));
    EXPECT_EQ(ui::UILeagueTeamEntry::Pips(league, "B", 2), (Pips{MatchResult::Win, MatchResult::Lose}));
    // A club with no fixture in a round has an empty pip for it.
    EXPECT_EQ(ui::UILeagueTeamEntry::Pips(league, "Z", 2), (Pips{std::nullopt, std::nullopt}));

    LeagueData unplayed = league;
    for (MatchData& fixture : unplayed.matchData)
        fixture.h.reset();
    EXPECT_EQ(ui::UILeagueTeamEntry::Pips(unplayed, "P", 2), (Pips{std::nullopt, std::nullopt}));
}

using LeagueStandingsWidget = UiTest;

// Compares the placed widget with the standings row by row, then sets the same widget up as an
// inactive table. The completion counter runs through both parts, so the second can show that its
// callback was not called.
TEST_F(LeagueStandingsWidget, ShowsEveryClubOfTheLeagueWithDividersAfterEachPlayoffGroup)
{
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    // Joining ends in a callback, so the test runs the game until it has come. The league data is
    // dereferenced without a check just below and must exist by then.
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    const model::LeagueData& league = *game().leagueManager.leagueUserData()->careerLeagueData->leagueData;
    const std::string player = app::App::instance().GetPlayerID();
    const std::vector<LeagueStandingsEntry> table = league.BuildStandingsData(player);
    // The gap checks below go as far as the ninth row, index 8, and would read past the end of a
    // shorter table.
    ASSERT_GE(table.size(), 9u);

    auto& widget = Place<UILeagueStandingsWidget>("UILeagueStandingsWidget");
    int completed = 0;
    widget.Setup(
        model::Competition::CareerLeague, [&] { ++completed; }, true);
    EXPECT_EQ(completed, 1) << "outside a match the table is final at once";
    EXPECT_TRUE(scene::Node(&widget, "activeLeagueContainers").activeSelf());
    Wait();
    Shoot("league-standings");

    const scene::Node body(&widget, "tableBody");
    std::vector<scene::Node> rows;
    // The list may hold rows that are switched off, so only the active ones are counted against
    // the table.
    for (const scene::Node& row : scene::Node(&widget, "teamEntriesList").children())
        if (row.activeSelf())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), table.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].FindDeep("positionLabel").GetString("value"), std::to_string(i + 1));
        EXPECT_EQ(rows[i].FindDeep("playerEntryContainerArray").activeSelf(), table[i].playfabID == player) << i;
        if (i > 0)
        {
            EXPECT_GT(rows[i].rect().y, rows[i - 1].rect().y) << "rows stand in table order";
        }
    }
    // The play-off groups are set apart by a wider gap than the rows between them.
    const auto gap = [&](size_t i) { return rows[i].rect().y - rows[i - 1].rect().y; };
    // gap(i) is the distance from row i - 1 to row i. gap(4) therefore lies between the fourth and
    // fifth places and gap(8) between the eighth and ninth, which are the two places where a group
    // ends.
    EXPECT_GT(gap(4), gap(3));
    EXPECT_GT(gap(8), gap(7));
    EXPECT_EQ(gap(2), gap(3));
    int dividers = 0;
    for (const scene::Node& divider : scene::Node(&widget, "dividerList").children())
        dividers += divider.activeSelf();
    EXPECT_EQ(dividers, 2);

    // The club has only just joined, so no match has been played yet.
    EXPECT_EQ(scene::Label(&widget, "gamesPlayedLabel").text(),
              "0 of " + std::to_string(league.GetMatchCountPerTeam()) + " games played");

    // A table that is not the active league lays no rows out and does not complete.
    widget.Setup(
        model::Competition::CareerLeague, [&] { ++completed; }, false);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scene::Node(&widget, "activeLeagueContainers").activeSelf());
    EXPECT_TRUE(scene::Node(&widget, "inactiveLeagueContainers").activeSelf());

    SetLanguage(GameLanguage::German);
    widget.Setup(model::Competition::CareerLeague, {}, true);
    Wait();
    Shoot("league-standings-de");
    SetLanguage(GameLanguage::English);
}

TEST_F(LeagueStandingsWidget, AfterARoundThePlayersRowMovesFromItsPlaceBeforeItToItsOwn)
{
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    const std::string player = app::App::instance().GetPlayerID();
    // The club loses its first match heavily and wins its second as heavily; every other match goes to the home side
    // by ten runs.
    LeagueData& league = *game().save().leagueUserData->careerLeagueData->leagueData;
    // Only rounds 0 and 1 get results. Later fixtures are passed over and stay unplayed, which
    // makes round 1 the latest round and round 0 the table before it.
    for (MatchData& fixture : league.matchData)
    {
        if (fixture.r > 1)
            continue;
        std::pair runs(150, 140);
        if (fixture.x == player || fixture.y == player)
        {
            const std::pair mine = fixture.r == 0 ? std::pair(50, 200) : std::pair(250, 50);
            // The runs in mine are the player's first, while Fixture takes the home side's first,
            // so they are swapped when the player is away. In round 0 an away player gives 200 to
            // 50, a home loss being 50 to 200.
            runs = fixture.x == player ? mine : std::pair(mine.second, mine.first);
        }
        fixture = Fixture(fixture.x, fixture.y, fixture.r, runs);
    }
    // Counts from 0 at the top of the table, so a club that climbs goes from a larger number to a
    // smaller one.
    const auto placeOf = [&](const std::vector<LeagueStandingsEntry>& table) {
        const std::vector<std::string> teams = Teams(table);
        return static_cast<int>(std::ranges::find(teams, player) - teams.begin());
    };
    const int now = placeOf(league.BuildStandingsData(player));
    const int was = placeOf(UILeagueStandingsWidget::PreviousOrder(league, player, StandingsAnimationMode::PlayerOnly));
    ASSERT_GT(was, now) << "the second round lifts the club";

    auto& widget = Place<UILeagueStandingsWidget>("UILeagueStandingsWidget");
    // The timings are set before ShowEntries starts the move that the test waits for.
    widget.animationDelay = 0.3f;
    widget.animationDuration = 0.6f;
    int completed = 0;
    widget.Setup(model::Competition::CareerLeague, {}, true);
    widget.ShowEntries(true, [&] { ++completed; });

    const auto rows = [&] {
        std::vector<scene::Node> shown;
        for (const scene::Node& row : scene::Node(&widget, "teamEntriesList").children())
            if (row.activeSelf())
                shown.push_back(row);
        return shown;
    };
    // Finds the row by its player container and not by its index, because during the move its
    // place on screen and its place in the table differ.
    const auto playersRow = [&] {
        for (const scene::Node& row : rows())
            if (row.FindDeep("playerEntryContainerArray").activeSelf())
                return row;
        return scene::Node();
    };
    const std::vector<scene::Point>& slots = widget.slots();
    ASSERT_EQ(slots.size(), rows().size());
    // At first the row stands where the club stood, showing the place that it holds now.
    EXPECT_EQ(playersRow().FindDeep("positionLabel").GetString("value"), std::to_string(now + 1));
    // The label shows the place now held while the position is still that of the old slot, so the
    // two checks use different indices.
    EXPECT_NEAR(playersRow().rect().y, slots[static_cast<size_t>(was)].y, 0.5);
    EXPECT_TRUE(widget.isAnimating());
    EXPECT_EQ(completed, 0);

    ASSERT_TRUE(run->RunUntil([&] { return !widget.isAnimating(); }));
    EXPECT_EQ(completed, 1);
    // Every row ends in the slot of the place that it shows.
    for (const scene::Node& row : rows())
    {
        // Labels count from 1 and slots from 0: a row labelled 3 has to stand at slots[2].
        const int place = std::stoi(row.FindDeep("positionLabel").GetString("value"));
        EXPECT_NEAR(row.rect().y, slots[static_cast<size_t>(place - 1)].y, 0.5) << place;
    }
    EXPECT_NEAR(playersRow().rect().y, slots[static_cast<size_t>(now)].y, 0.5);

    // Without a move the table is final at once.
    widget.ShowEntries(false, [&] { ++completed; });
    // The count is read straight after the call, so the callback has to run before ShowEntries
    // returns.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(widget.isAnimating());

    // Its pips, the latest first, read as the table's own columns do in the player's language.
    for (const auto& [language, win, loss] :
         {std::tuple(GameLanguage::English, "W", "L"), std::tuple(GameLanguage::German, "S", "N")})
    {
        SetLanguage(language);
        Wait();
        const std::vector<scene::Node> pips = playersRow().FindDeep("matchHistory").Each();
        ASSERT_GE(pips.size(), 2u);
        // The club won round 1 and lost round 0, so the win stands first.
        EXPECT_EQ(pips[0].children().front().GetString("value"), win);
        EXPECT_EQ(pips[1].children().front().GetString("value"), loss);
    }
    SetLanguage(GameLanguage::English);
}

// The first argument is the bar's height in layout units. A bar that is set up with 0 switches its
// own node off and does not stay as an empty strip with labels.
TEST_F(LeagueStandingsWidget, ABracketBarOfNoHeightIsHidden)
{
    auto& bar = Place<ui::UILeagueBracketEntry>("UILeagueBracketEntry");
    bar.Setup(80, 12, model::PointZone::Promotion, true);
    EXPECT_TRUE(bar.node.activeSelf());
    EXPECT_FLOAT_EQ(bar.node.rect().height, 80);
    EXPECT_EQ(scene::Label(&bar, "headerLabel").text(), "Promotion");
    EXPECT_EQ(scene::Label(&bar, "pointsLabel").text(), "12 pts");
    EXPECT_TRUE(scene::Node(&bar, "isCurrentBracketContainer").activeSelf());

    bar.Setup(0, 4, model::PointZone::Relegation, false);
    EXPECT_FALSE(bar.node.activeSelf());
}
