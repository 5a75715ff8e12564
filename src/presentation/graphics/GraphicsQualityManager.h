#pragma once

#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"
#include "platform/scene/Behaviour.h"

#include <string_view>

namespace presentation
{

/// The graphics quality: which level is in force, stored on the device, and what it asks of the drawing. Levels read
/// back from storage are lowered from `Low` to `VeryLow` and from `High` to `Medium`, which the stored preferences of
/// players rely on.
class GraphicsQualityManager : public SingleInstance<GraphicsQualityManager>
{
public:
    enum class GraphicsQualitySetting
    {
        VeryLow,
        Low,
        Medium,
        High,
        VeryHigh,
        Count,
    };
    using Level = GraphicsQualitySetting;

    static constexpr std::string_view QUALITY_SETTING_PREF = "GraphicsQuality";

    GraphicsQualityManager() = default;

    void Setup();
    bool isReady() const { return mIsReady; }
    GraphicsQualitySetting currentQuality();
    bool useCloserFog();
    bool useUIBackgroundEffects();
    bool showsParticles() { return currentQuality() != Level::VeryLow; }
    void ApplyQuality(GraphicsQualitySetting level, bool userInput);
    void GraphicsPromptDenied() { m_PromptDenied = true; }
    bool promptDenied() const { return m_PromptDenied; }

    Signal<GraphicsQualitySetting> OnQualityChanged;
    Signal<> OnUserQualityChangeFinished;

private:
    void InitialiseQuality();

    GraphicsQualitySetting mCurrentQuality = Level::Medium;
    bool mQualityInitialized = false;
    bool m_PromptDenied = false;
    bool mIsReady = false;
};

/// Keeps its element only at the higher levels, where the interface's background effects are drawn.
class UIQualityController : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Connection mChanges;
};

}
