#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Elements.h"

#include <QCache>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QThreadPool>
#include <QUrl>
#include <QVariantMap>
#include <QtQuick/private/qquickimage_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace scene
{

// The few parts of the layouts' vocabulary that are written in C++. The theme wraps each of them.

/// A timeline of named states on the game clock. It publishes `state` and `progress`, and the layout draws from those.
class Timeline : public QQuickItem
{
    Q_OBJECT
    /// Each state's length in seconds.
    Q_PROPERTY(QVariantMap durations MEMBER durations)
    /// The state that follows each state's end, where one does.
    Q_PROPERTY(QVariantMap next MEMBER next)
    /// Played whenever the element becomes active.
    Q_PROPERTY(QString defaultState MEMBER defaultState)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    QString state() const { return mState; }
    double progress() const { return std::min(normalizedTime(), 1.0); }
    double normalizedTime() const;
    void Play(const QString& state, double normalizedTime);

    QVariantMap durations;
    QVariantMap next;
    QString defaultState;

signals:
    void changed();
    void ended();

private:
    void componentComplete() override;
    void Restart();
    void Tick();

    QString mState;
    double mDuration = 0;
    double mStartedAt = 0;
    Connection mTicking;
};

/// Draws triangles with a colour at each corner.
class Triangles : public QQuickItem
{
    Q_OBJECT

public:
    Triangles() { setFlag(ItemHasContents); }

    std::vector<Mesh::Vertex> corners;

private:
    QSGNode* updatePaintNode(QSGNode* former, UpdatePaintNodeData*) override;
};

class SceneServices;

/// One colour of an element, `inks`, by the name of its property, read once on each change, or told by code, for all
/// the elements that follow it. It lives as long as that element.
class InkSource : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(const QColor&)>;

    /// The source of the colour named `ink` of `inks`, made on first asking; none where `inks` has no such colour.
    static InkSource* Of(QObject* inks, const QByteArray& ink);
    /// The source of that colour if something follows it already.
    static InkSource* Find(QObject* inks, const char* ink);

    /// Calls `apply` now, and on every change of the colour, at `alpha` of its opacity, until `Drop`.
    void Add(const void* follower, double alpha, Apply apply);
    void Drop(const void* follower);
    /// Gives the element the colour, and tells those that follow it the colour given rather than reading it back. A
    /// list's card tells its colours on every fill.
    void Tell(const QColor& colour);
    /// Writes the colour to the element's property, reporting an element that does not take it.
    static bool Give(QObject* inks, const QMetaProperty& property, const QColor& colour);

public slots:
    void changed();

private:
    InkSource(QObject* inks, QMetaProperty property);
    QColor Read() const;
    void Pass(const QColor& told);

    struct Follower
    {
        const void* id;
        double alpha;
        Apply apply;
    };

    QMetaProperty mProperty;
    /// The element's colour as last read or told.
    QColor mColour;
    std::vector<Follower> mFollowers;
    // The number of the latest change, so that a pass of an older one stops.
    unsigned mPass = 0;
    /// While a colour told is written, until its own notice passes it on.
    const QColor* mTold = nullptr;
};

/// Lets an element take one colour of another, `inks`, by the name of its property, `ink`, times `inkAlpha`. The
/// colour is read and followed in C++, so that a card whose colours change as a list scrolls runs no script for it.
class InkFollower
{
public:
    InkFollower() = default;
    InkFollower(const InkFollower&) = delete;
    InkFollower& operator=(const InkFollower&) = delete;
    ~InkFollower();

    /// Calls `apply` now and on every change of the colour named `ink` of `inks`, at `inkAlpha` of its opacity. Called
    /// once, when the element is complete.
    void Follow(QObject* inks, const QString& ink, double inkAlpha, std::function<void(const QColor&)> apply);

private:
    QPointer<InkSource> mSource;
};

/// A picture as the theme's `Picture` draws it, for the elements of long lists: its art's address is found in C++ when
/// its sprite, colour or size changes, so filling it runs no script, and a hidden one paints nothing until it shows.
/// Art that the painter holds is taken from it and drawn straight, by a texture that every picture showing the same
/// art shares, and so is art that the painter paints aside and hands back once painted; only art placed by a fill or
/// alignment that only an image follows, or that the painter could not paint, is loaded as an image's source.
class Art : public QQuickImage
{
    Q_OBJECT
    /// What the painter knows the art shown by (see `SceneServices::ArtOf`), however it came; none while there is none.
    Q_PROPERTY(QString art READ art NOTIFY artChanged)
    /// Whether the art shown waits for the painter, which paints it aside.
    Q_PROPERTY(bool awaitsPainter READ awaitsPainter)
    /// Art that has not been painted yet is painted away from the frame and shown when ready; art already painted
    /// shows at once, without a trip to the painting thread.
    Q_PROPERTY(bool asynchronous READ paintsAside WRITE setPaintsAside NOTIFY paintsAsideChanged)
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool preserveAspect READ preserveAspect WRITE setPreserveAspect NOTIFY preserveAspectChanged)
    /// Read when the element is complete.
    Q_PROPERTY(QObject* inks MEMBER mInks NOTIFY inkChanged)
    Q_PROPERTY(QString ink MEMBER mInkName NOTIFY inkChanged)
    Q_PROPERTY(double inkAlpha MEMBER mInkAlpha NOTIFY inkChanged)

public:
    Art();

    bool paintsAside() const { return mPaintsAside; }
    void setPaintsAside(bool aside);
    QString sprite() const { return mSprite; }
    void setSprite(const QString& sprite);
    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    bool preserveAspect() const { return fillMode() == PreserveAspectFit; }
    void setPreserveAspect(bool preserve);
    QString art() const { return mArt; }
    bool awaitsPainter() const { return mAwaited; }
    /// Has the painter paint aside the art of `sprite` in this picture's colour and at its size, where it paints
    /// aside and the art is not painted yet, so that the art is there when the picture is given the sprite.
    void PaintAhead(const QString& sprite) const;

signals:
    void artChanged();
    void inkChanged();
    void paintsAsideChanged();
    void spriteChanged();
    void colorChanged();
    void preserveAspectChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* former, UpdatePaintNodeData* data) override;
    void Refresh();
    /// The size that art is painted at for this picture's room, and whether it has room.
    QSize PaintedSize(bool* hasRoom) const;
    /// Whether the art is placed as the straight drawing places it.
    bool PlacedStraight() const;
    /// Whether the art is drawn straight: painted, and placed straight.
    bool DrawsStraight() const { return !mPicture.isNull() && PlacedStraight(); }
    /// Shows `art` of `size`, painted as `picture`; where it is none, asks the painter for it when it paints aside
    /// and the art is placed straight, and otherwise loads it by the image's source, as it does where the art is not
    /// drawn straight.
    void Show(const QString& art, const QSize& size, const QImage& picture);
    /// Shows the art painted aside, if it is still the art asked for.
    void Arrived(const QString& art, const QSize& size, const QImage& painted);
    /// Loads the art by the image's source.
    void Load(const QString& art, const QSize& size, bool aside);

    QString mSprite;
    QString mArt;
    QSize mArtSize;
    /// The art as the painter painted it, while it is drawn straight.
    QImage mPicture;
    /// Asked of the painter, and not yet come.
    bool mAwaited = false;
    QColor mColor = Qt::white;
    bool mPaintsAside = false;
    QObject* mInks = nullptr;
    QString mInkName;
    double mInkAlpha = 1;
    InkFollower mInk;
    QPointer<SceneServices> mServices;
    class ArtProvider* mPainter = nullptr;
};

/// Lines laid out once and kept for `Lettering`s that show them again, each by all that decides how it is laid out.
/// A line that a lettering shows is its own; one that it has let go of waits, hidden where it was, for a lettering
/// that is given the same text in the same type and room. The lines of the texts least lately waited on go past a
/// bound.
class KeptLines
{
public:
    struct Key
    {
        QString text;
        QFont font;
        /// The font's own hash, which its lettering keeps while its font stays: hashing a font is far dearer than
        /// comparing it, and a list's figures and names look their lines up on every fill.
        size_t fontHash = 0;
        QSizeF room;
        /// Alignment, eliding, wrapping, fitting and the smallest size fitting may take.
        std::array<int, 5> setting{};
        /// Of all the above, worked out once by `Hash` as the key is made: a lettering's write looks its key up two or
        /// three times, and compares it with the key it showed.
        size_t hash = 0;

        size_t Hash() const
        {
            return qHashMulti(0, text, fontHash, room.width(), room.height(),
                              qHashRange(setting.begin(), setting.end()));
        }
        bool operator==(const Key& other) const
        {
            return hash == other.hash && text == other.text && font == other.font && room == other.room &&
                   setting == other.setting;
        }
        friend size_t qHash(const Key& key, size_t seed = 0) { return key.hash ^ seed; }
    };

    /// A waiting line laid out as `key` says, which is the caller's from now on, or none.
    QQuickText* Take(const Key& key);
    /// Leaves a line that is no longer shown to wait for another lettering.
    void Put(const Key& key, QQuickText* line);

private:
    struct Waiting
    {
        std::vector<QPointer<QQuickText>> lines;
        ~Waiting() { qDeleteAll(lines); }
    };

    /// By text, of which some thousand wait, in a few lines each at most.
    QCache<Key, Waiting> mWaiting{1024};
};

/// Lines laid out once and drawn by every `Lettering` that shows the same text in the same type and room, each by all
/// that decides how it is laid out. A line is no item of the window: it is only laid out, and a lettering draws it as
/// its own. Past a bound the lines of the texts least lately asked for are let go, each to go once no lettering draws
/// it.
class SharedLines
{
public:
    using Line = std::shared_ptr<QQuickText>;

    /// The line laid out as `key` says, laid out by `layOut` where there is none.
    Line For(const KeptLines::Key& key, const std::function<QQuickText*()>& layOut);

private:
    /// By text, of which figures have some hundred.
    QCache<KeptLines::Key, Line> mLines{1024};
};

/// A line of text as the theme's `Label` writes it (give it `value` or `textId`; markup is styled; with a width it
/// shrinks a little and then elides), for the elements of long lists: a new value or colour runs no script, and a
/// hidden line is laid out only when it shows.
class Lettering : public QQuickText
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    /// A line of plain text in a fixed room, such as a name on a card, that keeps what it lays out, so that a text
    /// shown before by any such line in the same type and room is not shaped and laid out again. Read when the
    /// element is complete.
    Q_PROPERTY(bool keepsLayouts MEMBER mKeepsLayouts NOTIFY keepsLayoutsChanged)
    /// A short line of plain text in a room of its own size, such as a figure on a card, that draws a line laid out
    /// once for every such line showing the same text in the same type and room. Its own text stays empty, so nothing
    /// may read its text's size. Read when the element is complete.
    Q_PROPERTY(bool sharesLayouts MEMBER mSharesLayouts NOTIFY sharesLayoutsChanged)
    /// Shaped whatever its letters, as the name of an icon is, which the type draws by a ligature.
    Q_PROPERTY(bool shaped MEMBER mShaped NOTIFY shapedChanged)
    Q_PROPERTY(QString textId READ textId WRITE setTextId NOTIFY textIdChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    /// Read when the element is complete.
    Q_PROPERTY(QObject* inks MEMBER mInks NOTIFY inkChanged)
    Q_PROPERTY(QString ink MEMBER mInkName NOTIFY inkChanged)
    Q_PROPERTY(double inkAlpha MEMBER mInkAlpha NOTIFY inkChanged)

public:
    Lettering();
    ~Lettering() override;

    QString value() const { return mValue; }
    void setValue(const QString& value);
    QString textId() const { return mTextId; }
    void setTextId(const QString& textId);
    int size() const { return mSize; }
    void setSize(int size);

    Q_INVOKABLE void translate();

signals:
    void inkChanged();
    void keepsLayoutsChanged();
    void sharesLayoutsChanged();
    void shapedChanged();
    void valueChanged();
    void textIdChanged();
    void sizeChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* former, UpdatePaintNodeData* data) override;
    void Write();
    /// All that decides how this lettering lays out its value.
    KeptLines::Key LayoutKey() const;
    /// A new line that lays out the value as this lettering would lay it out, and that is the caller's.
    QQuickText* LayOut(const KeptLines::Key& key) const;
    /// Shows the value by a kept line.
    void ShowKept();
    void LetGoOfKept();
    /// Draws the value by a shared line.
    void DrawShared();

    bool mKeepsLayouts = false;
    QQuickText* mKept = nullptr;
    KeptLines::Key mKeptKey;
    bool mSharesLayouts = false;
    bool mShaped = false;
    SharedLines::Line mShared;
    KeptLines::Key mSharedKey;
    QString mValue;
    bool mWritten = false;
    QString mTextId;
    QString mTranslation;
    int mSize = 16;
    QObject* mInks = nullptr;
    QString mInkName;
    double mInkAlpha = 1;
    InkFollower mInk;
    QPointer<SceneServices> mServices;
    /// The font that `mFontHash` is the hash of.
    mutable QFont mHashedFont;
    mutable std::optional<size_t> mFontHash;
};

/// What layouts may ask of the window, as `Scene`.
class SceneServices : public QObject
{
    Q_OBJECT
    /// Changes with the language, so that a binding that reads it is made again.
    Q_PROPERTY(int language MEMBER language NOTIFY languageChanged)
    /// Pixels to a canvas unit.
    Q_PROPERTY(double pixelScale MEMBER pixelScale NOTIFY pixelScaleChanged)

public:
    Q_INVOKABLE QString localise(const QString& textId) const;
    Q_INVOKABLE QString styled(const QString& markup, int fontSize) const;
    /// The address of a picture's art multiplied by a colour, or none while there is no art or no room for it.
    /// Made here rather than in a binding, because a list that fills its cards as it scrolls changes hundreds.
    Q_INVOKABLE QUrl artSource(const QString& sprite, const QColor& color, bool hasRoom) const;
    /// What the art provider knows a picture's art by: its sprite, multiplied by a colour unless that is white.
    static QString ArtOf(const QString& sprite, const QColor& color);
    /// "image://art/<art>", kept.
    QUrl AddressOf(const QString& art) const;
    KeptLines& keptLines() { return mKeptLines; }
    SharedLines& sharedLines() { return mSharedLines; }
    Q_INVOKABLE bool isInteractable(QQuickItem* item) const;
    Q_INVOKABLE void pressed(QQuickItem* control) const;
    Q_INVOKABLE void clicked(QQuickItem* control) const;

    int language = 0;
    double pixelScale = 1;

private:
    /// By art: reading an address is far dearer than finding it again.
    mutable QHash<QString, QUrl> mArtSources;
    KeptLines mKeptLines;
    SharedLines mSharedLines;

signals:
    void languageChanged();
    void pixelScaleChanged();
};

/// Paints "image://art/<address>", multiplied by a colour when "*rrggbb" follows the address. What it painted is
/// kept, up to a bound, so that a list whose entries are filled again as it scrolls does not paint the same
/// portraits, flags and backings over and over.
class ArtProvider : public QQuickImageProvider
{
public:
    ArtProvider();
    /// Drops the art still waiting to be painted aside and waits for the art being painted; what it painted is
    /// delivered to no one.
    ~ArtProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// The art of the size asked, kept or painted now and kept; none where it cannot be painted. Art multiplied by a
    /// colour is multiplied from its plain art, which is kept too, so that a picture that changes colour paints
    /// nothing again.
    QImage Painted(const QString& art, const QSize& requestedSize);
    /// The art if it is kept, without painting it.
    QImage Kept(const QString& art, const QSize& requestedSize);
    /// Without the cache, for a texture of the 3D view.
    static QImage Paint(const QString& id, const QSize& requestedSize);

    using Delivery = std::function<void(const QImage& painted)>;
    /// Paints the art of the size asked away from the frame and keeps it. Once painted, `done` is called on this
    /// thread with the art, or with none where it could not be painted, unless `waiter` has gone by then. Art asked
    /// for again while it is being painted is painted once for all who asked. Art that an element shows now goes
    /// before art asked for ahead, without a waiter, that is still waiting to be painted; art asked for ahead first
    /// and then by an element keeps its place.
    void PaintAside(const QString& art, const QSize& requestedSize, QObject* waiter = nullptr, Delivery done = {});
    /// Whether art asked for is still being painted aside.
    bool IsPainting() const { return !mPainting.isEmpty(); }

    /// What painted art is kept by: its address and size. Found without writing a text, because a list's cards ask
    /// whether their art is painted on every fill.
    struct Key
    {
        Key(QString art, QSize room)
            : id(std::move(art)), size(room), hash(qHashMulti(0, id, size.width(), size.height()))
        {}

        QString id;
        QSize size;
        /// Found once: art asked for aside is looked for among the art being painted and the art kept, and then added.
        size_t hash;

        bool operator==(const Key& other) const { return hash == other.hash && id == other.id && size == other.size; }
        friend size_t qHash(const Key& key, size_t seed = 0) { return key.hash ^ seed; }
    };

private:
    QImage Kept(const Key& key);
    void Keep(const Key& key, const QImage& image);
    void Deliver(const Key& key, const QImage& painted);

    std::mutex mMutex;
    /// The cost of each is its size in KiB.
    QCache<Key, QImage> mPainted{64 * 1024};

    struct Waiter
    {
        QPointer<QObject> waiter;
        Delivery done;
    };
    /// The art being painted aside, with those waiting for it. Only the thread that asks touches it.
    QHash<Key, std::vector<Waiter>> mPainting;
    /// Lives on the thread that asks, which the painting threads hand what they painted.
    QObject mDeliveries;
    QThreadPool mPainters;
};

}
