/*
 * Checks that a player's game keeps the developer tools shut, and that in a developer's game the
 * menu, card database, loadout editor, appearance screen and scene scripts do their work.
 * DeveloperToolsTest turns the DEVELOPER setting on and builds the interface again, and the
 * fixtures for the single tools derive from it, each with an Open that brings its tool up. The
 * tests then use the controls and compare the result with the databases in Databases::instance().
 * Functions that need no interface, such as DuplicateIDs, are tested without a fixture.
 */
#include "ui/UiTest.h"

#include "foundation/util/Debug.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/team/FieldingSetup.h"
#include "platform/core/Developer.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "ui/developer/CardDatabaseScreen.h"
#include "ui/developer/DebugApperanceScreen.h"
#include "ui/developer/EditFieldingLoadouts.h"
#include "ui/developer/SceneScripts.h"
#include "ui/developer/UIMenuDialogBox.h"
#include "ui/framework/navigation/UINavigation.h"

#include <map>

namespace
{

using game::Screen;
using namespace model;

// Looks the button up anew at each call, so it also finds the right one after the interface has
// been built again.
scene::Node DebugButton(ui::UIManager& manager)
{
    return manager.navigation->node.FindDeep("debugMenu");
}

// A player's game

using PlayersGameTest = UiTest;

TEST_F(PlayersGameTest, OffersNoDeveloperToolsAndOpensNoneOnRequest)
{
    // Everything below depends on the switch being off, so the test stops here if it is on.
    ASSERT_FALSE(IsDeveloperGame());
    EXPECT_FALSE(DebugButton(*manager).activeInHierarchy());

    // Asks for the three dialogs directly, without the hidden button: each has to refuse by
    // itself. The wait gives a dialog that did open the time to appear before the checks.
    manager->dialogBoxManager.Show(game::DeveloperMenu{});
    ui::GetDialog<ui::UICardDatabaseDialogBox>().Show();
    ui::GetDialog<ui::UIFieldingLoadoutEditorDialogBox>().Show();
    Wait();
    EXPECT_FALSE(ui::GetDialog<ui::UIMenuDialogBox>().IsShown());
    EXPECT_FALSE(ui::GetDialog<ui::UICardDatabaseDialogBox>().IsShown());
    EXPECT_FALSE(ui::GetDialog<ui::UIFieldingLoadoutEditorDialogBox>().IsShown());
}

// A developer's game

class DeveloperToolsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The bars read the switch as they start, so they are built again with it on.
        Platform::instance().settings.Set("DEVELOPER", "1");
        // The base class has already built an interface. It is taken down before the new one is
        // built, so the two never exist side by side.
        manager.reset();
        BuildInterface();
    }

    void TearDown() override
    {
        // The switch lives in the platform's settings and not in this fixture, so it has to be
        // taken back here. PlayersGameTest relies on finding it off.
        Platform::instance().settings.Set("DEVELOPER", "");
        UiTest::TearDown();
    }

    // Opens the menu by its button, as a developer would. The reference belongs to the present
    // interface, so after RebuildIn the menu has to be opened again.
    ui::UIMenuDialogBox& OpenMenu()
    {
        Tap(DebugButton(*manager));
        Wait();
        return ui::GetDialog<ui::UIMenuDialogBox>();
    }

    // The toggles are named after their screens with "jump" in front, such as jumpSquadScreen.
    static scene::Toggle JumpTo(const ui::UIMenuDialogBox& menu, std::string_view screen)
    {
        return scene::Toggle(menu.node.FindDeep("jump" + std::string(screen)));
    }

    /// Starts the interface again in the language, as the tools read their texts when they are first shown.
    void RebuildIn(GameLanguage language)
    {
        // The language comes first, so that the new interface is built in it from the start.
        SetLanguage(language);
        manager.reset();
        BuildInterface();
    }

    static constexpr std::array kLanguages = {GameLanguage::English, GameLanguage::French, GameLanguage::Italian,
                                              GameLanguage::German, GameLanguage::Spanish};
};

TEST_F(DeveloperToolsTest, TheTopBarsDebugButtonOpensTheMenuWhichMarksTheCurrentScreenAndJumpsToAnother)
{
    GoTo(Screen::SquadScreen);
    ASSERT_TRUE(DebugButton(*manager).activeInHierarchy());
    ui::UIMenuDialogBox& menu = OpenMenu();
    ASSERT_TRUE(menu.IsShown());
    // Setting the toggles jumps nowhere: only the squad's is on.
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::SquadScreen);
    // Compares each toggle with whether it is the squad's, so the loop fails both when the right
    // one is off and when another one is on.
    for (const std::string_view screen : {"HomeScreen", "SquadScreen", "StoreScreen", "DebugApperanceScreen"})
        EXPECT_EQ(JumpTo(menu, screen).isOn(), screen == "SquadScreen") << screen;
    Shoot("developer-menu");
    // The current screen's toggle stays on when it is tapped, and jumps nowhere.
    Tap(JumpTo(menu, "SquadScreen"));
    Wait();
    EXPECT_TRUE(JumpTo(menu, "SquadScreen").isOn());
    EXPECT_TRUE(menu.IsShown());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::SquadScreen);

    // A jump closes the menu, and the hidden menu's mark leaves the squad's toggle as well.
    Tap(JumpTo(menu, "DebugApperanceScreen"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::DebugApperanceScreen);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_FALSE(JumpTo(menu, "SquadScreen").isOn());
    // The jump joins the way back.
    manager->ReturnToPreviousScreen();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::SquadScreen);
}

TEST_F(DeveloperToolsTest, ACommandShowsOnlyInTheGameStateAndOnTheScreenItNames)
{
    GoTo(Screen::SquadScreen);
    ui::UIMenuDialogBox& menu = OpenMenu();
    // Borrows an entry of the real menu; each Setup below gives it a new command.
    ui::UIMenuButtonEntry& entry = *menu.GetDilemmaButtonEntry();
    struct Case
    {
        std::string gameState, gameScreen;
        bool shown;
    };
    // An empty name matches everything, and both names have to match. The game is in the frontend
    // on the squad screen, so FrontendState with StoreScreen fails by its screen, and
    // MatchSimulationState with no screen fails by its state.
    for (const auto& [state, screen, shown] : std::vector<Case>{{"", "", true},
                                                                {"FrontendState", "", true},
                                                                {"FrontendState", "SquadScreen", true},
                                                                {"FrontendState", "StoreScreen", false},
                                                                {"MatchSimulationState", "", false},
                                                                {"", "HomeScreen", false}})
    {
        entry.Setup({.buttonName = "Command", .gameState = state, .gameScreen = screen});
        EXPECT_EQ(entry.node.activeSelf(), shown) << state << " " << screen;
    }

    // The menu's own list: a heading stands lower than a command.
    EXPECT_NEAR(menu.node.FindDeep("command0").rect().height, 67.82f, 0.01f);
    EXPECT_NEAR(menu.node.FindDeep("command1").rect().height, 90, 0.01f);

    int runs = 0;
    // Called directly and not by a tap, so the count depends on the entry alone.
    entry.Setup({.call = [&] { ++runs; }, .buttonName = "Count"});
    entry.OnButtonPressed();
    EXPECT_EQ(runs, 1);
    // A heading runs nothing.
    entry.Setup({.buttonName = "Heading", .isHeading = true});
    // This entry was set up without a call. Had it kept the one from before, the count would now
    // be 2.
    entry.OnButtonPressed();
    EXPECT_EQ(runs, 1);
}

TEST_F(DeveloperToolsTest, TheTargetOfACommandStartsAt233AndTakesOnlyWholeNumbers)
{
    ui::UIMenuDilemmaButtonEntry& entry = *OpenMenu().GetDilemmaButtonEntry();
    entry.Setup({.buttonName = "Target"});
    EXPECT_TRUE(entry.node.activeSelf());
    // The starting value has to be both in the entry and in its input field.
    EXPECT_EQ(entry.targetDilemmaID(), 233);
    EXPECT_EQ(entry.node.FindDeep("dilemmaIDInput").GetString("text"), "233");
    entry.OnTargetIdChanged("45");
    EXPECT_EQ(entry.targetDilemmaID(), 45);
    // Trailing letters, no text, a fraction and a number too large for a 32-bit integer: each
    // leaves the last good value, 45, in place and logs no error.
    for (const std::string text : {"4x", "", "12.5", "99999999999"})
    {
        entry.OnTargetIdChanged(text);
        EXPECT_EQ(entry.targetDilemmaID(), 45) << text;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The card database

class CardDatabaseTest : public DeveloperToolsTest
{
protected:
    // Goes through the menu's second entry, command1; command0 is a heading. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    ui::CardDatabaseScreen& Open()
    {
        Tap(OpenMenu().node.FindDeep("command1"));
        Wait();
        EXPECT_TRUE(ui::GetDialog<ui::UICardDatabaseDialogBox>().IsShown());
        return *ui::GetDialog<ui::UICardDatabaseDialogBox>().browser();
    }
    static std::string Text(const ui::CardDatabaseScreen& browser, std::string_view name)
    {
        return browser.node.FindDeep(name).GetString("value");
    }
    // Sets the dropdown's value without opening it. The tests read the player list straight
    // afterwards, so the browser has to react at once and not in a later frame.
    static void Choose(const ui::CardDatabaseScreen& browser, std::string_view dropdown, int value)
    {
        browser.node.FindDeep(dropdown).Set("value", value);
    }
    static const PlayerDatabase& database() { return Databases::instance().playerDatabase(); }
};

TEST_F(CardDatabaseTest, ListsTheBaseCardsByRatingAPageAtATimeWithTheirRarities)
{
    ui::CardDatabaseScreen& browser = Open();
    EXPECT_EQ(ui::CardDatabaseScreen::instance(), &browser);
    const size_t count = database().basePlayers.size();
    ASSERT_EQ(browser.players().size(), count);
    EXPECT_EQ(Text(browser, "playerLabel"), "(" + std::to_string(count) + ")");
    // Integer division: 100 cards would make 100 / 12 + 1 = 9 pages. A count that is an exact
    // multiple of 12 gets one page more than it needs.
    EXPECT_EQ(Text(browser, "pageLabel"), "1/" + std::to_string(count / 12 + 1));
    EXPECT_TRUE(std::ranges::is_sorted(browser.players(), std::ranges::greater(), &PlayerDatabaseEntry::ovr01));
    const std::vector<scene::Node> cards = browser.node.FindDeep("gridList").children();
    // A full first page: the cards are filtered by active state, as the grid may hold hidden ones.
    EXPECT_EQ(std::ranges::count_if(cards, [](const scene::Node& card) { return card.activeSelf(); }), 12);

    // Counts the rarities straight from the database, as a measure for the labels that does not
    // pass through the browser.
    std::map<Rarity, int> rarities;
    for (const PlayerDatabaseEntry& player : database().basePlayers)
        ++rarities[player.rarity];
    // The counts stand outside the grid, so the search starts two levels above it. There is one
    // label for each of five rarities, and the rarity's value is its index.
    const std::vector<scene::Node> counts =
        browser.node.FindDeep("gridList").parent().parent().FindDeep("playerRarityCounts").Each();
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts[static_cast<int>(Rarity::Gold)].GetString("value"),
              Localisation::Localise(Rarity::Gold) + " (" + std::to_string(rarities[Rarity::Gold]) + ")");
    Shoot("card-database");

    // On the first page, paging left changes nothing. Two steps right then lead to index 2, which
    // the label shows as 3, as it counts from 1.
    browser.OnPageLeft();
    EXPECT_EQ(browser.pageIndex(), 0);
    browser.OnPageRight();
    browser.OnPageRight();
    EXPECT_EQ(Text(browser, "pageLabel"), "3/" + std::to_string(count / 12 + 1));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(CardDatabaseTest, ARatingBandRunsFromTheLowestToTheHighestBestStatOfItsBaseCards)
{
    // The starting values are the wrong way round, so the first silver card replaces both. Without
    // any silver card they stay so, and the check after the loop stops the test.
    float lowest = 1, highest = 0;
    for (const PlayerDatabaseEntry& player : database().basePlayers)
        if (player.rarity == Rarity::Silver)
        {
            lowest = std::min(lowest, player.stats.GetStat01());
            highest = std::max(highest, player.stats.GetStat01());
        }
    ASSERT_LT(lowest, highest);
    // The stats run from 0 to 1 and are shown as rounded percentages: 0.62 and 0.74 would read
    // "62-74".
    EXPECT_EQ(ui::CardDatabaseScreen::GetOVRRange(Rarity::Silver),
              std::to_string(std::lround(lowest * 100)) + "-" + std::to_string(std::lround(highest * 100)));
    // Rarity::Count gives a bare dash instead of a band.
    EXPECT_EQ(ui::CardDatabaseScreen::GetOVRRange(Rarity::Count), "-");
}

TEST_F(CardDatabaseTest, AFilterKeepsThePageUnlessItLiesBeyondTheNewLastOne)
{
    ui::CardDatabaseScreen& browser = Open();
    for (int i = 0; i < 5; ++i)
        browser.OnPageRight();
    // Index 5 is the sixth page. The steps below mean nothing unless the browser got that far.
    ASSERT_EQ(browser.pageIndex(), 5);
    // The batters fill more than five pages; the page stays.
    Choose(browser, "positionDropdown", 1 + static_cast<int>(Position::Batter));
    ASSERT_EQ(browser.players().size(), database().GetPlayerData(Position::Batter, Variant::Base).size());
    ASSERT_GT(browser.GetMaxPage(), 5);
    EXPECT_EQ(browser.pageIndex(), 5);
    EXPECT_TRUE(
        std::ranges::all_of(browser.players(), [](const auto& player) { return player.position == Position::Batter; }));

    // An edition with fewer cards brings the page back to its last.
    for (int page = browser.pageIndex(); page < browser.GetMaxPage(); ++page)
        browser.OnPageRight();
    // Editions are chosen by their plain enum value, with no offset. The position filter stays on,
    // so the list is compared with the batters of this edition only.
    Choose(browser, "cardTypeDropdown", static_cast<int>(Variant::Heroes));
    ASSERT_EQ(browser.players().size(), database().GetPlayerData(Position::Batter, Variant::Heroes).size());
    // Not back to the first page, but to the last one that the new list has.
    EXPECT_EQ(browser.pageIndex(), browser.GetMaxPage());
}

TEST_F(CardDatabaseTest, AListThatFillsItsPagesExactlyEndsInAnEmptyPage)
{
    ui::CardDatabaseScreen& browser = Open();
    // A small edition, all on one page.
    Choose(browser, "cardTypeDropdown", static_cast<int>(Variant::Heroes));
    const int count = static_cast<int>(browser.players().size());
    ASSERT_GT(count, 0);
    // The page size is a plain member, so the list has to be filled again before it counts. With
    // as many cards as fit on a page, count / count + 1 gives two pages, the second one empty.
    // GetMaxPage returns the last index, 1, and not the number of pages.
    browser.itemsPerPage = count;
    browser.RePopulateList(false);
    EXPECT_EQ(browser.GetMaxPage(), 1);
    EXPECT_EQ(Text(browser, "pageLabel"), "1/2");
    browser.OnPageRight();
    EXPECT_EQ(Text(browser, "pageLabel"), "2/2");
    const std::vector<scene::Node> cards = browser.node.FindDeep("gridList").children();
    // The cards of the first page are hidden and not removed, so the check is on their active
    // state.
    EXPECT_TRUE(std::ranges::none_of(cards, [](const scene::Node& card) { return card.activeSelf(); }));
}

TEST_F(CardDatabaseTest, SortsByNameTraitRarityAndCountry)
{
    ui::CardDatabaseScreen& browser = Open();
    const PlayerVisualsDatabase& visuals = Databases::instance().playerVisualsDatabase();
    // Name and country are not read from the database entry itself: LooksOf leads from the entry
    // to its visuals, and these hold both.
    const auto lookOf = [&](const PlayerDatabaseEntry& entry) { return visuals.GetPlayerData(visuals.LooksOf(entry)); };
    Choose(browser, "sortDropdown", static_cast<int>(ui::CardDatabaseScreen::Sort::Name));
    EXPECT_TRUE(std::ranges::is_sorted(browser.players(), {}, [&](const auto& p) { return lookOf(p).name; }));
    Choose(browser, "sortDropdown", static_cast<int>(ui::CardDatabaseScreen::Sort::TraitRarity));
    // Rarer traits come first, while names and countries go upwards. Equal neighbours are allowed
    // in all three orders.
    EXPECT_TRUE(std::ranges::is_sorted(browser.players(), std::ranges::greater(), &PlayerDatabaseEntry::traitRarity));
    Choose(browser, "sortDropdown", static_cast<int>(ui::CardDatabaseScreen::Sort::Country));
    EXPECT_TRUE(std::ranges::is_sorted(browser.players(), {}, [&](const auto& p) { return lookOf(p).countryCode; }));
}

TEST_F(CardDatabaseTest, ItsChoicesReadWholeInEachLanguage)
{
    for (const GameLanguage language : kLanguages)
    {
        RebuildIn(language);
        // Opened again in each round, since RebuildIn has thrown the previous browser away.
        ui::CardDatabaseScreen& browser = Open();
        for (const std::string_view name : {"cardTypeDropdown", "sortDropdown", "positionDropdown"})
        {
            const scene::Node dropdown = browser.node.FindDeep(name);
            for (int option = 0; option < std::ssize(dropdown.GetStrings("options")); ++option)
            {
                // A closed dropdown shows only its chosen option, so each one is chosen in turn
                // and given time to be laid out before its text is measured.
                Choose(browser, name, option);
                Wait();
                EXPECT_THAT(CutTexts(dropdown), testing::IsEmpty())
                    << EnumName(language) << " " << name << " " << option;
            }
        }
    }
}

TEST_F(CardDatabaseTest, TheDevelopersMatchSwitchHoldsOnlyWhileTheBrowserIsUp)
{
    // The switch is a global value that outlasts the dialog. It is checked before opening, as a
    // switch left on earlier would make the next check pass without the browser doing anything.
    ASSERT_FALSE(DebugUtility::matchTestingRunning);
    Open();
    EXPECT_TRUE(DebugUtility::matchTestingRunning);
    ui::GetDialog<ui::UICardDatabaseDialogBox>().Hide();
    Wait();
    EXPECT_FALSE(DebugUtility::matchTestingRunning);
}

// The fielding loadout editor

class LoadoutEditorTest : public DeveloperToolsTest
{
protected:
    // Reaches the editor through command2, the entry after the card database.
    ui::UIFieldingLoadoutEditorDialogBox& Open()
    {
        Tap(OpenMenu().node.FindDeep("command2"));
        Wait();
        auto& editor = ui::GetDialog<ui::UIFieldingLoadoutEditorDialogBox>();
        EXPECT_TRUE(editor.IsShown());
        return editor;
    }
    // Leaves out hidden entries and keeps the order of the rest, so an index in the result is also
    // the index of the place in the layout's fieldData. The tests below count on that.
    static std::vector<ui::EditFieldingPlayerEntry*> Fielders(const ui::UIFieldingLoadoutEditorDialogBox& editor)
    {
        std::vector<ui::EditFieldingPlayerEntry*> shown;
        for (ui::EditFieldingPlayerEntry* entry : editor.node.GetBehavioursInChildren<ui::EditFieldingPlayerEntry>())
            if (entry->node.activeSelf())
                shown.push_back(entry);
        return shown;
    }
};

TEST_F(LoadoutEditorTest, OffersEachPlaceThePositionsOfItsZoneAndKeepsAChosenOne)
{
    ui::UIFieldingLoadoutEditorDialogBox& dialog = Open();
    ui::EditFieldingSetupLoadout& editor = *dialog.editor();
    const auto& layouts = Databases::instance().fieldingSetupDatabase().GetEntries(Playstyle::Guardplay);
    // The editor opens with the Guardplay layouts, the first one current.
    ASSERT_EQ(editor.Loadouts().size(), layouts.size());
    ASSERT_NE(editor.CurrentLoadout(), nullptr);
    EXPECT_EQ(editor.CurrentLoadout()->id, 0);
    Shoot("loadout-editor");

    // A place of zone B that stands at cover shows cover, the third of its zone's positions.
    const std::vector<FieldData> slots = editor.CurrentLoadout()->fieldData;
    const auto cover = std::ranges::find(slots, FieldingPosition::Cover, &FieldData::position);
    ASSERT_NE(cover, slots.end());
    ASSERT_EQ(cover->zone, FieldingZone::B);
    // The distance from the start gives the place, which then serves as index both into fieldData
    // and into the shown fielders.
    const int place = static_cast<int>(cover - slots.begin());
    ui::EditFieldingPlayerEntry& entry = *Fielders(dialog).at(static_cast<size_t>(place));
    const scene::Dropdown dropdown(entry.node.FindDeep("fieldingPositionDropdown"));
    // Dropdown values count from 0, so the third position is 2.
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(entry.Position(), FieldingPosition::Cover);
    EXPECT_EQ(dropdown.GetStrings("options").size(), 10u);

    // Choosing mid-on is kept in the current layout, also after another has been current.
    dropdown.SetValue(4);
    EXPECT_EQ(editor.CurrentLoadout()->fieldData[static_cast<size_t>(place)].position, FieldingPosition::MidOn);
    // Going to another layout and back fills the entries anew from what the editor has stored, so
    // a choice kept only in the dropdown would be lost here.
    editor.ChangeLoadout(1);
    editor.ChangeLoadout(0);
    EXPECT_EQ(editor.CurrentLoadout()->fieldData[static_cast<size_t>(place)].position, FieldingPosition::MidOn);
    EXPECT_EQ(Fielders(dialog).at(static_cast<size_t>(place))->Position(), FieldingPosition::MidOn);
    // The game's own layouts are untouched.
    EXPECT_EQ(layouts[0].fieldData[static_cast<size_t>(place)].position, FieldingPosition::Cover);
}

TEST_F(LoadoutEditorTest, ItsLayoutsAndPlacesReadWholeInEachLanguage)
{
    for (const GameLanguage language : kLanguages)
    {
        RebuildIn(language);
        ui::UIFieldingLoadoutEditorDialogBox& dialog = Open();
        for (const Playstyle playstyle : {Playstyle::Guardplay, Playstyle::Powerplay})
        {
            // Each playstyle has its own list of layouts, so the list is switched first and its
            // length read afterwards.
            dialog.editor()->OnToggle(true, playstyle);
            for (int current = 0; current < std::ssize(dialog.editor()->Loadouts()); ++current)
            {
                dialog.editor()->ChangeLoadout(current);
                Wait();
                // The whole dialog is searched, so this covers the layout cards as well as the
                // fielders' dropdowns.
                EXPECT_THAT(CutTexts(dialog.node), testing::IsEmpty())
                    << EnumName(language) << " " << EnumName(playstyle) << " " << current;
            }
        }
    }
}

TEST_F(LoadoutEditorTest, OnlyTheCurrentLayoutsCardIsMarked)
{
    ui::EditFieldingSetupLoadout& editor = *Open().editor();
    // Returns the ids of all marked cards and not just the first, so two marks at once would show.
    const auto marked = [&] {
        std::vector<int> on;
        for (const ui::UIFieldingLoadoutEntry* card : editor.Loadouts())
            if (scene::Toggle(card->node.FindDeep("toggle")).isOn())
                on.push_back(card->Loadout().id);
        return on;
    };
    // The second card is tapped below, so there must be at least two.
    ASSERT_GE(editor.Loadouts().size(), 2u);
    EXPECT_EQ(marked(), std::vector<int>{0});
    Tap(editor.Loadouts()[1]->node.FindDeep("toggle"));
    EXPECT_EQ(editor.CurrentLoadout()->id, 1);
    EXPECT_EQ(marked(), std::vector<int>{1});
    // Tapped again, the current card stays marked; a new one takes the mark.
    Tap(editor.Loadouts()[1]->node.FindDeep("toggle"));
    EXPECT_EQ(marked(), std::vector<int>{1});
    // A new layout goes to the end, and its id is its index: added to a list of four, it gets id
    // 4. It becomes the current one without a tap.
    editor.AddLoadout(AggressionTactic::Standard, {});
    EXPECT_EQ(marked(), std::vector<int>{static_cast<int>(editor.Loadouts().size()) - 1});
}

TEST_F(LoadoutEditorTest, AFielderReportsAChoiceWithItsPlaceAndSelectsWithoutReporting)
{
    ui::EditFieldingPlayerEntry& entry = *Fielders(Open()).at(0);
    std::vector<std::pair<int, FieldingPosition>> reported;
    // Hands the entry a reporting function of the test's own, so that what it reports can be seen
    // directly.
    entry.OnStart(FieldingZone::B,
                  [&](int index, FieldingPosition position) { reported.emplace_back(index, position); });
    // The player may be null. Place 3 is not the entry's index in the list, which is 0, so the
    // report below shows that the place given here is the one used.
    entry.SetPlayer(3, nullptr, FieldingPosition::Cover);
    EXPECT_TRUE(reported.empty());
    // A choice made in the dropdown is reported, while the same dropdown set through SetPlayer was
    // not.
    scene::Dropdown(entry.node.FindDeep("fieldingPositionDropdown")).SetValue(4);
    EXPECT_EQ(reported, (std::vector<std::pair<int, FieldingPosition>>{{3, FieldingPosition::MidOn}}));

    // A position that the zone does not offer leaves no choice.
    entry.SetPlayer(3, nullptr, FieldingPosition::LongOn);
    EXPECT_EQ(entry.Position(), std::nullopt);
    // Still one report: losing the choice is not reported either.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(LoadoutEditorTest, TheZonesOfferTheirOwnPositionsAndNeverTheKeepers)
{
    // The tests above choose by index, cover at 2 and mid-on at 4 in zone B, so a change to a
    // zone's positions affects them as well.
    EXPECT_EQ(ui::PositionsOfZone(FieldingZone::A).size(), 7u);
    EXPECT_EQ(ui::PositionsOfZone(FieldingZone::B).size(), 10u);
    EXPECT_EQ(ui::PositionsOfZone(FieldingZone::C).size(), 12u);
    EXPECT_TRUE(ui::PositionsOfZone(FieldingZone::None).empty());
    for (const FieldingZone zone : {FieldingZone::A, FieldingZone::B, FieldingZone::C})
        EXPECT_EQ(std::ranges::count(ui::PositionsOfZone(zone), FieldingPosition::WicketKeeper), 0);
}

TEST_F(LoadoutEditorTest, ANewLayoutOnAnEmptyListIsTheFirstAndCurrent)
{
    ui::UIFieldingLoadoutEditorDialogBox& dialog = Open();
    ui::EditFieldingSetupLoadout& editor = *dialog.editor();
    // Static, because the editor keeps the address: LoadPlaystyle reads from it later without
    // being given it again, and the editor lives on after the test's body has ended.
    static const FieldingSetupDatabase empty;
    int changes = 0;
    editor.Setup([&] { ++changes; }, &empty);
    // Loading a playstyle that has no layouts leaves an empty list, the state in which adding
    // could go wrong.
    editor.LoadPlaystyle(Playstyle::Powerplay);
    ASSERT_TRUE(editor.Loadouts().empty());

    const std::vector<FieldData> slots = {{.index = 0, .zone = FieldingZone::C, .position = FieldingPosition::LongOn}};
    editor.AddLoadout(AggressionTactic::Aggressive, slots);
    ASSERT_EQ(editor.Loadouts().size(), 1u);
    // One report in all for setting up, loading and adding.
    EXPECT_EQ(changes, 1);
    const FieldingSetupDatabaseEntry* current = editor.CurrentLoadout();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, 0);
    // The name counts from 1 while the id counts from 0. The playstyle comes from the one loaded
    // last, the tactic and the places from the arguments.
    EXPECT_EQ(current->GetName(), "Loadout 1");
    EXPECT_EQ(current->playstyle, Playstyle::Powerplay);
    EXPECT_EQ(current->aggressiontactic, AggressionTactic::Aggressive);
    EXPECT_EQ(current->fieldData, slots);
    EXPECT_EQ(editor.Loadouts()[0]->MaxCohesion(), FieldingSetup::GetCohesion(0));

    EXPECT_TRUE(editor.Save("Deep ring", Playstyle::Powerplay, {}, {1}));
    // The current layout is asked for again after saving and not read through the pointer taken
    // before.
    EXPECT_EQ(editor.CurrentLoadout()->GetName(), "Deep ring");
    EXPECT_EQ(editor.CurrentLoadout()->initialOrder, std::vector<int>{1});

    // The remove button puts the card out of sight, and it stays in the list.
    Tap(editor.Loadouts()[0]->node.FindDeep("removeButton"));
    EXPECT_FALSE(editor.Loadouts()[0]->node.activeSelf());
    EXPECT_EQ(editor.Loadouts().size(), 1u);
}

// The appearance check

class AppearanceScreenTest : public DeveloperToolsTest
{
protected:
    // Goes straight to the screen, without the menu. The cast is to a reference, so it throws if
    // another screen has come up instead.
    ui::DebugApperanceScreen& Open()
    {
        GoTo(Screen::DebugApperanceScreen);
        Wait();
        return dynamic_cast<ui::DebugApperanceScreen&>(*manager->currentScreen());
    }
    // Skips children that are hidden or are no level entries, so that the index in the result is
    // the quality level.
    static std::vector<ui::UIDebugAppearanceEntry*> Levels(const ui::DebugApperanceScreen& screen,
                                                           std::string_view grid)
    {
        std::vector<ui::UIDebugAppearanceEntry*> shown;
        for (const scene::Node& row : screen.node.FindDeep(grid).children())
            if (auto* entry = row.GetBehaviour<ui::UIDebugAppearanceEntry>(); entry && row.activeSelf())
                shown.push_back(entry);
        return shown;
    }
};

TEST_F(AppearanceScreenTest, ListsEveryLevelOfKitsAndEmblemsWithItsCountEvenWhenEmpty)
{
    // Drops what was logged before, because the messages written by the lists are counted further
    // down.
    log.Clear();
    ui::DebugApperanceScreen& screen = Open();
    const TeamKitDatabase& kits = Databases::instance().teamKitDatabase();
    const TeamEmblemDatabase& emblems = Databases::instance().teamEmblemDatabase();
    const auto kitLevels = Levels(screen, "kitLevelGrid");
    const auto emblemLevels = Levels(screen, "emblemLevelGrid");
    // Levels start at 0, so a highest level of 5 makes six rows.
    ASSERT_EQ(kitLevels.size(), static_cast<size_t>(kits.GetHighestQualityLevel() + 1));
    ASSERT_EQ(emblemLevels.size(), static_cast<size_t>(emblems.GetHighestQualityLevel() + 1));
    // Notes whether the emblems have a level without entries. If none were empty, the test would
    // not show that such levels are listed too, so it demands one.
    bool anEmptyLevel = false;
    for (size_t level = 0; level < emblemLevels.size(); ++level)
    {
        const int amount = static_cast<int>(emblems.GetEntriesForQualityLevel(static_cast<int>(level)).size());
        EXPECT_EQ(emblemLevels[level]->amount(), amount);
        EXPECT_EQ(emblemLevels[level]->node.FindDeep("amountLabel").GetString("value"), std::to_string(amount));
        anEmptyLevel = anEmptyLevel || amount == 0;
    }
    EXPECT_TRUE(anEmptyLevel);
    for (size_t level = 0; level < kitLevels.size(); ++level)
        EXPECT_EQ(kitLevels[level]->amount(),
                  static_cast<int>(kits.GetEntriesForQualityLevel(static_cast<int>(level)).size()));
    EXPECT_EQ(kitLevels[0]->node.FindDeep("levelLabel").GetString("value"), "Level 0");
    // Each listing writes its repeats to the log, and none of them is an error that would reload the game.
    const std::vector<LogEntry> entries = log.Entries();
    // One message is expected for every level, so it is written even where the level is empty and
    // there are no repeats to name.
    EXPECT_EQ(
        std::ranges::count_if(
            entries, [](const LogEntry& entry) { return entry.condition.starts_with("Duplicate elements are: "); }),
        static_cast<long>(kitLevels.size() + emblemLevels.size()));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(screen.players().basePlayers.size(), Databases::instance().playerDatabase().basePlayers.size());
    Shoot("appearance-kits");
}

TEST_F(AppearanceScreenTest, ItsTabsShowOneListAtATimeAndItsRefreshReadsTheTablesAgain)
{
    ui::DebugApperanceScreen& screen = Open();
    const std::vector<scene::Node> containers = screen.node.FindDeep("itemContainers").Each();
    const std::vector<scene::Node> tabs = screen.node.FindDeep("navigationToggles").Each();
    ASSERT_EQ(containers.size(), 3u);
    ASSERT_EQ(tabs.size(), 3u);
    // Each tab shows the container with its own index and hides the other two.
    for (size_t shown = 0; shown < tabs.size(); ++shown)
    {
        Tap(tabs[shown]);
        Wait();
        for (size_t i = 0; i < containers.size(); ++i)
            EXPECT_EQ(containers[i].activeSelf(), i == shown) << shown;
    }
    Shoot("appearance-players");

    // The refresh is offered once a table's file has been written since the lists read it, and reads it again.
    const scene::Node refresh = screen.node.FindDeep("refreshButton");
    EXPECT_FALSE(refresh.IsInteractable()) << "the tables are as the lists show them";
    const std::filesystem::path kitTable = ContentFolder().PathOf("Databases/TeamKitDatabase.json");
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(kitTable);
    // Only the time of the file is moved, by a whole second so that the change is noticed on file
    // systems with coarse times. The content stays the same.
    std::filesystem::last_write_time(kitTable, written + std::chrono::seconds(1));
    Wait();
    EXPECT_TRUE(refresh.IsInteractable());
    // Kept only to compare addresses. The table behind it may be gone after the refresh, so it
    // must not be read.
    const TeamKitDatabase* before = &screen.kits();
    Tap(refresh);
    Wait();
    EXPECT_FALSE(refresh.IsInteractable()) << "read again, it is offered again only after the next change";
    // Put back after the button has been checked, because this too changes the file's time and
    // could make the button available again.
    std::filesystem::last_write_time(kitTable, written);
    EXPECT_NE(&screen.kits(), before);
    // A different table object with the same number of entries: it was read again from an
    // unchanged file.
    EXPECT_EQ(screen.kits().data.size(), Databases::instance().teamKitDatabase().data.size());
}

TEST(DuplicateIDs, AreEachNamedOnceInTheOrderOfTheirFirstOccurrence)
{
    struct Case
    {
        std::vector<int> ids, repeated;
    };
    // In 4, 1, 4, 2, 1, 4 the 4 occurs three times and is named once, before the 1; the 2 occurs
    // once and is left out.
    for (const auto& [ids, repeated] :
         std::vector<Case>{{{}, {}}, {{1, 2, 3}, {}}, {{4, 1, 4, 2, 1, 4}, {4, 1}}, {{7, 7}, {7}}})
        EXPECT_EQ(ui::DuplicateIDs(ids), repeated);
}

// The scene scripts

TEST(ParticleFollowPath, EasesAlongItsPathAfterItsDelayByItsLoop)
{
    using ui::LoopType;
    using ui::ParticleFollowPath;
    struct Case
    {
        float elapsed, duration;
        LoopType loop;
        // Expected progress, from 0 to 1. The delay is taken off first: 3.5 seconds are 2.5
        // rounds, so Loop stands at 0.5. PingPong runs back in every second round, so 2.5 seconds,
        // 1.5 rounds, also give 0.5, and 3 seconds end at the start again. None stays at 1.
        float progress;
    };
    // After a delay of one second.
    for (const auto& [elapsed, duration, loop, progress] : std::vector<Case>{{0.5f, 1, LoopType::None, 0},
                                                                             {1.0f, 1, LoopType::None, 0},
                                                                             {1.5f, 1, LoopType::None, 0.5f},
                                                                             {3.0f, 1, LoopType::None, 1},
                                                                             {3.5f, 1, LoopType::Loop, 0.5f},
                                                                             {2.5f, 1, LoopType::PingPong, 0.5f},
                                                                             {1.5f, 0.5f, LoopType::PingPong, 1},
                                                                             {3.0f, 1, LoopType::PingPong, 0}})
        EXPECT_NEAR(ParticleFollowPath::Progress(elapsed, duration, 1, loop), progress, 1e-5f)
            << elapsed << " " << EnumName(loop);
    // The cases above give 0, 0.5 or 1, where the easing and a straight line agree. A quarter of
    // the way tells them apart: (1 - cos(45°)) / 2 is about 0.146, not 0.25.
    EXPECT_NEAR(ParticleFollowPath::Progress(1.25f, 1, 1, LoopType::None), (1 - std::cos(0.25f * 3.14159265f)) / 2,
                1e-5f);

    // Progress is measured by length and not by the number of points. The two stretches are 100
    // and 300 long, 400 together: 0.125 is 50 along the first, and 0.625 is 250, which is 150 into
    // the second.
    const std::vector<scene::Point> path = {{0, 0}, {100, 0}, {100, 300}};
    EXPECT_EQ(ParticleFollowPath::PointAlong(path, 0), (scene::Point{0, 0}));
    EXPECT_EQ(ParticleFollowPath::PointAlong(path, 0.125f), (scene::Point{50, 0}));
    EXPECT_EQ(ParticleFollowPath::PointAlong(path, 0.625f), (scene::Point{100, 150}));
    EXPECT_EQ(ParticleFollowPath::PointAlong(path, 1), (scene::Point{100, 300}));
}

TEST_F(DeveloperToolsTest, ALayoutsParticleFollowsItsPathAndItsRangeSliderIsMirrored)
{
    const scene::Node bench = window->Load("SceneScriptsBench", manager->currentScreen()->node);
    const scene::Node spark = bench.FindDeep("spark");
    const auto* follow = spark.GetBehaviour<ui::ParticleFollowPath>();
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->isMoving());
    // Both ends are measured on the canvas, as the spark and the end marker may have different
    // parents.
    const scene::Point start = spark.canvasRect().center();
    const scene::Point end = bench.FindDeep("end").canvasRect().center();
    // Long enough for the spark to have left its start and too short for it to arrive. After
    // another second it has to stand still at the end, within half a unit.
    run->RunFor(std::chrono::milliseconds(300));
    const scene::Point midway = spark.canvasRect().center();
    EXPECT_GT(midway.x, start.x);
    EXPECT_LT(midway.x, end.x);
    run->RunFor(std::chrono::seconds(1));
    EXPECT_FALSE(follow->isMoving());
    EXPECT_NEAR(spark.canvasRect().center().x, end.x, 0.5f);
    EXPECT_NEAR(spark.canvasRect().center().y, end.y, 0.5f);

    // A layout that names no path is told of it, and the game goes on.
    const auto* unset = bench.FindDeep("unsetSpark").GetBehaviour<ui::ParticleFollowPath>();
    ASSERT_NE(unset, nullptr);
    EXPECT_FALSE(unset->isMoving());
    EXPECT_TRUE(log.Contains("PathName for ParticleFollowPath has not been set in current screen"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    const auto* mirror = bench.FindDeep("range").GetBehaviour<ui::sliderMM>();
    ASSERT_NE(mirror, nullptr);
    // Sets two different values, so that a mirror with the ends swapped would fail. A frame is run
    // before the copies are read.
    bench.FindDeep("MinMaxSlider").Set("first", 0.25f);
    bench.FindDeep("MinMaxSlider").Set("second", 0.75f);
    RunFrame();
    EXPECT_FLOAT_EQ(mirror->minvalue, 0.25f);
    EXPECT_FLOAT_EQ(mirror->maxvalue, 0.75f);
}

}
