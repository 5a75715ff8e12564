#pragma once

#include "foundation/util/Enum.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"
#include "platform/scene/Window.h"

#include <string>
#include <vector>

namespace ui
{

/// How a tween goes on once it has reached its end.
ENUM(LoopType, None, Loop, PingPong);

/// Moves its element, a particle effect as a rule, along a path of the scene, with a sine ease in and out. The layout
/// gives `pathName`, the name of an element whose children mark the path's points in order, `time` and `delayTime`
/// in seconds and `loopType`:
///
///     Item { property string behaviour: "ParticleFollowPath"; property string pathName: "sparkPath" ... }
class ParticleFollowPath : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Where along the path the element is at this time after the start, from 0 to 1, eased.
    static float Progress(float elapsed, float duration, float delay, LoopType loop);
    /// The point that lies that far along the polyline, by its length.
    static scene::Point PointAlong(const std::vector<scene::Point>& points, float progress);

    bool isMoving() const { return mIsMoving; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Step();

    std::vector<scene::Point> mPoints;
    float mElapsed = 0;
    bool mIsMoving = false;
    bool mHasStarted = false;
};

/// Mirrors the two values of its range slider, named "MinMaxSlider", into `minvalue` and `maxvalue`.
class sliderMM : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    float minvalue = 0;
    float maxvalue = 0;

private:
    void OnCreate() override;

    scene::Element MinMaxSlider{this, "MinMaxSlider"};
};

/// Lets layouts give their elements the developer's behaviours by name.
void RegisterDeveloperBehaviours(scene::Window& window);

}
