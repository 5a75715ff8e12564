/*
 * Boots a GraphicsManager in a test window and drives the kit scene it holds: its realtime
 * cameras, the places decals take on each part, texture lookups, material colours, the orbiting
 * camera and the capture to a texture. Each test gets its own window and manager from the fixture,
 * then reaches the scene through the manager by name. ShaderGlobals is one instance for the whole
 * process, so the emblem test clears it before looking for a texture there.
 */
#include "presentation/graphics/KitScene.h"
#include "presentation/graphics/ShaderGlobals.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using scene::Tint;
using scene::Vec3;
using DecalType = KitAnchor::DecalType;

struct Kit : TestWindow
{
    // The window gets its size before the graphics are set up, and the capture test relies on it:
    // the picture is 1280 wide and its middle is (640, 360). The two frames run before a test
    // first touches the scene.
    Kit()
    {
        window.Resize(1280, 720);
        graphics.Setup();
        machine.RunFrames(2);
    }

    KitScene& kit() { return *graphics.GetGraphicsScene<KitScene>("KitScene"); }

    GraphicsManager graphics;
};

TEST_F(Kit, IsSetUpAtBootWithItsSixCamerasHidden)
{
    ASSERT_TRUE(graphics.isReady());
    EXPECT_EQ(graphics.GetGraphicsScene<KitScene>("Another"), nullptr);
    ASSERT_EQ(kit().realtime.cameras.size(), 6u);
    for (const scene::Camera3D& camera : kit().realtime.cameras)
        EXPECT_FALSE(camera.visible()) << camera.name();
    // A camera's CameraName value is also its index in the list, so the order of the enum and of
    // the cameras must change together. The literal indices further down lean on the same order.
    EXPECT_EQ(*kit().realtime.Find("ShirtEmblemCamera"),
              kit().realtime.cameras[static_cast<size_t>(KitScene::CameraName::ShirtEmblemCamera)]);

    kit().ShowRealtimeKit(KitScene::CameraName::FullKitFrontCamera, {100, 50, 300, 400});
    EXPECT_TRUE(kit().realtime.isRendering());
    EXPECT_TRUE(kit().realtime.activeCamera()->visible());
    kit().ShowRealtimeKit(KitScene::CameraName::ShirtFrontCamera, {100, 50, 300, 400});
    EXPECT_FALSE(kit().realtime.cameras[1].visible()) << "One camera at a time";
    kit().HideRealtimeKit();
    EXPECT_FALSE(kit().realtime.isRendering());
    EXPECT_EQ(kit().realtime.activeCamera(), nullptr);
}

TEST_F(Kit, AnchorsGiveEachRequestAPlaceWhereThePartHasOne)
{
    KitProperties part;
    EXPECT_EQ(part.GetAnchors({{.text = "10"}}, {}, {}, {}), nullptr) << "A part without anchors takes no decals";

    part.textAnchors = kit().shirt().textAnchors;
    const scene::Texture3D badge = scene::Texture3D::FromPixels(1, 1, {255, 255, 255, 255});
    const auto* anchors = part.GetAnchors({{.text = "SMITH", .fontSize = 40, .anchorIndex = 1, .color = {1, 0, 0}}},
                                          {{badge, 0}, {badge, 0}}, {}, {});
    // One text and two badges make three entries. A request without a place keeps its entry, with
    // an empty transform, so callers have to test the transform before using it. Badges come ahead
    // of the text, which is why the text sits at index 2, and its anchorIndex of 1 picks
    // textAnchors[1].
    ASSERT_NE(anchors, nullptr);
    ASSERT_EQ(anchors->size(), 3u);
    EXPECT_FALSE((*anchors)[0].transform) << "No badge places on this part";
    EXPECT_FALSE((*anchors)[1].transform);
    EXPECT_EQ((*anchors)[2].type, DecalType::Text);
    EXPECT_EQ((*anchors)[2].transform, part.textAnchors[1]);
    EXPECT_EQ(KitBaker::GetTextColor(*anchors), (Tint{1, 0, 0}));
    EXPECT_EQ(KitBaker::GetTextColor({}), (Tint{1, 1, 1, 1}));

    const auto* shirt = kit().shirt().GetAnchors({}, {{badge, 0}}, {{badge, 0}}, {{badge, 0}});
    ASSERT_EQ(shirt->size(), 3u);
    EXPECT_EQ((*shirt)[1].type, DecalType::ImageUseTextColor) << "Makers' marks take the text's colour";
    EXPECT_TRUE((*shirt)[2].transform);
}

TEST_F(Kit, TexturesAreLoadedOnceAndAMissingOneIsNotSoughtAgain)
{
    EXPECT_FALSE(kit().TryLoadTexture("NoSuchTexture"));
    EXPECT_FALSE(kit().TryLoadTexture("NoSuchTexture"));
    // Two requests for the same absent name leave the count at 1, not 2.
    EXPECT_EQ(kit().texturesLoaded(), 1);
}

TEST_F(Kit, ColoursGoToTheirPiecesOfEachPart)
{
    KitProperties::ApplyMaterialColors(kit().shirt().kitMaterial, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(kit().shirt().kitMaterial.primary[0].material().color, (Tint{1, 0, 0}));
    EXPECT_EQ(kit().shirt().kitMaterial.secondary[1].material().color, (Tint{0, 1, 0}));
    EXPECT_EQ(kit().shirt().kitMaterial.tertiary[0].material().color, (Tint{0, 0, 1}));
}

TEST_F(Kit, TheCameraCirclesItsTargetAndKeepsWithinItsLimits)
{
    KitCamera& camera = kit().kitCamera;
    camera.SetTarget(KitCamera::KitTarget::Socks);
    EXPECT_EQ(camera.targetTransform(), kit().socks().part);
    // This camera is given a centre but none of the kit's parts, so asking for the socks has to
    // fall back to that centre.
    KitCamera alone;
    alone.centerTarget = kit().kitCamera.centerTarget;
    alone.SetTarget(KitCamera::KitTarget::Socks);
    EXPECT_EQ(alone.targetTransform(), alone.centerTarget) << "Without the parts it looks at the middle";

    camera.SetTarget(KitCamera::KitTarget::FullView);
    // A heading of 90 degrees looks along +x, so standing 3 behind the target gives x = 0 - 3 = -3
    // and z = 0. The position is read only after Update has run.
    camera.ApplyPreset({.rotation = 90, .height = 1.5f, .distance = 3});
    camera.Update();
    const Vec3 at = camera.kitCamera.worldPosition();
    EXPECT_NEAR(at.x, -3, 1e-4f) << "Behind the target along its heading";
    EXPECT_NEAR(at.y, 1.5f, 1e-4f) << "The height is not the target's";
    EXPECT_NEAR(at.z, 0, 1e-4f);

    // A pinch far beyond the range must stop exactly at the near limit.
    camera.OnPinch(-1000);
    EXPECT_EQ(camera.currentDistance, camera.minDistance);
    camera.OnDragStart({640, 360});
    // The drag's second argument is the movement since the last call: 2 across turns the preset's
    // 90 into 110, which is 10 degrees a unit.
    camera.OnDrag({640, 360}, {2, 0});
    EXPECT_EQ(camera.currentRotation, 110);
    // The limit drops below the preset's height of 1.5, so the next drag has to bring the height
    // down even though its movement is zero.
    camera.maxHeight = 1;
    camera.OnDrag({640, 100}, {0, 0});
    EXPECT_LE(camera.currentHeight, 1);
}

TEST_F(Kit, ACaptureDrawsTheKitInItsColours)
{
    KitProperties::ApplyMaterialColors(kit().shirt().kitMaterial, {0.8f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.8f}, {1, 1, 1});
    const scene::Texture3D picture = kit().Capture(KitScene::CameraName::ShirtFrontCamera, {0, 0, 0, 0});
    // The capture itself runs without a display as well; only its pixels can't be checked. The
    // skip leaves the test here, so the check that the camera is hidden again also needs a
    // display.
    if (!IsDrawn())
        GTEST_SKIP() << "Nothing is drawn without a display";
    ASSERT_EQ(picture.width(), 1280);
    const Tint middle = picture.PixelAt(640, 360);
    EXPECT_GT(middle.r, middle.g + 0.2f) << "The shirt's red fills the middle";
    const Tint corner = picture.PixelAt(5, 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.1f) << "Over the clear background";
    EXPECT_FALSE(kit().realtime.cameras[4].visible()) << "The camera is hidden again";
}

TEST_F(Kit, TheEmblemIsPaintedOnlyForAClubWithItsLook)
{
    // Cleared first, so that a texture published earlier can't be mistaken for one painted by this
    // call.
    ShaderGlobals::instance().Clear();
    EmblemRender::Render(nullptr);
    EXPECT_EQ(ShaderGlobals::instance().Get<scene::Texture3D>(std::string(EmblemRender::kTexture)), nullptr);
}

}
