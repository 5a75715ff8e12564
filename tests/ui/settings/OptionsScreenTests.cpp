#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "platform/core/Platform.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/settings/OptionsScreen.h"

using namespace scene;
using namespace ui;
using Level = presentation::GraphicsQualityManager::Level;

namespace
{

struct OptionsScreenTest : UiTest
{
    OptionsScreen& Open()
    {
        GoTo(game::Screen::OptionsScreen);
        Wait();
        return dynamic_cast<OptionsScreen&>(*manager->currentScreen());
    }

    Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    std::vector<Node> All(std::string_view name) const { return Node(manager->currentScreen(), name).Each(); }
    int Preference(std::string_view key, int absent = -1) const
    {
        return Platform::instance().preferences.GetInt(key, absent);
    }
    int LitCounters() const
    {
        int lit = 0;
        for (const Node& counter : All("counterContainer"))
            lit += counter.activeSelf() ? 1 : 0;
        return lit;
    }
    void TapIn(const UIDialogBox& dialog, std::string_view name)
    {
        Tap(Element(&dialog, name));
        Wait();
    }

    presentation::GraphicsQualityManager quality;
};

TEST_F(OptionsScreenTest, WithNothingStoredSoundIsOnAndVibrationMedium)
{
    Open();
    EXPECT_TRUE(Toggle(Find("musicToggle")).isOn());
    EXPECT_TRUE(Toggle(Find("sfxToggle")).isOn());
    EXPECT_EQ(Label(Find("levelLabel")).text(), "Medium");
    EXPECT_EQ(LitCounters(), 3);
    EXPECT_EQ(Label(Find("languageLabel")).text(), "English");
    EXPECT_THAT(Label(Find("clientVersionLabel")).text(), testing::StartsWith("Version "));
}

TEST_F(OptionsScreenTest, SoundSwitchesAreStoredAndShownAgain)
{
    Open();
    Tap(Find("musicToggle"));
    EXPECT_EQ(Preference("Audio_MusicOn"), 0);
    EXPECT_EQ(Preference("Audio_SFXOn", 1), 1);
    Tap(Find("sfxToggle"));
    EXPECT_EQ(Preference("Audio_SFXOn"), 0);

    GoTo(game::Screen::HomeScreen);
    Open();
    EXPECT_FALSE(Toggle(Find("musicToggle")).isOn());
    EXPECT_FALSE(Toggle(Find("sfxToggle")).isOn());
    Tap(Find("musicToggle"));
    EXPECT_EQ(Preference("Audio_MusicOn"), 1);
}

TEST_F(OptionsScreenTest, VibrationStopsAtEitherEndAndStoresEachStep)
{
    Open();
    const struct
    {
        std::string_view button;
        int presses;
        int level;
        std::string_view name;
    } steps[] = {{"increaseButton", 1, 3, "High"},
                 {"increaseButton", 2, 3, "High"},
                 {"decreaseButton", 5, 0, "Off"},
                 {"increaseButton", 1, 1, "Low"}};
    for (const auto& step : steps)
    {
        for (int i = 0; i < step.presses; ++i)
            Tap(Find(step.button));
        EXPECT_EQ(Preference("Vibration"), step.level) << step.button;
        EXPECT_EQ(Label(Find("levelLabel")).text(), step.name);
        EXPECT_EQ(LitCounters(), step.level + 1);
    }
}

TEST_F(OptionsScreenTest, AChosenQualityIsAppliedOnceAsTheScreenIsLeft)
{
    quality.Setup();
    const Level before = quality.currentQuality();
    OptionsScreen& screen = Open();
    const std::vector<Node> toggles = All("qualityToggle");
    ASSERT_EQ(toggles.size(), static_cast<size_t>(Level::Count));
    EXPECT_TRUE(Toggle(toggles[static_cast<int>(before)]).isOn());

    // Choosing another level and coming back to the one in force leaves nothing to apply.
    const Level other = before == Level::VeryLow ? Level::VeryHigh : Level::VeryLow;
    Tap(toggles[static_cast<int>(other)]);
    Tap(toggles[static_cast<int>(before)]);
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::LetGameStateHandle);

    int finished = 0;
    const Lifetime watching;
    quality.OnUserQualityChangeFinished.Connect(watching, [&] { ++finished; });
    Tap(toggles[static_cast<int>(other)]);
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::HandledByScreen);
    run->RunFrames(5);
    EXPECT_EQ(quality.currentQuality(), before) << "Applied only after 30 frames";

    run->RunFrames(40);
    EXPECT_EQ(quality.currentQuality(), other);
    EXPECT_EQ(Preference("GraphicsQuality"), static_cast<int>(other));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(screen.OnBackButton(), game::NavigationResult::LetGameStateHandle) << "Nothing is left to apply";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Find("selectedQualityWarningContainer").activeSelf()) << "No level lies above the benchmark";
}

TEST_F(OptionsScreenTest, PanelsShowOnlyInTheirGameStates)
{
    OptionsScreen& screen = Open();
    // The career's front end shows every panel.
    for (OptionsPanelWidget* panel : screen.panels())
        EXPECT_TRUE(panel->node.activeSelf()) << panel->node.name();

    OptionsPanelWidget* language = nullptr;
    for (OptionsPanelWidget* panel : screen.panels())
        if (dynamic_cast<UILanguagePanelWidget*>(panel))
            language = panel;
    ASSERT_NE(language, nullptr);
    language->showOptionInState = {model::GameStateType::MatchSimulationState};
    language->Setup();
    EXPECT_FALSE(language->node.activeSelf());
}

TEST_F(OptionsScreenTest, ANewCareerIsAskedForFirst)
{
    Open();
    const ScrollView scroll(Find("optionsScroll"));
    scroll.SetOffset(scroll.OffsetToShow(Find("startNewGame")));
    Wait();
    Tap(Find("startNewGame"));
    Wait();
    auto& confirm = GetDialog<UIConfirmDialogBox>();
    EXPECT_TRUE(confirm.IsShown());
    EXPECT_EQ(Element(&confirm, "titleText").GetString("value"), "Start a new career?");
    TapIn(confirm, "closeButton");
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::OptionsScreen) << "Closing keeps the career";
}

}
