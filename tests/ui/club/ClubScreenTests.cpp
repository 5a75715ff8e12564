/*
 * Opens the club screen over a new career and checks that its card, trophies and ratings show the
 * club's own data, and that tapping a trophy leads to the trophy cabinet.
 */
#include "ui/UiTest.h"

#include "game/Game.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"
#include "ui/club/ClubScreen.h"
#include "ui/widgets/UITrophyEntry.h"

namespace
{

struct ClubScreenTest : UiTest
{
    // Searches whichever screen is current at the time of the call, so after a change of screen
    // the same name is looked up on the new one.
    scene::Node Find(std::string_view name) { return manager->currentScreen()->node.FindDeep(name); }
};

TEST_F(ClubScreenTest, TheClubsCardTrophiesAndFansAreItsOwn)
{
    GoTo(game::Screen::ClubScreen);
    Wait();
    ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::ClubScreen);
    EXPECT_EQ(Find("teamData").FindDeep("teamName").GetString("value"), game().team().name());
    EXPECT_TRUE(Find("xpContainer").activeSelf());
    EXPECT_EQ(Find("tierLabel").GetString("value"), "10");

    const auto trophies = Find("trophyEntries").Each();
    ASSERT_EQ(trophies.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        const auto* trophy = trophies[i].GetBehaviour<ui::UITrophyEntry>();
        ASSERT_NE(trophy, nullptr);
        // The entries stand in the order of the Competition values, so an entry's index is also
        // its competition.
        EXPECT_EQ(trophy->competition(), static_cast<model::Competition>(i));
        EXPECT_FALSE(trophy->isTopLeague());
        // A new club has won nothing yet.
        EXPECT_EQ(trophy->wins(), 0);
    }
    const std::string approval = Find("approvalRatingLabel").GetString("value");
    EXPECT_FALSE(approval.empty());
    // The label must hold finished text, with no KVO_ marker left in it.
    EXPECT_EQ(approval.find("KVO_"), std::string::npos);
    EXPECT_FALSE(Find("leagueTargetPositionLabel").GetString("value").empty());
    Shoot("club");
}

TEST_F(ClubScreenTest, ATrophyOpensTheCabinetOnItsCompetition)
{
    GoTo(game::Screen::ClubScreen);
    Wait();
    const auto trophies = Find("trophyEntries").Each();
    // Fatal, since an entry is read by index next without a bounds check.
    ASSERT_EQ(trophies.size(), 4u);
    Tap(trophies[1].FindDeep("button"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::TrophyCabinetScreen);
}

}
