/*
 * Checks the screen that reveals a kit or a badge: an item is set, its box is opened by a tap, and
 * the item is then equipped or passed over, both of which lead to the career road. An item has to
 * be set first, since before that the equip button does nothing. Equipping changes the team's
 * customisation record, from which the tests read the result.
 */
#include "game/Game.h"
#include "model/save/TeamCustomisationUserData.h"
#include "ui/UiTest.h"
#include "ui/club/ItemRevealScreen.h"

#include <fmt/format.h>

using namespace ui;
using game::Screen;
using State = ItemRevealScreen::InternalState;

namespace
{

struct ItemRevealTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        GoTo(Screen::ItemRevealScreen);
        screen = dynamic_cast<ItemRevealScreen*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    scene::Node Find(const std::string& name) const { return screen->node.FindDeep(name); }
    /// A kit that the club owns and does not wear.
    int OtherKit() const
    {
        const auto& record = *game().team().teamCustomisationUserData();
        for (const int kit : record.unlockedKitStyleIDs)
            if (kit != record.selectedKitStyleID && kit != record.selectedAwayKitStyleID)
                return kit;
        // No kit fits. Kit IDs are taken to be zero or more, so the caller checks the sign before
        // it uses the result.
        return -1;
    }

    ItemRevealScreen* screen = nullptr;
};

}

TEST_F(ItemRevealTest, EquipBeforeAnyItemDoesNothing)
{
    // Count is the state on entering, while no item has been set.
    EXPECT_EQ(screen->state(), State::Count);
    calls.clear();
    Tap(Find("equipButton"));
    Wait();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->currentScreen(), screen);
}

TEST_F(ItemRevealTest, ContinueShowsOnlyOnceTheBoxHasBeenOpenedAndLeadsToTheRoad)
{
    screen->SetBadgeItemID(3);
    RunFrame();
    // Setting a badge shows the badge's container and hides the kit's. The hierarchy is asked, so
    // a hidden parent would count as hidden too.
    EXPECT_TRUE(Find("badgeRevealContainer").activeInHierarchy());
    EXPECT_FALSE(Find("kitRevealContainer").activeInHierarchy());
    EXPECT_FALSE(Find("completeButton").activeSelf());
    Shoot("item-reveal-closed");
    Tap(Find("badgeRevealButton"));
    Wait(std::chrono::seconds(1));
    EXPECT_TRUE(Find("completeButton").activeSelf());
    Shoot("item-reveal-badge");
    Tap(Find("completeButton"));
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::CareerRoadScreen);
}

TEST_F(ItemRevealTest, EquippingAKitWearsItAtHomeAndAwayAndEquippingABadgeMakesItTheEmblem)
{
    const int kit = OtherKit();
    ASSERT_GE(kit, 0);
    screen->SetKitItemID(kit);
    Tap(Find("kitRevealButton"));
    Wait(std::chrono::seconds(1));
    Shoot("item-reveal-kit");
    calls.clear();
    Tap(Find("equipButton"));
    Wait(std::chrono::seconds(2));
    const auto& record = *game().team().teamCustomisationUserData();
    EXPECT_EQ(record.selectedKitStyleID, kit);
    // One press sets both kits. OtherKit leaves out the home and the away kit worn before, so each
    // of the two comparisons shows a real change.
    EXPECT_EQ(record.selectedAwayKitStyleID, kit);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::CareerRoadScreen);

    const int badge = record.unlockedEmblemIDs.back();
    // The screen is entered a second time and the pointer from SetUp is used again, so it has to
    // name the same screen object.
    GoTo(Screen::ItemRevealScreen);
    screen->SetBadgeItemID(badge);
    // The badge's box is not opened first: equipping needs an item to be set, not to be revealed.
    Tap(Find("equipButton"));
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(game().team().teamCustomisationUserData()->selectedEmblemID, badge);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::CareerRoadScreen);
}

TEST_F(ItemRevealTest, AKitAndABadgeFitEveryWindowAndLanguage)
{
    // Touching edges count as inside, so a widget may lie flush with the border of the canvas.
    const auto inside = [](const scene::Rect& inner, const scene::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        // The sizes cover three shapes of window, 16:9, 4:3 and 19.5:9, as a layout that fits one
        // may overlap in another.
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            // The badge follows the kit without the screen being left, so setting an item also has
            // to start a new reveal with its own box.
            for (const bool isKit : {true, false})
            {
                if (isKit)
                    screen->SetKitItemID(15);
                else
                    screen->SetBadgeItemID(71);
                Tap(Find(isKit ? "kitRevealButton" : "badgeRevealButton"));
                Wait(std::chrono::seconds(1));
                const scene::Rect canvas = window->canvas().canvasRect();
                const scene::Rect item = Find(isKit ? "kitWidget" : "emblemWidget").canvasRect();
                const scene::Rect wear = Find("equipButton").canvasRect(), goOn = Find("completeButton").canvasRect();
                const std::string shown = fmt::format("{} {}x{}", isKit ? "kit" : "badge", width, height);
                EXPECT_TRUE(inside(item, canvas)) << shown;
                EXPECT_TRUE(inside(wear, canvas)) << shown;
                EXPECT_TRUE(inside(goOn, canvas)) << shown;
                // The item must end above the higher of the two buttons: with buttons at 600 and
                // 610 it may reach down to 600. The next check keeps the equip button to the left
                // of Continue.
                EXPECT_LE(item.y + item.height, std::min(wear.y, goOn.y)) << shown;
                EXPECT_LE(wear.x + wear.width, goOn.x) << shown;
                Shoot(fmt::format("item-reveal-{}-{}{}", isKit ? "kit" : "badge", width, EnumName(language)));
            }
        }
    }
    // Goes back to the loop's first size and language, so that the test does not end in German or
    // on a wide window.
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}
