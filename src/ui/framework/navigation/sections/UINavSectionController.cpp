/*
 * Follows the movement of one pager, reports it to the shared section manager and moves the pager
 * to a page when asked. A drag records its direction and starts a short timer, and `OnUpdate` asks
 * the manager to snap once that runs out. The manager then calls back into `SnapTo` with the
 * active page. While `mAnimating` is set, movement does not change the sections, so pages that a
 * snap passes over are not entered.
 */
#include "ui/framework/navigation/sections/UINavSectionController.h"

#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"

namespace ui
{

using Direction = UINavSectionDirection;

namespace
{

constexpr float kSnapSeconds = 0.25f;

UINavSectionManager& Manager()
{
    return UIManager::instance().navSectionManager;
}

bool Overlap(const scene::Rect& a, const scene::Rect& b)
{
    // The comparisons are strict, so rectangles that only touch do not overlap: an element at x
    // 800 on a screen 800 wide counts as off it.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}

void UINavSectionController::OnStart()
{
    Manager().TryRegisterController(*this);
    mScrollBehaviour.scrollDelay = 0;
    mScrollBehaviour.scrollTime = kSnapSeconds;
    mScrollBehaviour.easingMode = EasingUtility::Easing::OutCubic;

    scrollRect.OnMoved(lifetime, [this] { OnScrollRect(); });
    scrollRect.OnStartDrag(lifetime, [this] { OnBeginDrag(); });
    scrollRect.OnEndDrag(lifetime, [this] { OnEndDrag(); });
    // A turn of the wheel counts as a drag.
    scrollRect.On("movementStarted", lifetime, [this] {
        // Movement that starts during a drag belongs to that drag. The flag is set before
        // `OnBeginDrag`, which sets `mDragging` and would spoil the test.
        mIsWheeling = !mDragging;
        if (mIsWheeling)
            OnBeginDrag();
    });
    scrollRect.On("movementEnded", lifetime, [this] {
        // Only a movement that began as a wheel turn ends the drag here. The end of a real drag
        // comes through `OnEndDrag` alone.
        if (std::exchange(mIsWheeling, false))
            OnEndDrag();
    });
    // Runs when focus is lost as well as when it returns, since the argument is ignored.
    device::Device::instance().application.Focused.Connect(lifetime, [this](bool) {
        mScrollDirection = Direction::None;
        if (node.activeInHierarchy())
            UpdateSections(true);
    });
}

void UINavSectionController::OnEnter()
{
    // The scroller forgets its target, so a snap that was under way would never end.
    mScrollBehaviour.OnEnter();
    // Left set, this flag would stop both the section updates and the automatic snap.
    mAnimating = false;
    // An empty value differs from every offset, so the next update culls even if the pager has not
    // moved.
    mCulledAt.reset();
}

void UINavSectionController::OnExit()
{
    // Sends the exit signals to the current pages but leaves this pager registered.
    Manager().Clear();
}

void UINavSectionController::OnDestroy()
{
    Manager().UnregisterController(*this);
}

void UINavSectionController::OnUpdate()
{
    // The scroller and the resize check may both move the pager, so culling comes last and works
    // from the resulting offset.
    mScrollBehaviour.OnUpdate();
    KeepPageThroughResize();
    if (autoSnap && !m_ActivateToggleOnly && !mAnimating && !mDragging && mAutoSnapTimer > 0)
    {
        // Zero means that no snap is due. With the default of 0.001 seconds, a frame of 0.016 uses
        // up the timer at once, so the snap starts on the first update after the release.
        mAutoSnapTimer -= FrameLoop::instance().frame().unscaledDeltaTime;
        if (mAutoSnapTimer <= 0)
            Manager().SnapToActiveSection();
    }
    if (const scene::Point offset = scrollRect.offset(); std::exchange(mCulledAt, offset) != offset)
        DisableOffscreen();
}

void UINavSectionController::KeepPageThroughResize()
{
    // A page as large as the view grows and shrinks with it, so after the window changes its size the same offset
    // shows parts of two pages: the active page is put back in place at once, and stays active. A page larger than
    // the view is one that the player scrolls through, and is left where it is.
    const scene::Rect view = node.rect();
    const std::pair size{view.width, view.height};
    // The first call only records the size, because the empty value falls back to the current one.
    // A change during a drag is recorded too, but does not move the page under the player's
    // finger.
    if (std::exchange(mViewSize, size).value_or(size) == size || mDragging)
        return;
    const bool horizontal = IsHorizontalScroll();
    for (const UINavSection* section : sections)
        if (Manager().IsSectionActive(*section))
        {
            const scene::Rect page = section->node.rect();
            // The tolerance of one unit absorbs rounding. If the view grows from 800 to 1000, a
            // page that is now 1000 is put back, while one of 1500 is left.
            if (std::abs(horizontal ? page.width - view.width : page.height - view.height) < 1)
                SnapInstantly(section->node);
            return;
        }
}

void UINavSectionController::DisableOffscreen() const
{
    const scene::Rect screen = scene::Window::instance().canvas().rect();
    for (const scene::Node& element : m_ScrollElements)
        element.SetAlpha(Overlap(element.canvasRect(), {0, 0, screen.width, screen.height}) ? 1 : 0);
}

void UINavSectionController::UpdateSections(bool updateNavigation) const
{
    Manager().Update(*this, updateNavigation, screenAutoSnapNormalized, mScrollDirection);
}

void UINavSectionController::OnScrollRect()
{
    if (mDragging)
        UpdateScrollDirection();
    if (!mAnimating && node.activeInHierarchy())
        UpdateSections(false);
}

void UINavSectionController::OnBeginDrag()
{
    mScrollDirection = Direction::None;
    mDragging = true;
    mDragStart = scrollRect.offset();
    mAutoSnapTimer = 0;
}

void UINavSectionController::OnEndDrag()
{
    mDragging = false;
    UpdateScrollDirection();
    // The direction is taken once more from the final offset before the timer can lead to a snap.
    mAutoSnapTimer = autoSnapTimer;
}

void UINavSectionController::UpdateScrollDirection()
{
    // Compares with where the drag began, not with the last move. From y 100 to 140 is `Down`; a
    // drag that ends where it began counts as `Right` or `Up`.
    if (IsHorizontalScroll())
        mScrollDirection = scrollRect.offset().x < mDragStart.x ? Direction::Left : Direction::Right;
    else
        mScrollDirection = scrollRect.offset().y > mDragStart.y ? Direction::Down : Direction::Up;
}

ScrollToBehaviourKVO::Mode UINavSectionController::Axis() const
{
    return IsHorizontalScroll() ? ScrollToBehaviourKVO::Mode::Horizontal : ScrollToBehaviourKVO::Mode::Vertical;
}

void UINavSectionController::SnapTo(const scene::Node& target, float offset)
{
    if (!target)
        return;
    // An earlier snap may still be waiting for its last frame. Its `EndSnap` would clear
    // `mAnimating` in the middle of this one.
    mSnapEnd.Stop();
    mAnimating = true;
    mAutoSnapTimer = 0;
    mScrollBehaviour.SetScrollTarget(
        target, Axis(), false, [this] { OnSnapComplete(); }, offset, offset);
}

void UINavSectionController::SnapInstantly(const scene::Node& target)
{
    mSnapEnd.Stop();
    // Holds back `OnScrollRect` for moves raised during the jump, so the sections are updated just
    // once, afterwards, together with the navigation.
    mAnimating = true;
    mScrollBehaviour.SetScrollTarget(target, Axis(), true);
    mAnimating = false;
    UpdateSections(true);
}

void UINavSectionController::OnSnapComplete()
{
    // `mAnimating` stays set for one more frame, and the handle lets a new snap cancel this
    // ending.
    mSnapEnd = routines.After(NextFrame(), [this] { EndSnap(); });
}

void UINavSectionController::EndSnap()
{
    mAutoSnapTimer = 0;
    // Cleared before the update, so that the direction of the finished drag no longer affects
    // which page is chosen.
    mScrollDirection = Direction::None;
    mAnimating = false;
    if (autoSnap)
        UpdateSections(true);
}

}
