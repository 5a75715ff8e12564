/*
 * Moves a node along a path of marks and mirrors the two values of a range slider into fields. For
 * the path, OnEnable collects the marks once, and Step then runs every frame: Progress turns
 * elapsed time into an eased share of the way, and PointAlong turns that share into a point. The
 * registration at the end makes these behaviours known to the window by name.
 */
#include "ui/developer/SceneScripts.h"

#include "foundation/util/Debug.h"
#include "platform/core/FrameLoop.h"
#include "ui/developer/EditFieldingLoadouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui
{

// Following a path

float ParticleFollowPath::Progress(float elapsed, float duration, float delay, LoopType loop)
{
    const float running = elapsed - delay;
    if (running <= 0)
        return 0;
    // A duration of zero or less counts as one completed run instead of dividing by zero.
    float t = duration > 0 ? running / duration : 1;
    switch (loop)
    {
    case LoopType::None:
        // Without this limit the cosine below would carry the node back towards the start after
        // the end.
        t = std::min(t, 1.0f);
        break;
    case LoopType::Loop:
        t = t - std::floor(t);
        break;
    case LoopType::PingPong:
        // One cycle is a run there and a run back: 1.5 runs fold to 0.5, halfway on the return.
        t = std::fmod(t, 2.0f);
        t = t > 1 ? 2 - t : t;
        break;
    }
    // Eases in and out: 0, 0.25, 0.5 and 1 become 0, about 0.15, 0.5 and 1.
    return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
}

// Progress is a share of the total length, not of the number of points. For (0,0), (3,0), (3,1)
// the total is 4, so 0.5 leaves 2 to go and gives (2,0).
scene::Point ParticleFollowPath::PointAlong(const std::vector<scene::Point>& points, float progress)
{
    if (points.empty())
        return {};
    std::vector<float> lengths;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        lengths.push_back(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
        total += lengths.back();
    }
    float remaining = std::clamp(progress, 0.0f, 1.0f) * total;
    for (size_t i = 0; i < lengths.size(); ++i)
    {
        // Segments of zero length are passed over, as they would divide by zero. A single point
        // has no segments and is returned below.
        if (remaining <= lengths[i] && lengths[i] > 0)
        {
            const float f = remaining / lengths[i];
            return {points[i].x + f * (points[i + 1].x - points[i].x),
                    points[i].y + f * (points[i + 1].y - points[i].y)};
        }
        remaining -= lengths[i];
    }
    return points.back();
}

void ParticleFollowPath::OnCreate()
{
    EveryFrame([this] { Step(); });
}

void ParticleFollowPath::OnEnable()
{
    // Enabling again neither collects the marks twice nor restarts the movement.
    if (std::exchange(mHasStarted, true))
        return;
    const std::string pathName = node.Has("pathName") ? node.GetString("pathName") : "None";
    if (pathName.empty() || pathName == "None")
        // A fault of the layout alone, which is no reason to stop the game.
        return Debug::LogWarning("PathName for ParticleFollowPath has not been set in current screen");
    const scene::Node path = scene::Window::instance().canvas().FindDeep(pathName);
    for (const scene::Node& mark : path.children())
        mPoints.push_back(mark.canvasRect().center());
    if (mPoints.empty())
        return Debug::LogWarning("The path " + pathName + " of ParticleFollowPath has no points");
    mIsMoving = true;
    Step();
}

void ParticleFollowPath::Step()
{
    if (!mIsMoving)
        return;
    const float duration = node.Has("time") ? node.GetFloat("time") : 1;
    const float delay = node.Has("delayTime") ? node.GetFloat("delayTime") : 0;
    const LoopType loop =
        EnumFromName<LoopType>(node.Has("loopType") ? node.GetString("loopType") : "None").value_or(LoopType::None);
    // The marks were stored in canvas coordinates, while the node is placed within its parent;
    // half its size is then taken off so that its centre rides the path.
    const scene::Point at = node.parent().FromCanvas(PointAlong(mPoints, Progress(mElapsed, duration, delay, loop)));
    const scene::Rect own = node.rect();
    node.SetPosition({at.x - own.width / 2, at.y - own.height / 2});
    // Checked after placing, so the node has already been put at the end when it stops.
    if (loop == LoopType::None && mElapsed >= delay + duration)
        mIsMoving = false;
    mElapsed += FrameLoop::instance().frame().deltaTime;
}

// The range slider's values

void sliderMM::OnCreate()
{
    // The fields are refreshed once a frame, so they can trail the slider until the next one.
    EveryFrame([this] {
        minvalue = MinMaxSlider.GetFloat("first");
        maxvalue = MinMaxSlider.GetFloat("second");
    });
}

void RegisterDeveloperBehaviours(scene::Window& window)
{
    window.RegisterBehaviour<ParticleFollowPath>("ParticleFollowPath");
    window.RegisterBehaviour<sliderMM>("sliderMM");
    window.RegisterBehaviour<EditFieldingLoadoutEntry>("EditFieldingLoadoutEntry");
}

}
