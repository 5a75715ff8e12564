#pragma once

#include "platform/scene/Elements.h"

#include <deque>

namespace ui
{

/// One animation of an `AnimationQueue`.
struct AnimationQueueEntry
{
    /// Shows the containers and plays a state, until that has got to the normalised time.
    static AnimationQueueEntry OfState(scene::Node containers, scene::Animator animators, std::string state,
                                       float endNormalizedTime, float startDelayTimeSec = 0);

    /// Without one the entry is over as soon as its delay is.
    std::function<void()> startAction;
    /// Asked once a frame, from the frame after the start.
    std::function<bool()> checkEndedAction;
    float startDelayTimeSec = 0;
};

/// Plays a widget's short animations one after another. Its owner updates it every frame.
class AnimationQueue
{
public:
    void Add(AnimationQueueEntry entry) { mQueuedAnimations.push_back({std::move(entry), mAnimationTimeStamp}); }
    /// Everything queued so far is dropped, one entry a frame.
    void UpdateTimeStamp() { ++mAnimationTimeStamp; }
    void Update(float deltaTime);
    /// Nothing is queued or plays.
    bool IsEmpty() const { return mQueuedAnimations.empty(); }

    static void PlayAnimations(const scene::Node& containers, const scene::Animator& animators, std::string_view state);
    /// True also when no animator is in the state.
    static bool CheckAnimationEnded(const scene::Animator& animators, std::string_view state, float normalizedTime);

private:
    struct Queued : AnimationQueueEntry
    {
        int64_t timeStamp;
        bool started = false;

        /// True when it is complete.
        bool Advance(float deltaTime);
    };

    /// A deque, so that an entry may add another while it runs.
    std::deque<Queued> mQueuedAnimations;
    int64_t mAnimationTimeStamp = 0;
};

}
