/*
 * Opens the game's window on Qt Quick, scales a canvas into it and builds QML layouts there. A
 * toolkit that lasts as long as the process starts Qt before the window's engine and surface are
 * made. In Live mode a timer in `Run` drives the frames; in the other modes the caller drives
 * them, and `EndFrame` moves the animations' clock and Qt's pending work along. Real input and the
 * synthetic input of the test methods meet in the surface's event handler, which raises the
 * window's signals before the layout hears of it. Screenshots and colour probes share one grab
 * that waits for art.
 */
#include "platform/scene/Window.h"

#include "platform/core/Files.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/device/Device.h"
#include "platform/scene/FramePacer.h"
#include "platform/scene/Graphics3D.h"
#include "platform/scene/LayoutCache.h"
#include "platform/scene/qt/Attachments.h"
#include "platform/scene/qt/CellGrid.h"
#include "platform/scene/qt/Conversions.h"
#include "platform/scene/qt/Items.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtQuick/private/qquickimagebase_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace scene
{

namespace
{

// Qt counts a wheel's turn in eighths of a degree, so 120 is a notch of 15 degrees, and three
// notches are sent as 360.
constexpr int kWheelNotch = 120;

// Shared by the whole process, since Qt's message handler is a plain function with no window to
// write to. Each new window empties it.
std::vector<std::string> warnings;

/// The build links every layout of src/ into this one folder, so each can use the others by name.
const Folder& LayoutFolder()
{
    static const Folder folder(ContentFolder().root().parent_path() / "layouts");
    return folder;
}

// Every message is logged, but only faults from the default or QML categories are kept as layout
// warnings. The `qWarning` in `Window::Create` has the default category, so an unknown behaviour
// ends up in `layoutWarnings`, while a warning from "qt.qpa" would only be logged.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The category may be null, and a string_view cannot be made from a null pointer.
    const std::string_view category = context.category ? context.category : "default";
    const bool isOfLayout = category == "default" || category == "qml" || category.starts_with("qt.qml");
    const bool isFault = type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR");
    if (isFault && isOfLayout)
        warnings.push_back(message.toStdString());
    Logger::Write(isFault ? LogType::Warning : LogType::Log, message.toStdString());
}

/// Puts the layouts' own animations on the frames' clock.
class FrameAnimationDriver : public QAnimationDriver
{
public:
    // The time is added first, because `advance` makes the animations read `elapsed` at once.
    void Advance(double seconds)
    {
        mSeconds += seconds;
        advance();
    }

    // The sum is rounded, not each step, so the error does not grow: three frames of 1/60 s give
    // 50 ms, where three rounded steps of 17 would give 51.
    qint64 milliseconds() const { return std::llround(mSeconds * 1000); }
    qint64 elapsed() const override { return milliseconds() - mStartedAt; }

private:
    void start() override
    {
        // Qt expects `elapsed` to count from the driver's start, while the clock itself runs on.
        // Started at 500 ms, it reports 16 when the clock reads 516.
        mStartedAt = milliseconds();
        QAnimationDriver::start();
    }

    double mSeconds = 0;
    qint64 mStartedAt = 0;
};

/// Qt can be started once a process and never stopped, so the first window's mode holds for any that follow.
struct Toolkit
{
    static Toolkit& Started(Window::Mode mode)
    {
        // Made on the first call and never deleted, so the application object outlives every
        // window. The mode of later calls is ignored.
        static Toolkit* const toolkit = new Toolkit(mode);
        return *toolkit;
    }

    explicit Toolkit(Window::Mode mode)
    {
        // The handler and the environment variables must be in place before the application
        // object: Qt picks its platform plugin while constructing it, and the render loop and
        // backend when Qt Quick first needs them.
        qInstallMessageHandler(OnQtMessage);
        qputenv("QSG_RENDER_LOOP", "basic");
        if (mode == Window::Mode::Offscreen)
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
        }
        application.emplace(argumentCount, arguments);
        // Left to itself the toolkit keeps one compiled form of each layout for every build alike, and a build whose
        // element types have changed under an unchanged layout would take the old form and come apart.
        if (qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH"))
        {
            // Both paths are asked for after the application exists, since `applicationFilePath`
            // needs it. A cache path already set in the environment is left as it is.
            const std::filesystem::path root =
                QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
            const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
            qputenv("QML_DISK_CACHE_PATH",
                    QByteArray::fromStdString(LayoutCacheFolder(root / "layouts", program).string()));
        }
        // The types must be registered before any layout that imports Scene 1.0 is compiled. Doing
        // it here does it once for the process.
        qmlRegisterType<Timeline>("Scene", 1, 0, "Timeline");
        qmlRegisterType<Triangles>("Scene", 1, 0, "Triangles");
        qmlRegisterType<Art>("Scene", 1, 0, "Art");
        qmlRegisterType<Lettering>("Scene", 1, 0, "Lettering");
        qmlRegisterType<CellGrid>("Scene", 1, 0, "CellGrid");
        // Installing replaces Qt's own animation timing. In Live mode `animations` stays empty,
        // and other code tests that to tell whether the frames' clock is in charge.
        if (mode != Window::Mode::Live)
            animations.emplace().install();
    }

    char name[9] = "Zembrolt";
    // QGuiApplication keeps a reference to the count and the pointer to the arguments, so they are
    // members that live as long as it does.
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;
    std::optional<QGuiApplication> application;
    std::optional<FrameAnimationDriver> animations;
};

class Surface : public QQuickWindow
{
public:
    std::function<void()> onResize;
    /// A driven window draws only for a screenshot.
    bool drawsByItself = true;

private:
    bool event(QEvent* event) override
    {
        device::ApplicationEvents& application = device::Device::instance().application;
        // The request is swallowed, so a driven window does not repaint on its own between the
        // frames its caller runs.
        if (event->type() == QEvent::UpdateRequest && !drawsByItself)
            return true;
        if (event->type() == QEvent::Resize && onResize)
            onResize();
        // The back key is consumed here, so no element sees its release, and a back button's
        // release does not count as a pointer release either. Handlers run inside the wrapper
        // because Qt does not support exceptions passing through its event delivery.
        if (IsBackKey(*event))
        {
            RunAndLogExceptions([] { Window::instance().OnBackKey(); });
            return true;
        }
        // This one is not consumed: the signal goes out first, and the element then gets the event
        // as usual.
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)
            RunAndLogExceptions([] { Window::instance().OnPointerReleased(); });
        if (drawsByItself && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            RunAndLogExceptions([&] { application.Focused(event->type() == QEvent::FocusIn); });
        return QQuickWindow::event(event);
    }

    static bool IsBackKey(const QEvent& event)
    {
        if (event.type() == QEvent::MouseButtonRelease)
            return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
        if (event.type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(event);
        // Holding a key makes repeated releases too; skipping them makes one long press of Escape
        // count once.
        return key.key() == Qt::Key_Escape && !key.isAutoRepeat();
    }
};

}

// The order of the members matters. The toolkit comes first, so that Qt runs before the engine and
// the surface are made. Destruction goes the other way: the surface, which owns the canvas, goes
// before the components and the engine, and the services outlive the engine whose context points
// to them.
struct Window::Parts
{
    explicit Parts(Mode mode) : toolkit(Toolkit::Started(mode)) {}

    void FitCanvas()
    {
        // The smaller ratio wins, so both sides reach at least their minimum and the longer one
        // gains units. A surface of 1920 by 1200 gives 1.5 and 1.67, so the scale is 1.5 and the
        // canvas is 1280 by 800.
        const double scale = std::min(1.0 * surface.width() / kCanvasWidth, 1.0 * surface.height() / kCanvasHeight);
        // A surface without size would otherwise lead to a division by zero.
        if (scale <= 0)
            return;
        canvas->setScale(scale);
        canvas->setSize(QSizeF(surface.size()) / scale);
        // Device pixels for one canvas unit: a scale of 1.5 on a display with a ratio of 2 gives
        // 3.
        services.setProperty("pixelScale", scale * surface.devicePixelRatio());
    }

    /// Lays out what has changed, as drawing a frame would.
    void Polish() { QQuickWindowPrivate::get(&surface)->polishItems(); }

    /// A picture of the window shows the art that is being painted off the frame for what is in view, as a player
    /// sees it a moment later: without it, a shot taken on a fast virtual clock catches a list half painted.
    QImage Grab()
    {
        // Laying out first lets items that have just come into view ask for their art, so that the
        // wait sees it. The second time takes in what arrived during the wait.
        Polish();
        const auto until = std::chrono::steady_clock::now() + kArtWait;
        while (IsPaintingArt() && std::chrono::steady_clock::now() < until)
        {
            QGuiApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        Polish();
        return surface.grabWindow();
    }

    bool IsPaintingArt() const
    {
        bool painting = false;
        ForEachItem(surface.contentItem(), [&](QQuickItem* item) {
            if (const auto* image = qobject_cast<QQuickImageBase*>(item))
                painting |= image->isVisible() && image->status() == QQuickImageBase::Loading;
        });
        // And the art being painted aside: what a picture waits for, shown or hidden, and what a list asked for ahead,
        // which its entries show as they scroll into view. A picture waits only on art that the painter has in hand.
        if (const auto* painter = dynamic_cast<const ArtProvider*>(engine.imageProvider("art")))
            painting |= painter->IsPainting();
        return painting;
    }

    // A limit, not a delay: the wait ends as soon as nothing is being painted, and after this long
    // the picture is taken as it is.
    static constexpr std::chrono::seconds kArtWait{3};

    void Send(QInputEvent&& event)
    {
        // Without this, an item moved since the last frame would be hit at its old place.
        Polish();
        // Qt judges double clicks and flicks by these stamps, so they follow the frames' clock
        // rather than real time.
        event.setTimestamp(toolkit.animations ? toolkit.animations->milliseconds() : 0);
        QGuiApplication::sendEvent(&surface, &event);
        // Qt Quick can hold pointer work back until the next frame; flushing it lets the caller
        // see its effect straight away.
        QQuickWindowPrivate::get(&surface)->deliveryAgentPrivate()->flushFrameSynchronousEvents(&surface);
    }

    QPointF OnSurface(Point point) const { return canvas->mapToScene({point.x, point.y}); }

    // `button` is the one that changed and `held` those down afterwards: a press passes left for
    // both, a release passes left and none, a drag none and left.
    void SendMouse(QEvent::Type type, Point point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        Send(QMouseEvent(type, OnSurface(point), surface.mapToGlobal(OnSurface(point)), button, held, {}));
    }

    void SendKey(int key, const QString& text = {})
    {
        Send(QKeyEvent(QEvent::KeyPress, key, {}, text));
        Send(QKeyEvent(QEvent::KeyRelease, key, {}, text));
    }

    Toolkit& toolkit;
    SceneServices services;
    QQmlEngine engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> layouts;
    Surface surface;
    int drawingCacheReleases = 0;
    QQuickItem* canvas = new QQuickItem(surface.contentItem());
    Lifetime lifetime;
};

bool Window::HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Window::Window(Options options) : mParts(std::make_unique<Parts>(options.mode))
{
    // This also drops whatever was logged while the toolkit was starting.
    warnings.clear();
    // What was learnt of another window's element types may not hold for this one's.
    ForgetElementTypes();
    Parts& parts = *mParts;
    // The engine takes ownership of the provider. `IsPaintingArt` looks it up by the same name.
    parts.engine.addImageProvider("art", new ArtProvider);
    parts.engine.rootContext()->setContextProperty("Scene", &parts.services);
    // Items scale about their centre by default, which would pull the canvas away from the
    // window's corner.
    parts.canvas->setTransformOrigin(QQuickItem::TopLeft);
    if (options.mode == Mode::Live)
        device::Device::instance().system.OpenUrl.Connect(
            parts.lifetime, [](const std::string& address) { QDesktopServices::openUrl(QUrl(ToQt(address))); });

    Surface& surface = parts.surface;
    // The format is read when the native window is created, so it must be set before the window is
    // shown.
    QSurfaceFormat format = surface.requestedFormat();
    // Without a depth buffer, opaque items vanish.
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    surface.setFormat(format);
    surface.setTitle("Zembrolt");
    surface.setColor(Qt::black);
    surface.setMinimumSize({kCanvasWidth / 2, kCanvasHeight / 2});
    surface.drawsByItself = options.mode == Mode::Live;
    surface.onResize = [&parts] { parts.FitCanvas(); };
    Resize(options.width, options.height);
    options.fullscreen ? surface.showFullScreen() : surface.show();
    surface.requestActivate();
    QGuiApplication::processEvents();

    mFrames = FrameLoop::instance().endOfFrame.Connect([this] { EndFrame(); });
}

Window::~Window()
{
    for (const Node& layout : canvas().children())
        layout.Destroy();
    Attachments::DeleteDestroyed();
    ForgetElementTypes();
    // The surface can still get events while the parts are being destroyed, and the callback
    // refers to those parts.
    mParts->surface.onResize = {};
}

void Window::EndFrame()
{
    Attachments::DeleteDestroyed();
    // In Live mode Qt's running event loop does the rest by itself.
    if (!mParts->toolkit.animations)
        return;
    // `processEvents` alone does not carry out deferred deletions when no event loop is running,
    // so they are sent explicitly.
    QGuiApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::processEvents();
    mParts->toolkit.animations->Advance(FrameLoop::instance().frame().unscaledDeltaTime);
    mParts->Polish();
}

void Window::Run()
{
    device::ApplicationEvents& application = device::Device::instance().application;
    bool isPaused = false;
    const auto setPaused = [&](bool paused) {
        // Only a change is raised, so a window closed while minimised does not announce a second
        // pause.
        if (std::exchange(isPaused, paused) != paused)
            RunAndLogExceptions([&] { application.Paused(paused); });
    };

    // Frames run no faster than the graphics settings' frame rate, which is read afresh for every frame.
    QTimer frames;
    FramePacer pacer;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setSingleShot(true);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        if (pacer.TryStart(FramePacer::Clock::now(), Graphics().targetFrameRate))
            FrameLoop::instance().RunFrame();
        // Rounded up, since a wait of 0.4 ms cut to 0 would wake the timer before the frame is
        // due, again and again. The timer is single and restarted after the frame, so slow frames
        // do not queue up.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(pacer.UntilDue(FramePacer::Clock::now()));
        frames.start(static_cast<int>(wait.count()));
    });
    QObject::connect(&mParts->surface, &QWindow::windowStateChanged, &frames,
                     [&](Qt::WindowState state) { setPaused(state == Qt::WindowMinimized); });
    const Connection quitting = application.Quitting.Connect([] { QGuiApplication::exit(); });
    frames.start(0);
    QGuiApplication::exec();

    // Pause comes before quitting. The flag keeps `Quitting` from being raised twice when the
    // application's own quit ended the loop.
    setPaused(true);
    if (!std::exchange(application.IsQuitting, true))
        RunAndLogExceptions([&] { application.Quitting(); });
}

Node Window::canvas() const
{
    return NodeOf(mParts->canvas);
}

bool Window::HasLayout(std::string_view name)
{
    return LayoutFolder().Exists(std::string(name) + ".qml");
}

std::vector<std::string> Window::LayoutNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::path file : LayoutFolder().List())
        if (file.extension() == ".qml")
            names.push_back(file.stem());
    return names;
}

Node Window::Load(std::string_view name, const Node& parent, bool isActive)
{
    // Each layout is compiled once and kept for later loads. A failed one is kept too, so loading
    // it again throws again.
    std::unique_ptr<QQmlComponent>& layout = mParts->layouts[std::string(name)];
    if (!layout)
        layout = std::make_unique<QQmlComponent>(
            &mParts->engine, QUrl::fromLocalFile(ToQt(LayoutFolder().PathOf(std::string(name) + ".qml").string())));
    const Node root = Create(*layout, parent, isActive);
    root.item()->setObjectName(ToQt(name));
    // The caller has the root in hand, so `UnboundNames` should not report it.
    Attachments::Of(root.item()).isBound = true;
    return root;
}

Node Window::Create(QQmlComponent& component, const Node& parent, bool isActive)
{
    // A component declared inside a layout brings its own context, through which it sees that
    // layout's ids; one loaded from a file uses the root context.
    QQmlContext* context = component.creationContext() ? component.creationContext() : mParts->engine.rootContext();
    // Creation is split so that visibility and parents are set before bindings are first evaluated
    // and completion handlers run. A null parent, a component that is not ready and a root that is
    // not an item all end in the exception below.
    auto* item = component.isReady() && parent ? qobject_cast<QQuickItem*>(component.beginCreate(context)) : nullptr;
    if (!item)
        throw LayoutError("A layout could not be built: " + component.errorString().toStdString());
    if (!isActive)
        item->setVisible(false);
    // The first parent owns the item's memory, the second places it in the scene as the last
    // child, above its siblings.
    item->setParent(parent.item());
    item->setParentItem(parent.item());
    component.completeCreate();

    // Behaviours are attached once the whole tree is complete. An element without the property
    // yields an empty name and is passed over.
    ForEachItem(item, [this](QQuickItem* each) {
        const std::string name = each->property("behaviour").toString().toStdString();
        if (mBehaviours.contains(name))
            mBehaviours[name](NodeOf(each));
        else if (!name.empty())
            qWarning("There is no behaviour %s", name.c_str());
    });
    return NodeOf(item);
}

void Window::OnLanguageChanged()
{
    // A counter rather than a language: its change is what makes bindings that read it evaluate
    // again.
    mParts->services.setProperty("language", mParts->services.language + 1);
}

void Window::CopyToClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string Window::ClipboardText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

std::vector<std::string> Window::UnboundNames(const Node& root) const
{
    std::vector<std::string> paths;
    for (QQuickItem* item : root.items())
        ForEachItem(item, [&](QQuickItem* each) {
            const Attachments* attached = Attachments::Find(each);
            if (!each->objectName().isEmpty() && !(attached && attached->isBound))
                paths.push_back(NodeOf(each).GetPath());
        });
    return paths;
}

const std::vector<std::string>& Window::layoutWarnings() const
{
    return warnings;
}

void Window::Resize(int width, int height)
{
    mParts->surface.resize(width, height);
    QGuiApplication::processEvents();
    // Fitted directly as well, since a resize event may come later or, when the size is unchanged,
    // not at all.
    mParts->FitCanvas();
}

bool Window::SaveScreenshot(const std::string& path)
{
    return mParts->Grab().save(ToQt(path), "PNG");
}

void Window::ReleaseDrawingCaches()
{
    mParts->surface.releaseResources();
    ++mParts->drawingCacheReleases;
}

int Window::drawingCacheReleases() const
{
    return mParts->drawingCacheReleases;
}

void Window::DrawFrame()
{
    mParts->surface.grabWindow();
}

std::vector<Tint> Window::ColorsAt(const std::vector<Point>& points)
{
    const QImage image = mParts->Grab();
    std::vector<Tint> colors;
    for (const Point point : points)
    {
        // From canvas units to the surface and then to device pixels: at a scale of 1.5 and a
        // ratio of 2, the point (100, 40) reads pixel (300, 120). A point outside the picture
        // gives a clear colour.
        const QPoint pixel = (mParts->OnSurface(point) * mParts->surface.devicePixelRatio()).toPoint();
        const QColor c = image.valid(pixel) ? image.pixelColor(pixel) : QColor(Qt::transparent);
        colors.push_back({static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
                          static_cast<float>(c.alphaF())});
    }
    return colors;
}

void Window::PointerDown(Point point)
{
    // A pointer comes to the place before it presses there, so what it hovered over before is left.
    mParts->SendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    mParts->SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Window::PointerMove(Point point)
{
    mParts->SendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void Window::PointerUp(Point point)
{
    mParts->SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void Window::Wheel(Point point, int notches)
{
    const QPointF position = mParts->OnSurface(point);
    mParts->Send(QWheelEvent(position, mParts->surface.mapToGlobal(position), {}, {0, notches * kWheelNotch}, {}, {},
                             Qt::NoScrollPhase, false));
}

void Window::Type(const std::string& text)
{
    // Goes by UTF-16 units, so a character beyond the basic plane, such as an emoji, is sent as
    // two keys.
    for (const QChar character : ToQt(text))
    {
        if (character == '\n' || character == '\b')
            mParts->SendKey(character == '\n' ? Qt::Key_Return : Qt::Key_Backspace);
        else if (character == '\t')
            mParts->SendKey(Qt::Key_Tab);
        else
            mParts->SendKey(Qt::Key_unknown, character);
    }
}

void Window::PressBackKey()
{
    // The release of the pair is what raises `OnBackKey`; the press goes on to the focused
    // element.
    mParts->SendKey(Qt::Key_Escape);
}

}
