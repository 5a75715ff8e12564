#pragma once

#include "platform/scene/Elements.h"
#include "ui/controls/AnimatedFloat.h"

#include <optional>

namespace ui
{

/// Base of the behaviours that make their label count to a new number. The first number is shown at once.
class CountingLabel : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    float lerpTime = 0.4f;

protected:
    void CountTo(float value);
    void JumpTo(float value);
    virtual std::string Format(float value) const = 0;

    const scene::Label label{node};
    AnimatedFloat mLerp;

private:
    void OnCreate() override;
};

/// A decimal number, such as a run rate.
class UIFloatTextLerpHelper final : public CountingLabel
{
public:
    using CountingLabel::CountingLabel;

    void SetValue(float target, bool instantSet = false);
    void SetValueNow(float target);
    /// In place of the number, until that changes.
    void SetText(const std::string& text);
    /// A pattern of `FormatNumber`.
    void SetDisplayStringFormat(std::string format) { labelFormat = std::move(format); }

private:
    std::string Format(float value) const override;

    std::string labelFormat = "F2";
    std::optional<float> mTargetValue;
};

/// Runs, or runs and wickets. A single and a reset to 0 jump, and only the runs count.
class UIRunsTextLerpHelper final : public CountingLabel
{
public:
    using CountingLabel::CountingLabel;

    void Set(int value) { Change(value, std::nullopt); }
    void SetValue1DashValue2(int value1, int value2) { Change(value1, value2); }
    void InstantSet(int value1, std::optional<int> value2 = {});

private:
    void Change(int value1, std::optional<int> value2);
    std::string Format(float value) const override;

    std::optional<int> mCurrentValue;
    std::optional<int> mCurrentValue2;
};

}
