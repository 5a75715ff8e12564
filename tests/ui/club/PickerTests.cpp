/*
 * Checks the widgets with which a club's kit is chosen: the entry for a single kit, the preview it
 * feeds and the colour palette. They are placed on a bench of their own, so no screen has to be
 * opened. The fixture finds an owned and a locked kit by comparing the kit database with the
 * club's record, and the tests set up entries from these and read the effect on nodes, preview and
 * callbacks.
 */
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "ui/UiTest.h"
#include "ui/club/UIKitSelectionEntry.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

using namespace scene;
using namespace ui;

namespace
{

// Binds the widgets of the placed bench by name, so the names given here have to match those in
// PickerBench.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    One<UIKitMakerWidget> preview{this, "preview"};
    Many<UIKitSelectionEntry> kits{this, "kits"};
    One<UIColourPalette> palette{this, "palette"};
};

struct PickerTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        bench = &Place<Bench>("PickerBench");
    }

    const model::TeamCustomisationUserData& record() const { return *game().team().teamCustomisationUserData(); }

    /// A kit of the database that the club does or does not own, and that has a price when locked.
    const model::TeamKitDatabaseEntry* Kit(bool owned) const
    {
        // A kit fits when its lock is the opposite of what is asked: with owned true, a locked kit
        // is skipped. A locked kit must also have a cost for its quality level, or its entry would
        // have no price to show; an owned kit is taken without one. The result is null when no kit
        // fits, so callers check it.
        const auto& costs = model::TeamCustomisationDesignData::instance()->kitsPurchaseCosts;
        for (const model::TeamKitDatabaseEntry& kit : model::Databases::instance().teamKitDatabase().data)
            if (kit.isEntryLocked(record()) != owned &&
                (owned ||
                 std::ranges::find(costs, kit.qualityLevel, &model::KitPurchaseData::qualityLevel) != costs.end()))
                return &kit;
        return nullptr;
    }

    Bench* bench = nullptr;
};

}

TEST_F(PickerTest, ALockedKitShowsItsPadlockAndPriceAndAnOwnedOneIsPickedAtOnce)
{
    const model::TeamKitDatabaseEntry* owned = Kit(true);
    const model::TeamKitDatabaseEntry* locked = Kit(false);
    ASSERT_TRUE(owned && locked);

    UIKitSelectionEntry& ownedEntry = *bench->kits[0];
    // Set up as selected, the entry puts its kit on the preview at once, with no tap needed.
    ownedEntry.Setup(*owned, true, false, bench->preview.get(), nullptr, UIKitSelectionEntry::Tag::Home);
    EXPECT_EQ(bench->preview->shownKitID(), owned->ID);
    EXPECT_TRUE(ownedEntry.IsSelected());
    EXPECT_FALSE(ownedEntry.node.FindDeep("purchaseButton").activeSelf());
    EXPECT_TRUE(ownedEntry.node.FindDeep("tagContainer").activeSelf());

    UIKitSelectionEntry& lockedEntry = *bench->kits[1];
    lockedEntry.Setup(*locked, false, false, bench->preview.get(), nullptr, UIKitSelectionEntry::Tag::None);
    // A locked kit can be bought but not picked: its toggle takes no input and the purchase button
    // shows, the reverse of the owned entry.
    EXPECT_TRUE(lockedEntry.isLocked());
    EXPECT_TRUE(lockedEntry.node.FindDeep("lockedContainer").activeSelf());
    EXPECT_FALSE(lockedEntry.node.FindDeep("selectionToggle").IsInteractable());
    EXPECT_TRUE(lockedEntry.node.FindDeep("purchaseButton").activeSelf());
    EXPECT_FALSE(lockedEntry.node.FindDeep("tagContainer").activeSelf());
    Shoot("kit-entries");

    // Its purchase is confirmed in the player's language.
    SetLanguage(GameLanguage::German);
    // The language changed after the entry was set up, so the dialog's text has to be looked up
    // when the dialog opens.
    lockedEntry.OnPurchaseButton();
    Wait(std::chrono::seconds(1));
    const scene::Node confirm = manager->dialogBoxManager.GetDialog<UIConfirmDialogBox>().node;
    ASSERT_TRUE(confirm.activeSelf());
    EXPECT_EQ(scene::Label(confirm.FindDeep("titleText")).text(), "JETZT KAUFEN");
    EXPECT_EQ(scene::Label(confirm.FindDeep("contentText")).text(), "Bestätige deinen Kauf, um fortzufahren");
    Shoot("kit-purchase-de");
}

TEST_F(PickerTest, RandomisingGivesEveryColourASwatchAndTellsEachCallbackAfterwards)
{
    UIColourPalette& palette = *bench->palette;
    // Counts by name, so a callback that is not called leaves no entry and the comparison below
    // fails for it.
    std::map<std::string, int> heard;
    palette.onPrimaryChange = [&](Tint) { ++heard["primary"]; };
    palette.onSecondaryChange = [&](Tint) { ++heard["secondary"]; };
    palette.onTertiaryChange = [&](Tint) { ++heard["tertiary"]; };
    palette.onTextChange = [&](Tint) { ++heard["text"]; };
    palette.Randomise();

    ASSERT_EQ(palette.selectedColors.size(), 4u);
    const auto& swatches = presentation::UIColors::instance().kitColors;
    // Swatches are converted to Tint before they are compared, since the palette holds its chosen
    // colours in that form.
    for (const Tint& colour : palette.selectedColors)
        EXPECT_NE(std::ranges::find_if(swatches, [&](const Color& c) { return Tint(c) == colour; }), swatches.end());
    // The colour being edited hears its swatch's toggle as well.
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair("primary", 2), testing::Pair("secondary", 1),
                                            testing::Pair("tertiary", 1), testing::Pair("text", 1)));
    // The first colour is the one being edited, which is why its callback was counted twice above
    // and the other three once.
    EXPECT_EQ(palette.GetSelectedSwatch(), palette.selectedColors[0]);
}

// An entry off the visible area hides its body, the edges counted as the list's screen does: the left and top
// inclusive, the right and bottom exclusive.
TEST_F(PickerTest, AnEntrysBodyIsShownWhileOneOfItsCornersLiesInTheVisibleArea)
{
    const model::TeamKitDatabaseEntry* owned = Kit(true);
    ASSERT_TRUE(owned);
    UIKitSelectionEntry& entry = *bench->kits[0];
    // Neither selected nor given a preview, as only the body's visibility matters here.
    entry.Setup(*owned, false, false, nullptr, nullptr, UIKitSelectionEntry::Tag::None);
    const Node body = entry.node.FindDeep("innerContainer");
    const Rect r = body.canvasRect();
    // The body must be larger than the one-unit steps in the cases, so that moving a corner by one
    // does not reach the opposite side.
    ASSERT_GT(r.width, 2);
    ASSERT_GT(r.height, 2);

    // Take a body from 100 to 140 across. A visible area starting at 140 holds the corners there,
    // as its left edge is inclusive, and one starting at 141 does not. An area from 50 to 100
    // leaves out the corners at 100, as its right edge is exclusive. The same holds for top and
    // bottom.
    const struct
    {
        const char* what;
        Rect visible;
        bool shown;
    } cases[] = {
        {"around it", {r.x - 10, r.y - 10, r.width + 20, r.height + 20}, true},
        {"over its far corner only", {r.x + r.width - 1, r.y + r.height - 1, 50, 50}, true},
        {"from its right edge on", {r.x + r.width, r.y, 50, r.height}, true},
        {"just past its right edge", {r.x + r.width + 1, r.y, 50, r.height}, false},
        {"ending at its left edge", {r.x - 50, r.y, 50, r.height}, false},
        {"ending at its top", {r.x, r.y - 50, r.width, 50}, false},
    };
    for (const auto& c : cases)
    {
        // The body starts in the opposite state, so a case passes only if UpdateVisibility really
        // changes it.
        entry.SetBodyActive(!c.shown);
        entry.UpdateVisibility(c.visible);
        EXPECT_EQ(body.activeSelf(), c.shown) << c.what;
    }
}
