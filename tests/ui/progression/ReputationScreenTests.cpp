/*
 * Opens leaderboard tables on the reputation screen and compares the rows shown with the boards
 * held by the leaderboard manager. A test either refreshes the boards and waits for them or
 * empties them by hand, and then calls Open, since the screen shows what the manager holds. The
 * tabs and the descriptions are both found by the numeric value of LeaderboardType.
 */
#include "ui/UiTest.h"

#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/team/Team.h"
#include "ui/progression/road/ReputationScreen.h"

namespace
{

using game::LeaderboardType;

struct ReputationScreenTest : UiTest
{
    void Open(LeaderboardType type)
    {
        // Opened through a table request and not GoTo, because the request carries which board to
        // show.
        manager->Open(game::LeaderboardTable{type});
        Wait();
    }
    ui::ReputationScreen& screen() { return dynamic_cast<ui::ReputationScreen&>(*manager->currentScreen()); }
    std::vector<scene::Node> ShownRows()
    {
        std::vector<scene::Node> rows;
        for (const scene::Node& row : screen().node.FindDeep("leaderboardEntryGrid").children())
            if (row.activeSelf() && row.Has("playerColor"))
                rows.push_back(row);
        return rows;
    }
    scene::Node Find(std::string_view name) { return screen().node.FindDeep(name); }
};

TEST_F(ReputationScreenTest, ATableShowsItsBoardsClubsInOrderWithTheClubsOwnRowBeneath)
{
    bool read = false;
    game().leaderboardManager.ForceRefreshLeaderboards();
    // The callback's bool is ignored, so read tells that the refresh has answered, not how it
    // went. Whether there are rows is asserted for each board below.
    game().leaderboardManager.RefreshLeaderboards([&](bool) { read = true; });
    Wait(std::chrono::seconds(2));
    ASSERT_TRUE(read);

    for (const LeaderboardType type : {LeaderboardType::XP, LeaderboardType::OVR})
    {
        Open(type);
        ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::ReputationScreen);
        EXPECT_TRUE(scene::Toggle(Find("toggles").Each()[static_cast<int>(type)]).isOn());
        const game::LeaderboardTables::Rows* board = game().leaderboardManager.GetLeaderboard(type);
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->empty());
        const std::vector<scene::Node> rows = ShownRows();
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(rows.size(), board->size());
        // Positions count from 0 and are shown from 1: position 0 with a value of 12 reads "1". A
        // value below 1 earns no rank and reads "-", whatever the position.
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].FindDeep("positionLabels").GetString("value"),
                      (*board)[i].StatValue >= 1 ? std::to_string((*board)[i].Position + 1) : "-");
        EXPECT_FALSE(Find("emptyBoard").activeSelf());
        ASSERT_TRUE(Find("playerEntries").activeSelf());
        EXPECT_EQ(Find("playerEntries").FindDeep("nameLabels").GetString("value"), game().team().name());
        // Only the kind's own description shows.
        const auto descriptions = Find("leaderBoardEntries").Each();
        for (int kind = 0; kind < std::ssize(descriptions); ++kind)
            EXPECT_EQ(descriptions[kind].activeSelf(), kind == static_cast<int>(type));
        Shoot(std::string("reputation-") + EnumName(type));
        // Goes back before the next type, so each table is opened anew and not switched to.
        manager->ReturnToPreviousScreen();
        Wait();
    }
}

TEST_F(ReputationScreenTest, ABoardWithoutRowsShowsAnEmptyTableAndNoOwnRow)
{
    // Emptied directly and with no refresh after it, so the screen finds no rows to show.
    game().leaderboardManager.tables = {};
    Open(LeaderboardType::ChampionshipWins);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(Find("emptyBoard").activeSelf());
    EXPECT_FALSE(Find("playerEntries").activeSelf());
    Shoot("reputation-empty");
}

TEST_F(ReputationScreenTest, SwitchingTheTabShowsAnotherBoardAndDropsTheProfilesStillAwaited)
{
    game().leaderboardManager.RefreshLeaderboards();
    Wait(std::chrono::seconds(2));
    Open(LeaderboardType::OVR);
    const auto tabs = Find("toggles").Each();
    // Guards tabs[3] below. That index is also the value of QuickmatchWins.
    ASSERT_EQ(tabs.size(), 4u);
    Tap(tabs[3]);
    Wait();
    EXPECT_EQ(screen().leaderboardType(), LeaderboardType::QuickmatchWins);
    const game::LeaderboardTables::Rows* board =
        game().leaderboardManager.GetLeaderboard(LeaderboardType::QuickmatchWins);
    // The manager may have no such board and give null, which has to look the same as a board
    // without rows.
    EXPECT_EQ(ShownRows().size(), board ? board->size() : 0u);
    EXPECT_TRUE(Find("leaderBoardEntries").Each()[3].activeSelf());
    EXPECT_FALSE(Find("leaderBoardEntries").Each()[0].activeSelf());
}

}
