#pragma once

#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"
#include "platform/scene/Behaviour.h"

#include <map>

class QQmlComponent;

namespace scene
{

class LayoutError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// The game's window. It shows a canvas of at least 1280 by 720 units, scaled to fit, and builds layouts on it.
/// It needs the `Platform` and the `Device`.
class Window : public SingleInstance<Window>
{
public:
    static constexpr int kCanvasWidth = 1280;
    static constexpr int kCanvasHeight = 720;

    enum class Mode
    {
        /// For a player: `Run` drives the frames.
        Live,
        /// The caller runs the frames, on its own clock, and the layouts' animations follow that clock.
        Driven,
        /// The same without a display. Meshes are not drawn.
        Offscreen,
    };

    struct Options
    {
        Mode mode = Mode::Live;
        int width = kCanvasWidth;
        int height = kCanvasHeight;
        bool fullscreen = false;
    };

    static bool HasDisplay();

    explicit Window(Options options);
    ~Window();

    /// Runs frames until the window is closed or the application quits. Pause is raised on minimising and before
    /// closing, and not when the window merely loses focus.
    void Run();

    Node canvas() const;
    /// Builds the layout <name>.qml as the last child of the parent. Throws `LayoutError`.
    Node Load(std::string_view name, const Node& parent, bool isActive = true);
    static bool HasLayout(std::string_view name);
    static std::vector<std::string> LayoutNames();
    Node Create(QQmlComponent& component, const Node& parent, bool isActive = true);

    /// Lets a layout give an element this behaviour by itself, with `property string behaviour: "<name>"`.
    template <class T>
    void RegisterBehaviour(const std::string& name)
    {
        mBehaviours[name] = [](const Node& element) { Attach<T>(element); };
    }

    /// Gives the labels that name a text id their texts.
    std::function<std::string(const std::string& textId)> translate;
    void OnLanguageChanged();
    void CopyToClipboard(const std::string& text);
    std::string ClipboardText() const;

    /// Escape, or the mouse's back button.
    Signal<> OnBackKey;
    /// Anywhere, before the element under the pointer hears of it.
    Signal<> OnPointerReleased;
    // For the sound, the vibration and the tracking that every button and toggle has.
    Signal<const Node&> OnControlPressed;
    Signal<const Node&> OnControlClicked;

    // For tests and scripts

    /// The named elements below the root that no code has asked for, by their paths. Each is a misspelling or dead.
    std::vector<std::string> UnboundNames(const Node& root) const;
    /// How many times the renderer has been asked to let go of what it keeps.
    int drawingCacheReleases() const;
    /// Everything that a layout has been warned of. Each is also logged.
    const std::vector<std::string>& layoutWarnings() const;
    void Resize(int width, int height);
    /// As PNG. False when it could not be written.
    bool SaveScreenshot(const std::string& path);
    /// Lets the renderer go of what it keeps from frame to frame to use again: its copies of what it sent to be drawn,
    /// the room it sends from and its pipelines, and the pictures that nothing shows now. It makes them again as the
    /// next frames need them; glyphs and what is shown stay. What it keeps at each place is as large as the most that
    /// it has ever drawn there, so a long screen calls this at its pauses, and what its frames kept does not gather
    /// while it is up.
    void ReleaseDrawingCaches();
    /// Draws what is there now, as the display would show it, without waiting for art that is being painted. A
    /// window without a display draws only when asked, so this is how a benchmark times drawing.
    void DrawFrame();
    /// The colours drawn at points of the canvas, from one drawing. Without a display nothing is drawn, and each is
    /// clear.
    std::vector<Tint> ColorsAt(const std::vector<Point>& points);

    // Real events, so whatever covers a point of the canvas takes them.
    void PointerDown(Point point);
    void PointerMove(Point point);
    void PointerUp(Point point);
    void Wheel(Point point, int notches);
    void Type(const std::string& text);
    void PressBackKey();

private:
    struct Parts;

    void EndFrame();

    std::unique_ptr<Parts> mParts;
    std::map<std::string, std::function<void(const Node&)>> mBehaviours;
    Connection mFrames;
};

}
