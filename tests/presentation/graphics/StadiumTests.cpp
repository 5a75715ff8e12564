/*
 * Loads the stadium through ArtSceneManager and checks when it is shown, how the match, glow,
 * shake, ball and quality level change it, and what it looks like and costs to draw. Loading
 * finishes in later frames, so the fixture runs two before a test asks for the scene. The second
 * part needs no window: it checks the generated meshes for triangles facing the wrong way and the
 * crowd for its seats and direction.
 */
#include "platform/core/FrameLoop.h"
#include "platform/core/Platform.h"
#include "platform/scene/Graphics3D.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/StadiumScene.h"
#include "support/TestWindow.h"

#include <chrono>

namespace
{

using namespace presentation;
using namespace std::chrono_literals;
using Level = GraphicsQualityManager::Level;
using scene::Tint;
using scene::Vec3;

struct Stadium : TestWindow
{
    Stadium()
    {
        window.Resize(1280, 720);
        art.LoadBootScenes();
        machine.RunFrames(2);
    }

    StadiumScene& stadium() { return *art.GetScene<StadiumScene>(); }

    GraphicsQualityManager quality;
    ArtSceneManager art;
};

// Leaves the loading to the test, so the time before it can be checked.
struct Unloaded : TestWindow
{
    ArtSceneManager art;
};

TEST_F(Unloaded, HasNoSceneUntilTheLoadHasRun)
{
    EXPECT_FALSE(art.isReady());
    EXPECT_EQ(art.GetScene<StadiumScene>(), nullptr);
    EXPECT_EQ(art.ChangeScene<StadiumScene>(), nullptr);
    // The call only starts the load, and the scene can't be used until frames have run.
    art.LoadBootScenes();
    EXPECT_FALSE(art.isReady()) << "It is built in a later frame";
    machine.RunFrames(2);
    EXPECT_TRUE(art.isReady());
}

TEST_F(Stadium, IsLoadedHiddenAndShownOnlyWhileAScreenWantsIt)
{
    ASSERT_TRUE(art.isReady());
    ASSERT_NE(art.GetScene<StadiumScene>(), nullptr);
    EXPECT_EQ(art.currentScene(), nullptr);
    EXPECT_FALSE(stadium().root().visible());
    EXPECT_FALSE(art.view().visible()) << "No 3D drawing behind a screen without the stadium";

    StadiumScene* entered = art.ChangeScene<StadiumScene>();
    ASSERT_EQ(entered, &stadium());
    EXPECT_TRUE(stadium().root().visible());
    EXPECT_TRUE(art.view().visible());
    EXPECT_EQ(art.view().camera(), stadium().camera2D());

    // Hidden by hand as a marker: entering the scene shows its root, so a root that stays hidden
    // proves that the second change did nothing.
    stadium().root().SetVisible(false);
    EXPECT_EQ(art.ChangeScene<StadiumScene>(), entered);
    EXPECT_FALSE(stadium().root().visible()) << "A current scene is not entered again";

    art.HideScene();
    EXPECT_EQ(art.currentScene(), nullptr);
    EXPECT_FALSE(art.view().visible());
    // Hiding with no current scene must do nothing, and the change after it counts as a fresh
    // entry that shows the root again.
    art.HideScene();
    art.ChangeScene<StadiumScene>();
    EXPECT_TRUE(stadium().root().visible());
}

TEST_F(Stadium, ASecondLoadKeepsTheStadiumThatIsShown)
{
    StadiumScene* shown = art.ChangeScene<StadiumScene>();
    // The scene is held by a raw pointer across the second load, which works only because the
    // manager keeps the same object.
    art.LoadBootScenes();
    machine.RunFrames(2);
    ASSERT_TRUE(art.isReady());
    EXPECT_EQ(art.GetScene<StadiumScene>(), shown) << "The stadium is not built again";
    EXPECT_EQ(art.currentScene(), shown);
    EXPECT_TRUE(stadium().root().visible()) << "It is still shown";
    art.HideScene();
    EXPECT_FALSE(shown->root().visible());
}

TEST_F(Stadium, TheMatchViewComesAndGoesWithTheMatch)
{
    int started = 0, stopped = 0;
    // Playback is reached through these two callbacks, so counting the calls shows that each end
    // of the match triggers its own exactly once.
    stadium().startPlayback = [&] { ++started; };
    stadium().stopPlayback = [&] { ++stopped; };
    for (const scene::Object3D& container : stadium().matchActiveContainers())
        EXPECT_FALSE(container.visible()) << container.name();

    stadium().OnMatchStart();
    EXPECT_EQ(started, 1);
    for (const scene::Object3D& container : stadium().matchActiveContainers())
        EXPECT_TRUE(container.visible()) << container.name();
    // Turning the graphics off during a match takes away the trails but leaves the figures.
    stadium().ToggleMatchGraphicContainers(false);
    EXPECT_FALSE(stadium().trails().visible());
    EXPECT_TRUE(stadium().figures().visible());

    stadium().OnMatchEnd();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(stadium().figures().visible());
}

TEST_F(Stadium, TheGlowFadesInHoldsAndFadesOutInRealTime)
{
    // The match runs at four times its speed here, yet the glow has to keep to real seconds.
    FrameLoop::instance().timeScale = 4;
    const Tint green{0.2f, 0.9f, 0.3f, 0.1f};
    // The times are fade in, hold and fade out: full strength from 0.2 s to 0.7 s, gone at 0.9 s.
    // The colour's own alpha of 0.1 is not used, as the glow rises to 1.
    stadium().AnimateGlow(0.2f, 0.5f, 0.2f, green);
    EXPECT_GT(stadium().glowColour().a, 0) << "The first step is taken at once";
    machine.RunFor(100ms);
    // 100 ms of a 200 ms fade is 0.5. The step taken at once adds one frame of 1/60 s, and (1/60)
    // / 0.2 = 1/12.
    EXPECT_NEAR(stadium().glowColour().a, 0.5f + 1.0f / 12, 0.1f) << "Half way in, whatever the match's speed";
    machine.RunFor(300ms);
    EXPECT_EQ(stadium().glowColour(), (Tint{0.2f, 0.9f, 0.3f, 1})) << "Held at full strength";

    const Tint red{1, 0, 0, 1};
    stadium().AnimateGlow(0.2f, 0.5f, 0.2f, red);
    // At 0.8 s the second glow is halfway through its fade out, so its alpha is still above 0;
    // another 0.2 s takes it past the end at 0.9 s.
    machine.RunFor(800ms);
    EXPECT_EQ(stadium().glowColour().r, 1) << "A new glow replaces the one running";
    EXPECT_GT(stadium().glowColour().a, 0);
    machine.RunFor(200ms);
    EXPECT_EQ(stadium().glowColour(), (Tint{0, 0, 0, 0}));
    EXPECT_FALSE(stadium().isGlowAnimating());

    // With all three times at zero the glow must still end, and leave the colour clear after one
    // frame.
    stadium().AnimateGlow(0, 0, 0, red);
    machine.RunFrames(1);
    EXPECT_EQ(stadium().glowColour(), (Tint{0, 0, 0, 0}));
}

TEST_F(Stadium, AShakeMovesTheCamerasAndSettlesThemBack)
{
    const Vec3 before = stadium().camera2D().worldPosition();
    stadium().Shake(5, 0.5f);
    machine.RunFor(100ms);
    EXPECT_NE(stadium().camera2D().worldPosition(), before);
    // 600 ms in all is past the shake's 0.5 s. The comparison is exact, so the cameras have to
    // return to their old place with no drift left over.
    machine.RunFor(500ms);
    EXPECT_EQ(stadium().camera2D().worldPosition(), before);
}

TEST_F(Stadium, TheBallsShadowStaysOnTheTurfBelowIt)
{
    stadium().OnMatchStart();
    stadium().SetBallVisible(true);
    stadium().SetBallPosition({10, 30, -4});
    EXPECT_EQ(stadium().ball().worldPosition(), (Vec3{10, 30, -4}));
    // Held by reference, so the same shadow is read again after the ball has moved.
    const scene::Model3D& shadow = stadium().ballShadow();
    EXPECT_EQ(shadow.worldPosition().x, 10);
    EXPECT_EQ(shadow.worldPosition().z, -4);
    EXPECT_LT(shadow.worldPosition().y, 0.5f);
    const float high = shadow.scale().x;
    stadium().SetBallPosition({10, 1, -4});
    EXPECT_LT(shadow.scale().x, high) << "Sharper as the ball comes down";
    EXPECT_GT(shadow.material().color.a, 0.4f);
}

TEST_F(Stadium, LowerQualityDrawsLess)
{
    quality.ApplyQuality(Level::VeryHigh, true);
    art.ChangeScene<StadiumScene>();
    const int64_t most = art.view().statistics().triangles;
    EXPECT_TRUE(stadium().detail().shadows);
    // Triangles are counted before and after the switch with the same camera, and the lowest level
    // has to come out under half of the highest.
    quality.ApplyQuality(Level::VeryLow, true);
    const int64_t least = art.view().statistics().triangles;
    EXPECT_LT(least * 2, most);
    EXPECT_FALSE(stadium().detail().flares);
    EXPECT_EQ(scene::Graphics().renderScale, 0.5f);
}

TEST_F(Stadium, IsDrawnBehindTheScreensAtAPlayableRate)
{
    quality.Setup();
    art.ChangeScene<StadiumScene>();
    stadium().OnMatchStart();
    stadium().SetBallVisible(true);
    stadium().SetBallPosition({20, 6, 10});
    machine.RunFrames(1);
    // Each picture needs a frame run after the change of camera, or it would show the view before
    // it.
    Shoot("stadium-2d");
    stadium().UseCamera(stadium().orbitCamera());
    machine.RunFrames(1);
    Shoot("stadium-orbit");
    stadium().staticRig().SetVisible(true);
    stadium().UseCamera(stadium().staticCamera());
    machine.RunFrames(1);
    Shoot("stadium-static");
    stadium().ShowEmblem(scene::Texture3D::FromArt(Art::UnknownEmblem(), 256, 256));
    stadium().staticRig().SetEulerAngles(0, 90);
    machine.RunFrames(1);
    Shoot("stadium-emblem");
    // The rig and the flat camera are put back because the points below are projected through the
    // camera in use.
    stadium().staticRig().SetEulerAngles(0, 0);
    stadium().UseCamera(stadium().camera2D());
    const auto statistics = art.view().statistics();
    std::cout << "Stadium: " << statistics.triangles << " triangles in " << statistics.draws << " draws\n";
    // The counts above are printed without a display too; from here on real pixels are needed.
    if (!IsDrawn())
        GTEST_SKIP() << "Nothing is drawn without a display";

    // A point in the world may have no place on the canvas, so both points must lie in this
    // camera's view for the result to be read.
    const auto turf = *art.view().ToCanvas({0, 0, 100});
    const auto sky = *art.view().ToCanvas({1000, 900, 0});
    const std::vector<Tint> seen = window.ColorsAt({turf, sky});
    EXPECT_GT(seen[0].g, seen[0].r + 0.1f) << "Grass at the middle";
    EXPECT_LT(seen[1].r + seen[1].g, 0.5f) << "Night above";

    for (const Level level : {Level::VeryLow, Level::Medium, Level::VeryHigh})
    {
        quality.ApplyQuality(level, false);
        machine.RunFrames(1);
        Shoot("stadium-level-" + std::to_string(static_cast<int>(level)));
        constexpr int kFrames = 30;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i)
        {
            // The ball moves by 1 each frame, from x = 20 to 49, so no two timed frames are alike.
            stadium().SetBallPosition({20.0f + static_cast<float>(i), 6, 10});
            machine.RunFrames(1);
            // Reading a pixel back inside the loop makes the measured time cover the drawing and
            // not just the frame's own work.
            window.ColorsAt({turf});
        }
        // The mean over 30 frames, so 300 ms in all would print as 10 ms and 100 frames a second.
        // The rate is only printed and no limit is checked, as it depends on the machine.
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
        std::cout << "Stadium at level " << static_cast<int>(level) << ": " << art.view().statistics().triangles
                  << " triangles, " << milliseconds << " ms a frame drawn and read back, " << 1000 / milliseconds
                  << " frames a second\n";
    }
    // The other shapes of screen last: a window that is resized settles in its own time.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2340, 1080), std::pair(1280, 720)})
    {
        window.Resize(width, height);
        machine.RunFrames(3);
        Shoot("stadium-2d-" + std::to_string(width));
    }
    machine.RunFrames(1);
}

}

namespace
{

using namespace presentation::StadiumBuild;

TEST(StadiumBuild, EveryPieceFacesTheWayItIsSeenFrom)
{
    const struct
    {
        const char* name;
        scene::Mesh3D mesh;
    } pieces[] = {
        {"turf", Turf(48)},           {"outfield", Outfield(48)}, {"pitch", Pitch()}, {"markings", FieldMarkings()},
        {"rope", Rope(48)},           {"stands", Stands(48)},     {"sky", Sky(48)},   {"stars", Stars(50, 3)},
        {"tower", FloodlightTower()},
    };
    for (const auto& piece : pieces)
    {
        ASSERT_FALSE(piece.mesh.empty()) << piece.name;
        int wrong = 0;
        // Every three indices make one triangle, so the step has to stay 3.
        for (size_t i = 0; i < piece.mesh.indices.size(); i += 3)
        {
            const auto& a = piece.mesh.vertices[piece.mesh.indices[i]];
            const auto& b = piece.mesh.vertices[piece.mesh.indices[i + 1]];
            const auto& c = piece.mesh.vertices[piece.mesh.indices[i + 2]];
            // The order of the corners gives the side a triangle faces. With a = (0,0,0), b =
            // (0,0,1) and c = (1,0,0) the product is (0,1,0), which agrees with normals pointing
            // up; with b and c swapped it is (0,-1,0) and the triangle is counted as wrong.
            // Triangles with almost no area have no reliable direction and are passed over.
            const Vec3 facing = (b.position - a.position).Cross(c.position - a.position);
            wrong += facing.Length() > 1e-5f && facing.Dot(a.normal + b.normal + c.normal) < 0;
        }
        EXPECT_EQ(wrong, 0) << piece.name;
    }
    // The sky is seen from inside, the turf and the stands from above and from the field.
    EXPECT_LT(Sky(16).vertices.back().normal.y, 0);
    const scene::Mesh3D stands = Stands(16);
    // The front wall has to be the first thing built into the mesh, since its first vertex is
    // taken as part of the wall. The middle of the field is the origin, so a normal against the
    // position points inwards.
    const auto& wall = stands.vertices.front();
    EXPECT_LT(wall.normal.Dot(wall.position), 0) << "The stands' front wall looks at the field";
}

TEST(StadiumBuild, TheCrowdSitsOnTheTiersAndFacesTheMiddle)
{
    const auto crowd = Crowd(500, 11);
    ASSERT_EQ(crowd.size(), 500u);
    EXPECT_EQ(Crowd(500, 11)[123].position, crowd[123].position) << "The same seed seats them the same way";
    for (const scene::Instance3D& seat : crowd)
    {
        // The distance from the middle is measured along the ground, without the height of the
        // tier.
        const float radius = std::hypot(seat.position.x, seat.position.z);
        ASSERT_GE(radius, kStandsInner);
        ASSERT_LE(radius, kStandsInner + kTierDepth * kTiers);
        // A quad's face looks back along -z.
        const Vec3 facing = seat.rotation * Vec3{0, 0, -1};
        // The outward direction has its height set to 0, so a seat may tilt up or down and still
        // pass as long as it looks inwards.
        ASSERT_LT(facing.Dot(Vec3{seat.position.x, 0, seat.position.z}), 0);
    }
}

}
