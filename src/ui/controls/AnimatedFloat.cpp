/*
 * Eases a number from where it stands to a target as Update adds up frame time, then settles
 * exactly on the target.
 */
#include "ui/controls/AnimatedFloat.h"

#include "foundation/util/FloatMath.h"

namespace ui
{

using FloatMath::Approximately;

void AnimatedFloat::SetValue(float value, Animation animation, float delay, float duration, Easing curve)
{
    // These settings stay in force for later calls of the shorter overload.
    mCurve = curve;
    mAnimationDelay = delay;
    mAnimationDuration = duration;
    SetValue(value, animation);
}

void AnimatedFloat::SetValue(float value, Animation animation)
{
    if (animation == Animation::DontAnimate)
    {
        if (!Approximately(value, mValue))
            SetValueNoAnimation(value);
    }
    else if (!Approximately(value, mTargetValue) || !Approximately(mValue, mTargetValue))
    {
        // Also reached for an unchanged target when the value is away from it, as after
        // SetValueNoAnimation.
        mPreviousValue = mValue;
        mTargetValue = value;
        SetState(State::Animating);
    }
}

void AnimatedFloat::SetValueNoAnimation(float value)
{
    mValue = value;
    SetState(State::Idle);
}

void AnimatedFloat::SetState(State state)
{
    mState = state;
    mStateTimer = 0;
}

void AnimatedFloat::Update(float deltaTime)
{
    if (!isAnimating())
        return;
    mStateTimer += deltaTime;
    if (mStateTimer <= mAnimationDelay)
        return;
    // With delay 0.5 and duration 2, a timer at 1.5 gives progress 0.5.
    const float progress = FloatMath::Clamp01((mStateTimer - mAnimationDelay) / mAnimationDuration);
    mValue = EasingUtility::EaseByType(mCurve, mPreviousValue, mTargetValue, progress);
    if (Approximately(progress, 1))
        FinishAnimation();
}

}
