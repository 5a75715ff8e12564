#include "ui/UiTest.h"

#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "ui/home/BuiltScreens.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"

namespace
{

using ui::NotificationSliderDialogBox;
using Type = NotificationSliderDialogBox::NotificationType;

struct NotificationSliderTest : UiTest
{
    NotificationSliderDialogBox& Slider() { return manager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>(); }
    static std::vector<int> MissionIDs(int count)
    {
        std::vector<int> ids;
        for (const auto& mission : model::Databases::instance().missionDatabase().database)
            if (static_cast<int>(ids.size()) < count)
                ids.push_back(mission.id);
        return ids;
    }
};

TEST_F(NotificationSliderTest, EachNoticeQueuedBehindAnotherShortensTheDisplayDownToASecond)
{
    Slider().ShowMissionComplete(MissionIDs(3));
    EXPECT_TRUE(Slider().isShowing());
    EXPECT_EQ(Slider().currentType(), Type::MissionComplete);
    EXPECT_EQ(Slider().queuedCount(), 2);
    EXPECT_FLOAT_EQ(Slider().currentTargetTime(), 1);
    Slider().ShowMissionComplete(MissionIDs(1));
    EXPECT_FLOAT_EQ(Slider().currentTargetTime(), 1);
    Wait(std::chrono::milliseconds(300));
    Shoot("slider-mission");

    Wait(std::chrono::seconds(8));
    EXPECT_FALSE(Slider().IsShown());
    EXPECT_EQ(Slider().queuedCount(), 0);
}

TEST_F(NotificationSliderTest, AnEmptyListChangesNothing)
{
    Slider().ShowMissionComplete({});
    EXPECT_FALSE(Slider().IsShown());
    EXPECT_FLOAT_EQ(Slider().currentTargetTime(), 0);
}

TEST_F(NotificationSliderTest, ASignedPlayerComesBeforeAMatchPreparationTaskWhateverTheOrder)
{
    Slider().ShowMissionComplete(MissionIDs(1));
    Slider().ShowMatchPrep(model::MatchPrepCategory::Train);
    Slider().ShowSignPlayer(model::Databases::instance().playerDatabase().basePlayers.front());
    Wait(std::chrono::milliseconds(1600));
    EXPECT_EQ(Slider().currentType(), Type::SignPlayer);
}

TEST_F(NotificationSliderTest, NoticesWaitBehindTheDailyRewardsAndComeWhenTheyClose)
{
    auto& rewards = manager->dialogBoxManager.GetDialog<ui::UIDailyLoginRewardDialogBox>();
    rewards.Show();
    Wait();
    Slider().ShowMissionComplete(MissionIDs(1));
    EXPECT_FALSE(Slider().isShowing());
    EXPECT_EQ(Slider().queuedCount(), 1);
    rewards.Hide();
    Wait();
    EXPECT_TRUE(Slider().isShowing());
    EXPECT_EQ(Slider().queuedCount(), 0);
}

TEST_F(NotificationSliderTest, ASideSwipeClosesWithoutLeadingAnywhereAndAShortOneLeavesTheTap)
{
    ui().shownScreens.clear();
    Slider().ShowMissionComplete(MissionIDs(1));
    Wait(std::chrono::milliseconds(300));
    Slider().OnSwipeStart();
    Slider().OnSwipeEnd(10, 30);
    Tap(Slider().node.FindDeep("swipeArea"));
    Wait();
    // The tap went through: it leads to the missions, once the game has them, and closes the notice.
    const int toMissions = ui::IsScreenBuilt(game::Screen::MissionsScreen) ? 1 : 0;
    EXPECT_EQ(std::ranges::count(ui().shownScreens, game::Screen::MissionsScreen), toMissions);
    Wait();
    EXPECT_FALSE(Slider().IsShown());

    Slider().ShowMissionComplete(MissionIDs(1));
    Wait(std::chrono::milliseconds(300));
    Slider().OnSwipeStart();
    Slider().OnSwipeEnd(200, 20);
    Wait(std::chrono::milliseconds(600));
    EXPECT_FALSE(Slider().IsShown());
    EXPECT_EQ(std::ranges::count(ui().shownScreens, game::Screen::MissionsScreen), toMissions);
}

}
