#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Mesh3D.h"
#include "platform/scene/Node.h"

#include <memory>
#include <optional>

class QObject;

namespace scene
{

class View3D;

/// A picture for a 3D material: art, a line of text or plain pixels. A value: the pixels are made once and shared.
class Texture3D
{
public:
    struct Text
    {
        std::string text;
        /// Of the texture, in pixels. The text is as large as fits.
        int width = 128, height = 128;
        Tint color;
        /// Round the letters, for a number that must read against any shirt. Clear leaves none.
        Tint outline{0, 0, 0, 0};
        bool bold = true;
    };

    Texture3D() = default;
    /// Painted at the size, in pixels.
    static Texture3D FromArt(const Sprite& art, int width, int height);
    static Texture3D FromText(const Text& text);
    /// Rows from the top, four bytes a pixel: red, green, blue, opacity.
    static Texture3D FromPixels(int width, int height, std::vector<uint8_t> rgba);

    explicit operator bool() const { return mPixels != nullptr; }
    int width() const;
    int height() const;
    /// The pixel at a column and a row from the top, for tests.
    Tint PixelAt(int x, int y) const;

    struct Pixels;
    const std::shared_ptr<const Pixels>& pixels() const { return mPixels; }

private:
    std::shared_ptr<const Pixels> mPixels;
};

/// How a model's surface is drawn. The cheapest that looks right is best: unlit surfaces cost least, and a
/// texture or transparency costs more.
struct Material3D
{
    enum class Sides
    {
        Front,
        Both,
    };

    Tint color;
    /// Lit by the scene's lights; otherwise drawn at its colour, as glowing things and signs are.
    bool isLit = true;
    /// Light of its own, added to what the lights give: floodlamps, the ball, a glowing marker.
    Tint emissive{0, 0, 0, 0};
    /// The mesh's own colours, multiplied by `color`.
    bool usesVertexColors = false;
    Texture3D texture;
    Sides sides = Sides::Front;
    /// Added light rather than covering: glows and flares.
    bool isAdditive = false;

    bool isTransparent() const { return color.a < 1 || isAdditive || texture; }
};

/// One copy of an instanced model: a seat of the crowd.
struct Instance3D
{
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    /// Multiplies the material's colour.
    Tint color;
};

/// A handle to a thing in a 3D view: a group, a model, a camera or a light. Copies refer to the same thing. It lives
/// until it is destroyed or its view is, and a handle to it is then safe and does nothing.
class Object3D
{
public:
    Object3D() = default;

    explicit operator bool() const;
    bool operator==(const Object3D& other) const { return object() == other.object(); }

    /// A group below the parent.
    static Object3D Create(const Object3D& parent, std::string_view name = {});

    std::string name() const;
    Object3D parent() const;
    void SetParent(const Object3D& parent) const;
    void Destroy() const;

    // The transform, in the parent's space: scaled, then turned, then moved.

    void SetPosition(Vec3 position) const;
    Vec3 position() const;
    void SetRotation(Quat rotation) const;
    Quat rotation() const;
    void SetEulerAngles(float pitch, float yaw, float roll = 0) const { SetRotation(Quat::Euler(pitch, yaw, roll)); }
    void SetScale(Vec3 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale, scale}); }
    Vec3 scale() const;
    /// The same in the view's space, through every parent.
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    Vec3 forward() const { return worldRotation() * Vec3::Forward(); }
    /// A point of this object's own space in the view's space.
    Vec3 ToWorld(Vec3 local) const;
    /// Puts it at a point of the view's space whatever its parents are.
    void SetWorldPosition(Vec3 position) const;
    void LookAt(Vec3 target, Vec3 up = Vec3::Up()) const;

    /// A hidden object hides everything below it.
    void SetVisible(bool isVisible) const;
    bool visible() const;
    bool visibleInHierarchy() const;

    /// For this layer's own use.
    QObject* object() const;
    explicit Object3D(QObject* object);

protected:
    struct Ref;
    std::shared_ptr<const Ref> mRef;
};

/// A mesh drawn with a material.
class Model3D : public Object3D
{
public:
    /// How a model turns to the view's camera at the end of each frame.
    enum class Billboard
    {
        None,
        /// Faces the camera square on, as a sign held up to it.
        Facing,
        /// Turns only about the up axis, so that a figure stands upright.
        Upright,
    };

    Model3D() = default;
    Model3D(const Object3D& parent, const Mesh3D& mesh, const Material3D& material, std::string_view name = {});
    explicit Model3D(const Object3D& object) : Object3D(object) {}

    /// Replaces the mesh: a trail grows this way, every frame if it must.
    void SetMesh(const Mesh3D& mesh) const;
    size_t triangleCount() const;
    void SetMaterial(const Material3D& material) const;
    const Material3D& material() const;
    /// The toolkit's texture that the model draws its picture with, or none: for tests, which see by it that a model
    /// binds nothing new.
    QObject* drawnTexture() const;
    /// The part of its picture that the mesh the toolkit draws spans, by its corners' texture coordinates: for tests.
    TextureArea drawnTextureArea() const;
    void SetColor(Tint color) const;
    /// Draws the mesh once for each, in a single draw. An empty list draws it once, as it stands.
    void SetInstances(const std::vector<Instance3D>& instances) const;
    size_t instanceCount() const;
    void SetBillboard(Billboard billboard) const;
    void SetCastsShadows(bool casts) const;
    void SetReceivesShadows(bool receives) const;
};

/// A camera looks forward, along its own +z, with up as its y.
class Camera3D : public Object3D
{
public:
    enum class Projection
    {
        Perspective,
        Orthographic,
    };

    Camera3D() = default;
    static Camera3D Perspective(const Object3D& parent, float verticalFieldOfView = 60, std::string_view name = {});
    /// Sees `height` units of the scene from top to bottom, whatever its distance.
    static Camera3D Orthographic(const Object3D& parent, float height, std::string_view name = {});
    explicit Camera3D(const Object3D& object) : Object3D(object) {}

    Projection projection() const;
    void SetFieldOfView(float degrees) const;
    float fieldOfView() const;
    void SetOrthographicHeight(float height) const;
    float orthographicHeight() const;
    void SetClipPlanes(float nearest, float farthest) const;
    float nearClip() const;
    float farClip() const;
    /// Moves the picture by fractions of its size without turning the camera: 1 moves it by its whole width or
    /// height, and up and right are positive.
    void SetLensShift(float x, float y) const;
    std::pair<float, float> lensShift() const;
};

/// Light on lit materials. Few lights, and shadows only where the quality allows them, keep frames cheap.
class Light3D : public Object3D
{
public:
    enum class Kind
    {
        /// From far away, along its forward: the sun or the floodlights' sum.
        Directional,
        /// From a point, fading with distance.
        Point,
    };

    Light3D() = default;
    Light3D(const Object3D& parent, Kind kind, Tint color, float brightness = 1, std::string_view name = {});

    void SetColor(Tint color) const;
    void SetBrightness(float brightness) const;
    float brightness() const;
    /// Lights every surface by this much, lit from no side.
    void SetAmbient(Tint color) const;
    void SetCastsShadows(bool casts) const;
    bool castsShadows() const;
    /// For a point light: how far its light reaches before it has faded to nothing.
    void SetRange(float range) const;
};

/// A 3D view filling an element of a layout: the stadium behind the screens. It draws only with a graphics context,
/// and without one it keeps its objects, so that rules and tests that move them work the same.
class View3D
{
public:
    enum class Antialiasing
    {
        None,
        Smooth,
    };

    /// Fills the element, behind its other children.
    explicit View3D(const Node& host);
    ~View3D();
    View3D(const View3D&) = delete;
    View3D& operator=(const View3D&) = delete;

    /// The root of everything the view shows.
    const Object3D& root() const;
    void SetCamera(const Camera3D& camera);
    const Camera3D& camera() const;
    void SetClearColor(Tint color);
    void SetAntialiasing(Antialiasing antialiasing);
    void SetVisible(bool isVisible);
    bool visible() const;
    Node element() const;
    /// The view's size in canvas units.
    float width() const;
    float height() const;

    /// Where a point of the scene appears on the canvas through the camera, and how far in front of it. Nothing
    /// for a point behind it.
    std::optional<Point> ToCanvas(Vec3 world) const;
    /// The ray from the camera through a point of the canvas: its start and its unit direction.
    std::pair<Vec3, Vec3> RayFromCanvas(Point point) const;

    /// Draws the view once, now, over the colour, into a picture of its size. Without a graphics context nothing is
    /// drawn, and the picture is empty.
    Texture3D Capture(Tint background);

    /// Triangles, draws and milliseconds of the last frame that was drawn.
    struct Statistics
    {
        int64_t triangles = 0;
        int draws = 0;
        float frameMilliseconds = 0;
    };
    Statistics statistics() const;

    /// After the billboards have turned, each frame.
    Signal<> OnBeforeDraw;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}
