#include "platform/scene/qt/Items.h"

#include "platform/core/Files.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/scene/Markup.h"
#include "platform/scene/Window.h"
#include "platform/scene/qt/Conversions.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>
#include <QSvgRenderer>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuick/private/qquicktextnode_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace scene
{

namespace
{

/// For a picture whose size is not given, such as an icon inside a text.
constexpr QSize kDefaultArtSize{96, 96};

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

void Multiply(QImage& image, QColor colour)
{
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), colour);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
}

}

double Timeline::normalizedTime() const
{
    return mDuration > 0 ? (GameTime() - mStartedAt) / mDuration : 1;
}

void Timeline::Play(const QString& state, double normalizedTime)
{
    mState = state;
    mDuration = durations.value(state).toDouble();
    mStartedAt = GameTime() - normalizedTime * mDuration;
    mTicking =
        isVisible() && !state.isEmpty() ? FrameLoop::instance().update.Connect([this] { Tick(); }) : Connection();
    emit changed();
}

void Timeline::componentComplete()
{
    QQuickItem::componentComplete();
    connect(this, &QQuickItem::visibleChanged, this, &Timeline::Restart);
    Restart();
}

void Timeline::Restart()
{
    if (isVisible())
        Play(defaultState, 0);
    else
        mTicking.Disconnect();
}

void Timeline::Tick()
{
    emit changed();
    if (normalizedTime() < 1)
        return;
    mTicking.Disconnect();
    const double startedAt = mStartedAt;
    const QString state = mState;
    emit ended();
    if (next.contains(state) && mState == state && mStartedAt == startedAt)
        Play(next.value(state).toString(), 0);
}

namespace
{

/// The software renderer draws no geometry of its own, so there the triangles are painted, each in the mean of its
/// corners' colours.
class PaintedTriangles : public QSGRenderNode
{
public:
    explicit PaintedTriangles(QQuickWindow* window) : mWindow(window) {}

    void Set(const std::vector<Mesh::Vertex>& corners)
    {
        mTriangles.clear();
        QRectF bounds;
        for (size_t first = 0; first + 2 < corners.size(); first += 3)
        {
            QPolygonF triangle;
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (size_t i = first; i < first + 3; ++i)
            {
                triangle << QPointF(corners[i].position.x, corners[i].position.y);
                const QColor colour = ToQt(corners[i].colour);
                red += colour.red();
                green += colour.green();
                blue += colour.blue();
                alpha += colour.alpha();
            }
            bounds = bounds.united(triangle.boundingRect());
            mTriangles.push_back({triangle, QColor(red / 3, green / 3, blue / 3, alpha / 3)});
        }
        mBounds = bounds;
    }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            mWindow->rendererInterface()->getResource(mWindow, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setPen(Qt::NoPen);
        for (const auto& [triangle, colour] : mTriangles)
        {
            painter->setBrush(colour);
            painter->drawPolygon(triangle);
        }
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return mBounds; }

private:
    QQuickWindow* mWindow;
    std::vector<std::pair<QPolygonF, QColor>> mTriangles;
    QRectF mBounds;
};

}

QSGNode* Triangles::updatePaintNode(QSGNode* former, UpdatePaintNodeData*)
{
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
    {
        auto* painted = static_cast<PaintedTriangles*>(former);
        if (!painted)
            painted = new PaintedTriangles(window());
        painted->Set(corners);
        painted->markDirty(QSGNode::DirtyMaterial);
        return painted;
    }
    auto* node = static_cast<QSGGeometryNode*>(former);
    if (!node)
    {
        node = new QSGGeometryNode;
        node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
        node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    node->geometry()->allocate(static_cast<int>(corners.size()));
    QSGGeometry::ColoredPoint2D* point = node->geometry()->vertexDataAsColoredPoint2D();
    for (const auto& [position, tint] : corners)
    {
        const QRgb colour = qPremultiply(ToQt(tint).rgba());
        point++->set(position.x, position.y, qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour));
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

namespace
{

/// Letters of the Latin alphabets, with or without accents, figures and signs: a text that comes out right without
/// shaping, as each of its characters is one glyph. Combining marks, other scripts and the halves of a character
/// beyond the basic plane all lie above them.
bool IsPlainLatin(const QString& text)
{
    return std::ranges::all_of(text, [](QChar each) { return each.unicode() < 0x250; });
}

SceneServices* ServicesOf(QObject* element)
{
    const QQmlContext* context = qmlContext(element);
    return context ? qobject_cast<SceneServices*>(context->contextProperty("Scene").value<QObject*>()) : nullptr;
}

}

InkSource::InkSource(QObject* inks, QMetaProperty property) : QObject(inks), mProperty(property)
{
    mColour = Read();
}

InkSource* InkSource::Find(QObject* inks, const char* ink)
{
    for (QObject* child : inks->children())
        if (auto* source = qobject_cast<InkSource*>(child); source && qstrcmp(source->mProperty.name(), ink) == 0)
            return source;
    return nullptr;
}

InkSource* InkSource::Of(QObject* inks, const QByteArray& ink)
{
    if (InkSource* source = Find(inks, ink.constData()))
        return source;
    const QMetaObject* type = inks->metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(ink.constData()));
    if (!property.isValid())
    {
        qWarning("%s has no colour %s", type->className(), ink.constData());
        return nullptr;
    }
    auto* source = new InkSource(inks, property);
    // A functor cannot be connected to a signal known only by its meta-method, so the source's slot takes it.
    if (property.hasNotifySignal())
        QObject::connect(inks, property.notifySignal(), source,
                         source->metaObject()->method(source->metaObject()->indexOfSlot("changed()")));
    return source;
}

QColor InkSource::Read() const
{
    return mProperty.read(parent()).value<QColor>();
}

void InkSource::Add(const void* follower, double alpha, Apply apply)
{
    QColor colour = mColour;
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    apply(colour);
    mFollowers.push_back({follower, alpha, std::move(apply)});
}

void InkSource::Drop(const void* follower)
{
    std::erase_if(mFollowers, [&](const Follower& each) { return each.id == follower; });
}

void InkSource::Tell(const QColor& colour)
{
    if (colour == mColour)
        return;
    // The notice of this write passes the colour told on; any change the layout makes as it is told is read, as its
    // own changes are, so that the colour kept is the element's. A write that no notice follows is passed on here.
    mTold = &colour;
    const bool written = Give(parent(), mProperty, colour);
    if (std::exchange(mTold, nullptr) && written)
        Pass(colour);
}

bool InkSource::Give(QObject* inks, const QMetaProperty& property, const QColor& colour)
{
    if (property.write(inks, QVariant::fromValue(colour)))
        return true;
    qWarning("%s (%s) did not take its colour %s", qUtf8Printable(inks->objectName()), inks->metaObject()->className(),
             property.name());
    return false;
}

void InkSource::changed()
{
    if (const QColor* told = std::exchange(mTold, nullptr))
        return Pass(*told);
    Pass(Read());
}

void InkSource::Pass(const QColor& told)
{
    // Read or told once for all that follow it: a card's text colour is followed by each of its lines. A change made
    // while they are told is told to them all in its own pass, and this pass, which holds the older colour, ends there.
    const QColor latest = told;
    mColour = latest;
    const unsigned pass = ++mPass;
    const QPointer<InkSource> alive(this);
    for (size_t index = 0; index < mFollowers.size(); ++index)
    {
        QColor colour = latest;
        colour.setAlphaF(static_cast<float>(latest.alphaF() * mFollowers[index].alpha));
        // A copy, because applying it may drop a follower.
        const Apply apply = mFollowers[index].apply;
        apply(colour);
        if (!alive || mPass != pass)
            return;
    }
}

InkFollower::~InkFollower()
{
    if (mSource)
        mSource->Drop(this);
}

void InkFollower::Follow(QObject* inks, const QString& ink, double inkAlpha, std::function<void(const QColor&)> apply)
{
    if (mSource)
        mSource->Drop(this);
    mSource = inks && !ink.isEmpty() ? InkSource::Of(inks, ink.toUtf8()) : nullptr;
    if (mSource)
        mSource->Add(this, inkAlpha, std::move(apply));
}

namespace
{

/// The textures of the art that pictures draw straight, one for each painted picture, shared by every picture that
/// shows it and kept a while after the last has let it go, up to a bound. One set for each window, made and let go of
/// where its scene is drawn.
class ArtTextures : public QObject
{
public:
    static ArtTextures& Of(QQuickWindow* window)
    {
        static QHash<QQuickWindow*, ArtTextures*> sets;
        ArtTextures*& set = sets[window];
        if (!set)
        {
            set = new ArtTextures(window);
            QObject::connect(window, &QObject::destroyed, [window] { sets.remove(window); });
        }
        return *set;
    }

    std::shared_ptr<QSGTexture> For(const QImage& picture)
    {
        const qint64 key = picture.cacheKey();
        if (const auto* kept = mKept.object(key))
            return *kept;
        // As an image's source makes its texture, so that the art draws the same either way.
        std::shared_ptr<QSGTexture> texture(mWindow->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
        mKept.insert(key, new std::shared_ptr<QSGTexture>(texture),
                     std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
        return texture;
    }

private:
    explicit ArtTextures(QQuickWindow* window) : QObject(window), mWindow(window)
    {
        connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { mKept.clear(); }, Qt::DirectConnection);
    }

    QQuickWindow* mWindow;
    /// By the painted picture; the cost of each is its size in KiB.
    QCache<qint64, std::shared_ptr<QSGTexture>> mKept{32 * 1024};
};

/// What a picture draws: the art it was given straight, or the image that its source loaded. It moves nothing, but as
/// a transform the software renderer keeps its place, which a node that comes under it later takes as its own.
class ArtNode : public QSGTransformNode
{
public:
    QSGInternalImageNode* straight = nullptr;
    std::shared_ptr<QSGTexture> texture;
    qint64 picture = 0;
    QSGNode* loaded = nullptr;

    /// The picture's node goes before the texture that it draws.
    ~ArtNode() override { Set<QSGInternalImageNode>(straight, nullptr); }

    template <class Child>
    void Set(Child*& child, Child* now)
    {
        if (child == now)
            return;
        if (child)
        {
            removeChildNode(child);
            delete child;
        }
        child = now;
        if (child)
            appendChildNode(child);
    }
};

}

Art::Art()
{
    setFillMode(PreserveAspectFit);
    // A placing that the art drawn straight does not follow has the image place it. Art that was loaded meanwhile,
    // or that was being painted aside, may be painted by now.
    const auto placed = [this] {
        const bool unpainted = mPicture.isNull() && !mArt.isEmpty() && mPainter;
        Show(mArt, mArtSize, unpainted ? mPainter->Kept(mArt, mArtSize) : mPicture);
    };
    connect(this, &QQuickImage::fillModeChanged, this, placed);
    connect(this, &QQuickImage::horizontalAlignmentChanged, this, placed);
    connect(this, &QQuickImage::verticalAlignmentChanged, this, placed);
}

bool Art::PlacedStraight() const
{
    const bool centred = horizontalAlignment() == AlignHCenter && verticalAlignment() == AlignVCenter;
    return fillMode() == Stretch || (fillMode() == PreserveAspectFit && centred);
}

void Art::setPaintsAside(bool aside)
{
    if (aside == mPaintsAside)
        return;
    mPaintsAside = aside;
    emit paintsAsideChanged();
}

void Art::setSprite(const QString& sprite)
{
    if (sprite == mSprite)
        return;
    mSprite = sprite;
    Refresh();
    emit spriteChanged();
}

void Art::setColor(const QColor& color)
{
    if (color == mColor)
        return;
    mColor = color;
    setOpacity(color.alphaF());
    Refresh();
    emit colorChanged();
}

void Art::setPreserveAspect(bool preserve)
{
    if (preserve == preserveAspect())
        return;
    setFillMode(preserve ? PreserveAspectFit : Stretch);
    update();
    emit preserveAspectChanged();
}

void Art::componentComplete()
{
    mServices = ServicesOf(this);
    if (mServices)
        connect(mServices, &SceneServices::pixelScaleChanged, this, &Art::Refresh);
    if (QQmlEngine* engine = qmlEngine(this))
        mPainter = dynamic_cast<ArtProvider*>(engine->imageProvider("art"));
    mInk.Follow(mInks, mInkName, mInkAlpha, [this](const QColor& colour) { setColor(colour); });
    Refresh();
    QQuickImage::componentComplete();
}

void Art::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickImage::geometryChange(now, before);
    if (now.size() != before.size())
    {
        Refresh();
        update();
    }
}

void Art::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickImage::itemChange(change, data);
    // In the layout pass, because a layout that is being destroyed shows its items as it takes them apart.
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void Art::updatePolish()
{
    QQuickImage::updatePolish();
    Refresh();
}

void Art::Refresh()
{
    // A hidden picture that holds no art has nothing to forget; it finds its art when it shows.
    if (!mServices || (!isVisible() && mArt.isEmpty()))
        return;
    bool hasRoom = false;
    const QSize size = PaintedSize(&hasRoom);
    const QString art = hasRoom && !mSprite.isEmpty() ? SceneServices::ArtOf(mSprite, mColor) : QString();
    // A hidden picture forgets its art rather than show stale art when it comes back, and paints only when shown.
    if (!isVisible() && art != mArt)
        return Show({}, mArtSize, {});
    // The same art at the same size: a card filled again with a colour or sprite that comes to the same picture asks
    // nothing of the painter.
    if (art == mArt && size == mArtSize)
        return;
    QImage picture;
    if (!art.isEmpty() && mPainter)
        picture = mPaintsAside ? mPainter->Kept(art, size) : mPainter->Painted(art, size);
    Show(art, size, picture);
}

QSize Art::PaintedSize(bool* hasRoom) const
{
    // Sizes go in steps, as `Picture`'s do, so that a picture that is being resized is not painted for every pixel.
    const auto pixels = [scale = mServices->pixelScale](double units) {
        return 16 * static_cast<int>(std::ceil(units * scale * 1.25 / 16));
    };
    *hasRoom = width() > 0 && height() > 0;
    return *hasRoom ? QSize(pixels(width()), pixels(height())) : mArtSize;
}

void Art::PaintAhead(const QString& sprite) const
{
    bool hasRoom = false;
    if (!mServices || !mPainter || !mPaintsAside || !PlacedStraight())
        return;
    if (const QSize size = PaintedSize(&hasRoom); hasRoom)
        mPainter->PaintAside(SceneServices::ArtOf(sprite, mColor), size);
}

void Art::Show(const QString& art, const QSize& size, const QImage& picture)
{
    const bool changed = art != mArt;
    mArt = art;
    mArtSize = size;
    mPicture = picture;
    mAwaited = false;
    if (art.isEmpty() || DrawsStraight())
    {
        if (!source().isEmpty())
            setSource({});
    }
    else if (picture.isNull() && mPaintsAside && mPainter && PlacedStraight())
    {
        // Art still to be painted is asked of the painter, and drawn straight when it comes: nothing is loaded, and
        // nothing shows meanwhile, as with an image that loads.
        if (!source().isEmpty())
            setSource({});
        mAwaited = true;
        mPainter->PaintAside(art, size, this,
                             [this, art, size](const QImage& painted) { Arrived(art, size, painted); });
    }
    else
        // Art that the painter could not paint, which the image's loading reports, or art placed as only an image
        // places it.
        Load(art, size, mPaintsAside && picture.isNull());
    update();
    if (changed)
        emit artChanged();
}

void Art::Arrived(const QString& art, const QSize& size, const QImage& painted)
{
    // An element given other art, or the same art again, since it asked waits for that.
    if (!mAwaited || art != mArt || size != mArtSize)
        return;
    mAwaited = false;
    if (painted.isNull())
        return Load(art, size, true);
    mPicture = painted;
    update();
}

void Art::Load(const QString& art, const QSize& size, bool aside)
{
    setAsynchronous(aside);
    setSourceSize(size);
    setSource(mServices->AddressOf(art));
}

QSGNode* Art::updatePaintNode(QSGNode* former, UpdatePaintNodeData* data)
{
    auto* node = static_cast<ArtNode*>(former);
    if (!node)
        node = new ArtNode;
    if (!DrawsStraight() || width() <= 0 || height() <= 0)
    {
        node->Set<QSGInternalImageNode>(node->straight, nullptr);
        node->texture.reset();
        node->picture = 0;
        // The loaded image's node is the image's own to make, change or let go of: it gives back the node it was
        // given, a new one where it was given none, or none once it has deleted the one it was given.
        if (QSGNode* const loaded = QQuickImage::updatePaintNode(node->loaded, data); loaded != node->loaded)
        {
            node->loaded = loaded;
            if (loaded)
                node->appendChildNode(loaded);
        }
        return node;
    }
    node->Set<QSGNode>(node->loaded, nullptr);
    // A new node is given all it draws before it joins the scene, which looks at it as it joins.
    QQuickItemPrivate* const item = QQuickItemPrivate::get(this);
    // The same kind of node as an image's, so that it draws the same.
    QSGInternalImageNode* straight =
        node->straight ? node->straight
                       : item->sceneGraphContext()->createInternalImageNode(item->sceneGraphRenderContext());
    if (straight != node->straight || node->picture != mPicture.cacheKey())
    {
        // The texture shown so far is let go of only once the node no longer draws it.
        std::shared_ptr<QSGTexture> texture = ArtTextures::Of(window()).For(mPicture);
        straight->setTexture(texture.get());
        node->texture = std::move(texture);
        node->picture = mPicture.cacheKey();
    }
    // Placed as an image places its picture: fitted whole and centred on whole pixels, or stretched over the room.
    const QSizeF art = mPicture.size();
    QRectF target = boundingRect();
    if (fillMode() == PreserveAspectFit)
    {
        const double widthScale = width() / art.width();
        const double heightScale = height() / art.height();
        const QSizeF painted = widthScale <= heightScale ? QSizeF(width(), widthScale * art.height())
                                                         : QSizeF(heightScale * art.width(), height());
        target = QRectF(static_cast<int>((width() - painted.width()) / 2),
                        static_cast<int>((height() - painted.height()) / 2), painted.width(), painted.height());
    }
    straight->setTargetRect(target);
    straight->setInnerTargetRect(target);
    straight->setInnerSourceRect(QRectF(0, 0, 1, 1));
    straight->setSubSourceRect(QRectF(0, 0, 1, 1));
    straight->setMirror(mirror(), mirrorVertically());
    straight->setHorizontalWrapMode(QSGTexture::ClampToEdge);
    straight->setVerticalWrapMode(QSGTexture::ClampToEdge);
    straight->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    straight->setMipmapFiltering(QSGTexture::None);
    straight->setAntialiasing(antialiasing());
    straight->update();
    node->Set(node->straight, straight);
    return node;
}

QQuickText* KeptLines::Take(const Key& key)
{
    Waiting* waiting = mWaiting.object(key);
    QQuickText* line = nullptr;
    while (waiting && !waiting->lines.empty() && !line)
    {
        line = waiting->lines.back();
        waiting->lines.pop_back();
    }
    if (waiting && waiting->lines.empty())
        mWaiting.remove(key);
    return line;
}

void KeptLines::Put(const Key& key, QQuickText* line)
{
    // A list shows copies of a card side by side, so a text may wait in a few lines at once.
    constexpr size_t kLinesAText = 4;
    if (Waiting* waiting = mWaiting.object(key))
    {
        if (waiting->lines.size() < kLinesAText)
            waiting->lines.emplace_back(line);
        else
            delete line;
        return;
    }
    mWaiting.insert(key, new Waiting{{line}});
}

SharedLines::Line SharedLines::For(const KeptLines::Key& key, const std::function<QQuickText*()>& layOut)
{
    if (const Line* line = mLines.object(key))
        return *line;
    Line line(layOut());
    mLines.insert(key, new Line(line));
    return line;
}

namespace
{

/// A line that a lettering laid out, which a lettering may draw as the line would draw itself.
class LaidOutLine : public QQuickText
{
public:
    using QQuickText::invalidateFontCaches;
};

/// Where a text's lines are placed down a room of `room` height, as a text places them.
double PlacedDown(double laidOut, double room, int alignment)
{
    if (alignment == Qt::AlignBottom)
        return room - laidOut;
    if (alignment == Qt::AlignVCenter)
        return (room - laidOut) / 2;
    return 0;
}

}

Lettering::Lettering()
{
    setElideMode(ElideRight);
    setVAlign(AlignVCenter);
    setTextFormat(PlainText);
}

Lettering::~Lettering()
{
    delete mKept;
}

void Lettering::setValue(const QString& value)
{
    if (value == mValue)
        return;
    mValue = value;
    Write();
    emit valueChanged();
}

void Lettering::setTextId(const QString& textId)
{
    if (textId == mTextId)
        return;
    mTextId = textId;
    if (!mTextId.isEmpty())
        translate();
    emit textIdChanged();
}

void Lettering::setSize(int size)
{
    if (size == mSize)
        return;
    mSize = size;
    Write();
    emit sizeChanged();
}

void Lettering::translate()
{
    if (mServices)
        setValue(mTranslation = mServices->localise(mTextId));
}

void Lettering::componentComplete()
{
    mServices = ServicesOf(this);
    if (mServices)
        connect(mServices, &SceneServices::languageChanged, this, [this] {
            // Follows the language until code gives it a text of its own.
            if (!mTextId.isEmpty() && mValue == mTranslation)
                translate();
        });
    if (!mTextId.isEmpty())
        translate();
    mInk.Follow(mInks, mInkName, mInkAlpha, [this](const QColor& colour) { setColor(colour); });
    if (mKeepsLayouts || mSharesLayouts)
    {
        // A shared line is drawn in this lettering's colour, which is drawn anew as a text draws a new colour.
        connect(this, &QQuickText::colorChanged, this, [this] {
            if (mKept)
                mKept->setColor(color());
        });
        // The rest of what a kept or shared line was laid out for is shown by another line, or laid out anew.
        const auto relay = [this] {
            if (mKept || mShared)
                Write();
        };
        connect(this, &QQuickText::fontChanged, this, relay);
        connect(this, &QQuickText::horizontalAlignmentChanged, this, relay);
        connect(this, &QQuickText::verticalAlignmentChanged, this, relay);
        connect(this, &QQuickText::elideModeChanged, this, relay);
        connect(this, &QQuickText::wrapModeChanged, this, relay);
    }
    Write();
    QQuickText::componentComplete();
    // A line that shares its layouts draws one once it is complete, and a hidden one once it shows: a card's hidden
    // marks lay out nothing as it is made. One with no text yet has nothing to draw.
    if (mSharesLayouts && !mValue.isEmpty())
        Write();
}

void Lettering::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickText::geometryChange(now, before);
    // The room is part of what a kept or shared line was laid out for.
    if ((mKept || mShared) && now.size() != before.size())
        Write();
}

void Lettering::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickText::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && !mWritten)
        polish();
}

void Lettering::updatePolish()
{
    if (!mWritten)
        Write();
    QQuickText::updatePolish();
}

void Lettering::Write()
{
    // A hidden line waits until it shows: a card sets the figures of the trades that it does not show, and its focus
    // while it has none, on every fill. Until it is complete a line writes its text, which it lays out as it completes,
    // unless it shares its layouts.
    mWritten = isComponentComplete() ? isVisible() : !mSharesLayouts;
    if (!mWritten)
    {
        // A layout may give the text before it says that the line shares its layouts: that text is not laid out as the
        // line completes.
        if (!isComponentComplete() && !text().isEmpty())
            setText({});
        return;
    }
    const bool hasMarkup = mValue.contains('<');
    QFont lettering = font();
    lettering.setPixelSize(std::max(1, mSize));
    // Shaping is the dearest part of laying out a text, and a list's cards change most of theirs as it scrolls: their
    // numbers, which the type sets on fixed widths without kerning, and their names and captions, in Latin letters.
    // Those are set without it, giving up only the kerning between letters; a text of another script is shaped, and so
    // is an icon's name.
    lettering.setStyleStrategy(!mShaped && IsPlainLatin(mValue) ? QFont::PreferNoShaping : QFont::PreferDefault);
    setFont(lettering);
    setMinimumPixelSize(std::max(12, static_cast<int>(mSize * 0.7)));
    setFontSizeMode(wrapMode() == NoWrap && !hasMarkup ? HorizontalFit : FixedSize);
    setTextFormat(hasMarkup ? StyledText : PlainText);
    if (mKeepsLayouts && !hasMarkup && mServices && isComponentComplete())
    {
        setText({});
        return ShowKept();
    }
    LetGoOfKept();
    // Only a line whose room is its own draws the same by a shared line, as nothing reads its text's size.
    if (mSharesLayouts && !hasMarkup && mServices && isComponentComplete() && widthValid() && heightValid())
    {
        setText({});
        return DrawShared();
    }
    if (std::exchange(mShared, nullptr))
        update();
    setText(hasMarkup && mServices ? mServices->styled(mValue, mSize) : mValue);
}

KeptLines::Key Lettering::LayoutKey() const
{
    const QFont current = font();
    if (!mFontHash || !(current == mHashedFont))
    {
        mHashedFont = current;
        mFontHash = qHash(current);
    }
    KeptLines::Key key{mValue,
                       current,
                       *mFontHash,
                       QQuickItem::size(),
                       {static_cast<int>(hAlign()) | static_cast<int>(vAlign()), elideMode(), wrapMode(),
                        fontSizeMode(), minimumPixelSize()}};
    key.hash = key.Hash();
    return key;
}

QQuickText* Lettering::LayOut(const KeptLines::Key& key) const
{
    // Laid out as this lettering lays out its own text; everything else about it is left as it is made. It is made as
    // a layout makes an element, so that it is laid out once, when complete, rather than on each setting.
    auto* line = new LaidOutLine;
    QQmlParserStatus* const making = line;
    making->classBegin();
    line->setFont(key.font);
    line->setTextFormat(PlainText);
    line->setWrapMode(wrapMode());
    line->setElideMode(elideMode());
    line->setHAlign(hAlign());
    line->setVAlign(vAlign());
    line->setFontSizeMode(fontSizeMode());
    line->setMinimumPixelSize(minimumPixelSize());
    line->setRenderType(renderType());
    line->setAntialiasing(antialiasing());
    line->setSize(key.room);
    // A new way of fitting asks for the line to be laid out again in the next layout pass. Taken now, while there is
    // nothing to lay out, so that the text is shaped and laid out once, here, and not again there.
    line->ensurePolished();
    line->setText(key.text);
    making->componentComplete();
    return line;
}

void Lettering::DrawShared()
{
    const KeptLines::Key key = LayoutKey();
    if (mShared && key == mSharedKey)
        return;
    mShared = mServices->sharedLines().For(key, [&] { return LayOut(key); });
    mSharedKey = key;
    update();
}

QSGNode* Lettering::updatePaintNode(QSGNode* former, UpdatePaintNodeData* data)
{
    if (!mShared)
        return QQuickText::updatePaintNode(former, data);
    // As the line would draw itself, in this lettering's colours.
    QQuickText* const line = mShared.get();
    QQuickTextPrivate* const laidOut = QQuickTextPrivate::get(line);
    if (laidOut->layedOutTextRect.width() <= 0)
    {
        delete former;
        return nullptr;
    }
    auto* node = former ? static_cast<QQuickTextNode*>(former) : new QQuickTextNode(this);
    node->setUseNativeRenderer(renderType() == NativeRendering);
    node->setRenderTypeQuality(renderTypeQuality());
    node->deleteContent();
    node->setMatrix(QMatrix4x4());
    // Its lines were laid out in place across the room, and are placed down it by its alignment.
    const double down = PlacedDown(laidOut->layedOutTextRect.height() + laidOut->lineHeightOffset(),
                                   laidOut->availableHeight(), laidOut->vAlign);
    const QPointF at(line->leftPadding(), down + line->topPadding());
    // An elided text's last line is laid out apart, cut short.
    if (const int whole = laidOut->lineCount - (laidOut->elideLayout ? 1 : 0); whole > 0)
        node->addTextLayout(at, &laidOut->layout, color(), style(), styleColor(), linkColor(), QColor(), QColor(), -1,
                            -1, 0, whole);
    if (laidOut->elideLayout)
        node->addTextLayout(at, laidOut->elideLayout, color(), style(), styleColor(), linkColor());
    // As a text does once drawn, the layout lets go of the fonts it took while drawing, which a window that draws on a
    // thread of its own would have taken there.
    static_cast<LaidOutLine*>(line)->invalidateFontCaches();
    return node;
}

void Lettering::ShowKept()
{
    const KeptLines::Key key = LayoutKey();
    if (!mKept || !(key == mKeptKey))
    {
        LetGoOfKept();
        mKept = mServices->keptLines().Take(key);
        if (!mKept)
            mKept = LayOut(key);
        mKeptKey = key;
        mKept->setParentItem(this);
    }
    mKept->setColor(color());
    mKept->setVisible(true);
}

void Lettering::LetGoOfKept()
{
    if (!mKept)
        return;
    // It waits hidden where it is, so that showing it elsewhere moves it within the same window.
    mKept->setVisible(false);
    if (mServices)
        mServices->keptLines().Put(mKeptKey, mKept);
    else
        delete mKept;
    mKept = nullptr;
}

QString SceneServices::localise(const QString& textId) const
{
    std::string text;
    if (const auto& translate = Window::instance().translate)
        RunAndLogExceptions([&] { text = translate(textId.toStdString()); });
    return ToQt(text);
}

QString SceneServices::styled(const QString& markup, int fontSize) const
{
    return ToQt(TranslateMarkup(markup.toStdString(), fontSize));
}

constexpr qsizetype kArtSourcesKept = 8192;

QString SceneServices::ArtOf(const QString& sprite, const QColor& color)
{
    // White leaves the art as it is drawn.
    const QRgb rgb = color.rgb();
    if ((rgb & 0xffffff) == 0xffffff)
        return sprite;
    // Written out by hand: a list's cards name the colour of their art on every fill.
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    QString art(sprite.size() + 7, Qt::Uninitialized);
    QChar* at = std::copy(sprite.begin(), sprite.end(), art.begin());
    *at++ = u'*';
    for (int shift = 20; shift >= 0; shift -= 4)
        *at++ = QChar(kDigits[(rgb >> shift) & 15]);
    return art;
}

QUrl SceneServices::artSource(const QString& sprite, const QColor& color, bool hasRoom) const
{
    if (sprite.isEmpty() || !hasRoom)
        return {};
    return AddressOf(ArtOf(sprite, color));
}

QUrl SceneServices::AddressOf(const QString& art) const
{
    if (const auto known = mArtSources.constFind(art); known != mArtSources.constEnd())
        return *known;
    if (mArtSources.size() >= kArtSourcesKept)
        mArtSources.clear();
    return *mArtSources.insert(art, QUrl("image://art/" + art));
}

bool SceneServices::isInteractable(QQuickItem* item) const
{
    return NodeOf(item).IsInteractable();
}

void SceneServices::pressed(QQuickItem* control) const
{
    RunAndLogExceptions([&] { Window::instance().OnControlPressed(NodeOf(control)); });
}

void SceneServices::clicked(QQuickItem* control) const
{
    RunAndLogExceptions([&] { Window::instance().OnControlClicked(NodeOf(control)); });
}

ArtProvider::ArtProvider() : QQuickImageProvider(Image)
{
    // Two painters: a new row of a list's cards is painted by both at once, and a phone's few processors leave one
    // to the frame.
    mPainters.setMaxThreadCount(2);
}

ArtProvider::~ArtProvider()
{
    mPainters.clear();
    mPainters.waitForDone();
}

void ArtProvider::PaintAside(const QString& art, const QSize& requestedSize, QObject* waiter, Delivery done)
{
    const Key key{art, requestedSize};
    auto painting = mPainting.find(key);
    const bool asked = painting != mPainting.end();
    // Art asked for ahead may be painted already; an element asks only for art that it did not find.
    if (!asked && !waiter && !Kept(key).isNull())
        return;
    if (!asked)
        painting = mPainting.insert(key, {});
    if (waiter && done)
        painting->push_back({waiter, std::move(done)});
    if (asked)
        return;
    mPainters.start(
        [this, key] {
            const QImage painted = Painted(key.id, key.size);
            QMetaObject::invokeMethod(
                &mDeliveries, [this, key, painted] { Deliver(key, painted); }, Qt::QueuedConnection);
        },
        waiter ? 1 : 0);
}

void ArtProvider::Deliver(const Key& key, const QImage& painted)
{
    const auto painting = mPainting.find(key);
    if (painting == mPainting.end())
        return;
    const std::vector<Waiter> waiters = std::move(*painting);
    mPainting.erase(painting);
    for (const Waiter& waiter : waiters)
        if (waiter.waiter)
            waiter.done(painted);
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QImage image = Painted(id, requestedSize);
    *size = image.size();
    return image;
}

QImage ArtProvider::Kept(const QString& art, const QSize& requestedSize)
{
    return Kept(Key{art, requestedSize});
}

QImage ArtProvider::Kept(const Key& key)
{
    const std::lock_guard lock(mMutex);
    const QImage* painted = mPainted.object(key);
    return painted ? *painted : QImage();
}

QImage ArtProvider::Painted(const QString& art, const QSize& requestedSize)
{
    const Key key{art, requestedSize};
    if (QImage kept = Kept(key); !kept.isNull())
        return kept;
    const qsizetype tinted = art.indexOf('*');
    QImage image;
    if (tinted < 0)
        image = Paint(art, requestedSize);
    else if (image = Painted(art.first(tinted), requestedSize); !image.isNull())
        // The plain art multiplied, as `Paint` multiplies what it has painted.
        Multiply(image, QColor(u'#' + art.sliced(tinted + 1)));
    // A miss is not kept: art that arrives later still shows.
    if (!image.isNull())
        Keep(key, image);
    return image;
}

void ArtProvider::Keep(const Key& key, const QImage& image)
{
    const std::lock_guard lock(mMutex);
    mPainted.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
}

QImage ArtProvider::Paint(const QString& id, const QSize& requestedSize)
{
    const QString tint = id.section('*', 1);
    QImage image;
    try
    {
        for (const std::string& layer : ReadLayers(id.section('*', 0, 0).toStdString()))
        {
            QSvgRenderer renderer(QByteArray::fromStdString(layer));
            if (image.isNull())
            {
                const QSize room = requestedSize.isEmpty() ? kDefaultArtSize : requestedSize;
                image = QImage(renderer.defaultSize().scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}),
                               QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
            }
            QPainter painter(&image);
            renderer.render(&painter);
        }
    }
    catch (const FileError&)
    {
        // The element that asked reports a picture that it did not get.
        return {};
    }
    if (!tint.isEmpty() && !image.isNull())
        Multiply(image, QColor("#" + tint));
    return image;
}

}
