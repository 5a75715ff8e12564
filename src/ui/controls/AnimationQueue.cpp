/*
 * Runs queued animations from the front, one at a time, removing an entry when it completes or its
 * time stamp is outdated.
 */
#include "ui/controls/AnimationQueue.h"

#include <algorithm>

namespace ui
{

using scene::Animator;

AnimationQueueEntry AnimationQueueEntry::OfState(scene::Node containers, Animator animators, std::string state,
                                                 float endNormalizedTime, float startDelayTimeSec)
{
    // Captured by copy, since the entry outlives this call's parameters.
    return {[=] { AnimationQueue::PlayAnimations(containers, animators, state); },
            [=] { return AnimationQueue::CheckAnimationEnded(animators, state, endNormalizedTime); },
            startDelayTimeSec};
}

bool AnimationQueue::Queued::Advance(float deltaTime)
{
    if (started)
        return !checkEndedAction || checkEndedAction();
    // Only the front entry is advanced, so a delay starts counting once the entries before it are
    // gone.
    startDelayTimeSec -= deltaTime;
    if (startDelayTimeSec > 0)
        return false;
    started = true;
    if (startAction)
        startAction();
    return !startAction;
}

void AnimationQueue::Update(float deltaTime)
{
    if (mQueuedAnimations.empty())
        return;
    Queued& first = mQueuedAnimations.front();
    // An outdated entry is removed without being advanced, so its start action does not run.
    if (first.timeStamp != mAnimationTimeStamp || first.Advance(deltaTime))
        mQueuedAnimations.pop_front();
}

void AnimationQueue::PlayAnimations(const scene::Node& containers, const Animator& animators, std::string_view state)
{
    // Activation comes first, because animators inactive in the hierarchy are skipped below.
    containers.SetActive(true);
    for (const Animator animator : animators.Each())
        if (animator.activeInHierarchy())
            animator.Play(state);
}

bool AnimationQueue::CheckAnimationEnded(const Animator& animators, std::string_view state, float normalizedTime)
{
    // With an end of 0.9, an animator at 0.4 in this state holds the entry; one in another state
    // does not.
    return std::ranges::none_of(animators.Each(), [&](const Animator& animator) {
        return animator.state() == state && animator.normalizedTime() < normalizedTime;
    });
}

}
