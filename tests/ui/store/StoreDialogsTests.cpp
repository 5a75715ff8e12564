/*
 * Checks the dialogs around the store: which shortage the funds dialog names, which cards the pack
 * upsell lists and how it pages them, whether the dialogs fit the window, and what closing the
 * upsell on the home screen sets off. The dialogs are fetched through `ui::GetDialog`, shown
 * directly with test data, and then read through their scene nodes and accessors. A dialog is
 * shown again after being hidden or while it is still open, so the checks also cover what an
 * earlier showing leaves behind.
 */
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "model/databases/Databases.h"
#include "ui/UiTest.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/store/StoreDialogs.h"

using ui::UIInsufficientFundsDialogBox;
using ui::UIPackUpsaleDialogBox;

using StoreDialogs = UiTest;

TEST_F(StoreDialogs, TheShortCurrencyIsNamedAndInfluenceBeforeMoney)
{
    auto& dialog = ui::GetDialog<UIInsufficientFundsDialogBox>();
    // The balances are read first so that the amounts below can be set just above them, whatever
    // the player starts with.
    const int money = game().financesManager.money();
    const int influence = game().financesManager.influence();
    const scene::Node moneySection(&dialog, "moneyStoreContainer");
    const scene::Node influenceSection(&dialog, "influenceStoreContainer");
    const scene::Node energySection(&dialog, "energyStoreContainer");

    // With 1000 money and 20 influence the cases ask for 1050 and 0, 1050 and 30, then 0 and 30.
    // Where both are short, influence alone is shown.
    const struct
    {
        int money, influence;
        bool showsMoney, showsInfluence;
    } cases[] = {
        {money + 50, 0, true, false},
        {money + 50, influence + 10, false, true},
        {0, influence + 10, false, true},
    };
    for (const auto& c : cases)
    {
        dialog.Show({.moneyAmount = c.money, .influenceAmount = c.influence});
        EXPECT_EQ(moneySection.activeSelf(), c.showsMoney) << c.money << " " << c.influence;
        EXPECT_EQ(influenceSection.activeSelf(), c.showsInfluence) << c.money << " " << c.influence;
        EXPECT_FALSE(energySection.activeSelf());
    }
    Wait();
    Shoot("insufficient-funds");

    // The dialog is still open from the last case, so its influence section has to be switched off
    // here as well.
    dialog.ShowForEnergy();
    EXPECT_TRUE(energySection.activeSelf());
    EXPECT_FALSE(moneySection.activeSelf());
    EXPECT_FALSE(influenceSection.activeSelf());

    scene::Button(&dialog, "goToStoreEnergyButton").Click();
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::StoreScreen);
}

TEST_F(StoreDialogs, TheUpsellShowsTheCardsThatThePackCanHoldAPageAtATime)
{
    const model::PackDatabaseEntry* pack = model::Databases::instance().packDatabase().GetPack("silver");
    ASSERT_TRUE(pack);
    const std::vector<model::PlayerDatabaseEntry> players = UIPackUpsaleDialogBox::EligiblePlayers(*pack);
    // More than one page of 12, since the paging checks below need a second page to go to.
    ASSERT_GT(players.size(), 12u);
    // Ratings are stored as fractions and rounded up to whole numbers, so 0.743 counts as 75.
    // Limit and player are rounded alike, so a fraction of a point does not decide the comparison.
    const int ceiling = static_cast<int>(std::ceil(pack->premiumDropTable.ovrBands.back().max * 100.0f));
    for (const model::PlayerDatabaseEntry& player : players)
    {
        EXPECT_LE(static_cast<int>(std::ceil(player.ovr01 * 100.0f)), ceiling);
        EXPECT_FALSE(player.HasFlag(model::PlayerFlag::PTC) || player.HasFlag(model::PlayerFlag::EVENT));
    }
    // Highest rating first; equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(players, std::ranges::greater{}, &model::PlayerDatabaseEntry::ovr01));

    model::StoreBundleEvent event;
    event.upsellPackID = "silver";
    event.itemIDs = {"bundle_a", "bundle_b"};
    auto& dialog = ui::GetDialog<UIPackUpsaleDialogBox>();
    dialog.Show(event);
    Wait();
    Shoot("pack-upsell");
    // The pack's tags keep clear of its crest, which spans 48 to 152 across and 46 to 169 down of its 200 by 280.
    const scene::Node packData(&dialog, "packData");
    const scene::Rect art = packData.FindDeep("packSprite").canvasRect();
    // The fractions give the measures above: 0.24 of 200 is 48, and 0.52 more ends at 152; 0.164
    // of 280 is about 46, and 0.44 more ends at about 169. Scaling by the drawn size keeps this
    // right when the art is not 200 by 280.
    const scene::Rect crest{art.x + art.width * 0.24f, art.y + art.height * 0.164f, art.width * 0.52f,
                            art.height * 0.44f};
    for (const char* name : {"amountOfPlayer", "guaranteeOVR"})
    {
        // Measures the node two levels above the label, which is the tag as a whole and not just
        // its text.
        const scene::Rect tag = packData.FindDeep(name).parent().parent().canvasRect();
        ASSERT_GT(tag.width, 0) << name;
        // Two rectangles are apart if one lies wholly to a side of, above or below the other.
        // Touching edges still count as apart.
        const bool apart = tag.x + tag.width <= crest.x || crest.x + crest.width <= tag.x ||
                           tag.y + tag.height <= crest.y || crest.y + crest.height <= tag.y;
        EXPECT_TRUE(apart) << name << " at " << tag.x << "," << tag.y << " " << tag.width << "x" << tag.height;
    }
    // Division rounded up: 24 players give 35 / 12 = 2 pages, 25 give 36 / 12 = 3. The page index
    // starts at 0 while the label starts at 1.
    const int pages = (static_cast<int>(players.size()) + 11) / 12;
    EXPECT_EQ(dialog.maxPageIndex(), pages - 1);
    EXPECT_TRUE(scene::Node(&dialog, "pageContainer").activeSelf());
    EXPECT_EQ(scene::Label(&dialog, "pageLabel").text(), "1/" + std::to_string(pages));

    // On the first page a step to the left changes nothing.
    dialog.OnPageLeft();
    EXPECT_EQ(dialog.pageIndex(), 0);
    // From the first page `pages - 1` steps reach the last one, so three of these go past the end
    // and must not move the index.
    for (int i = 0; i < pages + 2; ++i)
        dialog.OnPageRight();
    EXPECT_EQ(dialog.pageIndex(), pages - 1);
    EXPECT_TRUE(game().storeManager.HasSeenUpsell(event.GetUniqueID()));

    dialog.Hide();
    Wait();
    // Hiding also empties the list of players.
    EXPECT_EQ(dialog.playerCount(), 0);
}

TEST_F(StoreDialogs, TheStoreAndLeagueDialogsFitEveryWindowAndLanguage)
{
    model::StoreBundleEvent event;
    event.upsellPackID = "silver";
    event.itemIDs = {"bundle_a"};
    auto& funds = ui::GetDialog<UIInsufficientFundsDialogBox>();
    auto& upsell = ui::GetDialog<UIPackUpsaleDialogBox>();
    auto& join = ui::GetDialog<ui::UIJoinLeagueDialogBox>();
    // Pairs each dialog with a call that shows it and the button that must stay within reach. One
    // more than the player's money is enough to bring up the money section, whose button is the
    // one measured.
    const struct
    {
        std::string name;
        std::function<void()> show;
        scene::Node button;
        ui::UIDialogBox* dialog;
    } dialogs[] = {
        {"funds", [&] { funds.Show({.moneyAmount = game().financesManager.money() + 1}); },
         scene::Node(&funds, "goToStoreMoneyButton"), &funds},
        {"upsell", [&] { upsell.Show(event); }, scene::Node(&upsell, "pageRight"), &upsell},
        {"join", [&] { join.Open({}, true); }, scene::Node(&join, "closeButton"), &join},
    };
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            for (const auto& each : dialogs)
            {
                // Shown anew for each size and hidden before the next, so one dialog at a time is
                // measured and pictured.
                each.show();
                Wait();
                const scene::Rect canvas = window->canvas().canvasRect(), button = each.button.canvasRect();
                EXPECT_GE(button.x, 0) << each.name << width;
                EXPECT_LE(button.x + button.width, canvas.width) << each.name << width;
                EXPECT_LE(button.y + button.height, canvas.height) << each.name << width;
                Shoot(each.name + "-" + std::to_string(width) + std::string(EnumName(language)));
                each.dialog->Hide();
                Wait();
            }
        }
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

/// On the real home screen, whose start-up chain the pack upsell is a step of.
class StoreUpsellOnHome : public UiTest
{
protected:
    // The fixture's constructor runs before gtest calls `SetUp`, so the list is already empty by
    // then.
    StoreUpsellOnHome() { blankScreens.clear(); }
};

TEST_F(StoreUpsellOnHome, ClosingItOnHomeGoesOnWithTheStartUpDialogsAndGoingToTheStoreDoesNot)
{
    model::StoreBundleEvent event;
    event.upsellPackID = "silver";
    event.itemIDs = {"bundle_a"};
    auto& dialog = ui::GetDialog<UIPackUpsaleDialogBox>();
    // A starting count, because the game may have asked for the daily reward before the upsell is
    // shown.
    const int offered = ui().CountRequests<game::DailyLoginReward>();
    dialog.Show(event);
    Wait();
    Tap(scene::Node(&dialog, "closeButton"));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    // The daily login reward stands for the rest of the start-up chain: one more request shows
    // that closing moved it on.
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), offered + 1);

    dialog.Show(event);
    Wait();
    Tap(scene::Node(&dialog, "storeButton"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::StoreScreen);
    EXPECT_FALSE(dialog.IsShown());
    // Still one above the start, so leaving for the store added no request.
    EXPECT_EQ(ui().CountRequests<game::DailyLoginReward>(), offered + 1);
}
