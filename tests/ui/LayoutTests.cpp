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
constexpr std::string_view kParts[] = {"Theme",
                                       "ToggleGroup",
                                       "ScrollMark",
                                       "SectionPage",
                                       "UILineAnchored",
                                       "TestControls",
                                       "AudioTriggerTest",
                                       "QualityTest",
                                       "UIChangeScreenButton",
                                       "UIOpenDialogBoxButton",
                                       "MisnamedDialogButton"};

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
