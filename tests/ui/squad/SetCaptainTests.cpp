/*
 * Checks the choice of a captain: which starters are listed, which of their categories a captain
 * lifts, and when the choice reaches the backend. A selection lives in the screen alone until the
 * screen is really left; then a changed captain is sent, and the move to the next screen waits for
 * the answer. The tests clear the recorded calls just before leaving, so that the counts cover
 * nothing but that step.
 */
#include "game/Game.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/squad/SetCaptainScreen.h"

using namespace scene;
using namespace ui;
using namespace std::chrono_literals;
using model::Position;

namespace
{

struct SetCaptainTest : UiTest
{
    SetCaptainScreen& Open()
    {
        GoTo(game::Screen::SetCaptainScreen);
        return dynamic_cast<SetCaptainScreen&>(*manager->currentScreen());
    }

    // Rows that are hidden or carry no player are left out, so the size can be compared with the
    // starting eleven.
    std::vector<UISetCaptainEntry*> Rows() const
    {
        std::vector<UISetCaptainEntry*> shown;
        for (UISetCaptainEntry* row : manager->currentScreen()->node.GetBehavioursInChildren<UISetCaptainEntry>())
            if (row->node.activeInHierarchy() && row->Player())
                shown.push_back(row);
        return shown;
    }
    // Gives null for a player without a visible row. Most callers use the result at once, so they
    // have to pass a starter.
    UISetCaptainEntry* RowOf(const model::CricketerPtr& player) const
    {
        for (UISetCaptainEntry* row : Rows())
            if (row->Player() == player)
                return row;
        return nullptr;
    }
    /// The categories whose lift the row shows.
    static std::vector<std::string> Lifts(const UISetCaptainEntry& row)
    {
        std::vector<std::string> shown;
        // Names come out in the order of this list. A match on a single name therefore also shows
        // that the other two lifts are off.
        for (const char* name : {"battingStatBoost", "bowlingStatBoost", "fieldingStatBoost"})
            if (row.node.FindDeep(name).FindDeep("container").activeSelf())
                shown.emplace_back(name);
        return shown;
    }
    model::CricketerPtr StarterAt(Position position) const
    {
        return game().team().squadManager.GetStarters(position).front();
    }
    /// A batter's row, which shows without scrolling.
    model::CricketerPtr ABatterWhoIsNotCaptain() const
    {
        model::CricketerPtr chosen;
        // Keeps the first batter that fits: once one is chosen, the condition is false for all
        // that follow. The result is null when no batter fits, which the tests check before using
        // it.
        for (const model::CricketerPtr& batter : game().team().squadManager.GetStarters(Position::Batter))
            chosen = !chosen && batter->uid != game().team().GetCaptainID() ? batter : chosen;
        return chosen;
    }
    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(16s); }
};

}

TEST_F(SetCaptainTest, EveryStarterHasARowAndLeavingWithTheSameCaptainSendsNothing)
{
    SetCaptainScreen& screen = Open();
    EXPECT_EQ(Rows().size(), game().team().startingEleven().size());
    EXPECT_EQ(screen.captain(), game().team().GetCaptain());
    ASSERT_NE(RowOf(screen.captain()), nullptr);
    EXPECT_TRUE(Toggle(RowOf(screen.captain())->node.FindDeep("confirmButton")).isOn());
    Shoot("captain");

    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    // Three frames are enough here because an unchanged captain leaves nothing to wait for. With a
    // new captain the same three frames still find this screen open.
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_EQ(CallsOf("RequestSelectCaptain"), 0);
}

TEST_F(SetCaptainTest, ABowlerLeadsTheBowlersAndAKeeperTheBattersBattingAndTheBowlersBowling)
{
    SetCaptainScreen& screen = Open();
    const model::CricketerPtr bowler = StarterAt(Position::Bowler);
    screen.SelectPlayer(bowler);
    run->RunFrames(2);
    for (UISetCaptainEntry* row : Rows())
    {
        const Position position = row->Player()->data().position;
        // A bowler as captain lifts something for every bowler in the eleven and nothing for any
        // other position.
        if (position == Position::Bowler)
            EXPECT_FALSE(Lifts(*row).empty()) << row->Player()->uid;
        else
            EXPECT_TRUE(Lifts(*row).empty()) << EnumName(position);
    }

    screen.SelectPlayer(StarterAt(Position::WicketKeeper));
    run->RunFrames(2);
    // With a keeper as captain the lift depends on the row: batting for a batter, bowling for a
    // bowler and none for an all-rounder.
    EXPECT_THAT(Lifts(*RowOf(StarterAt(Position::Batter))), testing::ElementsAre("battingStatBoost"));
    EXPECT_THAT(Lifts(*RowOf(StarterAt(Position::Bowler))), testing::ElementsAre("bowlingStatBoost"));
    EXPECT_TRUE(Lifts(*RowOf(StarterAt(Position::AllRounder))).empty());
    Shoot("captain-keeper");
}

TEST_F(SetCaptainTest, ANewCaptainIsSentOnLeavingAndTheChangeWaitsForTheBackend)
{
    Open();
    const model::CricketerPtr chosen = ABatterWhoIsNotCaptain();
    ASSERT_TRUE(chosen);
    const model::CricketerPtr former = game().team().GetCaptain();
    ASSERT_TRUE(former);
    const auto starred = [&](const model::CricketerPtr& card) {
        return RowOf(card)->node.FindDeep("isCaptainContainers").activeSelf();
    };
    EXPECT_TRUE(starred(former));
    Tap(RowOf(chosen)->node.FindDeep("confirmButton"));
    run->RunFrames(2);
    EXPECT_TRUE(Toggle(RowOf(chosen)->node.FindDeep("confirmButton")).isOn());
    // The star moves with the choice.
    EXPECT_TRUE(starred(chosen));
    EXPECT_FALSE(starred(former));

    // Only the captain's call is held back, for two seconds. That outlasts the three frames below,
    // so the loading sign and the screen that has not changed yet can be observed. Answered then
    // waits 16 seconds, well past the delay.
    faults = [](const std::string& name) {
        return name == "RequestSelectCaptain" ? backend::Fault::Delay(2s) : backend::Fault();
    };
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::SetCaptainScreen);
    EXPECT_TRUE(ui().isLoadingShown);
    Answered();
    EXPECT_EQ(CallsOf("RequestSelectCaptain"), 1);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_EQ(game().team().GetCaptainID(), chosen->uid);
    EXPECT_FALSE(ui().isLoadingShown);
}

TEST_F(SetCaptainTest, AskedWhetherItMayBeLeftTheScreenAnswersAndOnlyARealLeaveSendsTheCaptain)
{
    SetCaptainScreen& screen = Open();
    const model::CricketerPtr chosen = ABatterWhoIsNotCaptain();
    ASSERT_TRUE(chosen);
    screen.SelectPlayer(chosen);
    run->RunFrames(2);

    // The tutorials ask every frame; asking sends nothing.
    calls.clear();
    EXPECT_TRUE(AskedWhetherItMayBeLeft(3));
    Answered();
    EXPECT_EQ(CallsOf("RequestSelectCaptain"), 0);
    // Neither the selection nor the asking has touched the team, which still has its former
    // captain.
    EXPECT_NE(game().team().GetCaptainID(), chosen->uid);

    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    EXPECT_EQ(CallsOf("RequestSelectCaptain"), 1);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_EQ(game().team().GetCaptainID(), chosen->uid);
}
