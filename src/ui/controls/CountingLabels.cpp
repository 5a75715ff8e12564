/*
 * Drives labels that count to a new number. CountTo and JumpTo feed one AnimatedFloat, and while
 * it animates the frame callback writes its value to the label through the subclass's Format. The
 * subclasses remember the last target and decide whether a change counts or jumps, so whatever
 * Format reads must be stored before either call.
 */
#include "ui/controls/CountingLabels.h"

#include "foundation/text/NumberPattern.h"
#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

namespace ui
{

void CountingLabel::OnCreate()
{
    EveryFrame([this] {
        if (!mLerp.isAnimating())
            return;
        mLerp.Update(FrameLoop::instance().frame().deltaTime);
        label.SetText(Format(mLerp.value()));
    });
}

void CountingLabel::CountTo(float value)
{
    // A target that arrives in the middle of a count leaves the running duration alone.
    if (!mLerp.isAnimating())
        mLerp.SetAnimationDuration(lerpTime);
    mLerp.SetValue(value, AnimatedFloat::Animation::Animate);
}

void CountingLabel::JumpTo(float value)
{
    mLerp.SetValueNoAnimation(value);
    label.SetText(Format(value));
}

void UIFloatTextLerpHelper::SetValue(float target, bool instantSet)
{
    if (instantSet || !mTargetValue)
        SetValueNow(target);
    else if (std::exchange(mTargetValue, target) != target)
        CountTo(target);
}

void UIFloatTextLerpHelper::SetValueNow(float target)
{
    mTargetValue = target;
    JumpTo(target);
}

void UIFloatTextLerpHelper::SetText(const std::string& text)
{
    // A count still running would write its number over this text at the next frame.
    if (mLerp.isAnimating())
        mLerp.FinishAnimation();
    label.SetText(text);
}

std::string UIFloatTextLerpHelper::Format(float value) const
{
    return FormatNumber(value, labelFormat);
}

void UIRunsTextLerpHelper::InstantSet(int value1, std::optional<int> value2)
{
    mCurrentValue = value1;
    mCurrentValue2 = value2;
    JumpTo(static_cast<float>(value1));
}

void UIRunsTextLerpHelper::Change(int value1, std::optional<int> value2)
{
    // Going from 12-1 to 12-2 gives CountTo nothing to count, so the label has to be rewritten by
    // a jump.
    const bool isOnlySecondChanged = value1 == mCurrentValue && value2 != mCurrentValue2;
    if (!mCurrentValue || value1 == 0 || std::abs(value1 - *mCurrentValue) == 1 || isOnlySecondChanged)
        return InstantSet(value1, value2);
    // Format reads this during the count: from 40-2 to 46-3 the label shows 3 from the first step.
    mCurrentValue2 = value2;
    if (std::exchange(mCurrentValue, value1) != value1)
        CountTo(static_cast<float>(value1));
}

std::string UIRunsTextLerpHelper::Format(float value) const
{
    const std::string first = std::to_string(FloatMath::TruncateToInt(value));
    return mCurrentValue2 ? first + "-" + std::to_string(*mCurrentValue2) : first;
}

}
