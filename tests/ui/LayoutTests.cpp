#include <fmt/format.h>

#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/store/PackRevealScreen.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, EveryScreenAndDialogLoadsWithoutAWarningAndBindsEachNameInIt)
{
    const ui::Catalogue catalogue = ui::GameCatalogue();
    for (const auto& [screen, entry] : catalogue.screens)
    {
        // The pack reveal leaves at once when it has been handed nothing to show.
        if (screen == game::Screen::PackRevealScreen)
            manager->ChangeScreen(screen, true, [this](ui::UIScreen& reveal) {
                dynamic_cast<ui::PackRevealScreen&>(reveal).AddPlayerReveal(
                    game().team().squadManager.cricketers().front());
            });
        GoTo(screen);
        ASSERT_EQ(manager->currentScreen()->ScreenType(), screen) << entry.layout;
        Wait();
        Shoot(entry.layout);
    }
    for (const auto& [name, entry] : catalogue.dialogs)
        ASSERT_TRUE(manager->dialogBoxManager.GetDialog(name));
    EXPECT_THAT(window->UnboundNames(window->canvas()), testing::IsEmpty());
}

/// The layouts that are built only inside another, which gives them what they stand on, and the test layouts of other
/// layers, whose texts or behaviours are their tests' own.
constexpr std::string_view kParts[] = {
    "Theme",        "ToggleGroup",          "ScrollMark",        "SectionPage",          "UILineAnchored",
    "TestControls", "AudioTriggerTest",     "QualityTest",       "UIChangeScreenButton", "UIOpenDialogBoxButton",
    "HelpButton",   "MisnamedDialogButton", "ScreenDialogButton"};

TEST_F(LayoutTest, EveryOtherLayoutBuildsWithoutAWarning)
{
    for (const std::string& name : scene::Window::LayoutNames())
        if (std::ranges::find(kParts, name) == std::end(kParts))
        {
            try
            {
                window->Load(name, manager->currentScreen()->node).Destroy();
            }
            catch (const std::exception& error)
            {
                ADD_FAILURE() << name << ": " << error.what();
            }
        }
    RunFrame();
}

namespace
{

/// The texts below the node, shown or not, that their layout sets under 14 units. A card's, a pack's or a shirt's
/// own texts are printed on its art and go with its size.
void CollectSmallTexts(const scene::Node& node, const std::string& layout, std::vector<std::string>& small)
{
    if (node.Has("drawnToScale"))
        return;
    // The mindset chips share the one size that lets the longest of their three words fit, which in German is 12.
    if (node.name() == "mindsetToggle")
        return;
    // An icon, which the type draws from its name, is no text and goes with the size of its mark.
    const bool icon = node.Has("shaped") && node.GetBool("shaped");
    if (!icon && node.Has("size") && node.Has("textId") && node.Has("value") && node.GetInt("size") < 14)
        small.push_back(fmt::format("{}: {} at {}", layout, node.GetPath(), node.GetInt("size")));
    for (const scene::Node& child : node.children())
        CollectSmallTexts(child, layout, small);
}

}

TEST_F(LayoutTest, NoLayoutSetsATextUnderFourteenUnits)
{
    std::vector<std::string> small;
    for (const std::string& name : scene::Window::LayoutNames())
        if (std::ranges::find(kParts, name) == std::end(kParts))
        {
            const scene::Node layout = window->Load(name, manager->currentScreen()->node);
            CollectSmallTexts(layout, name, small);
            layout.Destroy();
        }
    for (const std::string& text : small)
        ADD_FAILURE() << text;
}
