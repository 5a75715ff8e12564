#include "game/Game.h"
#include "model/team/SquadManager.h"
#include "ui/UiTest.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"
#include "ui/tactics/FieldingSetupScreen.h"
#include "ui/trade/TradeRequests.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

using game::Screen;

namespace
{

struct HelpPagesTest : UiTest
{
    /// The shown control of that name on the screen or over it, once the screens and dialogs have settled.
    scene::Node Shown(const scene::Node& root, std::string_view name)
    {
        for (const scene::Node& each : root.FindDeep(name).Each())
            if (each.activeInHierarchy())
                return each;
        return {};
    }
    bool IsShown(const std::string& dialog) const
    {
        const ui::UIDialogBox* page = manager->dialogBoxManager.GetDialogCached(dialog);
        return page && page->IsShown();
    }
    /// Opens the screen and answers its root.
    std::function<scene::Node()> At(game::Screen screen)
    {
        return [this, screen] { return (GoTo(screen), manager->currentScreen()->node); };
    }
    /// Sends the screen its request and answers its root.
    template <typename Request>
    std::function<scene::Node()> Opened(Request request)
    {
        return [this, request] {
            manager->Open(request);
            run->RunFrames(3);
            return manager->currentScreen()->node;
        };
    }

    struct Place
    {
        std::string place;
        std::function<scene::Node()> open;
        std::string page;
    };
    /// Every place that has a help button, and the page it opens.
    std::vector<Place> Places()
    {
        const model::CricketerPtr card = game().team().squadManager.starters().front();
        return {
            {"captain", At(Screen::SetCaptainScreen), "UICaptainScreenHelpDialogBox"},
            {"fielding selection", At(Screen::FieldingSelectionScreen), "UIFieldingScreenHelpDialogBox"},
            {"fielding setup", Opened(ui::FieldingSetup{model::Playstyle::Powerplay}), "UIFieldingScreenHelpDialogBox"},
            {"fitness", At(Screen::FitnessScreen), "UIFitnessScreenHelpDialogBox"},
            {"market", At(Screen::MarketplaceScreen), "UIMarketplaceScreenHelpDialogBox"},
            {"orders", At(Screen::PlayerOrderScreen), "UIPlayerOrderScreenHelpDialogBox"},
            {"quick match", At(Screen::QuickMatchScreen), "UIQuickMatchScreenHelpDialogBox"},
            {"sale",
             [this, card] {
                 auto& sale = manager->dialogBoxManager.GetDialog<ui::UISellPlayerDialogBox>();
                 sale.Show(card, {}, {}, {});
                 return sale.node;
             },
             "UISellPlayerScreenHelpDialogBox"},
            {"squad", At(Screen::SquadScreen), "UISquadScreenHelpDialogBox"},
            {"tactics", At(Screen::TacticsSelectionScreen), "UIStrategiesScreenHelpDialogBox"},
            {"trade challenges", At(Screen::Trade_ChallengeSelectScreen), "UITradeScreenHelpDialogBox"},
            {"trade players", Opened(ui::SelectTradePlayers{0}), "UITradeScreenHelpDialogBox"},
            {"training", At(Screen::TrainingScreen), "UITrainingScreenHelpDialogBox"},
            // The settings have no page of their own: the glossary is theirs.
            {"settings", At(Screen::OptionsScreen), "UIGlossaryHelpDialogBox"},
        };
    }
};

TEST_F(HelpPagesTest, EachScreenThatAHelpPageNamesOpensItFromItsHeader)
{
    for (const Place& c : Places())
    {
        const scene::Node root = c.open();
        Wait();
        const scene::Node button = Shown(root, "helpButton");
        if (!button)
        {
            ADD_FAILURE() << c.place << " has no help button";
            continue;
        }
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

TEST_F(HelpPagesTest, EachHeadersHelpButtonStandsOneGapAfterWhatItFollows)
{
    // The same round button at the same distance from the title, or the tabs, on every screen. The sale's stands in
    // its corner, across from the close button.
    for (const Place& c : Places())
    {
        if (c.place == "sale")
            continue;
        const scene::Node root = c.open();
        Wait();
        const scene::Node button = Shown(root, "helpButton");
        ASSERT_TRUE(button) << c.place;
        const scene::Rect at = button.canvasRect();
        // The nearest shown element to its left in its own row.
        std::optional<float> before;
        for (const scene::Node& each : button.parent().children())
        {
            const scene::Rect other = each.canvasRect();
            const float right = other.x + other.width;
            if (each == button || !each.activeInHierarchy() || right > at.x + 0.5f || other.y >= at.y + at.height ||
                other.y + other.height <= at.y)
                continue;
            before = std::max(before.value_or(right), right);
        }
        EXPECT_TRUE(before) << c.place << " has nothing before its help button";
        EXPECT_NEAR(at.x - before.value_or(at.x), 16, 0.5) << c.place;
        EXPECT_EQ(at.height, 44) << c.place;
        GoTo(Screen::HomeScreen);
        Wait();
    }
}

TEST_F(HelpPagesTest, TheOrdersHelpNumbersItsPlacesInOrdinals)
{
    manager->dialogBoxManager.GetDialog("UIPlayerOrderScreenHelpDialogBox")->Show();
    Wait();
    std::vector<std::string> places;
    const ui::UIDialogBox& page = *manager->dialogBoxManager.GetDialogCached("UIPlayerOrderScreenHelpDialogBox");
    for (const scene::Node& each : page.node.FindDeep("rankText").Each())
        places.push_back(each.GetString("value"));
    EXPECT_THAT(places, testing::ElementsAre("1st", "2nd", "3rd", "4th"));
}

}
