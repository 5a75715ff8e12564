/*
 * Opens screens and dialogs, taps their help buttons and checks that the expected help page
 * appears, then checks the place labels on the player order page. The first test is driven by a
 * table: a case carries a function that brings up its place and returns the root node to search,
 * so one loop serves them all. Pages are looked up by dialog name through the dialog box manager,
 * which both tests share with the screens. After a page has been checked, the loop closes the
 * dialogs and goes home, so the next case starts with no page up.
 */
#include "game/Game.h"
#include "model/team/SquadManager.h"
#include "ui/UiTest.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"
#include "ui/tactics/FieldingSetupScreen.h"
#include "ui/trade/TradeRequests.h"

#include <fmt/format.h>

using game::Screen;

namespace
{

struct HelpPagesTest : UiTest
{
    /// The shown control of that name on the screen or over it, once the screens and dialogs have settled.
    scene::Node Shown(const scene::Node& root, std::string_view name)
    {
        // Several nodes can carry the same name, hidden ones among them, so the first that is
        // active in the hierarchy wins.
        for (const scene::Node& each : root.FindDeep(name).Each())
            if (each.activeInHierarchy())
                return each;
        // An empty node tests as false, which is how the caller learns that there is no such
        // control.
        return {};
    }
    bool IsShown(const std::string& dialog) const
    {
        // A null lookup counts as not shown, so the check before the tap also holds for a page
        // that has not been created yet.
        const ui::UIDialogBox* page = manager->dialogBoxManager.GetDialogCached(dialog);
        return page && page->IsShown();
    }
};

TEST_F(HelpPagesTest, EachScreenThatAHelpPageNamesOpensItFromItsHeader)
{
    // The sale case needs a card to offer; this relies on the squad having at least one starter.
    const model::CricketerPtr card = game().team().squadManager.starters().front();
    const struct
    {
        std::string place;
        std::function<scene::Node()> open;
        std::string page;
    } cases[] = {
        {"captain", [&] { return (GoTo(Screen::SetCaptainScreen), manager->currentScreen()->node); },
         "UICaptainScreenHelpDialogBox"},
        {"fielding selection", [&] { return (GoTo(Screen::FieldingSelectionScreen), manager->currentScreen()->node); },
         "UIFieldingScreenHelpDialogBox"},
        {"fielding setup",
         [&] {
             // This screen is opened with an argument and not through GoTo, so a few frames are
             // run before the current screen is read.
             manager->Open(ui::FieldingSetup{model::Playstyle::Powerplay});
             run->RunFrames(3);
             return manager->currentScreen()->node;
         },
         "UIFieldingScreenHelpDialogBox"},
        {"fitness", [&] { return (GoTo(Screen::FitnessScreen), manager->currentScreen()->node); },
         "UIFitnessScreenHelpDialogBox"},
        {"market", [&] { return (GoTo(Screen::MarketplaceScreen), manager->currentScreen()->node); },
         "UIMarketplaceScreenHelpDialogBox"},
        {"orders", [&] { return (GoTo(Screen::PlayerOrderScreen), manager->currentScreen()->node); },
         "UIPlayerOrderScreenHelpDialogBox"},
        {"quick match", [&] { return (GoTo(Screen::QuickMatchScreen), manager->currentScreen()->node); },
         "UIQuickMatchScreenHelpDialogBox"},
        {"sale",
         [&] {
             // The sale is a dialog over a screen, so its own node is returned; the current
             // screen's node would lead the search to the wrong place.
             auto& sale = manager->dialogBoxManager.GetDialog<ui::UISellPlayerDialogBox>();
             sale.Show(card, {}, {}, {});
             return sale.node;
         },
         "UISellPlayerScreenHelpDialogBox"},
        {"squad", [&] { return (GoTo(Screen::SquadScreen), manager->currentScreen()->node); },
         "UISquadScreenHelpDialogBox"},
        {"tactics", [&] { return (GoTo(Screen::TacticsSelectionScreen), manager->currentScreen()->node); },
         "UIStrategiesScreenHelpDialogBox"},
        {"trade challenges",
         [&] { return (GoTo(Screen::Trade_ChallengeSelectScreen), manager->currentScreen()->node); },
         "UITradeScreenHelpDialogBox"},
        {"trade players",
         [&] {
             manager->Open(ui::SelectTradePlayers{0});
             run->RunFrames(3);
             return manager->currentScreen()->node;
         },
         "UITradeScreenHelpDialogBox"},
        {"training", [&] { return (GoTo(Screen::TrainingScreen), manager->currentScreen()->node); },
         "UITrainingScreenHelpDialogBox"},
        // The settings have no page of their own: the glossary is theirs.
        {"settings", [&] { return (GoTo(Screen::OptionsScreen), manager->currentScreen()->node); },
         "UIGlossaryHelpDialogBox"},
    };
    for (const auto& c : cases)
    {
        const scene::Node root = c.open();
        Wait();
        const scene::Node button = Shown(root, "helpButton");
        // A missing button is recorded without ending the test, so the remaining cases are still
        // tried.
        if (!button)
        {
            ADD_FAILURE() << c.place << " has no help button";
            continue;
        }
        // The fielding and trade pages each serve two cases, so a page left open by the first
        // would otherwise let the second pass without its tap working.
        EXPECT_FALSE(IsShown(c.page)) << c.place;
        Tap(button);
        Wait();
        EXPECT_TRUE(IsShown(c.page)) << c.place << " opens no " << c.page;
        Shoot(fmt::format("help-{}", c.page));
        manager->dialogBoxManager.CloseAll();
        GoTo(Screen::HomeScreen);
        Wait();
    }
}

TEST_F(HelpPagesTest, TheOrdersHelpNumbersItsPlacesInOrdinals)
{
    // The lookup below is dereferenced at once, so the page has to be created and shown before it.
    manager->dialogBoxManager.GetDialog("UIPlayerOrderScreenHelpDialogBox")->Show();
    Wait();
    std::vector<std::string> places;
    const ui::UIDialogBox& page = *manager->dialogBoxManager.GetDialogCached("UIPlayerOrderScreenHelpDialogBox");
    for (const scene::Node& each : page.node.FindDeep("rankText").Each())
        places.push_back(each.GetString("value"));
    // ElementsAre checks number and order as well as text: a fifth label, or "2nd" before "1st",
    // fails.
    EXPECT_THAT(places, testing::ElementsAre("1st", "2nd", "3rd", "4th"));
}

}
