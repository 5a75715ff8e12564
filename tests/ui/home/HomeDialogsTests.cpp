/*
 * Tests the small rules behind the home dialogs, then the dialogs themselves in a running game.
 * The rule tests call static functions with fixed values and need no window. The fixture tests
 * fetch a dialog from the manager, show it, wait, and then read its nodes or the count of
 * requests. The last test repeats this for a table of dialogs at three window sizes, hiding each
 * one before the next is shown.
 */
#include "ui/UiTest.h"

#include "game/Game.h"
#include "game/economy/FreeRewardManager.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/PackUserData.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"
#include "ui/home/dialogs/UIMatchPreparationDialogBox.h"
#include "ui/home/dialogs/UIMissedRewardsDialogBox.h"
#include "ui/home/dialogs/UINewsDialogBox.h"
#include "ui/home/dialogs/UIQuickMatchRewardsDialogBox.h"
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"
#include "ui/home/dialogs/UITierRewardsDialogBox.h"
#include "ui/squad/UIAssistantDialogBox.h"

#include <fmt/format.h>

namespace
{

using ui::UIMatchPreparationDialogBox;

struct HomeDialogsTest : UiTest
{
    HomeDialogsTest() { blankScreens.clear(); }

    // T appears only in the return type, so each call must name the dialog class. The reference is
    // to the manager's own dialog, which lets a test keep it across Show and Hide.
    template <class T>
    T& Dialog()
    {
        return manager->dialogBoxManager.GetDialog<T>();
    }
};

TEST(HomeDialogRules, UnopenedPacksAreCountedByKindInTheOrderTheyCame)
{
    std::vector<model::UserPackEntry> packs(4);
    // Gives gold, silver, gold, gold. The groups follow the first sight of each kind, so the golds
    // on both sides of the silver merge into one group of 3 that stays ahead of it.
    for (int i = 0; i < 4; ++i)
        packs[i].packID = i == 1 ? "silver" : "gold";
    const auto groups = ui::UIMissedRewardsDialogBox::GroupPacks(packs);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].itemID, "gold");
    EXPECT_EQ(groups[0].amount, 3);
    EXPECT_EQ(groups[1].itemID, "silver");
    EXPECT_EQ(groups[1].amount, 1);
    EXPECT_EQ(groups[1].itemType, model::RewardItemType::Pack);
}

TEST(HomeDialogRules, PreparednessShowsItsPercentHalvesToEvenAndNeverAnEmptyBar)
{
    EXPECT_EQ(UIMatchPreparationDialogBox::Percent(0.5f), 50);
    // 12.5 and 37.5 are exact ties, as 0.125 and 0.375 have exact binary forms. Each goes to its
    // even neighbour, 12 and 38, where rounding halves up would give 13 for the first.
    EXPECT_EQ(UIMatchPreparationDialogBox::Percent(0.125f), 12);
    EXPECT_EQ(UIMatchPreparationDialogBox::Percent(0.375f), 38);
    // 99.9 is no tie and rounds to the nearest whole number, so 100 can appear slightly before the
    // value reaches 1.
    EXPECT_EQ(UIMatchPreparationDialogBox::Percent(0.999f), 100);
    // Zero is lifted to 0.05 so that a sliver of the bar still shows, while 0.4 passes through
    // unchanged.
    EXPECT_FLOAT_EQ(UIMatchPreparationDialogBox::BarValue(0), 0.05f);
    EXPECT_FLOAT_EQ(UIMatchPreparationDialogBox::BarValue(0.4f), 0.4f);
}

TEST(HomeDialogRules, NewsDatesAndTheAssistantsOrder)
{
    // The day comes before the month, both padded to two digits: 2 March gives 02/03.
    EXPECT_EQ(ui::UINewsDialogBox::DateText(MakeDateTime(2026, 3, 2, 12)), "02/03/2026");
    using model::Notification;
    const std::vector<Notification> kinds = {Notification::SponsorAvailable, Notification::NewKit,
                                             Notification::NewBadge};
    // Only the last kind, NewBadge, counts as open. It moves to the front, and the two closed
    // kinds keep their given order behind it.
    const auto sorted =
        ui::UIAssistantDialogBox::SortedByOpen(kinds, [](Notification kind) { return kind == Notification::NewBadge; });
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], std::pair(Notification::NewBadge, true));
    EXPECT_EQ(sorted[1], std::pair(Notification::SponsorAvailable, false));
    EXPECT_EQ(sorted[2], std::pair(Notification::NewKit, false));
}

TEST_F(HomeDialogsTest, ClosingTheMissedRewardsOnHomeGoesOnWithTheStartUpDialogs)
{
    // Requests may already have been made by the time the test begins, so the check below compares
    // with this count and expects exactly one more after the dialog hides.
    const int offered = ui().CountRequests<game::DailyLoginReward>();
    auto& missed = Dialog<ui::UIMissedRewardsDialogBox>();
    missed.Show();
    Wait();
    Shoot("missed-rewards");
    missed.Hide();
    Wait();
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), offered + 1);
}

TEST_F(HomeDialogsTest, TheMatchPreparationListsEveryTaskButTheAdvert)
{
    auto& preparation = Dialog<UIMatchPreparationDialogBox>();
    preparation.Show();
    Wait();
    EXPECT_TRUE(preparation.IsShown());
    EXPECT_FALSE(preparation.node.FindDeep("m_InfoDialogObject").activeSelf());
    Shoot("match-preparation");
}

TEST_F(HomeDialogsTest, AnEmptyAssistantSaysSo)
{
    auto& assistant = Dialog<ui::UIAssistantDialogBox>();
    assistant.Show();
    Wait();
    EXPECT_TRUE(assistant.node.FindDeep("emptyState").activeInHierarchy());
}

TEST_F(HomeDialogsTest, EveryHomeDialogKeepsItsButtonsInsideTheWindowInGerman)
{
    SetLanguage(GameLanguage::German);
    // With the day's reward collected, the daily rewards can close without the start-up dialogs bringing them back.
    model::FreeRewardUserData& rewards = *game().freeRewardManager.freeRewardUserData();
    // The counter is itself a reached day, so the loop includes it: a counter of 2 adds days 0, 1
    // and 2, and a counter of -1 adds none.
    for (int day = 0; day <= rewards.dailyLoginCounter; ++day)
        rewards.claimedDailyLogin.push_back(day);
    Dialog<ui::UIDailyLoginRewardDialogBox>().Hide();
    Wait();
    // Each dialog with the button that a player must be able to reach.
    const auto dialogs = std::vector<std::tuple<std::string, ui::UIDialogBox*, std::string>>{
        {"daily-login", &Dialog<ui::UIDailyLoginRewardDialogBox>(), "closeButton"},
        {"match-preparation", &Dialog<UIMatchPreparationDialogBox>(), "m_TeamBoostButton"},
        {"missed-rewards", &Dialog<ui::UIMissedRewardsDialogBox>(), "mConfirmButton"},
        {"weekly-quick-match", &Dialog<ui::UIQuickMatchRewardsDialogBox>(), "showRewardButton"},
        {"rewards-per-tier", &Dialog<ui::UIRewardsPerTierDialogBox>(), "tiersDropdown"},
        {"career-road", &Dialog<ui::UITierRewardsDialogBox>(), "showRewardsButton"},
    };
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
    {
        // The resize comes before any Show in this round, so every dialog is opened at the size
        // under test.
        window->Resize(width, height);
        Wait();
        for (const auto& [name, dialog, button] : dialogs)
        {
            dialog->Show();
            Wait();
            const scene::Rect bounds = window->canvas().canvasRect();
            const scene::Rect reach = dialog->node.FindDeep(button).canvasRect();
            // A button of zero width could lie within the bounds and pass the four checks below,
            // so it must first have a width.
            EXPECT_GT(reach.width, 0) << name << " " << width;
            EXPECT_GE(reach.x, bounds.x) << name << " " << width;
            EXPECT_GE(reach.y, bounds.y) << name << " " << width;
            // Compares right edges: in a canvas from 0 to 1280, a button at 1200 that is 100 wide
            // ends at 1300 and fails. The streamed name and width tell which dialog and window
            // size failed.
            EXPECT_LE(reach.x + reach.width, bounds.x + bounds.width) << name << " " << width;
            EXPECT_LE(reach.y + reach.height, bounds.y + bounds.height) << name << " " << width;
            // The name and both sizes go into the label, as in career-road-de-1024x768, so no two
            // rounds share one.
            Shoot(fmt::format("{}-de-{}x{}", name, width, height));
            dialog->Hide();
            Wait();
        }
    }
}

}
