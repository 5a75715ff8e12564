/*
 * Checks the row that shows one league fixture, played or not, over a career that has joined its
 * league. SetUp waits for the league and keeps a pointer to its data, from which the tests pick a
 * fixture. To get a certain result they change a copy of it, hand that copy to a row of the
 * LeagueBench and read the row's containers and labels. The cases are a lost match of the
 * player's, a fixture between other clubs and a tie.
 */
#include "game/career/LeagueManager.h"
#include "ui/UiTest.h"
#include "ui/competitions/LeagueBench.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UIFixtureEntry.h"
#include "ui/widgets/UILeagueData.h"

#include <fmt/format.h>

using ui::UIFixtureEntry;

namespace
{

/// A fixture row over a career that has joined its league.
struct FixtureRow : UiTest
{
    void SetUp() override
    {
        // The base comes first, since it brings up the game and the run that the lines below use.
        UiTest::SetUp();
        bool joined = false;
        game().leagueManager.SetupLeague([&] { joined = true; });
        ASSERT_TRUE(run->RunUntil([&] { return joined; }));
        // A plain pointer into the league manager's data: the fixture does not own it, and it
        // holds only as long as the manager keeps this league data in place.
        league = &*game().leagueManager.leagueUserData()->careerLeagueData->leagueData;
        player = app().GetPlayerID();
    }

    /// The player's first fixture, and a club that the player does not meet in it.
    const model::MatchData& PlayersFixture() const
    {
        // Gives the league's own entry, not a copy. A test that wants another result must copy it
        // before changing anything, or it would alter the league.
        return *std::ranges::find_if(league->matchData,
                                     [&](const model::MatchData& match) { return match.IsPlayerMatch(player); });
    }

    // A name can stand for several nodes, one for each side of the row: index 0 is the club on the
    // left and 1 the one on the right. An index too high throws instead of reading past the end.
    std::string Text(const UIFixtureEntry& row, std::string_view name, int index = 0) const
    {
        return scene::Node(&row, name).Each().at(index).GetString("value");
    }

    const model::LeagueData* league = nullptr;
    std::string player;
};

}

TEST_F(FixtureRow, TheViewersClubStandsLeftWithItsOwnScoreAndResult)
{
    auto& bench = Place<LeagueBench>("LeagueBench");
    auto& row = *bench.rows[0];
    bench.tierCard->Setup(game().leagueManager.leagueUserData()->careerLeagueData->leagueID);
    bench.badge->Setup(model::Competition::CareerLeague);
    // The player plays away, makes 154 for 7 in 20 overs and loses to 160 for 3 in eighteen and a half.
    model::MatchData match = PlayersFixture();
    // Whichever side the fixture list gave the player, the swap makes the club the away side. The
    // row then has to turn the match round to show that club on the left, which is what the test
    // is about.
    if (match.x == player)
        std::swap(match.x, match.y);
    match.h = model::MatchHistory{.x = 160, .y = 154, .xBF = false, .xO = 18.5f, .yO = 20, .xWT = 3, .yWT = 7};
    const auto standings = league->BuildStandingsData(player);

    row.Setup(&match, standings);
    // This row and the next one are here for the pictures only. They show an unplayed fixture of
    // the player's and one of other clubs beside the result.
    bench.rows[1]->Setup(&PlayersFixture(), standings);
    const auto others =
        std::ranges::find_if(league->matchData, [&](const model::MatchData& m) { return !m.IsPlayerMatch(player); });
    bench.rows[2]->Setup(&*others, standings);
    Wait();
    Shoot("league-widgets");
    // One narrow window and one wide one. The rectangles are read again after each resize, because
    // the row's own place and width may change with the window.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2340, 1080)})
    {
        window->Resize(width, height);
        Wait();
        Shoot(fmt::format("league-widgets-{}x{}", width, height));
        // Both clubs' names lie inside their row.
        const scene::Rect bounds = row.node.canvasRect();
        for (const scene::Node& name : scene::Node(&row, "teamName").Each())
        {
            const scene::Rect rect = name.canvasRect();
            EXPECT_GE(rect.x, bounds.x) << width;
            EXPECT_LE(rect.x + rect.width, bounds.x + bounds.width) << width;
        }
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::German);
    Wait();
    Shoot("league-widgets-de");
    // The checks below expect English words such as "Round", so the language has to be back before
    // them.
    SetLanguage(GameLanguage::English);
    EXPECT_TRUE(scene::Node(&row, "resultContainer").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "fixtureContainer").activeSelf());
    // Win and loss are told from the player's side: 154 against 160 is a loss, although the home
    // club won.
    EXPECT_TRUE(scene::Node(&row, "m_LossContainers").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "m_WinContainers").activeSelf());
    EXPECT_TRUE(scene::Node(&row, "playerBackingContainer").activeSelf());
    // The player's 154 comes second in the match record and still has to be first in the row.
    EXPECT_THAT(Text(row, "resultsLabel", 0), testing::StartsWith("154"));
    EXPECT_THAT(Text(row, "resultsLabel", 1), testing::StartsWith("160"));
    // The figures keep the colon of their pattern.
    EXPECT_EQ(Text(row, "oversLabel", 0), ":20 ov");
    // The record holds overs as a decimal, the row shows overs and balls. Half an over is three of
    // its six balls, so 18.5 reads 18.3.
    EXPECT_EQ(Text(row, "oversLabel", 1), ":18.3 ov");
    EXPECT_EQ(Text(row, "rrLabel", 0),
              "RR :" + UIFixtureEntry::FormatPlayoffRunRate(match.h->GetAverageRunRate(false)));
    // Rounds count from zero in the data and from one on the row. The highest round number is such
    // an index too, so it also takes one more to become the total.
    EXPECT_EQ(Text(row, "roundLabel"), "Round " + std::to_string(match.r + 1));
    EXPECT_EQ(Text(row, "roundOutOfLabel"),
              std::to_string(match.r + 1) + "/" + std::to_string(league->GetMaxRoundNumber() + 1));
    EXPECT_FALSE(Text(row, "standingsLabel", 0).empty());
}

TEST_F(FixtureRow, AFixtureOfOtherClubsStaysHomeLeftAndAnUnplayedOneShowsNoScore)
{
    auto& row = *Place<LeagueBench>("LeagueBench").rows[2];
    const auto& matches = league->matchData;
    const auto other =
        std::ranges::find_if(matches, [&](const model::MatchData& m) { return !m.IsPlayerMatch(player); });
    // Makes sure that there is such a fixture before the iterator is dereferenced.
    ASSERT_NE(other, matches.end());

    row.Setup(&*other, {});
    Wait();
    EXPECT_TRUE(scene::Node(&row, "fixtureContainer").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "resultContainer").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "playerBackingContainer").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "standingsLabel").activeSelf()) << "no table was given";

    model::MatchData unknown = *other;
    unknown.y.clear();
    // The same row is set up a second time, so Setup must also undo what the first fixture left
    // behind. Only the side without a club gets the mark for an unknown team.
    row.Setup(&unknown, {});
    EXPECT_FALSE(scene::Node(&row, "unknownTeamData").Each().at(0).activeSelf());
    EXPECT_TRUE(scene::Node(&row, "unknownTeamData").Each().at(1).activeSelf());
    EXPECT_FALSE(scene::Node(&row, "disableUnkownAwayContainers").activeSelf());
}

TEST_F(FixtureRow, ATiedResultKeepsItsRowWithTheDrawsMark)
{
    auto& row = *Place<LeagueBench>("LeagueBench").rows[0];
    model::MatchData match = PlayersFixture();
    // Equal scores of 150. Exactly one of the three result containers may be on, and here it is
    // the one for a draw.
    match.h = model::MatchHistory{.x = 150, .y = 150, .xBF = true, .xO = 20, .yO = 20, .xWT = 6, .yWT = 6};
    row.Setup(&match, {});
    Wait();
    EXPECT_TRUE(row.node.activeSelf()) << "a tie has no winner to look up, and its row stays";
    EXPECT_TRUE(scene::Node(&row, "m_DrawContainers").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "m_WinContainers").activeSelf());
    EXPECT_FALSE(scene::Node(&row, "m_LossContainers").activeSelf());
}
