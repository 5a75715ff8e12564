/*
 * Fills the position grids of a placed bench as a screen would, then checks what a player sees:
 * the order of rows, the number of entries, the notice for an empty list, the info button and the
 * smaller position widgets. Most tests take cards from the player database and pass them through
 * the fixture's fill, which hides the old rows, sets up the new ones, sorts them and runs a frame.
 * The results are read back from the grids' rows or from named scene nodes, so a test that counts
 * entries needs that frame to have run first.
 */
#include "model/databases/Databases.h"
#include "presentation/graphics/UIColors.h"
#include "ui/UiTest.h"
#include "ui/squad/player/UIPlayerInfoDialogBox.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"
#include "ui/widgets/players/UIPlayerPositionWidgets.h"

using namespace scene;
using namespace ui;
using model::Cricketer;
using model::CricketerPtr;
using model::Position;

namespace
{

// Each member is tied to the child node of the same name in the bench layout. The tests work on
// the first list; the two after it are there for the errors that they log when the bench is
// placed.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    One<UIPlayerPositionGridList> lists{this, "lists"};
    One<UIPlayerPositionGridList> broken{this, "broken"};
    One<UIPlayerPositionGridList> unknown{this, "unknown"};
    One<UIPlayerPositionStats> columns{this, "columns"};
    One<UIPitchPositionWidget> position{this, "position"};
};

struct PlayerListsTest : UiTest
{
    // Placing the bench must log exactly two errors, in either order. They are checked before they
    // are forgotten, so that a third, unexpected one fails here rather than being dropped with
    // them.
    void SetUp() override
    {
        UiTest::SetUp();
        bench = &Place<Bench>("PlayerListBench");
        // The layout lacks a row in one list, and names a row type that does not exist in another.
        EXPECT_THAT(log.Errors(), testing::UnorderedElementsAre(UIPlayerPositionGridList::kMissingTemplate,
                                                                "Could not find type of UINoSuchEntry"));
        ForgetErrors();
        lists = bench->lists.get();
    }

    /// Cards of the position, rated from the best down as the database lists them.
    static std::vector<CricketerPtr> CardsOf(Position position, int count)
    {
        // Gives fewer cards than asked for when the database has fewer of the position, so a test
        // that needs an exact number asserts it.
        std::vector<CricketerPtr> cards;
        for (const model::PlayerDatabaseEntry& entry : model::Databases::instance().playerDatabase().basePlayers)
            if (entry.position == position && static_cast<int>(cards.size()) < count)
                cards.push_back(Cricketer::Create(entry));
        return cards;
    }

    /// As every screen fills a list.
    void Fill(const std::vector<CricketerPtr>& cards, PlayerGridRow::InfoCallback onInfo = {})
    {
        // Rows of an earlier fill would stay in view without this. Hidden rows are kept and handed
        // out again by GetOrCreateItem.
        lists->HideAllEntries();
        for (const CricketerPtr& card : cards)
        {
            // The card's own position picks the grid, so one mixed vector spreads over several
            // grids.
            PlayerGridRow& row = lists->GetOrCreateItem(card->data().position);
            row.Setup(card, onInfo);
            row.SetActive(true);
        }
        // Rows were added in the order of the cards, so the sort has to come after the last of
        // them and before the frame that brings the entries up to date.
        lists->RefreshOrder(false);
        RunFrame();
    }

    std::vector<float> Ratings(Position position) const
    {
        // Keeps the order in which the rows are shown, so that is_sorted on the result tells the
        // direction of the sort.
        std::vector<float> ratings;
        for (const PlayerGridRow* row : lists->Grid(position)->ShownRows())
            ratings.push_back(row->player->GetOverall01());
        return ratings;
    }

    /// The entries that the grid has made for the rows in view.
    std::vector<UIPlayerInfoEntry*> Entries(Position position) const
    {
        // An entry counts when it is active and holds a player; one that is hidden or has no card
        // is passed over.
        std::vector<UIPlayerInfoEntry*> entries;
        for (UIPlayerInfoEntry* entry : lists->Grid(position)->node.GetBehavioursInChildren<UIPlayerInfoEntry>())
            if (entry->node.activeInHierarchy() && entry->player())
                entries.push_back(entry);
        return entries;
    }

    // Null until SetUp has placed the bench. GoogleTest builds a new fixture for each test, so no
    // rows carry over from one test to the next.
    Bench* bench = nullptr;
    UIPlayerPositionGridList* lists = nullptr;
};

// Three batters and then one: the grid still owns three rows, but one is shown, one is counted as
// a player and one has an entry.
TEST_F(PlayerListsTest, ARefillReusesTheRowsAndCountsOnlyItsOwn)
{
    Fill(CardsOf(Position::Batter, 3));
    Fill(CardsOf(Position::Batter, 1));

    EXPECT_EQ(lists->PlayersAt(Position::Batter), 1);
    EXPECT_EQ(lists->Grid(Position::Batter)->itemCount(), 3);
    EXPECT_EQ(lists->Grid(Position::Batter)->ShownRows().size(), 1u);
    EXPECT_EQ(Entries(Position::Batter).size(), 1u);
}

// Position::Count is passed as the index that stands for all positions. In that mode a grid
// without players is hidden, while a position chosen by itself shows its grid even when it is
// empty.
TEST_F(PlayerListsTest, ShowsOnePositionOrEveryPositionThatHasPlayers)
{
    // Two batters and one bowler leave the keepers and the all-rounders empty, so both sides of
    // the rule are seen in one fill.
    std::vector<CricketerPtr> cards = CardsOf(Position::Batter, 2);
    std::ranges::copy(CardsOf(Position::Bowler, 1), std::back_inserter(cards));
    Fill(cards);
    const Node empty = bench->node.FindDeep("lists/m_EmptyContainers");

    lists->SetActive(ToIndex(Position::Count));
    EXPECT_FALSE(lists->Grid(Position::WicketKeeper)->node.activeSelf());
    EXPECT_TRUE(lists->Grid(Position::Batter)->node.activeSelf());
    EXPECT_TRUE(lists->Grid(Position::Bowler)->node.activeSelf());
    EXPECT_FALSE(empty.activeSelf());

    // A position without players shows its empty list and says so.
    lists->SetActive(ToIndex(Position::AllRounder));
    EXPECT_TRUE(lists->Grid(Position::AllRounder)->node.activeSelf());
    EXPECT_FALSE(lists->Grid(Position::Batter)->node.activeSelf());
    EXPECT_TRUE(empty.activeSelf());

    // With no cards at all, even the view of all positions has no grid to show, and the notice for
    // an empty list takes their place.
    Fill({});
    lists->SetActive(ToIndex(Position::Count));
    for (const Position position : {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
        EXPECT_FALSE(lists->Grid(position)->node.activeSelf());
    EXPECT_TRUE(empty.activeSelf());
}

// The default order is from the best down. A tap turns it, and a later refresh must keep the
// turned direction instead of going back to the default.
TEST_F(PlayerListsTest, SortsByRatingAndATapOnTheSortTurnsItForGood)
{
    std::vector<CricketerPtr> cards = CardsOf(Position::Bowler, 5);
    // The cards come from the database best first. Handing them over worst first makes the list
    // sort them itself; otherwise the check would pass with no sort at all.
    std::ranges::reverse(cards);
    Fill(cards);
    std::vector<float> ratings = Ratings(Position::Bowler);
    ASSERT_EQ(ratings.size(), 5u);
    // If all five ratings were equal, the list would count as sorted both ways and the checks
    // below would prove nothing.
    ASSERT_NE(ratings.front(), ratings.back());
    EXPECT_TRUE(std::ranges::is_sorted(ratings, std::greater<>()));

    lists->SetActive(ToIndex(Position::Bowler));
    RunFrame();
    Tap(lists->Grid(Position::Bowler)->node.FindDeep("toggles"));
    EXPECT_TRUE(std::ranges::is_sorted(Ratings(Position::Bowler)));
    lists->RefreshOrder(false);
    EXPECT_TRUE(std::ranges::is_sorted(Ratings(Position::Bowler)));
}

// A refresh that finds the rating sort switched off turns its toggle on, and the direction goes
// from descending to ascending in the same step.
TEST_F(PlayerListsTest, ASortWhoseToggleIsOffIsSwitchedOnAndTurnedOnce)
{
    Fill(CardsOf(Position::WicketKeeper, 4));
    const Toggle sort(lists->Grid(Position::WicketKeeper)->node.FindDeep("toggles"));
    sort.SetIsOn(false);

    lists->RefreshOrder(false);
    EXPECT_TRUE(sort.isOn());
    EXPECT_TRUE(lists->Grid(Position::WicketKeeper)->IsAscending(PlayerGridSortType::OVR));
    EXPECT_TRUE(std::ranges::is_sorted(Ratings(Position::WicketKeeper)));
}

// By price the cards stand at 300, 100 and 200, so descending gives cards 0, 2, 1. By timer they
// stand at 200, 300 and 100, so descending gives 1, 0, 2. The flipped cases are the same orders
// backwards.
TEST_F(PlayerListsTest, MarketRowsSortByTheirListingsEndOrPriceEitherWay)
{
    const std::vector<CricketerPtr> cards = CardsOf(Position::Batter, 3);
    const struct
    {
        int64_t timerUTC;
        int cost;
    } listings[] = {{200, 300}, {300, 100}, {100, 200}};
    lists->HideAllEntries();
    // Rows are filled by hand here, because the fixture's fill sets no timer or cost. CardsOf
    // returns at most three cards, which keeps the index within the three listings.
    for (size_t i = 0; i < cards.size(); ++i)
    {
        PlayerGridRow& row = lists->GetOrCreateItem(Position::Batter);
        row.Setup(cards[i]);
        row.timerUTC = listings[i].timerUTC;
        row.cost = listings[i].cost;
        row.SetActive(true);
    }
    UIPlayerGridList& grid = *lists->Grid(Position::Batter);
    // Reads the rows anew at each call, so it gives the order after the latest toggle.
    const auto order = [&] {
        std::vector<CricketerPtr> shown;
        for (const PlayerGridRow* row : grid.ShownRows())
            shown.push_back(row->player);
        return shown;
    };
    const struct
    {
        PlayerGridSortType sort;
        bool flip;
        std::vector<int> expected;
    } cases[] = {
        {PlayerGridSortType::MarketplacePrice, false, {0, 2, 1}},
        {PlayerGridSortType::MarketplacePrice, true, {1, 2, 0}},
        {PlayerGridSortType::MarketplaceTimer, false, {1, 0, 2}},
        {PlayerGridSortType::MarketplaceTimer, true, {2, 0, 1}},
    };
    for (const auto& c : cases)
    {
        // Every sort starts from the list's first direction, descending here; a flip turns it ascending.
        grid.OnToggled(c.sort, true, c.flip);
        // Turns the indexes of the case into the very cards that were put in the rows, which is
        // what order() returns.
        std::vector<CricketerPtr> expected;
        for (const int index : c.expected)
            expected.push_back(cards[index]);
        EXPECT_EQ(order(), expected) << EnumName(c.sort) << (c.flip ? " flipped" : "");
        EXPECT_EQ(grid.sortType(), c.sort);
    }
}

// A row exists for each card, but entries are made for the part in view: at least one and fewer
// than twenty.
TEST_F(PlayerListsTest, ABigSquadMakesOnlyTheEntriesInView)
{
    Fill(CardsOf(Position::Batter, 400));
    lists->SetActive(ToIndex(Position::Batter));
    RunFrame();
    Shoot("player-list");

    // The database may hold fewer than 400 batters, so the expected number comes from the same
    // query and not from the figure asked for.
    EXPECT_EQ(lists->Grid(Position::Batter)->ShownRows().size(), CardsOf(Position::Batter, 400).size());
    EXPECT_GT(Entries(Position::Batter).size(), 0u);
    EXPECT_LT(Entries(Position::Batter).size(), 20u);
}

// A callback given to the row's Setup receives the card, and no dialog may open beside it.
TEST_F(PlayerListsTest, TheInfoButtonCallsTheScreensCallbackInPlaceOfTheDialog)
{
    std::vector<CricketerPtr> asked;
    Fill(CardsOf(Position::AllRounder, 1), [&](const CricketerPtr& card) { asked.push_back(card); });
    lists->SetActive(ToIndex(Position::AllRounder));
    RunFrame();
    ASSERT_EQ(Entries(Position::AllRounder).size(), 1u);

    Tap(Entries(Position::AllRounder).front()->node.FindDeep("infoButton"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front()->databaseId, lists->Grid(Position::AllRounder)->ShownRows().front()->player->databaseId);
    EXPECT_FALSE(manager->dialogBoxManager.IsShowingAnyDialog());
}

// The fill passes an empty callback, which leaves the button to open the game's own dialog.
TEST_F(PlayerListsTest, WithoutACallbackTheInfoButtonOpensTheCardsInformationDialog)
{
    Fill(CardsOf(Position::Bowler, 2));
    lists->SetActive(ToIndex(Position::Bowler));
    RunFrame();
    ASSERT_EQ(Entries(Position::Bowler).size(), 2u);

    // The second entry is tapped, so a dialog that merely showed the first card of the list would
    // fail. The reference outlives the temporary vector, which holds pointers and not the entries.
    UIPlayerInfoEntry& second = *Entries(Position::Bowler).back();
    Tap(second.node.FindDeep("infoButton"));
    Wait();
    const auto* dialog = manager->dialogBoxManager.GetDialogCached<UIPlayerInfoDialogBox>();
    ASSERT_TRUE(dialog && dialog->IsShown());
    EXPECT_EQ(dialog->player(), second.player());
}

// Compares the first two column labels with the abbreviations of the bowler's first two primary
// stats.
TEST_F(PlayerListsTest, ColumnsTakeThePositionsStatsAsFarAsTheyGo)
{
    bench->columns->SetStats(Position::Bowler);
    // The labels are the children of the first child of the columns node, taken from left to right
    // as the layout lists them.
    const std::vector<Node> labels = bench->node.FindDeep("columns").children().front().children();
    const auto primary = model::CricketerExtension::GetPrimaryStats(Position::Bowler);
    ASSERT_GE(primary.size(), 2u);
    EXPECT_EQ(Label(labels[0]).text(), model::CricketerExtension::GetAbbreviation(primary[0]));
    EXPECT_EQ(Label(labels[1]).text(), model::CricketerExtension::GetAbbreviation(primary[1]));
}

TEST_F(PlayerListsTest, ThePitchPositionSpellsThePositionOut)
{
    // The temporary vector keeps the card alive until the call has returned.
    bench->position->Setup(*CardsOf(Position::WicketKeeper, 1).front());
    EXPECT_EQ(Label(bench->node.FindDeep("position/preferredPosition")).text(), "(Wicket Keeper)");
    EXPECT_EQ(Image(bench->node.FindDeep("position/positionColor")).color(),
              presentation::UIColors::instance().footballerPositionColors.at(ToIndex(Position::WicketKeeper)));
}

}

TEST_F(PlayerListsTest, ARowsThirdFigureIsTheFieldingOfAFielderAndTheKeepingOfAKeeper)
{
    const CricketerPtr batter = CardsOf(Position::Batter, 1).front();
    const CricketerPtr keeper = CardsOf(Position::WicketKeeper, 1).front();
    Fill({batter, keeper});
    // Returns the value and the short name of whichever third figure is seen. The two nodes differ
    // in shape: the keeping node carries its value itself and its name in its first child, while
    // the fielding node has a named child for each.
    const auto shownThird = [&](Position position) {
        const std::vector<UIPlayerInfoEntry*> entries = Entries(position);
        EXPECT_EQ(entries.size(), 1u);
        const Node keeping = entries.front()->node.FindDeep("averageWicketKeepingStat");
        const Node fielding = entries.front()->node.FindDeep("fieldingStatEntry");
        // Two booleans that differ mean that exactly one of the figures is in view.
        EXPECT_NE(keeping.IsSeen(), fielding.IsSeen());
        const Node shown = keeping.IsSeen() ? keeping : fielding.FindDeep("statValue");
        const Node name = keeping.IsSeen() ? keeping.children().front() : fielding.FindDeep("statName");
        return std::pair{shown.GetString("value"), name.GetString("value")};
    };
    EXPECT_EQ(shownThird(Position::Batter),
              std::pair(std::to_string(batter->stats().GetStatForUI(model::Stat::Fielding)), std::string("FLD")));
    // The keeper's figure is a whole stat category of the card, while the batter's above is the
    // single fielding stat.
    EXPECT_EQ(
        shownThird(Position::WicketKeeper),
        std::pair(std::to_string(keeper->GetStatForUI(Cricketer::StatCategory::WicketKeeping)), std::string("WK")));
}
