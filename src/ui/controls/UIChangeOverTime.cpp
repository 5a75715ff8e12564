/*
 * Moves a number from the value now shown to a new target, a step each frame. The base class does
 * the timing and its subclasses draw the result.
 */
#include "ui/controls/UIChangeOverTime.h"

#include "foundation/text/NumberPattern.h"
#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

namespace ui
{

void UIChangeOverTime::SetValue(float value)
{
    // A change midway starts from the number on show: at 40 on the way to 100, a new value of 10
    // runs from 40 to 10.
    mStartingValue = mCurrentValue.value_or(value);
    mCurrentValue = mStartingValue;
    mTargetValue = value;
    mCurrentTick = 0;
    SetVisualValue(mStartingValue);
}

void UIChangeOverTime::SetValueInstant(float value)
{
    mCurrentValue = value;
    SetValue(value);
}

void UIChangeOverTime::OnUpdate()
{
    if (!mCurrentValue || mCurrentValue == mTargetValue)
        return;
    // Testing the time first avoids a division by a zero changeTime, and lands exactly on the
    // target, which the equality test above needs to stop.
    mCurrentValue = mCurrentTick >= changeTime
                        ? mTargetValue
                        : FloatMath::Lerp(mStartingValue, mTargetValue, mCurrentTick / changeTime);
    mCurrentTick += FrameLoop::instance().frame().deltaTime;
    SetVisualValue(*mCurrentValue);
}

void UIChangeImageFillOverTime::SetVisualValue(float value)
{
    image.SetFillAmount(value);
    if (mGradient)
        image.SetColor(mGradient->Evaluate(value));
}

void UIChangeTextMeshOverTime::SetTextPreferances(std::string prefix, std::string valueFormat, std::string suffix)
{
    mPrefix = std::move(prefix);
    mFormat = std::move(valueFormat);
    mSuffix = std::move(suffix);
}

void UIChangeTextMeshOverTime::SetVisualValue(float value)
{
    text.SetText(mPrefix + FormatNumber(value, mFormat) + mSuffix);
}

}
