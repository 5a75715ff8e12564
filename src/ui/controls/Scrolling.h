#pragma once

#include "foundation/util/Easing.h"
#include "ui/controls/UIBase.h"

#include <optional>

namespace GameUtility
{

/// The axes along which a scroll view is moved.
enum class AnchorType
{
    X,
    Y,
    Both,
};

/// Where in the view the target ends up. On an axis that it says nothing of, that is the view's start.
enum class AnchorLocation
{
    Top,
    CenterVertical,
    ViewPortVertical,
    Bottom,
    Left,
    CenterHorizontal,
    Right,
    None,
};

/// The offset that puts the target there, as far as the content reaches.
scene::Point GetScrollRectTargetPosition(const scene::Node& target, const scene::ScrollView& view, AnchorType type,
                                         AnchorLocation location);
void SnapScrollRectTo(const scene::Node& target, const scene::ScrollView& view, AnchorType type,
                      AnchorLocation location);

}

namespace ui
{

/// Eases the scroll view that it is attached to until an element is centred.
class ScrollToBehaviourKVO : public UIBase
{
public:
    enum class Mode
    {
        Horizontal,
        Vertical,
    };

    using UIBase::UIBase;

    /// The first scroll after it waits for `scrollDelay`.
    void OnEnter() override;
    void OnUpdate() override;
    /// The offsets are added to where the view would come to rest.
    void SetScrollTarget(scene::Node target, Mode mode, bool instantUpdate = false,
                         std::function<void()> onComplete = {}, float yOffset = 0, float xOffset = 0);

    float scrollDelay = 0.5f;
    float scrollTime = 0.5f;
    EasingUtility::Easing easingMode = EasingUtility::Easing::Linear;
    /// Where the target's centre comes to rest, as a share of the view.
    float centeringOffset = 0.5f;

private:
    struct Path
    {
        scene::Point start, end;
    };

    Path MeasurePath() const;

    const scene::ScrollView view{node};
    scene::Node mScrollTarget;
    Mode mMode = Mode::Horizontal;
    scene::Point mShift;
    std::optional<Path> mPath;
    float mScrollTimer = 0;
    std::function<void()> mOnComplete;
};

/// Tabs over one vertical scroll view, each of which glides to its section. When the player lets the view go, it
/// settles on the nearest section. The layout names them "tab", "section" and "scroll".
class MultiScreenToggleController : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetTarget(int tab);
    void ReadjustTabs();

    Signal<int> OnTabReached;

private:
    void OnCreate() override;
    void Glide();

    scene::Many<scene::Button> tabs{this, "tab"};
    scene::Many<scene::Node> sections{this, "section"};
    scene::ScrollView scroll{this, "scroll"};
    int mTarget = 0;
    std::optional<float> mTargetScroll;
};

}
