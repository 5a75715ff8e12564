#pragma once

#include "presentation/graphics/ColorGradient.h"
#include "ui/controls/UIBase.h"

#include <optional>

namespace ui
{

/// Moves the number that its element shows to a new one, at a constant rate. The first is shown at once.
class UIChangeOverTime : public UIBase
{
public:
    using UIBase::UIBase;

    void SetValue(float value);
    void SetValueInstant(float value);
    void OnUpdate() override;

    float changeTime = 1;

protected:
    virtual void SetVisualValue(float value) = 0;

private:
    float mStartingValue = 0;
    std::optional<float> mCurrentValue;
    float mTargetValue = 0;
    float mCurrentTick = 0;
};

class UIChangeImageFillOverTime final : public UIChangeOverTime
{
public:
    using UIChangeOverTime::UIChangeOverTime;

    /// Colours the image by how full it is.
    void SetGradient(presentation::ColorGradient gradient) { mGradient = std::move(gradient); }

private:
    void SetVisualValue(float value) override;

    const scene::Image image{node};
    std::optional<presentation::ColorGradient> mGradient;
};

class UIChangeSliderOverTime final : public UIChangeOverTime
{
public:
    using UIChangeOverTime::UIChangeOverTime;

private:
    void SetVisualValue(float value) override { scene::Slider(node).SetValue(value); }
};

class UIChangeTextMeshOverTime final : public UIChangeOverTime
{
public:
    using UIChangeOverTime::UIChangeOverTime;

    /// The format is a pattern of `FormatNumber`.
    void SetTextPreferances(std::string prefix, std::string valueFormat, std::string suffix);

    const scene::Label text{node};

private:
    void SetVisualValue(float value) override;

    std::string mPrefix;
    std::string mFormat = "0";
    std::string mSuffix;
};

}
