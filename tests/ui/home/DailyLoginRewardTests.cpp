/*
 * Tests which daily login day is claimed next, and how the reward dialog behaves before and after
 * that claim. The rule test passes hand-made records straight to a static function, while the
 * fixture tests drive the dialog of a running game and then read the game's money and claim
 * record. Dialog, Find and Record reach that shared state, so what a test writes to the record
 * must come before the Show that draws it.
 */
#include "ui/UiTest.h"

#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/FreeRewardManager.h"
#include "model/save/FreeRewardUserData.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"

#include <fmt/format.h>

namespace
{

using ui::UIDailyLoginRewardDialogBox;

struct DailyLoginRewardTest : UiTest
{
    DailyLoginRewardTest() { blankScreens.clear(); }

    UIDailyLoginRewardDialogBox& Dialog() { return manager->dialogBoxManager.GetDialog<UIDailyLoginRewardDialogBox>(); }
    scene::Node Find(std::string_view path) { return Dialog().node.FindDeep(path); }
    // Returns a reference into the game's live record, so writing through it changes what the
    // dialog reads. The pointer is dereferenced unchecked and must not be null.
    model::FreeRewardUserData& Record() { return *game().freeRewardManager.freeRewardUserData(); }
};

TEST(DailyLoginRewardRules, TheClaimTakesTheLowestReachedDayLeft)
{
    // Days count from zero and the counter is the last day reached: 2 means days 0, 1 and 2 are
    // open, and with 0 claimed the lowest one left is 1.
    model::FreeRewardUserData record{.dailyLoginCounter = 2, .claimedDailyLogin = {0}};
    EXPECT_EQ(UIDailyLoginRewardDialogBox::FirstUnclaimedDay(record), 1);
    record.claimedDailyLogin = {0, 1, 2};
    EXPECT_EQ(UIDailyLoginRewardDialogBox::FirstUnclaimedDay(record), std::nullopt);
    // With a counter of -1 not even day 0 is reached, so an empty claim list still gives no day.
    record.dailyLoginCounter = -1;
    record.claimedDailyLogin = {};
    EXPECT_EQ(UIDailyLoginRewardDialogBox::FirstUnclaimedDay(record), std::nullopt);
}

TEST_F(DailyLoginRewardTest, HomeOffersTheRewardFirst)
{
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), 1);
}

TEST_F(DailyLoginRewardTest, TheFreeRewardMustBeCollectedBeforeTheDialogCloses)
{
    Dialog().ShowFromTrigger();
    Wait();
    EXPECT_TRUE(Find("claimButton").activeInHierarchy());
    EXPECT_FALSE(Find("closeButton").activeInHierarchy());
    EXPECT_FALSE(manager->dialogBoxManager.HideClosableDialogs());
    EXPECT_TRUE(Dialog().IsShown());
    Shoot("daily-login-waiting");
    // A pack among the days shows no name, and so its plain art, without the band that an empty name would leave.
    int packs = 0;
    for (const scene::Node& pack : Dialog().node.FindDeep("pack").Each())
    {
        if (!pack.activeInHierarchy())
            continue;
        ++packs;
        EXPECT_FALSE(pack.FindDeep("packName").activeInHierarchy());
        EXPECT_EQ(pack.FindDeep("packSprite").GetString("sprite").find("Packs/Band"), std::string::npos);
    }
    // Without this count the loop would also pass if no pack were on show.
    EXPECT_GT(packs, 0);

    // Money and position are copied before the tap, as the baseline for the checks after it.
    const int money = game().financesManager.money();
    const scene::Rect today = Find("dayEntries").canvasRect();
    Tap(Find("claimButton"));
    Wait(std::chrono::seconds(1));
    EXPECT_GT(game().financesManager.money(), money);
    EXPECT_THAT(Record().claimedDailyLogin, testing::Contains(0));
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_FALSE(Find("claimButton").activeInHierarchy());
    EXPECT_TRUE(Find("closeButton").activeInHierarchy());

    // The calendar stays where it was, and the tick leaves the amount taken in full view.
    const scene::Rect after = Find("dayEntries").canvasRect();
    EXPECT_EQ(after.x, today.x);
    EXPECT_EQ(after.y, today.y);
    const scene::Node slot = Find("dayEntries").FindDeep("freeRewardEntry");
    ASSERT_TRUE(slot.FindDeep("collectedState").activeInHierarchy());
    const scene::Rect tick = slot.FindDeep("collectedTick").canvasRect();
    int amounts = 0;
    for (const scene::Node& label : slot.FindDeep("itemRewardLabels").Each())
    {
        if (!label.activeInHierarchy())
            continue;
        ++amounts;
        const scene::Rect amount = label.canvasRect();
        // Two rectangles overlap only if they cross on both axes. The comparisons are strict, so a
        // tick starting at x 30 beside an amount that ends at 30 passes.
        EXPECT_FALSE(tick.x < amount.x + amount.width && amount.x < tick.x + tick.width &&
                     tick.y < amount.y + amount.height && amount.y < tick.y + tick.height);
    }
    EXPECT_GT(amounts, 0);
    Shoot("daily-login-collected");
    SetLanguage(GameLanguage::German);
    // The days are written at each show.
    Dialog().Show();
    for (const auto& [width, height] : {std::pair{1024, 768}, {2340, 1080}, {1280, 720}})
    {
        window->Resize(width, height);
        Wait();
        Shoot(fmt::format("daily-login-collected-de-{}", width));
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(DailyLoginRewardTest, AdvertRewardsAreTakenInDayOrder)
{
    // Days 0 to 3 are reached and their free rewards claimed, but no advert reward is, so only day
    // 0 may offer its advert.
    Record().dailyLoginCounter = 3;
    Record().claimedDailyLogin = {0, 1, 2, 3};
    Record().claimedDailyLoginAd = {};
    Dialog().Show();
    Wait();
    const auto advertSlots = Dialog().node.FindDeep("dayEntries").parent().children();
    std::vector<bool> collectable;
    // The day slots are siblings sharing one name, so the filter skips the parent's other
    // children.
    for (const scene::Node& day : advertSlots)
        if (day.name() == "dayEntries")
            collectable.push_back(day.FindDeep("watchAdRewardEntry").GetBool("collect"));
    // Stops the test here when there are fewer than four days, since index 3 is read below.
    ASSERT_GE(collectable.size(), 4u);
    EXPECT_TRUE(collectable[0]);
    EXPECT_FALSE(collectable[1]);
    EXPECT_FALSE(collectable[3]);
    Shoot("daily-login-day-four");
}

}
