/*
 * Settles which quality level is in force, from the stored preference or from a call, and passes
 * its numbers to the 3D graphics settings. The preference is read on first need, so the level can
 * be asked for before Setup. Interface elements follow the level through a signal.
 */
#include "presentation/graphics/GraphicsQualityManager.h"

#include "platform/core/Platform.h"
#include "platform/scene/Graphics3D.h"

#include <array>

namespace presentation
{

namespace
{

struct LevelSettings
{
    float renderScale;
    int textureMipLimit;
};

// One row for each level from VeryLow to VeryHigh, indexed by the enum's value, so a new level
// needs a row here.
constexpr std::array<LevelSettings, 5> kLevels = {{{0.5f, 2}, {1, 1}, {1, 1}, {1, 0}, {1, 0}}};
constexpr int kTargetFrameRate = 60;

}

void GraphicsQualityManager::InitialiseQuality()
{
    if (!std::exchange(mQualityInitialized, true))
    {
        const int stored =
            Platform::instance().preferences.GetInt(QUALITY_SETTING_PREF, static_cast<int>(Level::Medium));
        // A stored number that is no level, such as -1 or 5, gives Medium.
        mCurrentQuality =
            stored >= 0 && stored < static_cast<int>(Level::Count) ? static_cast<Level>(stored) : Level::Medium;
    }
    if (mCurrentQuality == Level::Low)
        mCurrentQuality = Level::VeryLow;
    else if (mCurrentQuality == Level::High)
        mCurrentQuality = Level::Medium;
    if (!scene::SupportsAstc6x6())
        scene::Graphics().textureMipLimit = 1;
}

void GraphicsQualityManager::Setup()
{
    InitialiseQuality();
    ApplyQuality(mCurrentQuality, false);
    mIsReady = true;
}

GraphicsQualityManager::GraphicsQualitySetting GraphicsQualityManager::currentQuality()
{
    InitialiseQuality();
    return mCurrentQuality;
}

bool GraphicsQualityManager::useCloserFog()
{
    return currentQuality() < Level::Medium;
}

bool GraphicsQualityManager::useUIBackgroundEffects()
{
    // High never gets this far, because currentQuality() lowers it to Medium, so only VeryHigh
    // passes.
    return currentQuality() > Level::Medium;
}

void GraphicsQualityManager::ApplyQuality(GraphicsQualitySetting level, bool userInput)
{
    const int index = std::clamp(static_cast<int>(level), 0, static_cast<int>(Level::Count) - 1);
    scene::GraphicsSettings& graphics = scene::Graphics();
    if (graphics.qualityLevel != index)
        graphics.qualityLevel = index;
    Platform::instance().preferences.SetInt(QUALITY_SETTING_PREF, index);
    mCurrentQuality = static_cast<Level>(index);
    graphics.targetFrameRate = kTargetFrameRate;
    graphics.renderScale = kLevels[static_cast<size_t>(index)].renderScale;
    graphics.textureMipLimit = kLevels[static_cast<size_t>(index)].textureMipLimit;
    // Comes after mCurrentQuality is set, since listeners such as UIQualityController read the
    // level back through the manager.
    OnQualityChanged(mCurrentQuality);
    if (userInput)
        OnUserQualityChangeFinished();
}

void UIQualityController::OnCreate()
{
    // Held from creation on, so that an element which Refresh switched off can come back.
    if (GraphicsQualityManager::exists())
        mChanges = GraphicsQualityManager::instance().OnQualityChanged.Connect([this](auto) { Refresh(); });
}

void UIQualityController::Refresh()
{
    if (GraphicsQualityManager::exists())
        node.SetActive(GraphicsQualityManager::instance().useUIBackgroundEffects());
}

}
