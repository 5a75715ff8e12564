/*
 * Follows the graphics level from the stored preference to the renderer's settings and on to
 * listeners and interface elements. Setup reads the stored number, turns it into a level that may
 * be used, applies it and writes it back. A level picked later takes the same path, but is read
 * back through the preference when asked for, and may then come out lower. The settings and
 * preferences are reached through global accessors, so the tests reset or set them before
 * checking.
 */
#include "platform/core/Platform.h"
#include "platform/scene/Graphics3D.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using Level = GraphicsQualityManager::Level;

// The machine is declared before the manager, so it is there first and is destroyed last.
struct Quality : testing::Test
{
    Preferences& preferences() { return Platform::instance().preferences; }
    // -1 tells a missing preference from a stored level.
    int stored() { return preferences().GetInt(GraphicsQualityManager::QUALITY_SETTING_PREF, -1); }

    TestPlatform machine;
    GraphicsQualityManager quality;
};

TEST(QualityAtBoot, AppliesTheStoredLevelAsItReadsBack)
{
    TestPlatform machine;
    Preferences& preferences = Platform::instance().preferences;
    // High, stored as 3, comes back as Medium. 0 is raised to the lowest level, while 9 and a
    // missing value give Medium.
    const struct
    {
        std::optional<int> stored;
        Level applied;
        float renderScale;
        int mipLimit;
    } cases[] = {
        {{}, Level::Medium, 1, 1},  {1, Level::VeryLow, 0.5f, 2}, {3, Level::Medium, 1, 1},
        {4, Level::VeryHigh, 1, 0}, {0, Level::VeryLow, 0.5f, 2}, {9, Level::Medium, 1, 1},
    };
    for (const auto& c : cases)
    {
        // Setup stores the level it applied, so without this the case with nothing stored could
        // find an old value.
        preferences.DeleteAll();
        if (c.stored)
            preferences.SetInt(GraphicsQualityManager::QUALITY_SETTING_PREF, *c.stored);
        GraphicsQualityManager quality;
        // Connected before Setup, because Setup itself tells of the level, exactly once.
        std::vector<Level> heard;
        Connection listening = quality.OnQualityChanged.Connect([&](Level level) { heard.push_back(level); });

        quality.Setup();
        EXPECT_TRUE(quality.isReady());
        EXPECT_EQ(scene::Graphics().qualityLevel, static_cast<int>(c.applied)) << c.stored.value_or(-1);
        EXPECT_EQ(scene::Graphics().renderScale, c.renderScale);
        EXPECT_EQ(scene::Graphics().textureMipLimit, c.mipLimit);
        EXPECT_EQ(scene::Graphics().targetFrameRate, 60);
        EXPECT_EQ(quality.currentQuality(), c.applied);
        EXPECT_EQ(preferences.GetInt(GraphicsQualityManager::QUALITY_SETTING_PREF), static_cast<int>(c.applied));
        EXPECT_EQ(heard, std::vector{c.applied});
    }
}

TEST_F(Quality, APlayersPickIsAppliedAndStoredButReadsBackLowered)
{
    quality.Setup();
    int finished = 0;
    std::vector<Level> heard;
    Connection a = quality.OnQualityChanged.Connect([&](Level level) { heard.push_back(level); });
    Connection b = quality.OnUserQualityChangeFinished.Connect([&] { ++finished; });

    // The second argument marks a player's own choice: with true the finished signal is sent, with
    // false, as further down, it is not.
    quality.ApplyQuality(Level::High, true);
    EXPECT_EQ(scene::Graphics().qualityLevel, 3);
    EXPECT_EQ(scene::Graphics().textureMipLimit, 0);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(heard, std::vector{Level::High});
    EXPECT_EQ(finished, 1);

    // The checks above have to come before the first question, because asking moves the mip limit
    // from 0 to 1 while the quality level stays at 3.
    EXPECT_FALSE(quality.useUIBackgroundEffects()) << "Asking reads the level back, as Medium";
    EXPECT_EQ(quality.currentQuality(), Level::Medium);
    EXPECT_EQ(scene::Graphics().qualityLevel, 3) << "Reading back applies nothing";
    EXPECT_EQ(scene::Graphics().textureMipLimit, 1) << "Without compressed textures of that kind";

    quality.ApplyQuality(Level::Medium, false);
    quality.ApplyQuality(Level::Medium, false);
    // One from High and two from Medium: reading the level back has told nobody.
    EXPECT_EQ(heard.size(), 3u) << "Applying the level in force still tells";
    EXPECT_EQ(finished, 1);
}

// The three levels used here read back as themselves; High would answer as Medium.
TEST_F(Quality, TheDerivedAnswersFollowTheLevel)
{
    const struct
    {
        Level level;
        bool closerFog, backgroundEffects, particles;
    } cases[] = {
        {Level::VeryLow, true, false, false},
        {Level::Medium, false, false, true},
        {Level::VeryHigh, false, true, true},
    };
    for (const auto& c : cases)
    {
        quality.ApplyQuality(c.level, false);
        EXPECT_EQ(quality.useCloserFog(), c.closerFog);
        EXPECT_EQ(quality.useUIBackgroundEffects(), c.backgroundEffects);
        EXPECT_EQ(quality.showsParticles(), c.particles);
    }
    quality.GraphicsPromptDenied();
    EXPECT_TRUE(quality.promptDenied());
}

// The manager is a member, so it exists before the constructor's body loads the layout, and the
// behaviour is registered before the layout that names it.
struct QualityController : TestWindow
{
    QualityController()
    {
        window.RegisterBehaviour<UIQualityController>("UIQualityController");
        layout = window.Load("QualityTest", window.canvas());
    }

    GraphicsQualityManager quality;
    scene::Node layout;
};

TEST_F(QualityController, KeepsItsElementOnlyAtTheHigherLevels)
{
    const scene::Node sparkles = layout.Find("sparkles");
    machine.RunFrames();
    EXPECT_FALSE(sparkles.activeSelf()) << "Medium at first";
    quality.ApplyQuality(Level::VeryHigh, true);
    // No frame is run after a change, and the node is hidden when the level rises, so its
    // behaviour must go on listening while hidden.
    EXPECT_TRUE(sparkles.activeSelf()) << "Shown again when the level rises";
    quality.ApplyQuality(Level::VeryLow, true);
    EXPECT_FALSE(sparkles.activeSelf());
}

}
