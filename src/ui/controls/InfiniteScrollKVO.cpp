/*
 * Moves a column of entries under the view by setting the top of its content, where a smaller y is
 * higher up. Drags and glides go through ApplyMovement, which sets the speed and then either holds
 * the list at a closed end or recycles one entry. OnUpdate runs one motion a frame: the spring
 * back from an end comes first, then an eased scroll, then the glide. Player control and a
 * movement callback exclude each other, and SetOnMovementCallback switches between them.
 */
#include "ui/controls/InfiniteScrollKVO.h"

#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

namespace ui
{

using scene::Node;
using scene::Point;

namespace
{

/// How far an edge must be past a line to count as beyond it.
constexpr float kSlack = 50;
/// From the middle of the view to either edge of the band that counts as centred.
constexpr float kCentreBand = 100 + kSlack;
constexpr float kNudge = 80;
constexpr float kReturnSpeed = 2000;
constexpr float kEasingStep = 200;
// With steps of 200, one eased scroll covers at most 2000 units.
constexpr int kMostEasingSteps = 10;
constexpr float kEasingSeconds = 0.5f;
constexpr float kEasingArrival = 5;

float DeltaTime()
{
    return FrameLoop::instance().frame().deltaTime;
}

}

void InfiniteScrollKVO::OnCreate()
{
    pointer.OnDown(lifetime, [this](Point) {
        if (!mInteractable)
            return;
        mApplyVelocity = false;
        mVelocity = 0;
    });
    pointer.OnBeginDrag(lifetime, [this](Point point) {
        if (mInteractable)
            mLastPointerY = point.y;
    });
    pointer.OnDrag(lifetime, [this](Point point) { Drag(point.y); });
    pointer.OnEndDrag(lifetime, [this](Point) {
        mLastPointerY.reset();
        // The flag is added to, not assigned: a glide that a movement callback drives goes on
        // although the player has no control.
        mApplyVelocity |= mInteractable;
        CheckViewportBounds();
    });
}

void InfiniteScrollKVO::OnEnter()
{
    mEasing.reset();
    mLastPointerY.reset();
    mVelocity = 0;
    mInteractable = mApplyVelocity = mIsOutOfBoundsTop = mIsOutOfBoundsBottom = false;
    mMayRecycleAtTop = mMayRecycleAtBottom = true;
    // Centres the content: a view of 1000 and entries of 1400 put the top at -200, with 200 hidden
    // at either end.
    SetTop((viewHeight() - height()) / 2);
}

Node InfiniteScrollKVO::GetOrCreateEntry(int index)
{
    if (index < GetListCount())
        return GetEntry(index);
    if (mReserves.empty())
        return mList.emplace_back(prefab.Instantiate(content, false));
    mList.push_back(mReserves.front());
    mReserves.pop_front();
    // A reused node still has its old place among its siblings, and the layout must follow the
    // order of mList.
    mList.back().SetAsLastSibling();
    return mList.back();
}

void InfiniteScrollKVO::HideAllEntries() const
{
    for (const Node& entry : mList)
        entry.SetActive(false);
}

void InfiniteScrollKVO::HideAfterIndex(int index)
{
    // An index of -1 keeps nothing, and one past the end keeps everything.
    const int kept = std::clamp(index + 1, 0, GetListCount());
    for (int i = kept; i < GetListCount(); ++i)
        mReserves.emplace_back(mList[i]).SetActive(false);
    mList.resize(kept);
}

void InfiniteScrollKVO::SetOnMovementCallback(std::function<void()> callback)
{
    mOnMovement = std::move(callback);
    // An empty callback hands the list to the player and stops the glide. A filled one does the
    // reverse, since Glide is what calls it.
    mInteractable = !mOnMovement;
    mApplyVelocity = !mInteractable;
}

float InfiniteScrollKVO::thresholdOffset() const
{
    // A view of 1000 and a multiplier of 2 give 500, and so 2000 units for the entries to cover.
    return thresholdOffsetMultiplier * std::trunc(viewHeight() / 4);
}

float InfiniteScrollKVO::height() const
{
    // Entries may have just been filled or moved, so the layout is brought up to date before it is
    // measured.
    content.Call("forceLayout");
    return content.rect().height;
}

float InfiniteScrollKVO::OffCentre(const Node& entry) const
{
    content.Call("forceLayout");
    return top() + entry.rect().center().y - viewHeight() / 2;
}

void InfiniteScrollKVO::AutoCentre(const Node& entry)
{
    // An entry 200 below the middle moves up by 80 to 120, which lies within the band of 150, and
    // further calls leave it there.
    if (const float distance = OffCentre(entry); std::abs(distance) > kCentreBand)
        ApplyMovement(std::copysign(kNudge, distance), false);
}

void InfiniteScrollKVO::Drag(float pointerY)
{
    // A pointer that goes from 500 to 480 moves the list 20 upwards. The stored position is
    // replaced in the same step, so each event adds just its own distance.
    if (mInteractable && mLastPointerY && !mIsOutOfBoundsTop && !mIsOutOfBoundsBottom)
        ApplyMovement(*std::exchange(mLastPointerY, pointerY) - pointerY, true);
}

void InfiniteScrollKVO::ApplyMovement(float upwards, bool isScreenSetup)
{
    SetTop(top() - upwards);
    if (!isScreenSetup)
        return;
    // A frame without duration would otherwise divide by zero.
    mVelocity = DeltaTime() > 0 ? upwards / DeltaTime() : 0;
    if (upwards > 0 && !mMayRecycleAtBottom && top() + height() <= viewHeight() + kSlack)
        HoldAtEnd(upwards);
    else if (upwards < 0 && !mMayRecycleAtTop && top() >= -kSlack)
        HoldAtEnd(upwards);
    else if (upwards != 0)
        TryRecycle(upwards < 0);
}

// Lets a closed end be pulled into the view until it is 150 from the middle. In a view of 1000 the
// top edge may thus come down to just above 350; a step that reaches this is undone and the speed
// dropped. The edge is measured again after the undoing, and if it is still too far and no drag is
// under way, the spring back begins.
void InfiniteScrollKVO::HoldAtEnd(float upwards)
{
    const bool atTop = upwards < 0;
    const float middle = viewHeight() / 2;
    const auto isOverstretched = [&] { return (atTop ? middle - top() : top() + height() - middle) <= kCentreBand; };
    if (isOverstretched())
    {
        SetTop(top() + upwards);
        mVelocity = 0;
    }
    if (!mLastPointerY && isOverstretched())
        LeaveBounds(atTop);
}

bool InfiniteScrollKVO::TryRecycle(bool toTop)
{
    if (mList.empty() || !(toTop ? mMayRecycleAtTop : mMayRecycleAtBottom))
        return false;
    const Node entry = toTop ? mList.back() : mList.front();
    const float size = entry.rect().height;
    // How far the entry lies wholly outside the view. With the top at -300 and a first entry of
    // 200, that is 100; a threshold of 0 lets it go to the bottom, and the top becomes -100.
    const float outside = toTop ? top() + height() - size - viewHeight() : -(top() + size);
    if (outside < thresholdOffset())
        return false;
    std::ranges::rotate(mList, toTop ? mList.end() - 1 : mList.begin() + 1);
    toTop ? entry.SetSiblingIndex(0) : entry.SetAsLastSibling();
    // The others stay where the player sees them.
    SetTop(top() + (toTop ? -size : size));
    // Called last, so that the host finds the entry at its new index, 0 or the last one.
    if (mOnRecycle)
        mOnRecycle(toTop);
    return true;
}

void InfiniteScrollKVO::LeaveBounds(bool atTop)
{
    (atTop ? mIsOutOfBoundsTop : mIsOutOfBoundsBottom) = true;
    mInteractable = false;
    mVelocity = 0;
}

// An edge counts as reached while up to 50 units beyond it are still hidden, so a top of -40
// starts the return. Content shorter than the view can set both flags.
void InfiniteScrollKVO::CheckViewportBounds()
{
    if (top() >= -kSlack)
        LeaveBounds(true);
    if (top() + height() <= viewHeight() + kSlack)
        LeaveBounds(false);
}

void InfiniteScrollKVO::OnUpdate(bool isScreenSetup)
{
    if (mIsOutOfBoundsBottom || mIsOutOfBoundsTop)
        SpringBack();
    else if (mApplyVelocity)
        mEasing ? StepEasing() : Glide(isScreenSetup);
}

void InfiniteScrollKVO::SpringBack()
{
    const float rest = mIsOutOfBoundsBottom ? viewHeight() - height() : 0;
    const float step = kReturnSpeed * DeltaTime();
    // Clamping the resting place to what one frame can reach gives either a full step or the exact
    // place, which is why the comparison below can be exact. In 0.02 seconds a top of 100 goes to
    // 60.
    const float next = std::clamp(rest, top() - step, top() + step);
    SetTop(next);
    if (next != rest)
        return;
    (mIsOutOfBoundsBottom ? mIsOutOfBoundsBottom : mIsOutOfBoundsTop) = false;
    mEasing.reset();
    SetOnMovementCallback({});
}

void InfiniteScrollKVO::Glide(bool isScreenSetup)
{
    // The power makes the slowing independent of the frame rate: at a rate of 0.125, a third of a
    // second halves the speed. Without inertia the speed is 0 at once.
    mVelocity = enableInertia ? mVelocity * std::pow(decelerationRate, DeltaTime()) : 0;
    if (enableInertia)
        ApplyMovement(mVelocity * DeltaTime(), isScreenSetup);
    CheckViewportBounds();
    // The callback is copied because it may call SetOnMovementCallback, which would replace the
    // function while it runs.
    if (const auto onMovement = mOnMovement)
        onMovement();
    else if (std::abs(mVelocity) < minimumStopVelocity)
        mApplyVelocity = false;
}

void InfiniteScrollKVO::StepEasing()
{
    Ease& ease = *mEasing;
    // Measured at the first step, when the entries have been laid out, and not when the scroll was
    // requested.
    if (!ease.start)
    {
        const float distance = OffCentre(ease.entry);
        // Whole steps that bring the entry into the centre band: 700 away gives 550 / 200, rounded
        // up to 3, so the list moves 600 and leaves 100. An entry already in the band gives 0.
        const int steps = FloatMath::CeilToInt((std::abs(distance) - kCentreBand) / kEasingStep);
        ease.start = top();
        ease.target = top() - std::copysign(kEasingStep * std::clamp(steps, 0, kMostEasingSteps), distance);
    }
    ease.timer += DeltaTime() / kEasingSeconds;
    SetTop(FloatMath::Lerp(*ease.start, ease.target, EasingUtility::EaseByType(easingType, 0, 1, ease.timer)));
    if (ease.timer < 1 && std::abs(ease.target - top()) > kEasingArrival)
        return;

    // Read before the reset, because ease refers to what mEasing holds.
    const bool hasMovedDown = ease.target > *ease.start;
    mEasing.reset();
    SetOnMovementCallback({});
    // The easing itself recycles nothing, so entries that left the view are moved now. One try for
    // each entry bounds the loop.
    for (int left = GetListCount(); left > 0 && TryRecycle(hasMovedDown);)
        --left;
    CheckViewportBounds();
}

}
