#include "presentation/match/MatchPitchView.h"

#include "platform/core/Platform.h"
#include "presentation/match/SimManager.h"

#include <fmt/format.h>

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
constexpr float kBodyRadius = 1.1f;
constexpr float kBodyHeight = 3.2f;
constexpr float kHeadRadius = 0.8f;
constexpr float kBackingRadius = 2.0f;
constexpr float kOutlineWidth = 0.45f;
constexpr float kNumberSize = 2.6f;
constexpr float kBallRadius = 0.75f;
constexpr float kTrailWidth = 0.55f;
constexpr float kShadowWidth = 0.7f;
constexpr float kMarkerSize = 4.5f;
/// How high a marker floats over its ball.
constexpr float kMarkerHeight = 4;
constexpr int kMarkerPixels = 96;
/// How much of the way to the ball the 3D camera turns each frame: it follows, and does not jerk.
constexpr float kLookAtFollow = 0.08f;

constexpr Tint kOutline{1.0f, 0.816f, 0.29f};
constexpr Tint kBall{1.0f, 0.98f, 0.9f};
constexpr Tint kShadow{0, 0, 0, 0.35f};
constexpr Tint kNumberInk{1, 1, 1};
constexpr Tint kNumberEdge{0.03f, 0.06f, 0.12f};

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

Material3D Unlit(Tint color)
{
    return {.color = color, .isLit = false};
}

}

struct MatchPitchView::FigureModels
{
    Object3D root;
    Model3D backing, outline, body, head, number;
    std::string shownNumber;
};

MatchPitchView::MatchPitchView(scene::View3D& view, const Object3D& parent, SimManager& playback)
    : mView(view), mPlayback(playback), mRoot(Object3D::Create(parent, "pitchPlay"))
{
    mPivot3D = Object3D::Create(mRoot, "camera3DPivot");
    mCamera3D = scene::Camera3D::Perspective(mPivot3D, 40, "camera3D");
    mCamera2D = scene::Camera3D::Perspective(mRoot, 45, "camera2D");
    for (scene::Camera3D* camera : {&mCamera3D, &mCamera2D})
        camera->SetClipPlanes(1, 2000);

    mLateUpdate = Platform::instance().loop.lateUpdate.Connect([this] { Update(); });
}

MatchPitchView::~MatchPitchView()
{
    mRoot.Destroy();
}

void MatchPitchView::EnsureFigures(size_t count)
{
    if (mFigures.size() >= count)
        return;
    const Mesh3D body = Mesh3D::Cylinder(kBodyRadius, kBodyHeight, 12);
    const Mesh3D head = Mesh3D::Sphere(kHeadRadius, 10);
    const Mesh3D backing = Mesh3D::Ring(0, kBackingRadius, 24);
    const Mesh3D outline = Mesh3D::Ring(kBackingRadius, kBackingRadius + kOutlineWidth, 24);
    const Mesh3D number = Mesh3D::Quad(kNumberSize, kNumberSize);
    while (mFigures.size() < count)
    {
        auto models = std::make_unique<FigureModels>();
        models->root = Object3D::Create(mRoot, fmt::format("figure{}", mFigures.size()));
        models->backing = Model3D(models->root, backing, Unlit({1, 1, 1, 0.85f}), "backing");
        models->backing.SetPosition({0, 0.06f, 0});
        models->outline = Model3D(models->root, outline, Unlit(kOutline), "outline");
        models->outline.SetPosition({0, 0.07f, 0});
        models->body = Model3D(models->root, body, {}, "body");
        models->head = Model3D(models->root, head, {.color = {0.87f, 0.72f, 0.6f}}, "head");
        models->head.SetPosition({0, kBodyHeight + kHeadRadius * 0.8f, 0});
        models->number = Model3D(models->root, number, Unlit(kNumberInk), "number");
        models->number.SetPosition({0, kBodyHeight + kHeadRadius * 2 + 0.4f, 0});
        models->number.SetBillboard(Model3D::Billboard::Facing);
        models->root.SetVisible(false);
        mFigures.push_back(std::move(models));
    }
}

const Object3D& MatchPitchView::figureAt(size_t index) const
{
    return mFigures.at(index)->root;
}

void MatchPitchView::Update()
{
    const auto& figures = mPlayback.players();
    EnsureFigures(figures.size());
    for (size_t i = 0; i < figures.size() && i < mFigures.size(); ++i)
        UpdateFigure(*mFigures[i], *figures[i]);

    // The view keeps a ball and a trail for each of the playback's, and lets go of those the over no longer needs.
    const auto& trails = mPlayback.ballTrails;
    while (mTrails.size() > trails.size())
    {
        const TrailModels& spare = *mTrails.back();
        for (const Model3D& model : {spare.ball, spare.line, spare.shadow, spare.marker})
            model.Destroy();
        mTrails.pop_back();
    }
    while (mTrails.size() < trails.size())
    {
        auto models = std::make_unique<TrailModels>();
        models->ball = Model3D(mRoot, Mesh3D::Sphere(kBallRadius, 12), {.isLit = false, .emissive = kBall}, "ball");
        models->line = Model3D(mRoot, {}, {.color = {1, 1, 1, 0.9f}, .isLit = false, .sides = Material3D::Sides::Both},
                               "trail");
        models->shadow = Model3D(mRoot, {}, Unlit(kShadow), "trailShadow");
        models->marker = Model3D(mRoot, Mesh3D::Quad(kMarkerSize, kMarkerSize), Unlit({1, 1, 1}), "marker");
        models->marker.SetBillboard(Model3D::Billboard::Facing);
        mTrails.push_back(std::move(models));
    }
    for (size_t i = 0; i < trails.size(); ++i)
        UpdateTrail(*mTrails[i], *trails[i]);

    UpdateCameras();
}

void MatchPitchView::UpdateFigure(FigureModels& models, const PitchPlayer& figure)
{
    models.root.SetVisible(figure.isShown() && figure.player());
    if (!figure.isShown() || !figure.player())
        return;
    models.root.SetPosition(ToScene(figure.position()));
    models.root.SetEulerAngles(0, figure.rotationY());
    const Tint colour = figure.backingColor();
    if (models.body.material().color != colour)
    {
        models.body.SetColor(colour);
        models.backing.SetColor({colour.r, colour.g, colour.b, 0.85f});
    }
    models.outline.SetVisible(figure.outlineShown());
    if (models.shownNumber != figure.shirtLabel())
    {
        models.shownNumber = figure.shirtLabel();
        models.number.SetMaterial({.color = kNumberInk, .isLit = false, .texture = NumberTexture(models.shownNumber)});
    }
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
    const bool markerShown = marker.isShown() && trail.isActive() && !points.empty();
    models.marker.SetVisible(markerShown);
    if (!markerShown)
        return;
    const Vector3 end = points.back();
    // The marker rises into place as it enters.
    const float rise = std::min(marker.introProgress(), 1.0f);
    models.marker.SetPosition({end.x, end.y + kMarkerHeight * (0.5f + 0.5f * rise), end.z});
    const Tint backing = marker.color();
    const std::string key = fmt::format("{}|{:.3f}{:.3f}{:.3f}", marker.text(), backing.r, backing.g, backing.b);
    if (models.markerKey != key)
    {
        models.markerKey = key;
        models.marker.SetMaterial({.color = {1, 1, 1}, .isLit = false, .texture = MarkerTexture(marker.text(), backing)});
    }
}

void MatchPitchView::UpdateCameras()
{
    const SimCameraManager& cameras = mPlayback.cameraManager;
    const bool is2D = cameras.priority2D() > cameras.priority3D();

    const CameraSim2D& rig2D = cameras.camera2d;
    mCamera2D.SetPosition(ToScene(rig2D.position()));
    mCamera2D.SetEulerAngles(rig2D.eulerAngles().x, rig2D.eulerAngles().y);

    const MatchCamera& rig3D = cameras.virtualCam;
    mPivot3D.SetEulerAngles(0, rig3D.yaw());
    mCamera3D.SetPosition(ToScene(rig3D.armPosition()));
    const BallTrail* followed = cameras.lookAtTarget();
    const Vec3 target = followed && followed->isGraphicsActive() ? ToScene(followed->position()) : Vec3{};
    mLookAt = Vec3::Lerp(mLookAt, {target.x * 0.5f, 0, target.z * 0.5f}, kLookAtFollow);
    mCamera3D.LookAt(mLookAt);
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
    mView.SetCamera(is2D ? mCamera2D : mCamera3D);
}

const scene::Texture3D& MatchPitchView::NumberTexture(const std::string& number)
{
    auto [found, isNew] = mNumbers.try_emplace(number);
    if (isNew)
        found->second = scene::Texture3D::FromText(
            {.text = number, .width = 64, .height = 64, .color = kNumberInk, .outline = kNumberEdge});
    return found->second;
}

const scene::Texture3D& MatchPitchView::MarkerTexture(const std::string& text, Tint backing)
{
    const std::string key = fmt::format("{}|{:.3f}{:.3f}{:.3f}", text, backing.r, backing.g, backing.b);
    auto [found, isNew] = mMarkers.try_emplace(key);
    if (!isNew)
        return found->second;

    // A round badge in the ball's colour with a dark edge, and the runs or "W" in the night's colour on it.
    constexpr int n = kMarkerPixels;
    const scene::Texture3D ink =
        scene::Texture3D::FromText({.text = text, .width = n, .height = n, .color = {0.03f, 0.06f, 0.12f}});
    std::vector<uint8_t> pixels(static_cast<size_t>(n * n * 4));
    const auto toByte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float radius = std::sqrt(dx * dx + dy * dy);
            Tint pixel{0, 0, 0, 0};
            if (radius <= 1)
            {
                pixel = radius > 0.86f ? Tint{0.07f, 0.12f, 0.2f, 1} : Tint{backing.r, backing.g, backing.b, 1};
                if (ink && radius <= 0.86f)
                {
                    // The letters sit in the badge's inner two thirds.
                    const int ix = std::clamp(static_cast<int>((dx / 1.5f + 0.5f) * n), 0, n - 1);
                    const int iy = std::clamp(static_cast<int>((dy / 1.5f + 0.5f) * n), 0, n - 1);
                    const Tint letter = ink.PixelAt(ix, iy);
                    pixel = {pixel.r + (letter.r - pixel.r) * letter.a, pixel.g + (letter.g - pixel.g) * letter.a,
                             pixel.b + (letter.b - pixel.b) * letter.a, 1};
                }
            }
            uint8_t* out = &pixels[static_cast<size_t>((y * n + x) * 4)];
            out[0] = toByte(pixel.r);
            out[1] = toByte(pixel.g);
            out[2] = toByte(pixel.b);
            out[3] = toByte(pixel.a);
        }
    found->second = scene::Texture3D::FromPixels(n, n, std::move(pixels));
    return found->second;
}

}
