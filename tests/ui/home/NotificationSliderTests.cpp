/*
 * Plays notices through the notification slider of a running interface and checks which one shows,
 * for how long, where it stands and what a tap or swipe on it does. Tests raise notices with the
 * Show calls, let time run with Wait, then read the slider's state or look up its nodes by name. A
 * notice raised while another is showing goes into a queue, so the waits between steps are part of
 * what is tested.
 */
#include "ui/UiTest.h"

#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/UITopBar.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"
#include "ui/market/TransferStatusScreen.h"

#include <fmt/format.h>

namespace
{

using ui::NotificationSliderDialogBox;
using Type = NotificationSliderDialogBox::NotificationType;

struct NotificationSliderTest : UiTest
{
    NotificationSliderDialogBox& Slider() { return manager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>(); }
    // Takes the ids from the front of the mission database in its own order, so MissionIDs(1) is
    // the first entry of MissionIDs(3). A database with fewer than count missions gives a shorter
    // list.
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
    // The first of the three missions is on display and no longer counts as queued, which leaves 3
    // - 1 = 2.
    EXPECT_EQ(Slider().queuedCount(), 2);
    EXPECT_FLOAT_EQ(Slider().currentTargetTime(), 1);
    // A fourth mission makes the queue longer, yet the target time stays at 1, so one second is
    // the floor.
    Slider().ShowMissionComplete(MissionIDs(1));
    EXPECT_FLOAT_EQ(Slider().currentTargetTime(), 1);
    Wait(std::chrono::milliseconds(300));
    Shoot("slider-mission");

    Wait(std::chrono::seconds(8));
    EXPECT_FALSE(Slider().IsShown());
    EXPECT_EQ(Slider().queuedCount(), 0);
}

TEST_F(NotificationSliderTest, EveryNoticeSitsOverTheTopBarAndCoversNothingBelowIt)
{
    const model::PlayerDatabaseEntry& player = model::Databases::instance().playerDatabase().basePlayers.front();
    const struct Notice
    {
        Type type;
        std::function<void()> show;
    } notices[] = {
        {Type::MissionComplete, [&] { Slider().ShowMissionComplete(MissionIDs(1)); }},
        {Type::SignPlayer, [&] { Slider().ShowSignPlayer(player); }},
        {Type::MatchPreparation, [&] { Slider().ShowMatchPrep(model::MatchPrepCategory::Train); }},
        {Type::EOSMissionComplete, [&] { Slider().ShowEOSMissionComplete(MissionIDs(1)); }},
    };
    // Every notice in English at one size, then a mission's in German at each size.
    struct Look
    {
        // Points into the notices array above, which outlives the list of looks.
        const Notice* notice;
        int width, height;
        bool german;
    };
    std::vector<Look> looks;
    for (const Notice& notice : notices)
        looks.push_back({&notice, 1280, 720, false});
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2340, 1080), std::pair(1280, 720)})
        looks.push_back({&notices[0], width, height, true});

    GoTo(game::Screen::QuickMatchScreen);
    for (const auto& [notice, width, height, german] : looks)
    {
        const std::string look = fmt::format("{}-{}x{}{}", EnumName(notice->type), width, height, german ? "-de" : "");
        // The language is not set back inside the loop, so the English looks have to come first in
        // the list; one placed after a German look would be drawn in German.
        if (german)
            SetLanguage(GameLanguage::German);
        window->Resize(width, height);
        Wait();
        const scene::Rect bar = manager->navigation->topBar->node.FindDeep("bar").canvasRect();
        ASSERT_GT(bar.height, 0);
        notice->show();
        Wait(std::chrono::milliseconds(400));
        ASSERT_EQ(Slider().currentType(), notice->type) << look;
        const scene::Rect banner = Slider().node.FindDeep("banner").canvasRect();
        // The banner has to lie between the top and bottom edges of the bar; its width is not
        // compared.
        EXPECT_GE(banner.y, bar.y) << look;
        EXPECT_LE(banner.y + banner.height, bar.y + bar.height) << look;
        // What the notice holds stays inside it.
        for (const scene::Node& shown : Slider().node.FindDeep("notificationContainers").Each())
        {
            if (!shown.activeInHierarchy())
                continue;
            for (const scene::Node& part : shown.children())
            {
                if (!part.activeInHierarchy())
                    continue;
                const scene::Rect r = part.canvasRect();
                // Half a unit of slack absorbs rounding in the layout: a part at banner.y - 0.4
                // passes and one at banner.y - 0.6 fails.
                EXPECT_GE(r.y, banner.y - 0.5f) << look << " " << part.name();
                EXPECT_LE(r.y + r.height, banner.y + banner.height + 0.5f) << look << " " << part.name();
            }
        }
        Shoot("slider-over-lobby-" + look);
        // The notice has to be gone before the next look starts. Otherwise the next one would
        // queue behind it, and the type read after 400 milliseconds could be the old notice's.
        Wait(std::chrono::seconds(6));
        ASSERT_FALSE(Slider().IsShown()) << look;
    }
}

TEST_F(NotificationSliderTest, AMissionNoticeShowsThatMissionsRowWithoutItsButtons)
{
    const model::MissionDatabaseEntry& mission = *model::Databases::instance().missionDatabase().GetMission(3);
    Slider().ShowMissionComplete({mission.id});
    Wait(std::chrono::milliseconds(300));
    const scene::Node row = Slider().node.FindDeep("missionEntry");
    const auto* widget = row.GetBehaviour<ui::UIMissionsScreenWidget>();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->missionID(), mission.id);
    EXPECT_EQ(scene::Label(row.FindDeep("title")).text(), Localisation::Localise(std::string_view(mission.title)));
    // The row takes its count from the career, which is new here, so it reads 0 of 400 even though
    // the notice announces the mission as complete.
    EXPECT_EQ(scene::Label(row.FindDeep("barText")).text(), "0/400");
    EXPECT_FALSE(row.FindDeep("claimButton").IsSeen());
    EXPECT_FALSE(row.FindDeep("navButton").IsSeen());
}

TEST_F(NotificationSliderTest, AMatchPreparationNoticeStopsItsCountAtTheTargetAndReadsWhole)
{
    // A new club's fielders stand where they suit, so its cohesion passes the task's target of 65.
    Slider().ShowMatchPrep(model::MatchPrepCategory::FieldersCorrectPosition);
    Wait(std::chrono::milliseconds(300));
    const scene::Node row = Slider().node.FindDeep("matchPrepData");
    ASSERT_TRUE(row.IsSeen());
    Shoot("slider-match-preparation");
    EXPECT_EQ(scene::Label(row.FindDeep("m_TargetValue")).text(), "65");
    // The count shown is cut to the target, so a cohesion of 70, say, would still read 65.
    EXPECT_EQ(scene::Label(row.FindDeep("m_CurrentProgressValue")).text(), "65");
    const scene::Node description = row.FindDeep("m_DescriptionText");
    EXPECT_FALSE(description.GetBool("truncated")) << description.GetString("value");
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
    // With two notices waiting, the mission's display is cut to 1 second, so 1.6 seconds falls
    // within the second notice. The signed player was asked for last and still takes that place.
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
    // While the rewards dialog is open the notice is held in the queue, hence a count of 1. Once
    // the dialog closes, the notice moves from the queue to the display and the count falls to 0.
    EXPECT_EQ(Slider().queuedCount(), 1);
    rewards.Hide();
    Wait();
    EXPECT_TRUE(Slider().isShowing());
    EXPECT_EQ(Slider().queuedCount(), 0);
}

TEST_F(NotificationSliderTest, ATapOnACardPutOnTheMarketLeadsToTheClubsRunningListings)
{
    ui().shownScreens.clear();
    Slider().ShowPlayerOnMarket(game().team().squadManager.cricketers().front());
    Wait(std::chrono::milliseconds(300));
    EXPECT_EQ(Slider().currentType(), Type::PlayerOnMarket);
    Tap(Slider().node.FindDeep("swipeArea"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::TransferStatusScreen);
    auto* listings = dynamic_cast<ui::TransferStatusScreen*>(manager->currentScreen());
    ASSERT_NE(listings, nullptr);
    EXPECT_EQ(listings->state(), ui::TransferSection::Active);
    Wait();
    EXPECT_FALSE(Slider().IsShown());
}

TEST_F(NotificationSliderTest, ASideSwipeClosesWithoutLeadingAnywhereAndAShortOneLeavesTheTap)
{
    ui().shownScreens.clear();
    Slider().ShowMissionComplete(MissionIDs(1));
    Wait(std::chrono::milliseconds(300));
    Slider().OnSwipeStart();
    // A swipe of 10 by 30 is too short to close the notice and must not swallow the tap that
    // follows, while 200 by 20 further down does close it.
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
    // The two waits add up to 0.9 seconds, less than the shortest display of one second, so a
    // hidden slider here means that the swipe closed it and not that its time ran out.
    Wait(std::chrono::milliseconds(600));
    EXPECT_FALSE(Slider().IsShown());
    // The list of shown screens is not cleared between the two halves, so it still holds what the
    // first tap led to; an unchanged count shows that the swipe led nowhere.
    EXPECT_EQ(std::ranges::count(ui().shownScreens, game::Screen::MissionsScreen), toMissions);
}

}
