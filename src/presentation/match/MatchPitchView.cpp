#include "presentation/match/MatchPitchView.h"

#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "platform/core/Platform.h"
#include "presentation/graphics/StadiumBuild.h"
#include "presentation/match/SimManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace presentation
{

using scene::Material3D;
using scene::Mesh3D;
using scene::Model3D;
using scene::Object3D;
using scene::Tint;
using scene::Vec3;

namespace
{

// The figures and the ball are drawn larger than life, so that they read from the stands' height.
constexpr float kBadgeSize = 7.0f;
/// The badge stands on the figure's feet.
constexpr float kBadgeHeight = 0.2f;
constexpr float kFootprintRadius = 2.6f;
constexpr float kBallRadius = 1.2f;
constexpr float kTrailWidth = 1.1f;
constexpr float kShadowWidth = 1.2f;
constexpr float kMarkerSize = 7.5f;
/// How high a marker floats over its ball.
constexpr float kMarkerHeight = 4;
constexpr int kBadgePixels = 96;
constexpr float kTopDownBadgeScale = 1.5f;
/// The top-down camera's distance from its target before the player zooms.
constexpr float kTopDownDistance = 390;
/// The ground fitted into the room between the bars reaches this far out: the rope, and a fielder's badge on it.
constexpr float kFittedRadius = StadiumBuild::kFieldRadius + 6;
/// Clear of the window's sides on a narrow window, in canvas units.
constexpr float kFittedSideMargin = 24;
constexpr float kDegreesPerRadian = 57.29578f;

/// How much of the way to the ball the 3D camera turns each frame: it follows, and does not jerk.
constexpr float kLookAtFollow = 0.08f;
/// The 3D camera's height of view on a window of 16:9 or wider. A narrower window widens it, so that the field is as
/// wide on it as on a 16:9 one and no fielder stands off its sides.
constexpr float kFieldOfView3D = 40;
constexpr float kWideAspect = 16.0f / 9;
/// The view draws what it is given at the second frame after it, once the scene has taken it in.
constexpr int kFramesToDrawPrepared = 3;

// The theme's gold marks the user's own players; the night's colour edges everyone else's.
constexpr Tint kUserOutline{1.0f, 0.816f, 0.29f};
constexpr Tint kEdge{0.027f, 0.063f, 0.122f};
constexpr Tint kBall{1.0f, 0.98f, 0.9f};
constexpr Tint kShadow{0, 0, 0, 0.3f};
constexpr Tint kNumberInk{0.957f, 0.969f, 0.984f};

Vec3 ToScene(Vector3 point)
{
    return {point.x, point.y, point.z};
}

std::vector<Vec3> ToScene(const std::vector<Vector3>& points)
{
    std::vector<Vec3> converted;
    converted.reserve(points.size());
    for (const Vector3& point : points)
        converted.push_back(ToScene(point));
    return converted;
}

std::string ColourKey(Tint colour)
{
    return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", colour.r, colour.g, colour.b, colour.a);
}

Material3D Unlit(Tint color)
{
    return {.color = color, .isLit = false};
}

std::string FigureKey(const std::string& label, Tint backing, Tint ring)
{
    return fmt::format("{}|{}|{}", label, ColourKey(backing), ColourKey(ring));
}

/// What a marker can say, as `UIIndicator::Setup` writes it: nothing, the runs or "W". Each has a cell of the markers'
/// sheet, in rows from the top; a text without one is painted on its own.
constexpr std::array<std::string_view, 12> kMarkerTexts{"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "W"};
constexpr int kSheetColumns = 4;
constexpr int kSheetRows = static_cast<int>(kMarkerTexts.size() + kSheetColumns - 1) / kSheetColumns;
/// Clear round each cell, so that the smaller mip levels of one cell take in nothing of the next.
constexpr int kCellMargin = 8;
constexpr int kCellPixels = kBadgePixels + 2 * kCellMargin;
constexpr int kSheetWidth = kSheetColumns * kCellPixels;
constexpr int kSheetHeight = kSheetRows * kCellPixels;

uint8_t ToByte(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

/// Paints a round badge into a picture of `width` pixels a row, its top left corner at the column and the row given:
/// a disc in the fill with a ring round it, and the text in the middle two thirds.
void PaintBadge(std::vector<uint8_t>& rgba, int width, int left, int top, const std::string& text, Tint fill, Tint ring,
                Tint ink)
{
    constexpr int n = kBadgePixels;
    constexpr float kRingFrom = 0.82f;
    const scene::Texture3D letters = scene::Texture3D::FromText({.text = text, .width = n, .height = n, .color = ink});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float radius = std::sqrt(dx * dx + dy * dy);
            // A soft edge of a pixel or so, so that the badge does not shimmer.
            const float coverage = std::clamp((1 - radius) * n / 2, 0.0f, 1.0f);
            Tint pixel = radius > kRingFrom ? ring : fill;
            pixel.a = coverage;
            if (letters && radius <= kRingFrom)
            {
                // The letters' picture is smaller than the badge at the quality levels that draw smaller textures.
                const int ix = std::clamp(static_cast<int>((dx / 1.45f + 0.5f) * static_cast<float>(letters.width())),
                                          0, letters.width() - 1);
                const int iy = std::clamp(static_cast<int>((dy / 1.45f + 0.5f) * static_cast<float>(letters.height())),
                                          0, letters.height() - 1);
                const Tint letter = letters.PixelAt(ix, iy);
                pixel = {pixel.r + (letter.r - pixel.r) * letter.a, pixel.g + (letter.g - pixel.g) * letter.a,
                         pixel.b + (letter.b - pixel.b) * letter.a, pixel.a};
            }
            uint8_t* out = &rgba[static_cast<size_t>(((top + y) * width + left + x) * 4)];
            out[0] = ToByte(pixel.r);
            out[1] = ToByte(pixel.g);
            out[2] = ToByte(pixel.b);
            out[3] = ToByte(pixel.a);
        }
}

/// The cell of a marker's text on the sheet, if it has one.
std::optional<size_t> MarkerCell(const std::string& text)
{
    const auto found = std::ranges::find(kMarkerTexts, text);
    return found == kMarkerTexts.end() ? std::nullopt
                                       : std::optional(static_cast<size_t>(found - kMarkerTexts.begin()));
}

/// The badge of a cell, without its margin, as a part of the sheet with v = 0 at its bottom.
scene::TextureArea CellArea(size_t cell)
{
    constexpr float kWidth = kSheetWidth;
    constexpr float kHeight = kSheetHeight;
    const int column = static_cast<int>(cell) % kSheetColumns;
    const int row = static_cast<int>(cell) / kSheetColumns;
    const int bottom = (row + 1) * kCellPixels - kCellMargin;
    return {.u = static_cast<float>(column * kCellPixels + kCellMargin) / kWidth,
            .v = 1 - static_cast<float>(bottom) / kHeight,
            .width = kBadgePixels / kWidth,
            .height = kBadgePixels / kHeight};
}

}

struct MatchPitchView::FigureModels
{
    Object3D root;
    Model3D footprint;
    std::string shownKey;
};

MatchPitchView::MatchPitchView(std::weak_ptr<scene::View3D> view, const Object3D& parent, SimManager& playback)
    : mView(std::move(view)), mPlayback(playback), mRoot(Object3D::Create(parent, "pitchPlay")),
      mBadgeQuad(Mesh3D::Quad(kBadgeSize, kBadgeSize)), mMarkerQuad(Mesh3D::Quad(kMarkerSize, kMarkerSize))
{
    mPivot3D = Object3D::Create(mRoot, "camera3DPivot");
    mCamera3D = scene::Camera3D::Perspective(mPivot3D, kFieldOfView3D, "camera3D");
    mCamera2D = scene::Camera3D::Perspective(mRoot, 45, "camera2D");
    for (scene::Camera3D* camera : {&mCamera3D, &mCamera2D})
        camera->SetClipPlanes(5, 2000);
    SetUpCameraRigs(playback.cameraManager);

    mLateUpdate = Platform::instance().loop.lateUpdate.Connect([this] { Update(); });
}

MatchPitchView::~MatchPitchView()
{
    mRoot.Destroy();
}

void MatchPitchView::Prepare(const engine::SimData& match)
{
    if (!mPrepared)
    {
        mPrepared = Object3D::Create(mRoot, "preparedBadges");
        // Drawn at no size, a badge covers no pixel, and the renderer makes for it all that it makes for one in view.
        mPrepared.SetScale(0);
    }
    for (const auto& team : match.teams())
        if (team)
            for (const engine::SimPlayer* player : team->players)
                if (player)
                {
                    // As `PitchPlayer::Setup` gives the figure its look.
                    const std::string label = std::to_string(player->shirtNumber);
                    const Tint backing = player->team.GetColor();
                    const Tint ring = player->team.isPlayerTeam ? kUserOutline : kEdge;
                    const Model3D& badge = FigureBadge(FigureKey(label, backing, ring), label, backing, ring);
                    if (!badge.visible())
                    {
                        badge.SetParent(mPrepared);
                        badge.SetVisible(true);
                    }
                }
    if (!mPreparedSheet)
        mPreparedSheet = Model3D(mPrepared, mMarkerQuad, {.isLit = false, .texture = MarkerSheet()}, "markerSheet");
    mPreparedSheet.SetVisible(true);
    mPreparedFrames = kFramesToDrawPrepared;
}

Model3D& MatchPitchView::FigureBadge(const std::string& key, const std::string& label, Tint backing, Tint ring)
{
    auto [badge, isNew] = mFigureBadges.try_emplace(key);
    if (isNew)
    {
        const Material3D look{.color = {1, 1, 1}, .isLit = false, .texture = Badge(label, backing, ring, kNumberInk)};
        badge->second = Model3D(mPrepared ? mPrepared : mRoot, mBadgeQuad, look, "badge");
        badge->second.SetPosition({0, kBadgeHeight, 0});
        badge->second.SetBillboard(Model3D::Billboard::Facing);
        badge->second.SetVisible(false);
    }
    return badge->second;
}

void MatchPitchView::EnsureFigures(size_t count)
{
    if (mFigures.size() >= count)
        return;
    const Mesh3D footprint = Mesh3D::Ring(0, kFootprintRadius, 20);
    while (mFigures.size() < count)
    {
        auto models = std::make_unique<FigureModels>();
        models->root = Object3D::Create(mRoot, fmt::format("figure{}", mFigures.size()));
        models->footprint = Model3D(models->root, footprint, Unlit(kShadow), "footprint");
        models->footprint.SetPosition({0, 0.08f, 0});
        models->root.SetVisible(false);
        mFigures.push_back(std::move(models));
    }
}

void MatchPitchView::SetUpCameraRigs(SimCameraManager& cameras)
{
    // Top-down: the whole ground from high above the bowler's end, as the sketches have it.
    CameraSim2D& topDown = cameras.camera2d;
    topDown.tilt = 60;
    topDown.minTilt = 45;
    topDown.maxTilt = 80;
    topDown.rotationAngle = 90;
    topDown.zoomDistance = kTopDownDistance;
    topDown.minZoomDistance = 240;
    topDown.maxZoomDistance = 480;
    topDown.autoRotate = false;

    // 3D: behind the bowler, close enough to see the batters' feet, free to swing round either side.
    MatchCamera& orbit = cameras.virtualCam;
    orbit.startingYaw = 90;
    orbit.minYaw = 20;
    orbit.maxYaw = 160;
    orbit.startingPitch = 0;
    orbit.minPitch = -10;
    orbit.maxPitch = 20;
    orbit.startingDistance = 110;
    // Low enough that the stands rise behind the play.
    orbit.cameraOffset = {0, -90, 0};
    orbit.maxZoomVelocity = 1;
}

const Object3D& MatchPitchView::figureAt(size_t index) const
{
    return mFigures.at(index)->root;
}

const scene::Model3D* MatchPitchView::badgeAt(size_t index) const
{
    const FigureModels& models = *mFigures.at(index);
    const auto shown = mFigureBadges.find(models.shownKey);
    return shown != mFigureBadges.end() && shown->second.parent() == models.root ? &shown->second : nullptr;
}

void MatchPitchView::Update()
{
    // A reload unloads the stadium, and what was drawn in it, while the match's screen is still up.
    const std::shared_ptr<scene::View3D> view = mView.lock();
    if (!view)
        return;

    // From high above, badges and markers are drawn larger, so that they read as well as they do close up.
    const SimCameraManager& cameras = mPlayback.cameraManager;
    mBadgeScale = cameras.priority2D() > cameras.priority3D() ? kTopDownBadgeScale : 1;

    // Once the view has drawn the prepared badges, those that no figure has taken are put away.
    if (mPreparedFrames > 0 && --mPreparedFrames == 0)
    {
        for (const auto& [key, badge] : mFigureBadges)
            if (badge.parent() == mPrepared)
                badge.SetVisible(false);
        mPreparedSheet.SetVisible(false);
    }

    const auto& figures = mPlayback.players();
    EnsureFigures(figures.size());
    for (size_t i = 0; i < figures.size() && i < mFigures.size(); ++i)
        UpdateFigure(*mFigures[i], *figures[i]);

    // The view keeps a ball and a trail for each of the playback's. Those that an over with wides needed beyond the
    // next over's are hidden and kept for the next that needs them: the renderer keeps some of what it made for each
    // model it has drawn after the model goes, so models made for such an over and let go would gather match long.
    const auto& trails = mPlayback.ballTrails;
    while (mTrails.size() < trails.size())
    {
        auto models = std::make_unique<TrailModels>();
        models->ball = Model3D(mRoot, Mesh3D::Sphere(kBallRadius, 12), {.isLit = false, .emissive = kBall}, "ball");
        models->line =
            Model3D(mRoot, {}, {.color = {1, 1, 1, 0.9f}, .isLit = false, .sides = Material3D::Sides::Both}, "trail");
        models->shadow = Model3D(mRoot, {}, Unlit(kShadow), "trailShadow");
        mTrails.push_back(std::move(models));
    }
    mTrailsInUse = trails.size();
    for (size_t spare = trails.size(); spare < mTrails.size(); ++spare)
    {
        TrailModels& models = *mTrails[spare];
        for (const Model3D& model : {models.ball, models.line, models.shadow})
            model.SetVisible(false);
        if (models.marker)
            models.marker.SetVisible(false);
        // The next ball it draws starts its trail afresh.
        models.drawnPoints = 0;
    }
    for (size_t i = 0; i < trails.size(); ++i)
        UpdateTrail(*mTrails[i], *trails[i]);

    UpdateCameras(*view);
}

void MatchPitchView::UpdateFigure(FigureModels& models, const PitchPlayer& figure)
{
    models.root.SetVisible(figure.isShown() && figure.player());
    if (!figure.isShown() || !figure.player())
        return;
    models.root.SetPosition(ToScene(figure.position()));
    models.root.SetEulerAngles(0, figure.rotationY());
    models.root.SetScale(mBadgeScale);
    const Tint backing = figure.backingColor();
    const Tint ring = figure.outlineShown() ? kUserOutline : kEdge;
    const std::string key = FigureKey(figure.shirtLabel(), backing, ring);
    if (models.shownKey == key)
        return;
    // A player is shown by one figure at a time, so his badge moves to whichever figure now stands for him.
    if (const auto shown = mFigureBadges.find(models.shownKey);
        shown != mFigureBadges.end() && shown->second.parent() == models.root)
        shown->second.SetVisible(false);
    models.shownKey = key;
    const Model3D& badge = FigureBadge(key, figure.shirtLabel(), backing, ring);
    badge.SetParent(models.root);
    badge.SetPosition({0, kBadgeHeight, 0});
    badge.SetVisible(true);
}

void MatchPitchView::UpdateTrail(TrailModels& models, const BallTrail& trail)
{
    models.ball.SetVisible(trail.isGraphicsActive() && trail.isActive());
    models.ball.SetPosition(ToScene(trail.position()));

    const auto& points = trail.colouredRenderer.points;
    const Tint colour = trail.colouredRenderer.startColor;
    models.line.SetVisible(trail.isActive() && points.size() > 1);
    models.shadow.SetVisible(trail.isActive() && points.size() > 1);
    if (points.size() != models.drawnPoints)
    {
        models.drawnPoints = points.size();
        const std::vector<Vec3> line = ToScene(points);
        const std::vector<Vec3> shadow = ToScene(trail.shadowRenderer.points);
        models.line.SetMesh(Mesh3D::Ribbon(line, kTrailWidth));
        models.shadow.SetMesh(Mesh3D::Ribbon(shadow, kShadowWidth));
    }
    if (models.drawnColor != colour)
    {
        models.drawnColor = colour;
        models.line.SetColor({colour.r, colour.g, colour.b, 0.9f});
    }

    const UIIndicator& marker = trail.indicator;
    const bool markerShown = marker.isShown() && trail.isActive();
    if (models.marker)
        models.marker.SetVisible(markerShown);
    if (!markerShown)
        return;
    // Over where the ball came to rest: the rope, the stumps, the fielder's hands.
    const Vector3 end = trail.position();
    // The marker rises into place as it enters.
    const float rise = std::min(marker.introProgress(), 1.0f);
    // Drawn as the disc's colour, whatever the colour's own opacity, as the disc was painted.
    const Tint backing{marker.color().r, marker.color().g, marker.color().b};
    const std::string key = fmt::format("{}|{}", marker.text(), ColourKey(backing));
    if (models.markerKey != key || !models.marker)
    {
        models.markerKey = key;
        // A marker shows its text's cell of the one sheet, white where the disc is, so that its colour tints the disc
        // and leaves the ring and the text dark: the renderer binds the sheet once for each marker, whatever it shows.
        // A text that the sheet lacks is painted on its own, once a match.
        const std::optional<size_t> cell = MarkerCell(marker.text());
        const scene::TextureArea area = cell ? CellArea(*cell) : scene::TextureArea{};
        const Material3D look = cell ? Material3D{.color = backing, .isLit = false, .texture = MarkerSheet()}
                                     : Material3D{.color = {1, 1, 1},
                                                  .isLit = false,
                                                  .texture = Badge(marker.text(), backing, kEdge, kEdge)};
        if (!models.marker)
        {
            models.marker = Model3D(mRoot, Mesh3D::Quad(kMarkerSize, kMarkerSize, area), look, "marker");
            models.marker.SetBillboard(Model3D::Billboard::Facing);
        }
        else
        {
            if (models.markerArea != area)
                models.marker.SetMesh(Mesh3D::Quad(kMarkerSize, kMarkerSize, area));
            if (models.marker.material().texture.pixels() == look.texture.pixels())
                models.marker.SetColor(look.color);
            else
                models.marker.SetMaterial(look);
        }
        models.markerArea = area;
    }
    models.marker.SetVisible(true);
    models.marker.SetScale(mBadgeScale);
    models.marker.SetPosition({end.x, end.y + kMarkerHeight * mBadgeScale * (0.5f + 0.5f * rise), end.z});
}

void MatchPitchView::UpdateCameras(scene::View3D& view)
{
    const SimCameraManager& cameras = mPlayback.cameraManager;
    const bool is2D = cameras.priority2D() > cameras.priority3D();

    const CameraSim2D& rig2D = cameras.camera2d;
    mCamera2D.SetPosition(ToScene(rig2D.position()));
    mCamera2D.SetEulerAngles(rig2D.eulerAngles().x, rig2D.eulerAngles().y);
    FitTopDownLens(view);

    const MatchCamera& rig3D = cameras.virtualCam;
    mPivot3D.SetEulerAngles(0, rig3D.yaw());
    mCamera3D.SetPosition(ToScene(rig3D.armPosition()));
    const BallTrail* followed = cameras.lookAtTarget();
    const Vec3 target = followed && followed->isGraphicsActive() ? ToScene(followed->position()) : Vec3{};
    mLookAt = Vec3::Lerp(mLookAt, {target.x * 0.5f, 0, target.z * 0.5f}, kLookAtFollow);
    mCamera3D.LookAt(mLookAt);
    // What the 3D camera follows stands in the middle of the room between the bars.
    const scene::Rect area = view.element().canvasRect();
    if (mRoomBottom > mRoomTop && area.height > 0)
        mCamera3D.SetLensShift(0, 0.5f - ((mRoomTop + mRoomBottom) / 2 - area.y) / area.height);
    if (area.width > 0 && area.height > 0)
    {
        const float widening = std::max(1.0f, kWideAspect * area.height / area.width);
        const float halfHeight = std::tan(kFieldOfView3D / 2 / kDegreesPerRadian) * widening;
        mCamera3D.SetFieldOfView(2 * std::atan(halfHeight) * kDegreesPerRadian);
    }
    // The shake trembles the camera in use for as long as it lasts.
    if (cameras.noiseAmplitudeGain() > 0)
    {
        const float t = static_cast<float>(Platform::instance().loop.frame().unscaledTime);
        const float wobble = cameras.noiseAmplitudeGain() * 0.35f;
        const float frequency = cameras.noiseFrequencyGain() * 6.0f;
        const Vec3 offset{std::sin(t * frequency) * wobble, std::cos(t * frequency * 1.3f) * wobble, 0};
        const scene::Camera3D& shaken = is2D ? mCamera2D : mCamera3D;
        shaken.SetPosition(shaken.position() + offset);
    }
    view.SetCamera(is2D ? mCamera2D : mCamera3D);
    KeepBadgesInRoom(view, is2D);
}

void MatchPitchView::KeepBadgesInRoom(const scene::View3D& view, bool is2D)
{
    const scene::Rect area = view.element().canvasRect();
    const float top = mRoomBottom > mRoomTop ? mRoomTop : area.y;
    const float bottom = mRoomBottom > mRoomTop ? mRoomBottom : area.y + area.height;
    const Vec3 up = mCamera3D.worldRotation() * Vec3::Up();
    for (size_t i = 0; i < mFigures.size(); ++i)
    {
        const scene::Model3D* badge = badgeAt(i);
        const Object3D& figure = mFigures[i]->root;
        if (!badge || !figure.visible() || is2D || area.width <= 0 || area.height <= 0)
            continue;
        const Vec3 at = badge->worldPosition();
        const std::optional<scene::Point> seen = view.ToCanvas(at);
        const std::optional<scene::Point> rim = view.ToCanvas(at + up * (kBadgeSize / 2 * mBadgeScale));
        if (!seen || !rim)
            continue;
        // Clear of the edge by the badge's own radius, as it is drawn where it stands.
        const float radius = std::min(std::abs(seen->y - rim->y), std::min(area.width, bottom - top) / 4);
        const scene::Point kept{std::clamp(seen->x, area.x + radius, area.x + area.width - radius),
                                std::clamp(seen->y, top + radius, std::max(top + radius, bottom - radius))};
        if (kept == *seen)
            continue;
        // Where the line of sight through the edge meets the ground at the badge's height, so that it stands on the
        // grass there; a line that never comes down to it keeps the figure's distance.
        const auto [eye, direction] = view.RayFromCanvas(kept);
        const float down = direction.y < -1e-4f ? (at.y - eye.y) / direction.y : -1;
        // The figure goes with it, its footprint under it; the playback puts it back where it stands every frame.
        const Vec3 moved = eye + direction * (down > 0 ? down : (at - eye).Length());
        figure.SetWorldPosition(figure.worldPosition() + (moved - at));
    }
}

void MatchPitchView::SetRoom(float top, float bottom)
{
    mRoomTop = top;
    mRoomBottom = bottom;
}

void MatchPitchView::FitTopDownLens(const scene::View3D& view)
{
    const scene::Rect area = view.element().canvasRect();
    if (mRoomBottom <= mRoomTop || area.width <= 0 || area.height <= 0)
        return;
    // The lens is fitted as the camera would see from its distance before any zoom, so that a zoom still brings the
    // ground nearer.
    const CameraSim2D& rig = mPlayback.cameraManager.camera2d;
    const Vec3 target = ToScene(rig.target.value_or(Vector3{}));
    const Vec3 away = ToScene(rig.position()) - target;
    const float distance = away.Length();
    if (distance <= 0)
        return;
    const Vec3 eye = target + away * (kTopDownDistance / distance);
    const scene::Quat turn = scene::Quat::Euler(rig.eulerAngles().x, rig.eulerAngles().y).Inverse();
    // The rope's extent in the camera's picture, as tangents of the angles off its axis.
    float up = -1e9f, down = 1e9f, side = 0;
    constexpr int kSamples = 72;
    for (int i = 0; i < kSamples; ++i)
    {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
        const Vec3 local = turn * (Vec3{kFittedRadius * std::cos(angle), 0, kFittedRadius * std::sin(angle)} - eye);
        if (local.z <= 0)
            return;
        up = std::max(up, local.y / local.z);
        down = std::min(down, local.y / local.z);
        side = std::max(side, std::abs(local.x / local.z));
    }
    // The room as fractions of the picture's height from its top, and the half-height that fits the rope into it, or
    // into the width where the window is the narrower.
    const float top = (mRoomTop - area.y) / area.height, bottom = (mRoomBottom - area.y) / area.height;
    const float aspect = area.width / area.height;
    const float sideRoom = std::max(0.1f, 1 - 2 * kFittedSideMargin / area.width);
    const float halfHeight = std::max((up - down) / (2 * (bottom - top)), side / (aspect * sideRoom));
    mCamera2D.SetFieldOfView(2 * std::atan(halfHeight) * kDegreesPerRadian);
    // The middle of the rope's extent goes to the middle of the room.
    mCamera2D.SetLensShift(0, 0.5f - (up + down) / 2 / (2 * halfHeight) - (top + bottom) / 2);
}

const scene::Texture3D& MatchPitchView::Badge(const std::string& text, Tint fill, Tint ring, Tint ink)
{
    const std::string key = fmt::format("{}|{}|{}|{}", text, ColourKey(fill), ColourKey(ring), ColourKey(ink));
    auto [found, isNew] = mBadges.try_emplace(key);
    if (!isNew)
        return found->second;
    std::vector<uint8_t> pixels(static_cast<size_t>(kBadgePixels * kBadgePixels * 4));
    PaintBadge(pixels, kBadgePixels, 0, 0, text, fill, ring, ink);
    found->second = scene::Texture3D::FromPixels(kBadgePixels, kBadgePixels, std::move(pixels));
    return found->second;
}

const scene::Texture3D& MatchPitchView::MarkerSheet()
{
    if (mMarkerSheet)
        return mMarkerSheet;
    // Clear in the ring's colour, as a lone badge's corners are, so that the edges filter as a lone badge's do.
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(kSheetWidth * kSheetHeight * 4));
    for (int i = 0; i < kSheetWidth * kSheetHeight; ++i)
        pixels.insert(pixels.end(), {ToByte(kEdge.r), ToByte(kEdge.g), ToByte(kEdge.b), 0});
    for (size_t cell = 0; cell < kMarkerTexts.size(); ++cell)
        PaintBadge(pixels, kSheetWidth, static_cast<int>(cell) % kSheetColumns * kCellPixels + kCellMargin,
                   static_cast<int>(cell) / kSheetColumns * kCellPixels + kCellMargin, std::string(kMarkerTexts[cell]),
                   {1, 1, 1}, kEdge, kEdge);
    mMarkerSheet = scene::Texture3D::FromPixels(kSheetWidth, kSheetHeight, std::move(pixels));
    return mMarkerSheet;
}

}
