#pragma once

#include "ui/controls/Scrolling.h"
#include "ui/framework/navigation/sections/UINavSectionManager.h"

namespace ui
{

/// A scroll view of pages, which settles on the active one when the player lets it go. Its layout is a
/// `SectionPager`, and its screen lists it in `widgets`.
class UINavSectionController : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUnload() override { OnDestroy(); }
    void OnUpdate() override;

    /// Eases the element to the middle of the view, and by the offset beyond it.
    void SnapTo(const scene::Node& target, float offset = 0);
    void SnapInstantly(const scene::Node& target);
    bool IsHorizontalScroll() const { return scrollRect.GetBool("horizontal"); }
    bool isAnimating() const { return mAnimating; }

    const scene::ScrollView scrollRect{node};
    bool autoSnap = true;
    /// Real seconds from the end of a drag to the snap.
    float autoSnapTimer = 0.001f;
    /// How far inside a page, as a fraction of its size, lies the point that makes it active.
    float screenAutoSnapNormalized = 0.1f;
    /// Only toggles and callers snap the pager, never the end of a drag.
    bool m_ActivateToggleOnly = false;

private:
    void OnDestroy() override;
    void OnScrollRect();
    void OnBeginDrag();
    void OnEndDrag();
    void UpdateScrollDirection();
    void UpdateSections(bool updateNavigation) const;
    void OnSnapComplete();
    void EndSnap();
    void DisableOffscreen() const;
    void KeepPageThroughResize();
    ScrollToBehaviourKVO::Mode Axis() const;

    ScrollToBehaviourKVO& mScrollBehaviour = *scene::Attach<ScrollToBehaviourKVO>(node);
    scene::Many<UINavSection> sections{this, "section"};
    scene::Many<scene::Node> m_ScrollElements{this, "scrollElement"};
    bool mAnimating = false;
    bool mDragging = false;
    bool mIsWheeling = false;
    float mAutoSnapTimer = 0;
    UINavSectionDirection mScrollDirection = UINavSectionDirection::None;
    scene::Point mDragStart;
    std::optional<scene::Point> mCulledAt;
    std::optional<std::pair<float, float>> mViewSize;
    RoutineHandle mSnapEnd;
};

}
