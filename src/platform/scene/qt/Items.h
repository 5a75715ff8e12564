#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Elements.h"

#include <QCache>
#include <QColor>
#include <QHash>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <mutex>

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
    Q_INVOKABLE bool isInteractable(QQuickItem* item) const;
    Q_INVOKABLE void pressed(QQuickItem* control) const;
    Q_INVOKABLE void clicked(QQuickItem* control) const;

    int language = 0;
    double pixelScale = 1;

private:
    /// By address: reading an address is far dearer than finding it again.
    mutable QHash<QString, QUrl> mArtSources;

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
    ArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// Without the cache, for a texture of the 3D view.
    static QImage Paint(const QString& id, const QSize& requestedSize);

private:
    std::mutex mMutex;
    /// By address and size; the cost of each is its size in KiB.
    QCache<QString, QImage> mPainted{64 * 1024};
};

}
