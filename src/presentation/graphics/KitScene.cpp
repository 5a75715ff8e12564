/*
 * Builds a blocky kit of shirt, shorts and socks in one 3D view, and gives the means to colour it,
 * place decals on it and look at it. Build runs once, on construction, and fills the camera lists
 * of the still and the live renderer in the same order, so one CameraName index serves both. Setup
 * may run again: it empties the texture cache and hides the cameras, but leaves the parts alone.
 * Stills, live view and orbiting camera share the view, so a capture puts back the camera that it
 * replaced.
 */
#include "presentation/graphics/KitScene.h"

#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/ShaderGlobals.h"

#include <limits>

namespace presentation
{

using scene::Camera3D;
using scene::Mesh3D;
using scene::Model3D;
using scene::Object3D;
using scene::Quat;
using scene::Tint;
using scene::Vec3;

// Kit parts

const std::vector<KitAnchor>* KitProperties::GetAnchors(const std::vector<KitTextProperty>& texts,
                                                        const std::vector<KitTextureProperty>& badges,
                                                        const std::vector<KitTextureProperty>& suppliers,
                                                        const std::vector<KitTextureProperty>& sponsors)
{
    // A part without a single anchor, such as the socks that Build makes, gives null rather than a
    // list of blank entries.
    if (badgeAnchors.empty() && textAnchors.empty() && kitSupplierAnchors.empty() && kitSponsorAnchors.empty())
        return nullptr;
    // One entry for each request, in the order badges, texts, suppliers, sponsors. With one badge,
    // two texts, one supplier and one sponsor, the texts are entries 1 and 2 and the sponsor is
    // entry 4. The next call on the same part overwrites the list.
    mAnchors.assign(badges.size() + texts.size() + suppliers.size() + sponsors.size(), {});
    // An index outside the list gives an empty object, while the request's type and content are
    // still filled in. The shirt has two text anchors, so index 2 has no place.
    const auto at = [](const std::vector<Object3D>& anchors, int index) {
        return index >= 0 && static_cast<size_t>(index) < anchors.size() ? anchors[static_cast<size_t>(index)]
                                                                         : Object3D();
    };
    size_t next = 0;
    const auto images = [&](const std::vector<KitTextureProperty>& requests, const std::vector<Object3D>& anchors,
                            KitAnchor::DecalType type) {
        for (const KitTextureProperty& request : requests)
        {
            // The entry is taken before the check, so that a kind without anchors on this part
            // leaves blanks and the later kinds keep their positions.
            KitAnchor& anchor = mAnchors[next++];
            if (anchors.empty())
                continue;
            anchor = {.transform = at(anchors, request.anchorIndex), .type = type, .texture = request.texture};
        }
    };
    images(badges, badgeAnchors, KitAnchor::DecalType::Image);
    for (const KitTextProperty& request : texts)
    {
        KitAnchor& anchor = mAnchors[next++];
        if (textAnchors.empty())
            continue;
        anchor = {.transform = at(textAnchors, request.anchorIndex),
                  .type = KitAnchor::DecalType::Text,
                  .text = request.text,
                  .fontSize = request.fontSize,
                  .color = request.color};
    }
    images(suppliers, kitSupplierAnchors, KitAnchor::DecalType::ImageUseTextColor);
    images(sponsors, kitSponsorAnchors, KitAnchor::DecalType::ImageUseTextColor);
    return &mAnchors;
}

void KitProperties::SetOverlay(const scene::Texture3D& texture) const
{
    for (const Model3D& piece : kitMaterial.primary)
    {
        // The material is read, given the texture and written back whole, so its other properties
        // stay as they were.
        scene::Material3D material = piece.material();
        material.texture = texture;
        piece.SetMaterial(material);
    }
}

void KitProperties::SetColors(const model::TeamKitDatabaseEntry& kit) const
{
    ApplyMaterialColors(kitMaterial, kit.primaryColour, kit.secondaryColour, kit.tertiaryColour);
}

void KitProperties::ApplyMaterialColors(const KitMaterial& material, Tint primary, Tint secondary, Tint tertiary)
{
    for (const auto& [pieces, colour] :
         {std::pair{&material.primary, primary}, std::pair{&material.secondary, secondary},
          std::pair{&material.tertiary, tertiary}})
        for (const Model3D& piece : *pieces)
            piece.SetColor(colour);
}

// The baker

Tint KitBaker::GetTextColor(const std::vector<KitAnchor>& anchors)
{
    const auto text = std::ranges::find(anchors, KitAnchor::DecalType::Text, &KitAnchor::type);
    return text == anchors.end() ? Tint{1, 1, 1, 1} : text->color;
}

scene::Texture3D KitBaker::BakeText(const std::string& text, int fontSize, Tint color)
{
    // The text is as large as its size asks, within the target.
    const int height = std::clamp(fontSize * 2, 1, TEXT_TARGET_SIZE);
    return scene::Texture3D::FromText({.text = text, .width = TEXT_TARGET_SIZE, .height = height, .color = color});
}

// Still pictures

scene::Texture3D ImageRenderer::Capture(int cameraName, Tint backgroundColor)
{
    const Camera3D former = mView.camera();
    // A number without a camera throws std::out_of_range here, before anything has changed. A
    // negative one does too, as it turns into a huge size_t.
    const Camera3D& camera = cameras.at(static_cast<size_t>(cameraName));
    const bool wasVisible = camera.visible();
    camera.SetVisible(true);
    mView.SetCamera(camera);
    scene::Texture3D picture = mView.Capture(backgroundColor);
    // The live view may be showing this very camera, so it goes back to its former state and not
    // simply to hidden.
    camera.SetVisible(wasVisible);
    if (former)
        mView.SetCamera(former);
    return picture;
}

// The live view

void KitRealtimeRender::Setup()
{
    mIsRendering = false;
    mNameToCamera.clear();
    for (const Camera3D& camera : cameras)
    {
        camera.SetVisible(false);
        mNameToCamera.emplace(camera.name(), camera);
    }
}

const Camera3D* KitRealtimeRender::Find(const std::string& name) const
{
    // The pointer returned leads into the map, which Setup clears, so it must not be kept across a
    // Setup.
    const auto found = mNameToCamera.find(name);
    return found == mNameToCamera.end() ? nullptr : &found->second;
}

void KitRealtimeRender::Show(int cameraName, scene::Rect area)
{
    if (mActiveCamera)
        mActiveCamera->SetVisible(false);
    mActiveCamera = cameras.at(static_cast<size_t>(cameraName));
    mIsRendering = true;
    mActiveCamera->SetVisible(true);
    mView.SetCamera(*mActiveCamera);
    // Has to follow the choice of camera, since SetCameraRect does nothing while none is active.
    // The view is shown last, with camera and area in place.
    SetCameraRect(area);
    mView.SetVisible(true);
}

void KitRealtimeRender::Hide()
{
    if (mActiveCamera)
        mActiveCamera->SetVisible(false);
    mActiveCamera.reset();
    mIsRendering = false;
    mView.SetVisible(false);
}

void KitRealtimeRender::SetCameraRect(scene::Rect area)
{
    if (!mActiveCamera)
        return;
    const scene::Node element = mView.element();
    element.SetPosition({area.x, area.y});
    element.SetSize(area.width, area.height);
}

// The orbiting camera

void KitCamera::ApplyPreset(const KitCameraPreset& preset)
{
    currentRotation = preset.rotation;
    currentHeight = preset.height;
    currentDistance = preset.distance;
}

void KitCamera::SetTarget(KitTarget target)
{
    mTarget = target;
    // The centre serves the full view, and is the fallback without a scene or when the chosen part
    // has no object.
    mTargetTransform = centerTarget;
    if (!scene || target == KitTarget::FullView)
        return;
    const KitProperties& part = target == KitTarget::Shirt    ? scene->shirt()
                                : target == KitTarget::Shorts ? scene->shorts()
                                                              : scene->socks();
    if (part.part)
        mTargetTransform = part.part;
}

// Puts the camera currentDistance behind the target along its heading. With rotation 0, distance 2
// and a target at x = z = 0, it stands at z = -2, in front of the kit. The target's own height
// plays no part, as currentHeight is a height in the world.
void KitCamera::Update() const
{
    if (!mTargetTransform || !kitCamera)
        return;
    const Quat heading = Quat::Euler(0, currentRotation);
    const Vec3 forward = heading * Vec3::Forward();
    const Vec3 target = mTargetTransform.worldPosition();
    kitCamera.SetRotation(heading);
    kitCamera.SetWorldPosition(
        {target.x - forward.x * currentDistance, currentHeight, target.z - forward.z * currentDistance});
}

// Meets the pointer's ray with the plane z = 0, which runs through the middle of the kit. A ray
// from z = -2.6 straight along +z has a facing of -1 and an origin.Dot(normal) of 2.6, so the
// distance is 2.6.
std::optional<Vec3> KitCamera::HitMovementPlane(scene::Point pointer) const
{
    if (!view)
        return std::nullopt;
    const auto [origin, direction] = view->RayFromCanvas(pointer);
    const Vec3 normal{0, 0, -1};
    const float facing = direction.Dot(normal);
    // Turns away a ray parallel to the plane before the division by facing.
    if (std::abs(facing) < std::max(1e-6f * std::abs(facing), 8 * std::numeric_limits<float>::min()))
        return std::nullopt;
    const float distance = -origin.Dot(normal) / facing;
    if (distance <= 0)
        return std::nullopt;
    return origin + direction * distance;
}

void KitCamera::OnDragStart(scene::Point pointer)
{
    if (const auto hit = HitMovementPlane(pointer))
        mLastIntersection = *hit;
}

void KitCamera::OnDrag(scene::Point pointer, scene::Point movement)
{
    // A pointer that misses the plane falls back to the grabbed point, which adds nothing to the
    // height.
    const Vec3 p = HitMovementPlane(pointer).value_or(mLastIntersection);
    currentRotation += movement.x * rotationSpeed;
    // This is 1 at minDistance and 0 at maxDistance, so the allowed heights shrink as the camera
    // draws back: halfway, they run from half of minHeight to half of maxHeight. The two distances
    // must differ.
    const float f = 1 - (currentDistance - minDistance) / (maxDistance - minDistance);
    // The grabbed point stays fixed during a drag. If it was at y = 1.0 and the pointer now meets
    // 0.9, the camera goes up by 0.1, which brings the grabbed height back under the pointer once
    // Update has moved the camera.
    currentHeight += mLastIntersection.y - p.y;
    currentHeight = std::min(currentHeight, maxHeight * f);
    currentHeight = std::max(currentHeight, minHeight * f);
}

void KitCamera::OnPinch(float magnitude)
{
    // Only the distance changes here; the height limits that depend on it are applied at the next
    // drag.
    currentDistance = std::clamp(currentDistance + magnitude * zoomSpeed, minDistance, maxDistance);
}

// The scene

KitScene::KitScene(scene::View3D& view) : capture(view), realtime(view), mView(view)
{
    Build();
}

void KitScene::Build()
{
    kitObject = Object3D::Create(mView.root(), "kit");
    // The slot decides which of the kit's colours the piece takes in SetColors. Until then it is
    // white.
    const auto piece = [&](const Object3D& parent, const Mesh3D& mesh, Vec3 at, std::vector<Model3D>& slot) {
        Model3D model(parent, mesh, {.color = {1, 1, 1}});
        model.SetPosition(at);
        slot.push_back(model);
    };
    const auto anchor = [](const Object3D& parent, Vec3 at, Quat turn = {}) {
        Object3D place = Object3D::Create(parent, "anchor");
        place.SetPosition(at);
        place.SetRotation(turn);
        return place;
    };
    // The kit's front faces back along -z, towards the front cameras.
    mKitShirt.part = Object3D::Create(kitObject, "shirt");
    mKitShirt.part.SetPosition({0, 1.3f, 0});
    piece(mKitShirt.part, Mesh3D::Box({0.6f, 0.7f, 0.25f}), {}, mKitShirt.kitMaterial.primary);
    for (const float side : {-1.0f, 1.0f})
        piece(mKitShirt.part, Mesh3D::Box({0.26f, 0.24f, 0.22f}), {side * 0.42f, 0.2f, 0},
              mKitShirt.kitMaterial.secondary);
    piece(mKitShirt.part, Mesh3D::Box({0.26f, 0.05f, 0.27f}), {0, 0.36f, 0}, mKitShirt.kitMaterial.tertiary);
    const Quat back = Quat::Euler(0, 180);
    // The body is 0.25 deep, so its faces are at z = -0.125 and 0.125, and anchors at 0.13 stand
    // just clear of them. The badge ends up at height 1.3 + 0.15 = 1.45, where ShirtEmblemCamera
    // looks.
    mKitShirt.badgeAnchors = {anchor(mKitShirt.part, {-0.15f, 0.15f, -0.13f})};
    // Anchors on the back are turned to face +z. A text's anchorIndex counts in this order: 0 is
    // the middle, 1 is 0.22 above it.
    mKitShirt.textAnchors = {anchor(mKitShirt.part, {0, 0, 0.13f}, back),
                             anchor(mKitShirt.part, {0, 0.22f, 0.13f}, back)};
    mKitShirt.kitSupplierAnchors = {anchor(mKitShirt.part, {0.15f, 0.15f, -0.13f})};
    mKitShirt.kitSponsorAnchors = {anchor(mKitShirt.part, {0, -0.05f, -0.13f})};

    mKitShort.part = Object3D::Create(kitObject, "shorts");
    mKitShort.part.SetPosition({0, 0.78f, 0});
    piece(mKitShort.part, Mesh3D::Box({0.55f, 0.34f, 0.26f}), {}, mKitShort.kitMaterial.primary);
    piece(mKitShort.part, Mesh3D::Box({0.56f, 0.05f, 0.27f}), {0, 0.16f, 0}, mKitShort.kitMaterial.tertiary);
    mKitShort.textAnchors = {anchor(mKitShort.part, {0.15f, -0.05f, -0.14f})};

    mKitSocks.part = Object3D::Create(kitObject, "socks");
    for (const float side : {-1.0f, 1.0f})
    {
        piece(mKitSocks.part, Mesh3D::Cylinder(0.06f, 0.4f, 10), {side * 0.14f, 0.05f, 0},
              mKitSocks.kitMaterial.primary);
        piece(mKitSocks.part, Mesh3D::Cylinder(0.065f, 0.06f, 10), {side * 0.14f, 0.4f, 0},
              mKitSocks.kitMaterial.tertiary);
    }

    scene::Light3D key(mView.root(), scene::Light3D::Kind::Directional, {1, 1, 1}, 1.2f, "key");
    key.SetEulerAngles(35, 25);
    key.SetAmbient({0.35f, 0.35f, 0.4f});

    struct Placement
    {
        const char* name;
        Vec3 at;
        float yaw;
    };
    // In the order of `CameraName`.
    static constexpr Placement kCameras[] = {
        {"FullKitBackCamera", {0, 1.05f, 2.6f}, 180},     {"FullKitFrontCamera", {0, 1.05f, -2.6f}, 0},
        {"TopShirtPlayerCam", {0.3f, 1.45f, -1.3f}, -12}, {"TopShirtOpponentCam", {-0.3f, 1.45f, -1.3f}, 12},
        {"ShirtFrontCamera", {0, 1.3f, -1.2f}, 0},        {"ShirtEmblemCamera", {-0.15f, 1.45f, -0.55f}, 0},
    };
    for (const Placement& placement : kCameras)
    {
        Camera3D camera = Camera3D::Perspective(mView.root(), 35, placement.name);
        camera.SetPosition(placement.at);
        camera.SetEulerAngles(0, placement.yaw);
        camera.SetClipPlanes(0.05f, 50);
        realtime.cameras.push_back(camera);
        capture.cameras.push_back(camera);
    }
    kitCamera.centerTarget = Object3D::Create(kitObject, "centre");
    kitCamera.centerTarget.SetPosition({0, 1, 0});
    // The orbit moves this camera from the list and has none of its own, so the list must be
    // filled first.
    kitCamera.kitCamera = realtime.cameras[static_cast<size_t>(CameraName::FullKitFrontCamera)];
    kitCamera.view = &mView;
    // KitCamera keeps a plain pointer to this object, so the scene must stay at one address;
    // GraphicsManager holds it by unique_ptr.
    kitCamera.scene = this;
}

void KitScene::Setup()
{
    mKitTextures.clear();
    realtime.Setup();
}

scene::Texture3D KitScene::TryLoadTexture(const std::string& file)
{
    if (const auto found = mKitTextures.find(file); found != mKitTextures.end())
        return found->second;
    ++mTexturesLoaded;
    const scene::Sprite art(std::string(KIT_TEXTURE_DIRECTORY) + file);
    scene::Texture3D texture;
    if (art.Exists())
        texture = scene::Texture3D::FromArt(art, KIT_OVERLAY_TEXTURE_SIZE / 4, KIT_OVERLAY_TEXTURE_SIZE / 4);
    // A file without art is remembered too, as an empty texture, so it is looked for only once
    // until Setup clears the cache.
    mKitTextures.emplace(file, texture);
    return texture;
}

// The emblem

void EmblemRender::Render(const model::Team* team)
{
    // Without a team or its customisation, the shader global keeps whatever it held.
    if (!team || !team->teamCustomisationUserData())
        return;
    const scene::Sprite emblem = Art::Emblem(team->teamCustomisationUserData()->selectedEmblemID);
    ShaderGlobals::instance().Set(std::string(kTexture), scene::Texture3D::FromArt(emblem, kSize, kSize));
}

}
