/*
 * Checks the values that the fade and sun controllers publish for the shaders, and which objects a
 * stand shows for a given share and random seed. The controllers write to ShaderGlobals, which all
 * tests in the process share, so the fixture empties it before each test. The stand tests build
 * plain objects in a 3D view and read the result from their visibility.
 */
#include "engine/delivery/FastRandom.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/ShaderGlobals.h"
#include "presentation/graphics/StadiumEnvironment.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using Level = GraphicsQualityManager::Level;

struct Environment : TestWindow
{
    Environment() { ShaderGlobals::instance().Clear(); }

    // Reads through the pointer that Get returns, which is null for a name not yet published, so
    // it may be called only after the controller has run.
    static float Float(const std::string& name) { return *ShaderGlobals::instance().Get<float>(name); }

    GraphicsQualityManager quality;
    scene::View3D view{window.canvas()};
};

TEST_F(Environment, TheFadeComesCloserAtTheLowerQualities)
{
    const struct
    {
        Level level;
        float nearest, farthest;
    } cases[] = {
        {Level::VeryLow, 120, 282}, {Level::Low, 120, 282}, {Level::Medium, 50, 200}, {Level::VeryHigh, 50, 200}};
    EnvironmentFadeController fade;
    fade.center = {1, 2, 3};
    for (const auto& c : cases)
    {
        // The fade is handed no level and takes the one applied last, so the quality has to be set
        // before Apply.
        quality.ApplyQuality(c.level, false);
        fade.Apply();
        EXPECT_EQ(Float("_FadeNear"), c.nearest) << static_cast<int>(c.level);
        EXPECT_EQ(Float("_FadeFar"), c.farthest);
    }
    EXPECT_EQ(Float("_HeightFadeFar"), 96.6f);
    // The centre goes out as four numbers, with 0 in the last.
    EXPECT_EQ(*ShaderGlobals::instance().Get<ShaderGlobals::Vector>("_FadeCenter"),
              (ShaderGlobals::Vector{1, 2, 3, 0}));
    EXPECT_EQ(*ShaderGlobals::instance().Get<scene::Tint>("_FadeColor"), (scene::Tint{1, 0, 0, 1}));
}

TEST_F(Environment, TheSunIsPublishedOnlyWhileThereIsOne)
{
    EnvironmentController sun;
    // Without a light the update must leave the name absent, rather than publish a zero direction.
    sun.Update();
    EXPECT_EQ(ShaderGlobals::instance().Get<ShaderGlobals::Vector>("_SunLightDir"), nullptr);
    sun.sunLight = scene::Light3D(view.root(), scene::Light3D::Kind::Directional, {1, 1, 1});
    // A pitch of 90 degrees turns the light's forward direction to -y.
    sun.sunLight.SetEulerAngles(90, 0);
    sun.specularColor = {0.5f, 0.5f, 0.5f};
    sun.Update();
    const auto direction = *ShaderGlobals::instance().Get<ShaderGlobals::Vector>("_SunLightDir");
    EXPECT_NEAR(direction[1], -1, 1e-5f) << "Straight down";
    EXPECT_EQ(direction[3], 0);
    EXPECT_EQ(*ShaderGlobals::instance().Get<scene::Tint>("_SpecularColor"), (scene::Tint{0.5f, 0.5f, 0.5f}));
}

struct Stand : Environment
{
    std::vector<scene::Object3D> Make(int count)
    {
        std::vector<scene::Object3D> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(scene::Object3D::Create(view.root()));
        return objects;
    }
    static int Shown(const std::vector<scene::Object3D>& objects)
    {
        return static_cast<int>(std::ranges::count_if(objects, [](const auto& o) { return o.visible(); }));
    }
    // Keeps which objects are shown and not only how many, so that two dressings with equal counts
    // can still be told apart.
    static std::vector<bool> Pattern(const std::vector<scene::Object3D>& objects)
    {
        std::vector<bool> shown;
        for (const auto& o : objects)
            shown.push_back(o.visible());
        return shown;
    }

    StadiumStandVisualController stand;
};

TEST_F(Stand, ShowsAShareOfEachGroupRoundedToEven)
{
    stand.banners = Make(5);
    stand.flags = Make(7);
    stand.bigFlags = Make(2);
    stand.particles = Make(2);
    stand.flares = Make(3);
    engine::FastRandom random(42);
    std::vector<scene::Object3D> flares;
    // Halves round to the even number: 5 * 0.5 = 2.5 gives 2, 7 * 0.5 = 3.5 gives 4, and 2 * 0.5
    // is 1 exactly. The flares stay hidden here but are all returned in the list for the caller.
    stand.SetBannersAndFlags(true, 0.5f, random, &flares);
    EXPECT_EQ(Shown(stand.banners), 2) << "2.5 goes down";
    EXPECT_EQ(Shown(stand.flags), 4) << "3.5 goes up";
    EXPECT_EQ(Shown(stand.bigFlags), 1);
    EXPECT_EQ(Shown(stand.particles), 0) << "Effects are never shown";
    EXPECT_EQ(Shown(stand.flares), 0);
    EXPECT_EQ(flares.size(), 3u) << "Handed over to start";

    const auto first = Pattern(stand.flags);
    // The first generator has moved on, so repeating the result takes a new one with the same
    // seed. Leaving out the flare list must not change the draws.
    engine::FastRandom same(42);
    stand.SetBannersAndFlags(true, 0.5f, same, nullptr);
    EXPECT_EQ(Pattern(stand.flags), first) << "The same seed dresses it the same way";

    // A share above 1 counts as all: 5 * 1.5 would ask for more banners than there are.
    stand.SetBannersAndFlags(true, 1.5f, random, nullptr);
    EXPECT_EQ(Shown(stand.banners), 5);
    stand.SetBannersAndFlags(true, 0, random, nullptr);
    EXPECT_EQ(Shown(stand.banners) + Shown(stand.flags) + Shown(stand.bigFlags), 0);
    // Everything is shown first, so the next call has something to hide.
    stand.SetBannersAndFlags(true, 1, random, nullptr);
    stand.SetBannersAndFlags(false, 1, random, nullptr);
    EXPECT_EQ(Shown(stand.banners) + Shown(stand.flags) + Shown(stand.bigFlags), 0) << "A stand switched off is bare";
}

}
