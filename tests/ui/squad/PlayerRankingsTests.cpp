/*
 * Checks the rankings of the club's cards by career statistics, both on the screen and through the
 * functions that rank cards and format scores. The fixture builds a career history, including one
 * for a card the club does not own, and applies it to the game. This has to happen before the
 * screen is opened, and the test then reads the visible columns and places and compares their
 * cards with the team.
 */
#include "game/Game.h"
#include "model/team/CricketerHistoryUserData.h"
#include "ui/UiTest.h"
#include "ui/squad/PlayerRankingsScreen.h"

using namespace scene;
using namespace ui;
using model::HistoryStat;

namespace
{

struct PlayerRankingsTest : UiTest
{
    /// Careers as the backend would keep them, the first of a card that has been sold.
    void GiveCareers(float soldRuns, const std::vector<float>& runs)
    {
        auto history = std::make_shared<model::CricketerHistoryUserData>();
        history->GetCricketerHistory("card-that-was-sold").AddToStat(HistoryStat::Runs, soldRuns);
        const model::CricketerList& starters = game().team().startingEleven();
        // The first value goes to the first starter, the second to the second, and so on, so there
        // may be no more values than starters. Those beyond the list get no entry.
        for (int i = 0; i < std::ssize(runs); ++i)
            history->GetCricketerHistory(starters[i]->uid).AddToStat(HistoryStat::Runs, runs[i]);
        game().Apply(history);
    }

    // A column also holds places that are not in use, so only active ones are returned, in their
    // order on the screen.
    std::vector<UIPlayerRankingWidget*> ShownPlaces(const Node& column) const
    {
        std::vector<UIPlayerRankingWidget*> shown;
        for (UIPlayerRankingWidget* place : column.GetBehavioursInChildren<UIPlayerRankingWidget>())
            if (place->node.activeSelf())
                shown.push_back(place);
        return shown;
    }
};

}

TEST_F(PlayerRankingsTest, ACareerOfACardThatHasLeftIsPassedOverAndEveryPlaceShowsACard)
{
    GiveCareers(900, {120, 40, 75});
    GoTo(game::Screen::PlayerRankingsScreen);
    Shoot("player-rankings");
    const std::vector<UIStatRankingWidget*> columns =
        manager->currentScreen()->node.FindDeep("m_StatList").GetBehavioursInChildren<UIStatRankingWidget>();
    ASSERT_FALSE(columns.empty());
    const UIStatRankingWidget* runs = nullptr;
    for (const UIStatRankingWidget* column : columns)
        if (column->node.activeSelf())
        {
            // Four places are filled although only three cards were given runs: a card without a
            // recorded career can take a place too.
            EXPECT_EQ(ShownPlaces(column->node).size(), 4u);
            for (const UIPlayerRankingWidget* place : ShownPlaces(column->node))
                EXPECT_NE(place->cricketer(), nullptr);
            // Keeps the first visible column, the one the checks on runs below are made against.
            runs = runs ? runs : column;
        }
    // The sold card's 900 runs lead nothing: the best of the club's own careers comes first.
    ASSERT_NE(runs, nullptr);
    const std::vector<UIPlayerRankingWidget*> places = ShownPlaces(runs->node);
    // The careers of 120, 40 and 75 runs belong to starters 0, 1 and 2. From the highest down that
    // is 120, 75, 40, so starter 0 comes first and starter 2 second.
    EXPECT_EQ(places[0]->cricketer(), game().team().startingEleven()[0]);
    EXPECT_EQ(places[0]->node.FindDeep("m_ScoreText").GetString("value"), "120");
    EXPECT_EQ(places[1]->cricketer(), game().team().startingEleven()[2]);
}

TEST_F(PlayerRankingsTest, AClubWithFewerCardsThanPlacesShowsOnlyItsOwn)
{
    GiveCareers(900, {10});
    const model::Team& team = game().team();
    const int cards = static_cast<int>(team.players().size());
    // Five more places are asked for than the club has cards, so the result has to stop at the
    // cards there are. It still covers at least a full eleven, although a single starter has runs.
    const auto ranked = UIStatRankingWidget::RankedCards(team, HistoryStat::Runs, cards + 5);
    EXPECT_LE(std::ssize(ranked), cards);
    EXPECT_GE(std::ssize(ranked), std::ssize(team.startingEleven()));
    for (const auto& place : ranked)
        EXPECT_NE(place.card, nullptr);
    EXPECT_TRUE(UIStatRankingWidget::RankedCards(team, HistoryStat::Runs, 0).empty());
}

TEST(PlayerRankingScore, WholeNumbersHaveNoDecimalsAndOthersAtMostTwo)
{
    const struct
    {
        float value;
        const char* shown;
    } cases[] = {{12, "12"}, {7.25f, "7.25"}, {7.333f, "7.33"}, {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIPlayerRankingWidget::FormatScore(c.value), c.shown);
}

TEST_F(PlayerRankingsTest, EachStatisticHasItsOwnHelpText)
{
    GoTo(game::Screen::PlayerRankingsScreen);
    const Node screen = manager->currentScreen()->node;
    const std::vector<std::string> helpIds = screen.GetStrings("rankingInfoTextLocIDs");
    const std::vector<std::string> shownStats = screen.GetStrings("rankingsToShow");
    const std::vector<UIStatRankingWidget*> columns =
        screen.FindDeep("m_StatList").GetBehavioursInChildren<UIStatRankingWidget>();
    // There may be more columns than statistics to show. Column i belongs to name i, and columns
    // beyond the names are not looked at.
    ASSERT_GE(columns.size(), shownStats.size());
    // The layout lists the statistics in another order than their help texts, which go by the statistic's number.
    for (size_t i = 0; i < shownStats.size(); ++i)
        EXPECT_EQ(columns[i]->node.FindDeep("m_TextHelpInfo").FindDeep("infoText").GetString("textId"),
                  helpIds.at(ToIndex(*EnumFromName<HistoryStat>(shownStats[i]))))
            << shownStats[i];
}
