#pragma once

#include "foundation/util/Easing.h"
#include "platform/scene/Elements.h"

#include <deque>
#include <optional>

namespace ui
{

/// A vertical list without ends: an entry that has scrolled out at one end is moved to the other, and the host is told
/// to fill it. Where the host forbids that, the list springs back. One of known length is a `scene::RecyclingGrid`.
class InfiniteScrollKVO : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// It takes no drags until `SetOnMovementCallback({})`, or the end of an eased scroll or of a return.
    void OnEnter();
    /// Nothing is recycled or held back until the screen is set up.
    void OnUpdate(bool isScreenSetup);

    /// Beyond the end it gives one more entry, hidden, and from the reserves if there are any.
    scene::Node GetOrCreateEntry(int index);
    /// Counted from the top. Throws `std::out_of_range`.
    scene::Node GetEntry(int index) const { return mList.at(index); }
    int GetListCount() const { return static_cast<int>(mList.size()); }
    void HideAllEntries() const;
    /// Moves the entries after it to the reserves.
    void HideAfterIndex(int index);

    /// Eases the entry towards the middle of the view, the next time that the list glides.
    void ApplyEasing(const scene::Node& entry) { mEasing = Ease{entry}; }
    /// One step that brings the entry closer to the middle.
    void AutoCentre(const scene::Node& entry);
    void ApplyMovement(float upwards, bool isScreenSetup);

    /// While there is one, the host moves the list from it, once a frame, and the player cannot.
    void SetOnMovementCallback(std::function<void()> callback);
    void SetOnRecycleCallback(std::function<void(bool toTop)> callback) { mOnRecycle = std::move(callback); }
    void SetAllowedToRecycleAtTop(bool isAllowed) { mMayRecycleAtTop = isAllowed; }
    void SetAllowedToRecycleAtBottom(bool isAllowed) { mMayRecycleAtBottom = isAllowed; }
    bool GetIsInteractable() const { return mInteractable; }
    /// The height that the entries must cover.
    int GetMaxSizeForContent() const { return static_cast<int>(viewHeight() + 2 * thresholdOffset()); }

    bool enableInertia = false;
    /// What a second of gliding leaves of the speed.
    float decelerationRate = 0.125f;
    float minimumStopVelocity = 5;
    /// How many quarters of the view an entry must be out of it to be recycled.
    int thresholdOffsetMultiplier = 0;
    EasingUtility::Easing easingType = EasingUtility::Easing::OutSin;

private:
    struct Ease
    {
        scene::Node entry;
        std::optional<float> start;
        float target = 0;
        float timer = 0;
    };

    void OnCreate() override;
    void Drag(float pointerY);
    void Glide(bool isScreenSetup);
    void StepEasing();
    void SpringBack();
    void CheckViewportBounds();
    void HoldAtEnd(float upwards);
    void LeaveBounds(bool atTop);
    bool TryRecycle(bool toTop);

    float viewHeight() const { return node.rect().height; }
    float thresholdOffset() const;
    float top() const { return content.rect().y; }
    float height() const;
    void SetTop(float y) const { content.SetPosition({0, y}); }
    /// How far the entry's centre lies below the view's.
    float OffCentre(const scene::Node& entry) const;

    scene::Node content{this, "content"};
    scene::Template prefab{this, "entry"};
    scene::PointerArea pointer{this, "pointer"};

    std::deque<scene::Node> mList;
    std::deque<scene::Node> mReserves;
    std::function<void()> mOnMovement;
    std::function<void(bool)> mOnRecycle;
    std::optional<Ease> mEasing;
    /// Upwards, in units a second.
    float mVelocity = 0;
    /// Only during a drag.
    std::optional<float> mLastPointerY;
    bool mMayRecycleAtTop = true;
    bool mMayRecycleAtBottom = true;
    bool mInteractable = false;
    bool mApplyVelocity = false;
    bool mIsOutOfBoundsTop = false;
    bool mIsOutOfBoundsBottom = false;
};

}
