#include "ui/UiTest.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, EveryScreenAndDialogLoadsWithoutAWarningAndBindsEachNameInIt)
{
    const ui::Catalogue catalogue = ui::GameCatalogue();
    for (const auto& [screen, entry] : catalogue.screens)
    {
        GoTo(screen);
        ASSERT_EQ(manager->currentScreen()->ScreenType(), screen) << entry.layout;
        Wait();
        Shoot(entry.layout);
    }
    for (const auto& [name, entry] : catalogue.dialogs)
        ASSERT_TRUE(manager->dialogBoxManager.GetDialog(name));
    EXPECT_THAT(window->UnboundNames(window->canvas()), testing::IsEmpty());
}
