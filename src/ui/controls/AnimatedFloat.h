#pragma once

#include "foundation/util/Easing.h"

namespace ui
{

/// A number that moves to its target along a curve, after a delay. Its owner updates it every frame.
class AnimatedFloat
{
public:
    using Easing = EasingUtility::Easing;

    enum class State
    {
        Idle,
        Animating,
    };

    enum class Animation
    {
        Animate,
        DontAnimate,
    };

    /// Asking again for the target of a running animation restarts it from the value that it has reached.
    void SetValue(float value, Animation animation, float delay, float duration, Easing curve);
    void SetValue(float value, Animation animation);
    /// The target stays as it was.
    void SetValueNoAnimation(float value);
    void FinishAnimation() { SetValueNoAnimation(mTargetValue); }
    void Update(float deltaTime);

    void SetState(State state);
    void SetCurve(Easing curve) { mCurve = curve; }
    void SetAnimationDelay(float seconds) { mAnimationDelay = seconds; }
    void SetAnimationDuration(float seconds) { mAnimationDuration = seconds; }

    float value() const { return mValue; }
    State state() const { return mState; }
    bool isAnimating() const { return mState == State::Animating; }

private:
    State mState = State::Idle;
    float mStateTimer = 0;
    Easing mCurve = Easing::Linear;
    float mAnimationDelay = 0;
    float mAnimationDuration = 1;
    float mValue = 0;
    float mPreviousValue = 0;
    float mTargetValue = 0;
};

}
