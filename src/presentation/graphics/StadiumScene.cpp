/*
 * Builds the stadium and the match's stage in code, then keeps them up to date. Build creates the
 * models first, several of them without a mesh, and ApplyDetail fills those in, both at the end of
 * Build and whenever the quality changes. The club's emblem arrives through ShaderGlobals, whose
 * signal repaints the big screen. Starting and ending a match shows and hides the containers and
 * calls the playback hooks. Glow and camera shake run as routines that a newer call replaces.
 */
#include "presentation/graphics/StadiumScene.h"

#include "engine/delivery/FastRandom.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "platform/core/FrameLoop.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/KitScene.h"
#include "presentation/graphics/ShaderGlobals.h"

namespace presentation
{

using scene::Camera3D;
using scene::Material3D;
using scene::Mesh3D;
using scene::Model3D;
using scene::Object3D;
using scene::Quat;
using scene::Tint;
using scene::Vec3;
using namespace StadiumBuild;
using Level = GraphicsQualityManager::Level;

namespace
{

// Fixed seeds keep spectators and stars in their places when a change of detail rebuilds them; a
// higher level just adds more.
constexpr uint32_t kCrowdSeed = 20240611, kStarSeed = 7;
constexpr Tint kClear{0, 0, 0, 0};
// An intensity of 2 starts the shake with a strength of 0.5 units.
constexpr float kShakeUnitsPerIntensity = 0.25f;
constexpr Tint kNight{0.02f, 0.04f, 0.10f};

/// Unlit, with the mesh's own colours: the cheapest look, with the floodlights painted into the colours.
Material3D Painted()
{
    return {.isLit = false, .usesVertexColors = true};
}

/// A soft round spot, bright in the middle, for glows round lamps and the ball.
scene::Texture3D Spot()
{
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels;
    pixels.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // The half pixel measures from the pixel's middle, which keeps the spot symmetrical in
            // an even number of pixels.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // Falls from 1 in the middle to 0 at the rim, and the clamp keeps the corners at 0.
            // Squared, it drops faster: halfway out the value is 63 of 255.
            const float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto value = static_cast<uint8_t>(255 * fall * fall);
            pixels.insert(pixels.end(), {value, value, value, value});
        }
    return scene::Texture3D::FromPixels(kSize, kSize, std::move(pixels));
}

// Medium stands in until there is a quality manager, the same choice that the fade controller
// makes.
Level CurrentLevel()
{
    return GraphicsQualityManager::exists() ? GraphicsQualityManager::instance().currentQuality() : Level::Medium;
}

}

StadiumScene::StadiumScene(scene::View3D& view)
    : ArtScene(Object3D::Create(view.root(), "StadiumScene")), mView(view),
      mDetail(StadiumDetail::ForLevel(static_cast<int>(CurrentLevel())))
{
    // Build comes before the connections because ShowEmblem and ApplyDetail need its models. It
    // reads mDetail, which the initialisers have already set.
    Build();
    // The big screen shows whichever emblem the materials are told of.
    mEmblemChanges = ShaderGlobals::instance().OnSet.Connect([this](const std::string& name) {
        // The signal fires for every value, and OnUpdate alone sets nine a frame while there is a
        // sun, so other names are turned away first. Get then gives null if the name holds
        // something other than a texture.
        if (name == EmblemRender::kTexture)
            if (const auto* emblem = ShaderGlobals::instance().Get<scene::Texture3D>(name))
                ShowEmblem(*emblem);
    });
    // An emblem set before this scene existed sent its signal too early to be heard here, so the
    // stored one is read once.
    if (const auto* emblem = ShaderGlobals::instance().Get<scene::Texture3D>(std::string(EmblemRender::kTexture)))
        ShowEmblem(*emblem);
    if (GraphicsQualityManager::exists())
        mQualityChanges = GraphicsQualityManager::instance().OnQualityChanged.Connect(
            [this](Level level) { ApplyDetail(StadiumDetail::ForLevel(static_cast<int>(level))); });
}

StadiumScene::~StadiumScene()
{
    // The routines work on this scene's members, so none may resume once those are gone.
    mRoutines.StopAll();
}

void StadiumScene::Build()
{
    mView.SetClearColor(kNight);
    mGround = Object3D::Create(root(), "ground");
    // The empty meshes are those that depend on the detail; ApplyDetail sets them at the end. The
    // pitch, markings and stumps are the same at every level and are made once.
    mSky = Model3D(mGround, {}, Painted(), "sky");
    mStars = Model3D(mGround, {}, Painted(), "stars");
    mOutfield = Model3D(mGround, {}, Painted(), "outfield");
    mTurf = Model3D(mGround, {}, Painted(), "turf");
    mRope = Model3D(mGround, {}, Painted(), "rope");
    Model3D(mGround, Pitch(), Painted(), "pitch");
    Model3D(mGround, FieldMarkings(), Painted(), "markings");
    const Mesh3D stumps = Stumps();
    for (const float end : {-1.0f, 1.0f})
        Model3D(mGround, stumps, {.color = {0.95f, 0.9f, 0.78f}}, "stumps").SetPosition({end * kStumpsApart / 2, 0, 0});
    mStands = Model3D(mGround, {}, Painted(), "stands");
    // One upright quad, drawn once for each instance that Crowd returns.
    mCrowd = Model3D(mGround, Mesh3D::Quad(1, 1.3f), {.isLit = false}, "crowd");
    // The glow reuses the mesh of the stands and adds its light to them. The small lift keeps it
    // from lying in exactly the same place.
    mGlow = Model3D(mGround, {}, {.isLit = false, .isAdditive = true}, "glow");
    mGlow.SetPosition({0, 0.4f, 0});
    BuildFloodlights();
    BuildBannersAndFlags();

    mEmblemScreen = Model3D(mGround, Mesh3D::Quad(44, 44), {.isLit = false}, "emblem");
    // Behind and above the top tier, which ends at radius 272 and height 47: the screen stands at
    // x = 278 and y = 55.
    const Vec3 screenAt{kStandsInner + kTierDepth * kTiers + 6, 3 + kTierRise * kTiers + 8, 0};
    mEmblemScreen.SetPosition(screenAt);
    mEmblemScreen.SetEulerAngles(0, 90);
    Model3D(mGround, Mesh3D::Box({4, 50, 52}), {.color = {0.05f, 0.07f, 0.13f}, .isLit = false}, "emblemFrame")
        .SetPosition(screenAt + Vec3{2.5f, 22, 0});

    mLight = scene::Light3D(root(), scene::Light3D::Kind::Directional, {1, 0.97f, 0.92f}, 1.1f, "floodlight");
    mLight.SetEulerAngles(60, 30);
    mLight.SetAmbient({0.32f, 0.35f, 0.42f});
    mEnvironment.sunLight = mLight;
    mFade.fadeColor = kNight;
    // The fade runs from 290 to 1600, or from 272 to 1120 at the low qualities, so it begins no
    // nearer than the back of the stands.
    mFade.nearDistance = kFloodlightRadius;
    mFade.farDistance = kSkyRadius;
    mFade.lowQualityNearDistance = kStandsInner + kTierDepth * kTiers;
    mFade.lowQualityFarDistance = kSkyRadius * 0.7f;

    // The match view: what the playback draws, and the cameras that it moves.
    mFigures = Object3D::Create(root(), "figures");
    mTrails = Object3D::Create(root(), "trails");
    mMarkers = Object3D::Create(root(), "markers");
    BuildBall();
    // The cameras hang below this node while the figures, trails, markers and ball don't, so
    // moving it shakes the picture and not the play.
    mShake = Object3D::Create(root(), "shake");
    mOrbitPivot = Object3D::Create(mShake, "orbitPivot");
    mOrbitArm = Object3D::Create(mOrbitPivot, "orbitArm");
    // As far back as it is high, which matches the camera's 45 degrees and aims it at the pivot.
    mOrbitArm.SetPosition({0, 200, -200});
    mOrbitCamera = Camera3D::Perspective(mOrbitArm, 40, "orbitCamera");
    mOrbitCamera.SetEulerAngles(45, 0);
    mStaticRig = Object3D::Create(mOrbitPivot, "staticRig");
    mStaticCamera = Camera3D::Perspective(mStaticRig, 40, "staticCamera");
    mStaticCamera.SetPosition({0, 60, -220});
    mStaticCamera.SetEulerAngles(14, 0);
    mStaticRig.SetVisible(false);
    mCamera2D = Camera3D::Perspective(mShake, 40, "camera2D");
    constexpr float kTilt = 52, kHeading = 90, kDistance = 440;
    const Quat view2D = Quat::Euler(kTilt, kHeading);
    // Backs the camera 440 units away along its own line of sight, so the middle of the pitch
    // stays in the centre of the view whatever the tilt and heading.
    mCamera2D.SetPosition(view2D * Vec3{0, 0, -kDistance});
    mCamera2D.SetRotation(view2D);
    // The far plane lies at 3520. From 440 units off the centre the far side of the sky can be
    // 2040 away, so the dome isn't cut off.
    for (const Camera3D& camera : {mOrbitCamera, mStaticCamera, mCamera2D})
        camera.SetClipPlanes(2, kSkyRadius * 2.2f);
    activeCamera = mCamera2D;

    // Filled after BuildBall, which creates the ball's group. The second list is the part that can
    // be hidden during a match while figures and ball stay.
    mMatchActive = {mFigures, mTrails, mMarkers, mBallGroup};
    mMatchGraphics = {mTrails, mMarkers};
    // Last, because it touches models, flares, light and glow made above.
    ApplyDetail(mDetail);
}

void StadiumScene::BuildFloodlights()
{
    const Mesh3D tower = FloodlightTower(), lamps = FloodlightLamps();
    const scene::Texture3D spot = Spot();
    for (int corner = 0; corner < 4; ++corner)
    {
        // Masts stand at 45, 135, 225 and 315 degrees. The added half turn makes each face the
        // middle.
        const float angle = 45.0f + 90.0f * static_cast<float>(corner);
        const Vec3 at = Quat::Euler(0, angle) * Vec3{0, 0, kFloodlightRadius};
        const Object3D mast = Object3D::Create(mGround, "floodlight");
        mast.SetPosition(at);
        mast.SetEulerAngles(0, angle + 180);
        Model3D(mast, tower, Painted(), "tower");
        Model3D(mast, lamps, {.isLit = false, .emissive = {1, 0.95f, 0.8f, 1}, .usesVertexColors = true}, "lamps");
        Model3D flare(mast, Mesh3D::Quad(90, 90),
                      {.color = {0.75f, 0.72f, 0.62f}, .isLit = false, .texture = spot, .isAdditive = true}, "flare");
        // Lowered by 45, half the flare's size, from the lamp bank's height of 156.
        flare.SetPosition({0, kFloodlightHeight + 6 - 45, 3});
        flare.SetBillboard(Model3D::Billboard::Facing);
        mFlares.push_back(flare);
    }
}

void StadiumScene::BuildBannersAndFlags()
{
    static constexpr std::array<Tint, 5> kColours = {
        {{0.95f, 0.75f, 0.15f}, {0.85f, 0.2f, 0.25f}, {0.2f, 0.45f, 0.9f}, {0.95f, 0.95f, 0.95f}, {0.55f, 0.3f, 0.8f}}};
    constexpr int kBanners = 32, kFlags = 16, kBigFlags = 6;
    const float top = 3 + kTierRise * kTiers, back = kStandsInner + kTierDepth * kTiers;
    const Mesh3D banner = Mesh3D::Quad(12, 2.4f), flag = Mesh3D::Quad(7, 4.5f), bigFlag = Mesh3D::Quad(12, 8);
    const Mesh3D pole = Mesh3D::Cylinder(0.3f, 14, 6);
    // Angles are in degrees here, unlike in Around, but 0 points along +z in both.
    const auto place = [&](const Object3D& object, float angle, float radius, float height) {
        object.SetPosition(Quat::Euler(0, angle) * Vec3{0, height, radius});
        object.SetEulerAngles(0, angle);
    };
    for (int i = 0; i < kBanners; ++i)
    {
        const float angle = 360.0f * (static_cast<float>(i) + 0.5f) / kBanners;
        Model3D model(mGround, banner, {.color = kColours[static_cast<size_t>(i) % kColours.size()], .isLit = false},
                      "banner");
        // The stands' front wall is at 168; 0.2 inside it, the banner is neither hidden by the
        // wall nor flickering against it.
        place(model, angle, kStandsInner - 0.2f, 0.3f);
        mStand.banners.push_back(model);
    }
    for (int i = 0; i < kFlags; ++i)
    {
        const float angle = 360.0f * (static_cast<float>(i) + 0.5f) / kFlags;
        const Object3D mast = Object3D::Create(mGround, "flag");
        // Radius 275 and height 53 put the mast at the top of the rim that Stands builds behind
        // the last tier.
        place(mast, angle, back + 3, top + 6);
        Model3D(mast, pole, {.color = {0.6f, 0.62f, 0.7f}, .isLit = false});
        Model3D(mast, flag,
                {.color = kColours[static_cast<size_t>(i + 2) % kColours.size()],
                 .isLit = false,
                 .sides = Material3D::Sides::Both})
            .SetPosition({-3.6f, 9, 0});
        // The mast goes into the list rather than the cloth, so the pole is shown or hidden with
        // its flag.
        mStand.flags.push_back(mast);
    }
    for (int i = 0; i < kBigFlags; ++i)
    {
        const float angle = 360.0f * (static_cast<float>(i) + 0.25f) / kBigFlags;
        Model3D model(mGround, bigFlag,
                      {.color = kColours[static_cast<size_t>(i + 1) % kColours.size()],
                       .isLit = false,
                       .sides = Material3D::Sides::Both},
                      "bigFlag");
        // Radius 207 and height 21.5, in the second tier, whose slope is at about 18.3 there.
        place(model, angle, kStandsInner + kTierDepth * 1.5f, 3 + kTierRise * 1.5f + 2);
        mStand.bigFlags.push_back(model);
    }
    constexpr float kDressed = 0.7f;
    // A generator made afresh from a fixed seed picks the same decorations each time: 22 banners,
    // 11 flags and 4 big flags at this share.
    engine::FastRandom dice(kCrowdSeed);
    mStand.SetBannersAndFlags(true, kDressed, dice, nullptr);
}

void StadiumScene::BuildBall()
{
    // Bigger and brighter than a real ball, with a halo and a shadow, so that it can be followed from the stands.
    mBallGroup = Object3D::Create(root(), "ballGroup");
    // The shadow is the ball's neighbour and not its child, so it can stay on the ground while the
    // ball rises. The halo is a child and travels with the ball.
    mBallShadow =
        Model3D(mBallGroup, Mesh3D::Ring(0, 1.6f, 16), {.color = {0, 0.05f, 0, 0.55f}, .isLit = false}, "ballShadow");
    mBall = Model3D(mBallGroup, Mesh3D::Sphere(1.1f, 12),
                    {.color = {1, 0.96f, 0.7f}, .isLit = false, .emissive = {1, 0.9f, 0.5f, 1}}, "ball");
    mBallHalo =
        Model3D(mBall, Mesh3D::Quad(9, 9),
                {.color = {1, 0.85f, 0.45f}, .isLit = false, .texture = Spot(), .isAdditive = true}, "ballHalo");
    mBallHalo.SetPosition({0, -4.5f, 0});
    mBallHalo.SetBillboard(Model3D::Billboard::Facing);
    SetBallVisible(false);
}

void StadiumScene::ApplyDetail(const StadiumDetail& detail)
{
    // Stored first, because SetGlowColour at the end reads the flares setting from it.
    mDetail = detail;
    mSky.SetMesh(Sky(detail.segments));
    mStars.SetMesh(Stars(detail.stars, kStarSeed));
    mTurf.SetMesh(Turf(detail.segments));
    mOutfield.SetMesh(Outfield(detail.segments));
    mRope.SetMesh(Rope(detail.segments));
    // Built once for two models, which keeps the glow on exactly the shape of the stands.
    const Mesh3D stands = Stands(detail.segments);
    mStands.SetMesh(stands);
    mGlow.SetMesh(stands);
    mCrowd.SetInstances(Crowd(detail.crowd, kCrowdSeed));
    for (const Model3D& flare : mFlares)
        flare.SetVisible(detail.flares);
    mLight.SetCastsShadows(detail.shadows);
    mView.SetAntialiasing(detail.smoothEdges ? scene::View3D::Antialiasing::Smooth : scene::View3D::Antialiasing::None);
    // The colour hasn't changed, but whether the glow may show depends on the new detail.
    SetGlowColour(mGlowColour);
}

void StadiumScene::OnStart()
{
    ArtScene::OnStart();
    for (const Object3D& container : mMatchActive)
        container.SetVisible(false);
    SetGlowColour(kClear);
}

void StadiumScene::OnEnter()
{
    ArtScene::OnEnter();
    ShowClubEmblem();
}

void StadiumScene::OnUpdate()
{
    // Both write to ShaderGlobals each frame, so a change to the light or to the fade's fields
    // reaches the materials without further calls.
    mEnvironment.Update();
    mFade.Apply();
}

void StadiumScene::ShowClubEmblem()
{
    // Without an active game there is no team to draw. The screen isn't touched here: it changes
    // when the emblem's texture is set in ShaderGlobals.
    if (game::Game::isActive())
        EmblemRender::Render(&game::Game::instance().team());
}

void StadiumScene::ShowEmblem(const scene::Texture3D& emblem)
{
    // Replaces the whole material, so the unlit setting from Build has to be given again.
    mEmblemScreen.SetMaterial({.isLit = false, .texture = emblem});
}

void StadiumScene::OnMatchStart()
{
    for (const Object3D& container : mMatchActive)
        container.SetVisible(true);
    // The loop has just shown the ball's group, so ball and shadow are hidden one by one until
    // SetBallVisible brings them back.
    SetBallVisible(false);
    if (startPlayback)
        startPlayback();
}

void StadiumScene::OnMatchEnd()
{
    for (const Object3D& container : mMatchActive)
        container.SetVisible(false);
    // Playback is stopped before the teams are reset. The hook may be empty, as at the start of a
    // match.
    if (stopPlayback)
        stopPlayback();
    if (game::Game::isActive())
        game::Game::instance().matchManager.ResetTeams();
}

void StadiumScene::ToggleMatchGraphicContainers(bool isShown)
{
    for (const Object3D& container : mMatchGraphics)
        container.SetVisible(isShown);
}

void StadiumScene::UseCamera(const scene::Camera3D& camera)
{
    // The field and the view change together here, so that activeCamera names the camera in use.
    activeCamera = camera;
    mView.SetCamera(camera);
}

void StadiumScene::SetBallPosition(Vec3 position)
{
    mBall.SetPosition(position);
    // At 0.12 the shadow clears the highest layer on the ground, the rope at 0.09.
    mBallShadow.SetPosition({position.x, 0.12f, position.z});
    // The shadow spreads and fades as the ball climbs.
    const float height = std::max(position.y, 0.0f);
    // At a height of 50 the shadow is 2.25 times as wide and its alpha falls from 0.55 to about
    // 0.18. Below the ground the height counts as 0.
    mBallShadow.SetScale(1 + height / 40);
    mBallShadow.SetColor({0, 0.05f, 0, 0.55f / (1 + height / 25)});
}

void StadiumScene::SetBallVisible(bool isVisible)
{
    // Works on the two models and not on their group, which the start and end of a match switch.
    mBall.SetVisible(isVisible);
    mBallShadow.SetVisible(isVisible);
}

void StadiumScene::SetGlowColour(Tint colour)
{
    // Remembered unscaled, so that ApplyDetail can pass it in again without dimming it twice.
    mGlowColour = colour;
    // The light is added to the picture, so the alpha becomes brightness: 0.5 scales the colour by
    // 0.225. At 0, or where the detail has no flares, the model is hidden.
    const float strength = std::clamp(colour.a, 0.0f, 1.0f) * 0.45f;
    mGlow.SetVisible(strength > 0 && mDetail.flares);
    mGlow.SetColor({colour.r * strength, colour.g * strength, colour.b * strength, 1});
}

void StadiumScene::AnimateGlow(float fadeInTime, float holdTime, float fadeOutTime, Tint colour)
{
    // Two glows at once would overwrite each other's colour every frame, so the earlier one ends
    // first.
    animateGlowRoutine.Stop();
    animateGlowRoutine = mRoutines.Start(Glow(fadeInTime, holdTime, fadeOutTime, colour));
}

Routine StadiumScene::Glow(float fadeInTime, float holdTime, float fadeOutTime, Tint colour)
{
    // Unscaled time keeps the glow's pace when the game's time is slowed or sped up.
    const auto frameTime = [] { return FrameLoop::instance().frame().unscaledDeltaTime; };
    for (float t = fadeInTime; t > 0;)
    {
        t -= frameTime();
        // The fade replaces the alpha of the given colour. With 0.2 of 0.5 seconds left it is 0.6,
        // and the clamp catches a last step that goes past zero. A time of 0 skips the loop and so
        // the division.
        SetGlowColour({colour.r, colour.g, colour.b, std::clamp(1 - t / fadeInTime, 0.0f, 1.0f)});
        co_await NextFrame();
    }
    for (float t = holdTime; t > 0;)
    {
        t -= frameTime();
        co_await NextFrame();
    }
    for (float t = fadeOutTime; t > 0;)
    {
        t -= frameTime();
        SetGlowColour({colour.r, colour.g, colour.b, std::clamp(t / fadeOutTime, 0.0f, 1.0f)});
        co_await NextFrame();
    }
    // Clear has no alpha, so this hides the model even when there was no time for fading out.
    SetGlowColour(kClear);
}

void StadiumScene::Shake(float intensity, float seconds)
{
    // The earlier shake would move the same node, so it is stopped before the new one starts.
    mShakeRoutine.Stop();
    mShakeRoutine = mRoutines.Start(ShakeCameras(intensity, seconds));
}

Routine StadiumScene::ShakeCameras(float intensity, float seconds)
{
    // A wobble of a few fixed frequencies, so that a shake looks the same each time.
    for (float t = 0; t < seconds; t += FrameLoop::instance().frame().unscaledDeltaTime)
    {
        // Weakens evenly to nothing: intensity 2 over one second has a strength of 0.25 halfway.
        // When seconds is 0 the loop doesn't run, so nothing is divided by it.
        const float strength = intensity * kShakeUnitsPerIntensity * (1 - t / seconds);
        // Different frequencies and starting phases keep the three axes from swinging together
        // along one line.
        mShake.SetPosition(Vec3{std::sin(t * 71), std::sin(t * 53 + 1), std::sin(t * 61 + 2)} * strength);
        co_await NextFrame();
    }
    // The last step still leaves a small offset, so the cameras are put back exactly.
    mShake.SetPosition({});
}

}
