#pragma once

#include "ui/controls/UIBase.h"

#include <limits>

namespace ui
{

/// Eases a horizontal store strip until an element is in its middle. It sits on the scroll view.
class StoreScreenScroll : public UIBase
{
public:
    static constexpr float kAnimTime = 0.8f;

    using UIBase::UIBase;

    void ResetStoreScroll();
    void UpdateInitialPosition(const scene::Node& target);
    bool WillScrollToTarget(const scene::Node& target) const;
    void SetTarget(const scene::Node& target);
    /// As far as the content reaches, and 0 when it is no wider than the view.
    float GetTargetXPosition(const scene::Node& target) const;
    bool IsAnimating() const { return mTimer < mAnimTime; }

private:
    void OnCreate() override;
    void Step();

    const scene::ScrollView scrollRect{node};
    /// The view's own rectangle, against which the content's width is measured.
    const scene::Node mLayoutParentRectTransform{node};
    int mDefaultElatsticity = 0;
    scene::Point mInitialPosition;
    scene::Point mTargetPosition;
    float mTimer = std::numeric_limits<float>::max();
    float mAnimTime = kAnimTime;
};

}
