#pragma once

#include "presentation/graphics/GraphicsManager.h"

#include <map>
#include <optional>

namespace model
{
class Team;
struct TeamKitDatabaseEntry;
}

namespace presentation
{

/// One decal to put on a kit: a badge, a line of text, a maker's or a sponsor's mark.
struct KitAnchor
{
    enum class DecalType
    {
        Image,
        Text,
        /// An image tinted with the kit's text colour.
        ImageUseTextColor,
    };

    /// Where it goes; none for a request that the part has no place for.
    scene::Object3D transform;
    DecalType type = DecalType::Image;
    scene::Texture3D texture;
    std::string text;
    int fontSize = 0;
    scene::Tint color{1, 1, 1, 1};
};

/// A request to write text on the kit.
struct KitTextProperty
{
    std::string text;
    int fontSize = 0;
    int anchorIndex = 0;
    scene::Tint color;
};

/// A request to put a picture on the kit.
struct KitTextureProperty
{
    scene::Texture3D texture;
    int anchorIndex = 0;
};

/// The three colours of a kit part's material, each worn by some of its pieces.
struct KitMaterial
{
    std::vector<scene::Model3D> primary, secondary, tertiary;
};

/// One part of the kit, the shirt, the shorts or the socks: its material and the places for its decals.
class KitProperties
{
public:
    std::vector<scene::Object3D> badgeAnchors, textAnchors, kitSupplierAnchors, kitSponsorAnchors;
    KitMaterial kitMaterial;
    scene::Object3D part;

    /// The decals that the requests ask for, badges first, then texts, suppliers and sponsors. None when the part has
    /// no anchors at all; a request of a kind that the part has no anchors for gets an entry without a place.
    const std::vector<KitAnchor>* GetAnchors(const std::vector<KitTextProperty>& texts,
                                             const std::vector<KitTextureProperty>& badges,
                                             const std::vector<KitTextureProperty>& suppliers,
                                             const std::vector<KitTextureProperty>& sponsors);
    void SetOverlay(const scene::Texture3D& texture) const;
    void SetColors(const model::TeamKitDatabaseEntry& kit) const;
    static void ApplyMaterialColors(const KitMaterial& material, scene::Tint primary, scene::Tint secondary,
                                    scene::Tint tertiary);

private:
    std::vector<KitAnchor> mAnchors;
};

/// Draws the text decals of a kit.
class KitBaker
{
public:
    static constexpr int MAX_TEXT_POOL_CAPACITY = 4;
    static constexpr int TEXT_TARGET_SIZE = 1024;

    /// The colour of the first text decal; white without one.
    static scene::Tint GetTextColor(const std::vector<KitAnchor>& anchors);
    static scene::Texture3D BakeText(const std::string& text, int fontSize, scene::Tint color);
};

/// Draws one of the kit's cameras into a picture, at once.
class ImageRenderer
{
public:
    explicit ImageRenderer(scene::View3D& view) : mView(view) {}

    std::vector<scene::Camera3D> cameras;

    scene::Texture3D Capture(int cameraName, scene::Tint backgroundColor);

private:
    scene::View3D& mView;
};

/// Shows one of the kit's cameras live in an area of the screen.
class KitRealtimeRender
{
public:
    explicit KitRealtimeRender(scene::View3D& view) : mView(view) {}

    std::vector<scene::Camera3D> cameras;

    void Setup();
    void Show(int cameraName, scene::Rect area);
    void Hide();
    void SetCameraRect(scene::Rect area);
    bool isRendering() const { return mIsRendering; }
    const scene::Camera3D* activeCamera() const { return mActiveCamera ? &*mActiveCamera : nullptr; }
    const scene::Camera3D* Find(const std::string& name) const;

private:
    scene::View3D& mView;
    std::map<std::string, scene::Camera3D, std::less<>> mNameToCamera;
    std::optional<scene::Camera3D> mActiveCamera;
    bool mIsRendering = false;
};

/// Turns a camera round the kit under the player's finger.
class KitCamera
{
public:
    enum class KitTarget
    {
        FullView,
        Shirt,
        Shorts,
        Socks,
    };

    struct KitCameraPreset
    {
        float rotation = 0, height = 0, distance = 0;
    };

    scene::Object3D centerTarget;
    float minDistance = 0.1f, maxDistance = 10;
    float zoomSpeed = 0.1f;
    float maxHeight = 2, minHeight = 0;
    float rotationSpeed = 10;
    scene::Camera3D kitCamera;
    /// The view that the pointer's positions are on.
    const scene::View3D* view = nullptr;
    class KitScene* scene = nullptr;
    float currentRotation = 0, currentHeight = 1, currentDistance = 2;

    void ApplyPreset(const KitCameraPreset& preset);
    void SetTarget(KitTarget target);
    const scene::Object3D& targetTransform() const { return mTargetTransform; }
    /// Each frame.
    void Update() const;
    void OnDragStart(scene::Point pointer);
    /// The movement is in pixels since the last drag, with y up.
    void OnDrag(scene::Point pointer, scene::Point movement);
    void OnPinch(float magnitude);

private:
    std::optional<scene::Vec3> HitMovementPlane(scene::Point pointer) const;

    scene::Object3D mTargetTransform;
    scene::Vec3 mLastIntersection;
    KitTarget mTarget = KitTarget::FullView;
};

/// The kit in 3D, off the screen: shirt, shorts and socks with their decal places, the lights and six cameras.
class KitScene : public GraphicsScene
{
public:
    enum class CameraName
    {
        FullKitBackCamera,
        FullKitFrontCamera,
        TopShirtPlayerCam,
        TopShirtOpponentCam,
        ShirtFrontCamera,
        ShirtEmblemCamera,
    };

    static constexpr int KIT_OVERLAY_TEXTURE_SIZE = 2048;
    static constexpr std::string_view KIT_DIRECTORY = "Kits";
    /// With its separator, so that a file name follows it and the folder is not taken for a picture of its own.
    static constexpr std::string_view KIT_TEXTURE_DIRECTORY = "Kits/Textures/";

    explicit KitScene(scene::View3D& view);

    void Setup() override;
    std::string name() const override { return "KitScene"; }

    /// A kit texture of the content, loaded once; one that is missing is remembered as missing.
    scene::Texture3D TryLoadTexture(const std::string& file);
    int texturesLoaded() const { return mTexturesLoaded; }
    scene::Texture3D Capture(CameraName camera, scene::Tint backgroundColor)
    {
        return capture.Capture(static_cast<int>(camera), backgroundColor);
    }
    void ShowRealtimeKit(CameraName camera, scene::Rect area) { realtime.Show(static_cast<int>(camera), area); }
    void HideRealtimeKit() { realtime.Hide(); }
    void UpdateCameraRect(scene::Rect area) { realtime.SetCameraRect(area); }

    KitProperties& shirt() { return mKitShirt; }
    KitProperties& shorts() { return mKitShort; }
    KitProperties& socks() { return mKitSocks; }

    scene::Object3D kitObject;
    ImageRenderer capture;
    KitRealtimeRender realtime;
    KitCamera kitCamera;

private:
    void Build();

    scene::View3D& mView;
    KitProperties mKitShirt, mKitShort, mKitSocks;
    std::map<std::string, scene::Texture3D, std::less<>> mKitTextures;
    int mTexturesLoaded = 0;
};

/// Paints a club's emblem into a texture that every material may show, as "_TeamEmblemTex".
class EmblemRender
{
public:
    static constexpr std::string_view kTexture = "_TeamEmblemTex";
    static constexpr int kSize = 512;

    /// Nothing for a team without its look.
    static void Render(const model::Team* team);
};

}
