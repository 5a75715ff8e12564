/*
 * Moves scroll views to a target in three ways. The free functions compute an offset and set it at
 * once. ScrollToBehaviourKVO eases along a path that it measures at the first update after a
 * target is set, and then calls back. MultiScreenToggleController glides at a steady speed to the
 * section of a tab, chosen by a click or by where a drag ends.
 */
#include "ui/controls/Scrolling.h"

#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

using scene::Node;
using scene::Point;

namespace GameUtility
{

namespace
{

Point AlignmentOf(AnchorLocation location)
{
    switch (location)
    {
    case AnchorLocation::CenterVertical:
    case AnchorLocation::ViewPortVertical:
        return {0, 0.5f};
    case AnchorLocation::Bottom:
        return {0, 1};
    case AnchorLocation::CenterHorizontal:
        return {0.5f, 0};
    case AnchorLocation::Right:
        return {1, 0};
    default:
        return {0, 0};
    }
}

}

Point GetScrollRectTargetPosition(const Node& target, const scene::ScrollView& view, AnchorType type,
                                  AnchorLocation location)
{
    // Without a target the present offset is returned, so a snap leaves the view where it is.
    if (!target)
        return view.offset();
    const Point wanted = view.OffsetToShow(target, AlignmentOf(location));
    // The axis that the type leaves out keeps its present offset.
    return {type == AnchorType::Y ? view.offset().x : wanted.x, type == AnchorType::X ? view.offset().y : wanted.y};
}

void SnapScrollRectTo(const Node& target, const scene::ScrollView& view, AnchorType type, AnchorLocation location)
{
    view.SetOffset(GetScrollRectTargetPosition(target, view, type, location));
}

}

namespace ui
{

namespace
{

constexpr float kShortestScroll = 5;
/// As a share of the whole scroll.
constexpr float kTabArrivalDistance = 0.01f;

float DeltaTime()
{
    return FrameLoop::instance().frame().deltaTime;
}

}

void ScrollToBehaviourKVO::OnEnter()
{
    mScrollTarget = {};
    // The delay is time below zero: the timer has to run through scrollDelay and then scrollTime
    // before the scroll is over.
    mScrollTimer = -scrollDelay;
}

void ScrollToBehaviourKVO::SetScrollTarget(Node target, Mode mode, bool instantUpdate, std::function<void()> onComplete,
                                           float yOffset, float xOffset)
{
    mScrollTarget = std::move(target);
    mMode = mode;
    mShift = {xOffset, yOffset};
    mOnComplete = std::move(onComplete);
    mPath.reset();
    // A target set during the delay keeps what is left of it, and a later one starts from 0. An
    // instant one starts at the end, so the update below finishes the scroll and calls back before
    // this method returns.
    mScrollTimer = instantUpdate ? scrollTime : std::min(mScrollTimer, 0.0f);
    if (instantUpdate)
        OnUpdate();
}

ScrollToBehaviourKVO::Path ScrollToBehaviourKVO::MeasurePath() const
{
    // The target may have just been filled or moved, and its rectangle is read next.
    view.ForceLayout();
    const Point centre = view.FromCanvas(mScrollTarget.canvasRect().center());
    const Point start = view.offset();
    const Point limit = view.maximumOffset();
    Point end = start;
    if (mMode == Mode::Vertical)
        end.y = std::clamp(start.y + centre.y - centeringOffset * view.rect().height + mShift.y, 0.0f, limit.y);
    else
        end.x = std::clamp(start.x + centre.x - centeringOffset * view.rect().width + mShift.x, 0.0f, limit.x);
    return {start, end};
}

void ScrollToBehaviourKVO::OnUpdate()
{
    if (!mScrollTarget)
        return;
    mScrollTimer += DeltaTime();
    if (!mPath)
        mPath = MeasurePath();
    const auto [start, end] = *mPath;
    const bool isOver = mScrollTimer >= scrollTime;
    const float eased = isOver ? 1 : EasingUtility::EaseByType(easingMode, 0, 1, mScrollTimer / scrollTime);
    view.SetOffset({FloatMath::Lerp(start.x, end.x, eased), FloatMath::Lerp(start.y, end.y, eased)});
    // A path under 5 units counts as done after one update, without waiting for the timer.
    if (!isOver && std::hypot(end.x - start.x, end.y - start.y) >= kShortestScroll)
        return;
    // Target and callback are cleared before the call, so that the callback can set a new target
    // without losing it.
    mScrollTarget = {};
    if (const auto onComplete = std::exchange(mOnComplete, {}))
        onComplete();
}

void MultiScreenToggleController::OnCreate()
{
    // Tabs and sections are paired by index, so both must have the same order.
    for (int tab = 0; tab < tabs.size(); ++tab)
        tabs[tab].OnClick(lifetime, [this, tab] { SetTarget(tab); });
    // A glide still under way would pull against the finger.
    scroll.OnStartDrag(lifetime, [this] { mTargetScroll.reset(); });
    scroll.OnEndDrag(lifetime, [this] { ReadjustTabs(); });
    EveryLateFrame([this] { Glide(); });
}

void MultiScreenToggleController::SetTarget(int tab)
{
    mTarget = tab;
    mTargetScroll = scroll.OffsetToShow(sections[tab], {0, 0}).y;
}

void MultiScreenToggleController::ReadjustTabs()
{
    const float centre = scroll.canvasRect().center().y;
    const auto nearest = std::ranges::min_element(
        sections, {}, [&](const Node& section) { return std::abs(section.canvasRect().center().y - centre); });
    // Without sections there is nothing to go to.
    if (nearest != sections.end())
        SetTarget(static_cast<int>(nearest - sections.begin()));
}

void MultiScreenToggleController::Glide()
{
    const float from = scroll.offset().y;
    if (!mTargetScroll || *mTargetScroll == from)
        return mTargetScroll.reset();
    // The whole scroll takes a second.
    const float length = scroll.maximumOffset().y;
    const float step = length * DeltaTime();
    // A last section shorter than the view cannot reach its top: an offset of 1900 in a scroll of
    // 1500 becomes 1500, which the glide can arrive at.
    const float target = std::min(*mTargetScroll, length);
    const float next = std::clamp(target, from - step, from + step);
    // In a scroll of 2000, a step that ends within 20 of the target goes straight to it.
    const bool hasArrived = std::abs(target - next) <= kTabArrivalDistance * length;
    scroll.SetOffset({0, hasArrived ? target : next});
    if (!hasArrived)
        return;
    // Cleared first, so that a target set from OnTabReached would stay.
    mTargetScroll.reset();
    OnTabReached(mTarget);
}

}
