#pragma once

#include "game/ports/Stage.h"
#include "platform/core/Routine.h"
#include "platform/scene/Node.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/ButtonClickSound.h"
#include "presentation/graphics/ArtSceneManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"

namespace presentation
{

/// What stands behind the screens, in the window, and what is heard: the splash between sessions, the stadium and
/// the graphics quality. It needs the `Window`.
class SceneStage final : public game::Stage
{
public:
    /// How long the splash stays before a session begins.
    static constexpr float kSplashSeconds = 1.2f;

    SceneStage();
    ~SceneStage() override;

    void ShowSplash(std::function<void()> onComplete) override;
    void LoadGraphicsScenes() override;
    bool AreGraphicsScenesReady() const override { return mGraphics && mGraphics->isReady(); }
    void LoadArtScenes() override;
    bool AreArtScenesReady() const override { return mArt && mArt->isReady(); }
    void ApplyStoredQuality() override { mQuality.Setup(); }
    void CachePlayerPortraits(const model::Team&) override {}
    void UnloadScenes(std::function<void()> onComplete) override;

    void StartAudio() override;
    void StopAllSounds() override { mAudio.StopAll(); }
    void StartMatchAudio() override { mAudio.OnMatchStart(); }
    void EndMatchAudio() override;
    void SaveVolume() override { mAudio.SaveVolume(); }
    void RestoreVolume() override { mAudio.RestoreVolume(); }
    void MuteMusicAndEffects() override;
    void ReloadMuteStateFromPrefs() override { mAudio.ReloadMuteStateFromPrefs(); }

    void PauseMatchForSkip() override {}
    void ResumeMatchAfterSkip() override {}
    void StopMatch() override {}

private:
    void Later(std::function<void()> action);

    GraphicsQualityManager mQuality;
    AudioManager mAudio;
    ButtonClickSound mClickSound;
    scene::Node mSplash;
    std::optional<GraphicsManager> mGraphics;
    std::optional<ArtSceneManager> mArt;
    RoutineOwner mRoutines;
};

}
