/*
 * Eases the store strip sideways so that a target comes to its middle. SetTarget stores the start
 * and end offsets and zeroes mTimer, and Step then moves the strip each frame until mTimer reaches
 * mAnimTime. The timer starts at the largest float, so the strip rests until a first target is
 * set.
 */
#include "ui/store/StoreScreenScroll.h"

#include "foundation/util/Debug.h"
#include "foundation/util/Easing.h"
#include "platform/core/FrameLoop.h"
#include "ui/controls/Scrolling.h"

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

/// A move this small is no move.
constexpr float kSameSpot = 1;

/// Flickable.StopAtBounds: the strip does not overshoot while it is being eased.
constexpr int kStopAtBounds = 0;

}

void StoreScreenScroll::OnCreate()
{
    // A store scroll needs its scroll view.
    GameUtility::Assert(bool(mLayoutParentRectTransform));
    // Kept so that Step can give the view its own behaviour back after a move.
    if (scrollRect)
        mDefaultElatsticity = scrollRect.GetInt("boundsBehavior");
    EveryFrame([this] { Step(); });
}

float StoreScreenScroll::GetTargetXPosition(const scene::Node& target) const
{
    if (!mLayoutParentRectTransform || scrollRect.maximumOffset().x <= 0)
        return 0;
    const float x = GameUtility::GetScrollRectTargetPosition(target, scrollRect, GameUtility::AnchorType::X,
                                                             GameUtility::AnchorLocation::CenterHorizontal)
                        .x;
    // Near the end of the strip a target can't be centred: if 1100 is wanted and the maximum is
    // 900, the result is 900.
    return std::min(x, scrollRect.maximumOffset().x);
}

bool StoreScreenScroll::WillScrollToTarget(const scene::Node& target) const
{
    return std::abs(GetTargetXPosition(target) - mInitialPosition.x) > kSameSpot;
}

void StoreScreenScroll::SetTarget(const scene::Node& target)
{
    if (!WillScrollToTarget(target))
        return;
    node.ForceLayout();
    mInitialPosition = scrollRect.offset();
    mTargetPosition = {GetTargetXPosition(target), mInitialPosition.y};
    mTimer = 0;
    scrollRect.Set("boundsBehavior", kStopAtBounds);
}

void StoreScreenScroll::Step()
{
    if (!IsAnimating() || !scrollRect)
        return;
    mTimer += FrameLoop::instance().frame().unscaledDeltaTime;
    // At 0.2 of 0.8 seconds t is 0.25, and the cubic ease has covered about 58% of the way. The
    // clamp makes the last step land exactly on the target.
    const float t = mAnimTime <= 0 ? 1 : std::clamp(mTimer / mAnimTime, 0.0f, 1.0f);
    const float x =
        EasingUtility::EaseByType(EasingUtility::Easing::OutCubic, mInitialPosition.x, mTargetPosition.x, t);
    scrollRect.SetOffset({x, scrollRect.offset().y});
    if (!IsAnimating())
        scrollRect.Set("boundsBehavior", mDefaultElatsticity);
}

void StoreScreenScroll::ResetStoreScroll()
{
    if (scrollRect)
        scrollRect.SetOffset({0, scrollRect.offset().y});
    mInitialPosition = {};
    mTargetPosition = {};
}

void StoreScreenScroll::UpdateInitialPosition(const scene::Node& target)
{
    mInitialPosition = {GetTargetXPosition(target), 0};
}

}
