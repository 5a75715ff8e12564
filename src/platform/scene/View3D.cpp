/*
 * Puts the game's 3D scene on top of Qt Quick 3D. Handles such as `Object3D` and `Model3D` point
 * weakly at toolkit nodes, and what the toolkit does not keep, such as a lens or a billboard mode,
 * is held in a `State3D` beside the node. At the end of each frame `View3D` applies the render
 * scale, the camera's projection and the billboards' turns, so several setters merely store a
 * value that takes effect then. Materials draw their textures from a shelf shared by the view or
 * from one that belongs to the model, depending on whether the last picture is still held.
 */
#include "platform/scene/View3D.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/Graphics3D.h"
#include "platform/scene/Window.h"
#include "platform/scene/qt/Conversions.h"
#include "platform/scene/qt/Items.h"
#include "platform/scene/qt/Objects3D.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick3D/QQuick3DTextureData>
#include <QtQuick3D/private/qquick3ddefaultmaterial_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <cstring>

namespace scene
{

GraphicsSettings& Graphics()
{
    // One set of settings for the whole process. A new mip limit counts for textures made from art
    // or text afterwards, while a new render scale is taken up by each view at its next frame.
    static GraphicsSettings settings;
    return settings;
}

bool SupportsAstc6x6()
{
    // Desktop drivers, and the software one that tests use, take no ASTC textures.
    return false;
}

struct FrameRecorder::Listening
{
    // The moments of the swaps since the last `TakeFrames`.
    std::vector<Clock::time_point> frames;
    QMetaObject::Connection connection;
};

FrameRecorder::FrameRecorder() : mListening(std::make_unique<Listening>())
{
    QQuickWindow* window = nullptr;
    // With several Quick windows the last one in the list is used. The window must exist before
    // the recorder does.
    for (QWindow* each : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(each))
            window = quick;
    if (!window)
        throw std::logic_error("FrameRecorder: there is no window to listen to");
    // The basic render loop draws on the main thread, so the signal comes there, straight after each swap.
    mListening->connection = QObject::connect(window, &QQuickWindow::frameSwapped,
                                              [frames = &mListening->frames] { frames->push_back(Clock::now()); });
}

FrameRecorder::~FrameRecorder()
{
    // The connected function writes through a plain pointer into `mListening`, so it has to be cut
    // off before that is freed.
    QObject::disconnect(mListening->connection);
}

std::vector<FrameRecorder::Clock::time_point> FrameRecorder::TakeFrames()
{
    // Hands over the list and leaves an empty one, so no frame is given out twice.
    return std::exchange(mListening->frames, {});
}

namespace
{

using Group = Tracked<QQuick3DNode>;

/// A texture's size after the mip limit.
int Reduced(int size)
{
    // Each step of the limit halves the size: 1024 with a limit of 2 becomes 256. A small size
    // stops at 1, so an image never shrinks to nothing.
    return std::max(1, size >> std::clamp(Graphics().textureMipLimit, 0, 8));
}
using ModelNode = Tracked<QQuick3DModel>;
using CameraNode = Tracked<QQuick3DCustomCamera>;

// Null for an empty handle, for one whose node has been destroyed and for an object that is not a
// node, so callers need a single check.
QQuick3DNode* NodeOf(const Object3D& object)
{
    return qobject_cast<QQuick3DNode*>(object.object());
}

template <class T>
T* Adopt(const Object3D& parent, std::string_view name)
{
    QQuick3DNode* above = NodeOf(parent);
    auto* node = new T(above);
    // The toolkit has two kinds of parent: this one decides who deletes the node, the next one
    // where it stands in the scene. Both must name the same node, or it would be drawn in one
    // place and die with another.
    node->setParent(above);
    node->setParentItem(above);
    node->setObjectName(ToQt(name));
    return node;
}

/// One texture of the toolkit for each picture that the models of a view show, however many show it, for as long as the
/// picture lives. A model whose pictures are each shown once writes them into a texture of its own (below).
class TextureShelf : public QObject
{
public:
    using QObject::QObject;

    /// The texture of a picture, if the view has one.
    QQuick3DTexture* Find(const std::shared_ptr<const Texture3D::Pixels>& pixels) const
    {
        // The key is a bare address, which a new picture can take over once the old one is freed.
        // Comparing the locked pointer tells the two apart, and the last test covers a texture
        // that has been deleted.
        if (const auto found = mShelved.find(pixels.get());
            found != mShelved.end() && found->second.pixels.lock() == pixels && found->second.texture)
            return found->second.texture;
        return nullptr;
    }

    /// The texture of a picture, made for the view's top node if it has none yet.
    QQuick3DTexture* For(const std::shared_ptr<const Texture3D::Pixels>& pixels)
    {
        if (QQuick3DTexture* found = Find(pixels))
            return found;
        // A picture that nothing holds any more is drawn by no material, and its texture goes with it.
        std::erase_if(mShelved, [](const auto& each) {
            // Tidying happens when a texture is about to be made, so the textures of dropped
            // pictures stay until the next new picture arrives.
            if (!each.second.pixels.expired())
                return false;
            // The texture's data and its keeper model are its children and are deleted with it.
            delete each.second.texture.data();
            return true;
        });
        const QImage& image = pixels->image;
        auto* texture = new QQuick3DTexture();
        texture->setParent(this);
        // The shelf's parent is the view's top node, as `ShelfOf` makes it there.
        auto* scene = static_cast<QQuick3DObject*>(parent());
        texture->setParentItem(scene);
        auto* data = new QQuick3DTextureData();
        data->setParent(texture);
        data->setParentItem(scene);
        data->setSize(image.size());
        data->setFormat(QQuick3DTextureData::RGBA8);
        data->setHasTransparency(image.hasAlphaChannel());
        // The toolkit reads rows from the bottom up.
        const QImage rows = image.mirrored(false, true);
        // This form of `QByteArray` copies, so the mirrored rows may go at the end of the
        // function.
        data->setTextureData(QByteArray(reinterpret_cast<const char*>(rows.constBits()), rows.sizeInBytes()));
        texture->setTextureData(data);
        texture->setMipFilter(QQuick3DTexture::Linear);
        texture->setGenerateMipmaps(true);
        KeepInUse(*texture, *scene);
        mShelved[pixels.get()] = {pixels, texture};
        return texture;
    }

private:
    /// The renderer lets go of a texture that no model drew in a frame and makes it anew when one draws it again, and
    /// each time it binds the new one afresh for every model that draws it and keeps the old bindings too. A marker
    /// that goes back and forth among a match's badges, or a badge that comes back, so gathered bindings ball after
    /// ball. A model of the texture's own, see-through and with nothing to show, keeps it in use for as long as it
    /// lives.
    static void KeepInUse(QQuick3DTexture& texture, QQuick3DObject& scene)
    {
        auto* keeper = new QQuick3DModel();
        keeper->setParent(&texture);
        keeper->setParentItem(&scene);
        keeper->setObjectName("textureKeeper");
        auto* geometry = new MeshGeometry(keeper);
        geometry->Set(Mesh3D::Quad(0, 0));
        keeper->setGeometry(geometry);
        auto* surface = new QQuick3DDefaultMaterial(keeper);
        surface->setLighting(QQuick3DDefaultMaterial::NoLighting);
        surface->setDiffuseMap(&texture);
        surface->setOpacity(0.02f);
        QQmlListProperty<QQuick3DMaterial> materials = keeper->materials();
        materials.append(&materials, surface);
    }

    // Both members are weak: the shelf neither keeps a picture alive nor trusts that its texture
    // still exists.
    struct Shelved
    {
        std::weak_ptr<const Texture3D::Pixels> pixels;
        QPointer<QQuick3DTexture> texture;
    };
    std::map<const Texture3D::Pixels*, Shelved> mShelved;
};

TextureShelf& ShelfOf(QQuick3DModel& model)
{
    // Climbs to the topmost node, so that all models of a view end up at the same shelf however
    // deep they stand.
    QQuick3DNode* top = &model;
    while (top->parentNode())
        top = top->parentNode();
    // The class has no meta-object of its own, so the shelf is found by its name and then checked
    // with a `dynamic_cast`.
    auto* shelf = dynamic_cast<TextureShelf*>(top->findChild<QObject*>("textureShelf", Qt::FindDirectChildrenOnly));
    if (!shelf)
    {
        shelf = new TextureShelf(top);
        shelf->setObjectName("textureShelf");
    }
    return *shelf;
}

/// The one texture of a model whose pictures are each shown once and let go. Each new picture is written into its data.
/// The renderer makes its texture anew for new pixels, and binds it anew unless the new one takes the place in memory
/// of the last, as it mostly does when one goes as the next comes; a texture for each picture kept a binding each.
class OwnTexture : public QQuick3DTexture
{
public:
    explicit OwnTexture(QQuick3DModel* model)
    {
        setParent(model);
        setParentItem(model);
        mData = new QQuick3DTextureData();
        mData->setParent(this);
        mData->setParentItem(model);
        mData->setFormat(QQuick3DTextureData::RGBA8);
        setTextureData(mData);
        setMipFilter(QQuick3DTexture::Linear);
        setGenerateMipmaps(true);
    }

    bool Shows(const std::shared_ptr<const Texture3D::Pixels>& pixels) const { return mShown.lock() == pixels; }

    QQuick3DTexture* Show(const std::shared_ptr<const Texture3D::Pixels>& pixels)
    {
        // The same picture again leaves the data alone, which spares an upload.
        if (mShown.lock() == pixels)
            return this;
        mShown = pixels;
        const QImage& image = pixels->image;
        mData->setSize(image.size());
        mData->setHasTransparency(image.hasAlphaChannel());
        // The toolkit reads rows from the bottom up.
        const QImage rows = image.mirrored(false, true);
        mData->setTextureData(QByteArray(reinterpret_cast<const char*>(rows.constBits()), rows.sizeInBytes()));
        return this;
    }

private:
    QQuick3DTextureData* mData = nullptr;
    // Weak, so that a picture shown here can still be seen to expire once its owners let it go.
    std::weak_ptr<const Texture3D::Pixels> mShown;
};

void ApplyMaterial(QQuick3DModel& model, const Material3D& material)
{
    // A model keeps one material and changes it: the renderer keeps what it makes for every material that a model has
    // shown until the model goes, so a marker whose look changes a few times a ball would gather them all match long.
    auto* surface = model.findChild<QQuick3DDefaultMaterial*>(QString(), Qt::FindDirectChildrenOnly);
    if (!surface)
    {
        surface = new QQuick3DDefaultMaterial(&model);
        QQmlListProperty<QQuick3DMaterial> materials = model.materials();
        materials.append(&materials, surface);
    }
    const QColor color = ToQt(Tint(material.color.r, material.color.g, material.color.b, 1));
    // The material's alpha goes to the opacity below and not into the colour, which is passed on
    // as fully opaque.
    surface->setDiffuseColor(color);
    surface->setOpacity(std::clamp(material.color.a, 0.0f, 1.0f));
    surface->setLighting(material.isLit ? QQuick3DDefaultMaterial::FragmentLighting
                                        : QQuick3DDefaultMaterial::NoLighting);
    // Alpha acts as the strength of the glow: {1, 0.5, 0} with an alpha of 2 gives {2, 1, 0}.
    surface->setEmissiveFactor(QVector3D(material.emissive.r, material.emissive.g, material.emissive.b) *
                               material.emissive.a);
    surface->setVertexColorsEnabled(material.usesVertexColors);
    surface->setCullMode(material.sides == Material3D::Sides::Both ? QQuick3DMaterial::NoCulling
                                                                   : QQuick3DMaterial::BackFaceCulling);
    surface->setBlendMode(material.isAdditive ? QQuick3DDefaultMaterial::Screen : QQuick3DDefaultMaterial::SourceOver);
    // The renderer keeps a set of bindings for each texture that a model has drawn with, for as long as the view
    // lives, and a texture given new pixels becomes a new one to it. So a model that goes back and forth among pictures
    // that last, as a marker among the badges of a match, shows each through the view's one texture of it, kept in use
    // by the shelf, and binds each once. A picture that nothing holds once the model has moved on is never shown again:
    // the next one is written into the model's own texture in its place, so that pictures painted for the one time take
    // no texture each.
    QQuick3DTexture* texture = nullptr;
    if (material.texture)
    {
        const auto& pixels = material.texture.pixels();
        State3D& state = *StateOf(&model);
        auto* own = model.findChild<OwnTexture*>(QString(), Qt::FindDirectChildrenOnly);
        // Asked before `state.picture` is overwritten further down. A model that has shown nothing
        // yet does not count as having lost a picture, so its first one comes from the shelf.
        const bool lastIsGone = state.hasShownPicture && state.picture.expired();
        if (!own && lastIsGone)
            own = new OwnTexture(&model);
        // Say a model shows A from the shelf and A is let go: B is then written into the model's
        // own texture. If B is still held when C comes, C is taken from the shelf and the own
        // texture keeps B, to be shown again without an upload.
        texture = own && (lastIsGone || own->Shows(pixels)) ? own->Show(pixels) : ShelfOf(model).For(pixels);
        state.picture = pixels;
        state.hasShownPicture = true;
    }
    surface->setDiffuseMap(texture);
    const bool isSeeThrough = texture && material.texture.pixels()->image.hasAlphaChannel();
    surface->setOpacityMap(isSeeThrough ? texture : nullptr);
    surface->setOpacityChannel(QQuick3DMaterial::A);
}

QMatrix4x4 ProjectionOf(const State3D& camera, float aspect)
{
    QMatrix4x4 projection;
    if (camera.kind == Camera3D::Projection::Perspective)
        projection.perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    else
    {
        // A height of 10 at an aspect of 16:9 spans -5 to 5 upwards and about -8.9 to 8.9 across.
        const float half = camera.orthographicHeight / 2;
        projection.ortho(-half * aspect, half * aspect, -half, half, camera.nearClip, camera.farClip);
    }
    QMatrix4x4 shift;
    // The view is 2 units wide after projection, so a shift of 0.5 moves the picture by half a
    // view. Multiplying on the left moves near and far things alike; on the right it would move
    // the camera instead.
    shift.translate(2 * camera.shiftX, 2 * camera.shiftY, 0);
    return shift * projection;
}

void ForEachObject(QQuick3DNode* node, const std::function<void(QQuick3DNode&)>& visitor)
{
    if (!node)
        return;
    // A node is visited before its children. The billboards depend on it, as a child's turn is
    // worked out from the rotation its parents have by then.
    visitor(*node);
    for (QQuick3DObject* child : node->childItems())
        ForEachObject(qobject_cast<QQuick3DNode*>(child), visitor);
}

}

// Textures

Texture3D Texture3D::FromArt(const Sprite& art, int width, int height)
{
    Texture3D texture;
    QImage image = ArtProvider::Paint(ToQt(art.address()), {Reduced(width), Reduced(height)});
    // Art that cannot be painted gives an empty texture, which a material treats as no texture.
    if (image.isNull())
        return texture;
    texture.mPixels = std::make_shared<const Pixels>(Pixels{image.convertToFormat(QImage::Format_RGBA8888)});
    return texture;
}

Texture3D Texture3D::FromText(const Text& text)
{
    QImage image(Reduced(text.width), Reduced(text.height), QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Roboto Condensed");
    font.setBold(text.bold);
    // A first guess, as tall as the image; the words are measured at this size and the font is
    // then shrunk to fit.
    font.setPixelSize(image.height());
    const QString words = ToQt(text.text);
    const QRectF room(0, 0, image.width(), image.height());
    // As large as fits, with a margin for the outline.
    const float outline = text.outline.a > 0 ? static_cast<float>(image.height()) / 12 : 0;
    const QRectF measured = QFontMetricsF(font).tightBoundingRect(words);
    if (!measured.isEmpty())
    {
        // For an image of 256 by 64 the outline is 5.33 wide. Words measuring 400 by 45 give 245.3
        // / 400 = 0.61 across and 1.19 upwards; the smaller one wins, and the font becomes 39
        // pixels.
        const double scale = std::min((room.width() - 2 * outline) / measured.width(),
                                      (room.height() - 2 * outline) / measured.height());
        // The scale is capped at 1, so short words are not blown up beyond the first size, and a
        // font keeps at least one pixel.
        font.setPixelSize(std::max(1, static_cast<int>(image.height() * std::min(scale, 1.0))));
    }
    // Measured anew, since the size has changed. The words are centred by the ink they cover and
    // not by their line height.
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(words);
    QPainterPath path;
    path.addText(room.center() - bounds.center(), font, words);
    // A stroke lies half inside the letter's edge, hence twice the width. It has to come first, so
    // that the fill covers the inner half.
    if (outline > 0)
        painter.strokePath(path, QPen(ToQt(text.outline), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, ToQt(text.color));
    // The painter must let go of the image before it is converted.
    painter.end();
    Texture3D texture;
    texture.mPixels = std::make_shared<const Pixels>(Pixels{image.convertToFormat(QImage::Format_RGBA8888)});
    return texture;
}

Texture3D Texture3D::FromPixels(int width, int height, std::vector<uint8_t> rgba)
{
    Texture3D texture;
    // The buffer must hold exactly four bytes for each pixel; anything else gives an empty
    // texture. Widening before the product keeps large sizes from overflowing an `int`.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return texture;
    QImage image(width, height, QImage::Format_RGBA8888);
    // Copied into memory that the image owns, as the vector ends with this call. The first row is
    // the top one; the flip for the toolkit comes when a texture is made.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<size_t>(width) * 4);
    texture.mPixels = std::make_shared<const Pixels>(Pixels{std::move(image)});
    return texture;
}

int Texture3D::width() const
{
    return mPixels ? mPixels->image.width() : 0;
}

int Texture3D::height() const
{
    return mPixels ? mPixels->image.height() : 0;
}

Tint Texture3D::PixelAt(int x, int y) const
{
    // Outside the picture, or without one, the answer is fully transparent black.
    if (!mPixels || !mPixels->image.valid(x, y))
        return {0, 0, 0, 0};
    const QColor c = mPixels->image.pixelColor(x, y);
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
            static_cast<float>(c.alphaF())};
}

// Objects

struct Object3D::Ref
{
    // Turns null when the toolkit deletes the object, so all copies of a handle notice at once,
    // whoever deleted it.
    QPointer<QObject> object;
};

Object3D::Object3D(QObject* object)
{
    if (object)
        mRef = std::make_shared<const Ref>(Ref{object});
}

QObject* Object3D::object() const
{
    return mRef ? mRef->object.data() : nullptr;
}

Object3D::operator bool() const
{
    return object() != nullptr;
}

Object3D Object3D::Create(const Object3D& parent, std::string_view name)
{
    if (!parent)
        return {};
    return Object3D(Adopt<Group>(parent, name));
}

std::string Object3D::name() const
{
    return object() ? object()->objectName().toStdString() : std::string();
}

Object3D Object3D::parent() const
{
    QQuick3DNode* node = NodeOf(*this);
    QQuick3DNode* above = node ? node->parentNode() : nullptr;
    // The view's own root is not the game's.
    return StateOf(above) ? Object3D(above) : Object3D();
}

void Object3D::SetParent(const Object3D& parent) const
{
    QQuick3DNode* node = NodeOf(*this);
    QQuick3DNode* above = NodeOf(parent);
    if (!node || !above)
        return;
    // Position, rotation and scale are kept as they stand relative to the parent, so under a
    // parent placed differently the object moves in the world.
    node->setParent(above);
    node->setParentItem(above);
}

void Object3D::Destroy() const
{
    // Takes the objects below it along, as each is owned by its parent. An empty handle is fine,
    // since deleting null does nothing.
    delete object();
}

void Object3D::SetPosition(Vec3 position) const
{
    if (QQuick3DNode* node = NodeOf(*this))
        node->setPosition(ToQt(position));
}

Vec3 Object3D::position() const
{
    QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->position()) : Vec3{};
}

void Object3D::SetRotation(Quat rotation) const
{
    // Brought to unit length first, as the inverse used elsewhere is merely the conjugate and
    // holds for unit quaternions alone.
    if (QQuick3DNode* node = NodeOf(*this))
        node->setRotation(ToQt(rotation.Normalized()));
}

Quat Object3D::rotation() const
{
    QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->rotation()) : Quat{};
}

void Object3D::SetScale(Vec3 scale) const
{
    if (QQuick3DNode* node = NodeOf(*this))
        node->setScale({scale.x, scale.y, scale.z});
}

Vec3 Object3D::scale() const
{
    QQuick3DNode* node = NodeOf(*this);
    return node ? Vec3{node->scale().x(), node->scale().y(), node->scale().z()} : Vec3{1, 1, 1};
}

Vec3 Object3D::ToWorld(Vec3 local) const
{
    // Each level scales, then turns, then moves, from the object outwards. The point {1, 0, 0} in
    // an object of scale 2, turned by a yaw of 90 and placed at {0, 0, 5}, becomes {2, 0, 0}, then
    // {0, 0, -2}, then {0, 0, 3}.
    for (Object3D object = *this; object; object = object.parent())
        local = object.rotation() * local.Scaled(object.scale()) + object.position();
    return local;
}

Vec3 Object3D::worldPosition() const
{
    return ToWorld({});
}

Quat Object3D::worldRotation() const
{
    Quat rotation;
    for (Object3D object = *this; object; object = object.parent())
        rotation = object.rotation() * rotation;
    return rotation;
}

void Object3D::SetWorldPosition(Vec3 position) const
{
    const Object3D above = parent();
    if (!above)
        return SetPosition(position);
    // Undoes `ToWorld` in reverse: first the move, then the turn, and the scale at the end. With a
    // parent at {0, 0, 5} of scale 2, the world position {4, 0, 5} becomes {2, 0, 0}.
    const Vec3 local = above.worldRotation().Inverse() * (position - above.worldPosition());
    // The parents' scale, undone axis by axis, which is exact where no parent is both turned and unevenly scaled.
    Vec3 scale{1, 1, 1};
    for (Object3D object = above; object; object = object.parent())
        scale = scale.Scaled(object.scale());
    // Divides by the parents' scale, so none of them may be zero along an axis.
    SetPosition({local.x / scale.x, local.y / scale.y, local.z / scale.z});
}

void Object3D::LookAt(Vec3 target, Vec3 up) const
{
    const Quat world = Quat::LookRotation(target - worldPosition(), up);
    const Object3D above = parent();
    // The node stores a rotation relative to its parent, so the parents' turn is taken off the
    // wanted world rotation.
    SetRotation(above ? above.worldRotation().Inverse() * world : world);
}

void Object3D::SetVisible(bool isVisible) const
{
    if (QQuick3DNode* node = NodeOf(*this))
        node->setVisible(isVisible);
}

bool Object3D::visible() const
{
    QQuick3DNode* node = NodeOf(*this);
    return node && node->visible();
}

bool Object3D::visibleInHierarchy() const
{
    if (!*this)
        return false;
    // A node's flag speaks for itself alone, so one hidden parent anywhere above is enough to hide
    // the object.
    for (Object3D object = *this; object; object = object.parent())
        if (!object.visible())
            return false;
    return true;
}

// Models

Model3D::Model3D(const Object3D& parent, const Mesh3D& mesh, const Material3D& material, std::string_view name)
{
    if (!parent)
        return;
    auto* model = Adopt<ModelNode>(parent, name);
    // Must be in place before `SetMesh`, which fills the geometry that the model already has. The
    // handle is set next, because both setters find the model through it.
    model->setGeometry(new MeshGeometry(model));
    mRef = std::make_shared<const Ref>(Ref{model});
    SetMesh(mesh);
    SetMaterial(material);
}

void Model3D::SetMesh(const Mesh3D& mesh) const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    if (!model)
        return;
    // The cast holds because the constructor gives each model a `MeshGeometry`.
    static_cast<MeshGeometry*>(model->geometry())->Set(mesh);
    StateOf(model)->triangles = mesh.triangleCount();
}

size_t Model3D::triangleCount() const
{
    State3D* state = StateOf(object());
    return state ? state->triangles : 0;
}

void Model3D::SetMaterial(const Material3D& material) const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    if (!model)
        return;
    // Stored before it is applied: this drops the model's own hold on the former picture, and only
    // then can `ApplyMaterial` tell whether anyone else still wants it.
    StateOf(model)->material = material;
    ApplyMaterial(*model, material);
}

const Material3D& Model3D::material() const
{
    // Gives the returned reference something lasting to point at when the handle is empty.
    static const Material3D none;
    State3D* state = StateOf(object());
    return state ? state->material : none;
}

QObject* Model3D::drawnTexture() const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    auto* surface = model ? model->findChild<QQuick3DDefaultMaterial*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return surface ? surface->diffuseMap() : nullptr;
}

TextureArea Model3D::drawnTextureArea() const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    const QQuick3DGeometry* geometry = model ? model->geometry() : nullptr;
    // The stride is the step of the loop below, so without a positive one the corners could not be
    // walked.
    if (!geometry || geometry->stride() <= 0)
        return {};
    std::optional<int> offset;
    for (int i = 0; i < geometry->attributeCount(); ++i)
        if (geometry->attribute(i).semantic == QQuick3DGeometry::Attribute::TexCoordSemantic)
            offset = geometry->attribute(i).offset;
    const QByteArray corners = geometry->vertexData();
    if (!offset || corners.size() < geometry->stride())
        return {};
    // Begins turned inside out, so the first corner sets all four edges.
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    float uv[2];
    // Starts at the first corner's texture coordinates and goes on by whole corners; the condition
    // keeps both floats within the data. Corners with u from 0.25 to 0.5 give a left edge and a
    // width of 0.25.
    for (qsizetype at = *offset; at + qsizetype{sizeof(uv)} <= corners.size(); at += geometry->stride())
    {
        // Copied out, as the bytes carry no promise that a float may be read in place.
        std::memcpy(uv, corners.constData() + at, sizeof(uv));
        left = std::min(left, uv[0]);
        right = std::max(right, uv[0]);
        bottom = std::min(bottom, uv[1]);
        top = std::max(top, uv[1]);
    }
    return {.u = left, .v = bottom, .width = right - left, .height = top - bottom};
}

void Model3D::SetColor(Tint color) const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    if (!model)
        return;
    State3D& state = *StateOf(model);
    // Kept in the stored material too, so that `material()` reports the colour that is shown.
    state.material.color = color;
    // A colour alone needs no new material.
    for (QQuick3DDefaultMaterial* surface :
         model->findChildren<QQuick3DDefaultMaterial*>(QString(), Qt::FindDirectChildrenOnly))
    {
        surface->setDiffuseColor(ToQt(Tint(color.r, color.g, color.b, 1)));
        surface->setOpacity(std::clamp(color.a, 0.0f, 1.0f));
    }
}

void Model3D::SetInstances(const std::vector<Instance3D>& instances) const
{
    auto* model = qobject_cast<QQuick3DModel*>(object());
    if (!model)
        return;
    StateOf(model)->instances = instances.size();
    // No instances means that the model is drawn once, plainly, and not that it vanishes. The
    // model lets go of the table before it is deleted, so it does not point at freed memory.
    if (instances.empty())
    {
        if (QQuick3DInstancing* former = model->instancing())
        {
            model->setInstancing(nullptr);
            delete former;
        }
        return;
    }
    // An existing table is filled again, so instances that change each frame do not make a new
    // object each time.
    auto* table = static_cast<InstanceTable*>(model->instancing());
    if (!table)
    {
        table = new InstanceTable(model);
        table->setParentItem(model);
        model->setInstancing(table);
    }
    table->Set(instances);
}

size_t Model3D::instanceCount() const
{
    State3D* state = StateOf(object());
    return state ? state->instances : 0;
}

void Model3D::SetBillboard(Billboard billboard) const
{
    // Merely noted here; the view turns the object before each draw, which overwrites a rotation
    // set by hand.
    if (State3D* state = StateOf(object()))
        state->billboard = billboard;
}

void Model3D::SetCastsShadows(bool casts) const
{
    if (auto* model = qobject_cast<QQuick3DModel*>(object()))
        model->setCastsShadows(casts);
}

void Model3D::SetReceivesShadows(bool receives) const
{
    if (auto* model = qobject_cast<QQuick3DModel*>(object()))
        model->setReceivesShadows(receives);
}

void MeshGeometry::Set(const Mesh3D& mesh)
{
    // The layout of one corner in the vertex buffer: 12 floats, or 48 bytes. The attributes below
    // take their offsets from it, so a new member needs an attribute of its own to be seen.
    struct Corner
    {
        QVector3D position, normal;
        float u, v;
        float r, g, b, a;
    };
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    QVector3D low(1e30f, 1e30f, 1e30f), high(-1e30f, -1e30f, -1e30f);
    for (const Mesh3D::Vertex& vertex : mesh.vertices)
    {
        const QVector3D position = ToQt(vertex.position);
        // Colours are written as the interface's are, and the toolkit mixes light in linear terms.
        const auto linear = [](float channel) { return std::pow(std::clamp(channel, 0.0f, 1.0f), 2.2f); };
        corners.push_back({position, ToQt(vertex.normal), vertex.u, vertex.v, linear(vertex.color.r),
                           linear(vertex.color.g), linear(vertex.color.b), vertex.color.a});
        low = QVector3D(std::min(low.x(), position.x()), std::min(low.y(), position.y()),
                        std::min(low.z(), position.z()));
        high = QVector3D(std::max(high.x(), position.x()), std::max(high.y(), position.y()),
                         std::max(high.z(), position.z()));
    }
    // Mirroring turns each triangle's corners the other way round, and the toolkit draws the side they turn towards.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Corners 0, 1, 2 go in as 0, 2, 1. Indices left over after the last whole triangle are
    // dropped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        indices.insert(indices.end(), {mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1]});

    // Drops the former attributes, which would otherwise pile up with those added below each time
    // a mesh is set.
    clear();
    setStride(sizeof(Corner));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, offsetof(Corner, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Corner, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoordSemantic, offsetof(Corner, u), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Corner, r), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(QByteArray(reinterpret_cast<const char*>(corners.data()),
                             static_cast<qsizetype>(corners.size() * sizeof(Corner))));
    setIndexData(QByteArray(reinterpret_cast<const char*>(indices.data()),
                            static_cast<qsizetype>(indices.size() * sizeof(uint32_t))));
    // Without corners the low bound would still lie above the high one, so an empty mesh gets no
    // bounds.
    if (!corners.empty())
        setBounds(low, high);
    update();
}

void InstanceTable::Set(const std::vector<Instance3D>& instances)
{
    mTable.resize(static_cast<qsizetype>(instances.size() * sizeof(InstanceTableEntry)));
    // `data()` gives the table bytes of its own if the renderer still shares the last buffer, so
    // that one is not changed under it.
    auto* entry = reinterpret_cast<InstanceTableEntry*>(mTable.data());
    for (const Instance3D& instance : instances)
        *entry++ = calculateTableEntryFromQuaternion(ToQt(instance.position),
                                                     {instance.scale.x, instance.scale.y, instance.scale.z},
                                                     ToQt(instance.rotation), ToQt(instance.color));
    mCount = static_cast<int>(instances.size());
    // Makes the renderer ask for the buffer again; without it the former instances would stay on
    // screen.
    markDirty();
}

QByteArray InstanceTable::getInstanceBuffer(int* instanceCount)
{
    if (instanceCount)
        *instanceCount = mCount;
    return mTable;
}

// Cameras

namespace
{

Camera3D MakeCamera(const Object3D& parent, std::string_view name, Camera3D::Projection projection)
{
    if (!parent)
        return {};
    auto* camera = Adopt<CameraNode>(parent, name);
    camera->kind = projection;
    camera->setProjection(ProjectionOf(*camera, 16.0f / 9));
    return Camera3D(Object3D(camera));
}

State3D* CameraState(const Object3D& camera)
{
    // A handle can be turned into a camera's without pointing at one. The check makes the setters
    // below do nothing then, and the getters fall back to a default.
    return qobject_cast<QQuick3DCustomCamera*>(camera.object()) ? StateOf(camera.object()) : nullptr;
}

}

Camera3D Camera3D::Perspective(const Object3D& parent, float verticalFieldOfView, std::string_view name)
{
    Camera3D camera = MakeCamera(parent, name, Projection::Perspective);
    camera.SetFieldOfView(verticalFieldOfView);
    return camera;
}

Camera3D Camera3D::Orthographic(const Object3D& parent, float height, std::string_view name)
{
    Camera3D camera = MakeCamera(parent, name, Projection::Orthographic);
    camera.SetOrthographicHeight(height);
    return camera;
}

Camera3D::Projection Camera3D::projection() const
{
    State3D* state = CameraState(*this);
    return state ? state->kind : Projection::Perspective;
}

void Camera3D::SetFieldOfView(float degrees) const
{
    if (State3D* state = CameraState(*this))
        state->fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

float Camera3D::fieldOfView() const
{
    State3D* state = CameraState(*this);
    return state ? state->fieldOfView : 0;
}

void Camera3D::SetOrthographicHeight(float height) const
{
    if (State3D* state = CameraState(*this))
        state->orthographicHeight = std::max(height, 1e-3f);
}

float Camera3D::orthographicHeight() const
{
    State3D* state = CameraState(*this);
    return state ? state->orthographicHeight : 0;
}

void Camera3D::SetClipPlanes(float nearest, float farthest) const
{
    if (State3D* state = CameraState(*this))
    {
        state->nearClip = std::max(nearest, 1e-3f);
        // The far plane is at least twice as far as the near one, so the range is never empty: 0.3
        // and 0.1 become 0.3 and 0.6.
        state->farClip = std::max(farthest, state->nearClip * 2);
    }
}

float Camera3D::nearClip() const
{
    State3D* state = CameraState(*this);
    return state ? state->nearClip : 0;
}

float Camera3D::farClip() const
{
    State3D* state = CameraState(*this);
    return state ? state->farClip : 0;
}

void Camera3D::SetLensShift(float x, float y) const
{
    if (State3D* state = CameraState(*this))
    {
        state->shiftX = x;
        state->shiftY = y;
    }
}

std::pair<float, float> Camera3D::lensShift() const
{
    State3D* state = CameraState(*this);
    return state ? std::pair{state->shiftX, state->shiftY} : std::pair{0.0f, 0.0f};
}

// Lights

Light3D::Light3D(const Object3D& parent, Kind kind, Tint color, float brightness, std::string_view name)
{
    if (!parent)
        return;
    QQuick3DAbstractLight* light = nullptr;
    if (kind == Kind::Directional)
        light = Adopt<Tracked<QQuick3DDirectionalLight>>(parent, name);
    else
        light = Adopt<Tracked<QQuick3DPointLight>>(parent, name);
    // The handle must point at the light before the setters run, since they reach it through
    // `object()`.
    mRef = std::make_shared<const Ref>(Ref{light});
    SetColor(color);
    SetBrightness(brightness);
    SetCastsShadows(false);
}

void Light3D::SetColor(Tint color) const
{
    if (auto* light = qobject_cast<QQuick3DAbstractLight*>(object()))
        light->setColor(ToQt(color));
}

void Light3D::SetBrightness(float brightness) const
{
    if (auto* light = qobject_cast<QQuick3DAbstractLight*>(object()))
        light->setBrightness(brightness);
}

float Light3D::brightness() const
{
    auto* light = qobject_cast<QQuick3DAbstractLight*>(object());
    return light ? light->brightness() : 0;
}

void Light3D::SetAmbient(Tint color) const
{
    if (auto* light = qobject_cast<QQuick3DAbstractLight*>(object()))
        light->setAmbientColor(ToQt(color));
}

void Light3D::SetCastsShadows(bool casts) const
{
    if (auto* light = qobject_cast<QQuick3DAbstractLight*>(object()))
        light->setCastsShadow(casts);
}

bool Light3D::castsShadows() const
{
    auto* light = qobject_cast<QQuick3DAbstractLight*>(object());
    return light && light->castsShadow();
}

void Light3D::SetRange(float range) const
{
    // Directional lights do not pass this cast, so a range set on one changes nothing.
    auto* light = qobject_cast<QQuick3DPointLight*>(object());
    if (!light || range <= 0)
        return;
    // Light that falls off with the square of the distance, down to a twentieth at the range.
    light->setConstantFade(1);
    light->setLinearFade(0);
    // The light is divided by 1 + 19 * (distance / range)²: by 20 at the range itself and by 5.75
    // at half of it.
    light->setQuadraticFade(19 / (range * range) * 1e4f);
}

// The view

struct View3D::Parts
{
    // Weak, as the host's item owns the viewport and may go before the view does.
    QPointer<QQuick3DViewport> viewport;
    Object3D root;
    Camera3D camera;
    Connection frames;
    // The scale that was applied last, against which the settings are compared at each frame.
    float renderScale = 1;

    float aspect() const
    {
        // Falls back to 16:9 while the viewport has no height, which avoids a division by zero
        // before the first layout.
        return viewport && viewport->height() > 0 ? static_cast<float>(viewport->width() / viewport->height())
                                                  : 16.0f / 9;
    }

    /// Draws at the settings' share of the host's size, stretched to fill it.
    void FollowRenderScale()
    {
        const float wanted = std::clamp(Graphics().renderScale, 0.1f, 1.0f);
        if (!viewport || wanted == renderScale)
            return;
        renderScale = wanted;
        QQuickAnchors* anchors = QQuickItemPrivate::get(viewport)->anchors();
        QQuickItem* host = viewport->parentItem();
        if (wanted == 1 || !host)
        {
            viewport->setScale(1);
            anchors->setFill(host);
            return;
        }
        // The anchors would pull the viewport back to the host's size, so they go before the size
        // is set.
        anchors->resetFill();
        viewport->setTransformOrigin(QQuickItem::TopLeft);
        viewport->setPosition({0, 0});
        // For a host of 1920 by 1080 and a scale of 0.5 the viewport is 960 by 540 and is then
        // drawn twice as large, from its top left corner.
        viewport->setSize(host->size() * wanted);
        viewport->setScale(1 / wanted);
    }

    /// Billboards turn to the camera, and the camera's lens follows the view's shape.
    void BeforeDraw()
    {
        FollowRenderScale();
        // Without anchors the viewport no longer follows its host, so its size is renewed at each
        // frame. This comes before the projection, which needs the new aspect.
        if (viewport && renderScale < 1 && viewport->parentItem())
            viewport->setSize(viewport->parentItem()->size() * renderScale);
        // Set anew at each frame, which is how a changed field of view, height, clip plane or lens
        // shift reaches the toolkit.
        if (auto* lens = qobject_cast<QQuick3DCustomCamera*>(camera.object()))
            lens->setProjection(ProjectionOf(*StateOf(lens), aspect()));
        if (!camera)
            return;
        const Quat facing = camera.worldRotation();
        const Vec3 ahead = facing * Vec3::Forward();
        // Keeps the camera's heading but leaves out its pitch and roll, so upright billboards stay
        // vertical when the camera looks down.
        const Quat upright = Quat::Euler(0, std::atan2(ahead.x, ahead.z) * kDegrees);
        ForEachObject(NodeOf(root), [&](QQuick3DNode& node) {
            State3D* state = StateOf(&node);
            if (!state || state->billboard == Model3D::Billboard::None)
                return;
            const Object3D object(&node);
            const Object3D above = object.parent();
            const Quat wanted = state->billboard == Model3D::Billboard::Facing ? facing : upright;
            // Billboards take on the camera's own rotation instead of aiming at its position, so
            // all of one kind are parallel.
            object.SetRotation(above ? above.worldRotation().Inverse() * wanted : wanted);
        });
    }
};

View3D::View3D(const Node& host) : mParts(std::make_unique<Parts>())
{
    // Without an item the view stays empty: the viewport remains null, which the methods below
    // check for.
    QQuickItem* item = host.item();
    if (!item)
        return;
    // Given its parent only once it is whole, so that it hears that it is in a window.
    auto* viewport = new QQuick3DViewport();
    viewport->setParent(item);
    viewport->setParentItem(item);
    viewport->setObjectName("view3D");
    // Goes beneath the host's other children, so interface elements in the same host are drawn
    // over the 3D picture.
    if (!item->childItems().empty() && item->childItems().front() != viewport)
        viewport->stackBefore(item->childItems().front());
    QQuickItemPrivate::get(viewport)->anchors()->setFill(item);
    auto* environment = viewport->environment();
    environment->setBackgroundMode(QQuick3DSceneEnvironment::Color);
    environment->setClearColor(Qt::black);
    mParts->viewport = viewport;
    // A tracked node under the toolkit's untracked scene. `parent()` stops here, so world
    // positions are measured from this root.
    auto* root = new Group(viewport->scene());
    root->setParent(viewport);
    root->setParentItem(viewport->scene());
    root->setObjectName("root");
    mParts->root = Object3D(root);
    mParts->frames = FrameLoop::instance().endOfFrame.Connect([this] {
        mParts->BeforeDraw();
        // Comes after the lens and the billboards are set, so listeners that project points get
        // this frame's values.
        OnBeforeDraw();
    });
}

View3D::~View3D()
{
    // Deletes the scene with it, so handles to its objects turn empty. If the host has already
    // gone, the pointer is null and nothing happens.
    delete mParts->viewport.data();
}

const Object3D& View3D::root() const
{
    return mParts->root;
}

void View3D::SetCamera(const Camera3D& camera)
{
    mParts->camera = camera;
    if (mParts->viewport)
        mParts->viewport->setCamera(qobject_cast<QQuick3DCamera*>(camera.object()));
    // Applied at once, so that a draw before the next end of frame already has the right lens.
    mParts->BeforeDraw();
}

const Camera3D& View3D::camera() const
{
    return mParts->camera;
}

void View3D::SetClearColor(Tint color)
{
    if (mParts->viewport)
        mParts->viewport->environment()->setClearColor(ToQt(color));
}

void View3D::SetAntialiasing(Antialiasing antialiasing)
{
    if (!mParts->viewport)
        return;
    QQuick3DSceneEnvironment* environment = mParts->viewport->environment();
    environment->setAntialiasingMode(antialiasing == Antialiasing::Smooth ? QQuick3DSceneEnvironment::MSAA
                                                                          : QQuick3DSceneEnvironment::NoAA);
    environment->setAntialiasingQuality(QQuick3DSceneEnvironment::Medium);
}

void View3D::SetVisible(bool isVisible)
{
    if (mParts->viewport)
        mParts->viewport->setVisible(isVisible);
}

bool View3D::visible() const
{
    return mParts->viewport && mParts->viewport->isVisible();
}

Node View3D::element() const
{
    return scene::NodeOf(mParts->viewport.data());
}

float View3D::width() const
{
    // The size as it appears: a viewport of 960 drawn at twice its size counts as 1920, whatever
    // the render scale.
    return mParts->viewport ? static_cast<float>(mParts->viewport->width() * mParts->viewport->scale()) : 0;
}

float View3D::height() const
{
    return mParts->viewport ? static_cast<float>(mParts->viewport->height() * mParts->viewport->scale()) : 0;
}

std::optional<Point> View3D::ToCanvas(Vec3 world) const
{
    const Camera3D& camera = mParts->camera;
    State3D* lens = CameraState(camera);
    if (!lens)
        return std::nullopt;
    const Vec3 local = camera.worldRotation().Inverse() * (world - camera.worldPosition());
    const bool isPerspective = lens->kind == Camera3D::Projection::Perspective;
    // A point behind the lens would be mirrored into the picture by the division, so it has no
    // place on the canvas.
    if (isPerspective && local.z <= 0)
        return std::nullopt;
    // Half of the height that is visible at the point's depth: with a field of view of 60 degrees
    // and a depth of 10 it is 5.77. Without perspective the depth does not matter.
    const float halfHeight =
        isPerspective ? local.z * std::tan(lens->fieldOfView / kDegrees / 2) : lens->orthographicHeight / 2;
    // From -1 to 1 across the view. Points beyond the edges are not cut off, so callers can get a
    // place outside of it.
    const float x = local.x / (halfHeight * mParts->aspect()) + 2 * lens->shiftX;
    const float y = local.y / halfHeight + 2 * lens->shiftY;
    const Point corner = scene::NodeOf(mParts->viewport.data()).canvasRect().center();
    // The canvas counts y downwards and the scene upwards, hence the minus.
    return Point{corner.x + x * width() / 2, corner.y - y * height() / 2};
}

std::pair<Vec3, Vec3> View3D::RayFromCanvas(Point point) const
{
    const Camera3D& camera = mParts->camera;
    State3D* lens = CameraState(camera);
    // Without a camera or an area both vectors come back as zero, so a direction of zero means
    // that there is no ray.
    if (!lens || width() <= 0 || height() <= 0)
        return {};
    const Point centre = scene::NodeOf(mParts->viewport.data()).canvasRect().center();
    // Undoes the steps of `ToCanvas` in reverse, so a change to one needs the same change in the
    // other.
    const float x = (point.x - centre.x) / (width() / 2) - 2 * lens->shiftX;
    const float y = (centre.y - point.y) / (height() / 2) - 2 * lens->shiftY;
    const Quat turn = camera.worldRotation();
    if (lens->kind == Camera3D::Projection::Orthographic)
    {
        const float half = lens->orthographicHeight / 2;
        // Without perspective the rays are parallel: the point moves the origin across the
        // camera's plane, and the direction stays the same.
        return {camera.ToWorld({x * half * mParts->aspect(), y * half, 0}), turn * Vec3::Forward()};
    }
    const float half = std::tan(lens->fieldOfView / kDegrees / 2);
    // With perspective all rays leave from the camera, through the point's place on a plane one
    // unit ahead.
    return {camera.worldPosition(), (turn * Vec3{x * half * mParts->aspect(), y * half, 1}).Normalized()};
}

Texture3D View3D::Capture(Tint background)
{
    QQuick3DViewport* viewport = mParts->viewport;
    Texture3D picture;
    if (!viewport || !viewport->window() || viewport->width() <= 0 || viewport->height() <= 0)
        return picture;
    QQuick3DSceneEnvironment* environment = viewport->environment();
    const QColor formerClear = environment->clearColor();
    const bool wasVisible = viewport->isVisible();
    environment->setClearColor(ToQt(background));
    viewport->setVisible(true);
    // Run by hand, because the grab does not wait for the end of a frame, and the lens and
    // billboards have to fit the view as it stands now.
    mParts->BeforeDraw();
    // Grabs the whole window, so whatever is drawn over the view is in the picture too.
    const QImage window = viewport->window()->grabWindow();
    // Put back before the result is checked, so a failed grab leaves the view as it was.
    environment->setClearColor(formerClear);
    viewport->setVisible(wasVisible);
    if (window.isNull())
        return picture;
    const qreal ratio = viewport->window()->devicePixelRatio();
    const QRectF area = viewport->mapRectToScene(QRectF(0, 0, viewport->width(), viewport->height()));
    // The image is in device pixels: at a ratio of 1.5 an area 100 wide covers 150 of them. The
    // part outside the window is cut off.
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & window.rect();
    const QImage cropped = window.copy(pixels).convertToFormat(QImage::Format_RGBA8888);
    std::vector<uint8_t> rgba(cropped.constBits(), cropped.constBits() + cropped.sizeInBytes());
    return Texture3D::FromPixels(cropped.width(), cropped.height(), std::move(rgba));
}

View3D::Statistics View3D::statistics() const
{
    Statistics statistics;
    std::function<void(QQuick3DNode*)> visit = [&](QQuick3DNode* node) {
        // Returning here leaves out everything below a hidden node as well.
        if (!node || !node->visible())
            return;
        if (auto* model = qobject_cast<QQuick3DModel*>(node))
        {
            const State3D& state = *StateOf(model);
            // A model without instances counts as one. With 200 triangles and 50 instances it adds
            // 10000 triangles but a single draw.
            statistics.triangles += static_cast<int64_t>(state.triangles * std::max<size_t>(state.instances, 1));
            ++statistics.draws;
        }
        for (QQuick3DObject* child : node->childItems())
            visit(qobject_cast<QQuick3DNode*>(child));
    };
    visit(NodeOf(mParts->root));
    return statistics;
}

}
