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
    // The splash's timing: the logo and then the background fade in turn.
    static constexpr float kLogoFadeSeconds = 1.5f;
    static constexpr float kBackgroundFadeSeconds = 0.75f;

    SceneStage();
    ~SceneStage() override;

    /// Starts the session a frame later, and fades once the front door is shown behind it.
    void ShowSplash(std::function<void()> onComplete) override;
    /// Whether the splash has faded since it last began.
    bool hasCompletedSplashSequence() const { return mHasCompletedSplashSequence; }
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

    /// The match clock stops, and the delivery being shown with it, so that none plays on into the skipped balls.
    void PauseMatchForSkip() override;
    void ResumeMatchAfterSkip() override;
    void StopMatch() override {}

    /// The splash waits for it to hold before it fades. Nothing set, it waits for nothing.
    std::function<bool()> isFrontDoorShown;

private:
    void Later(std::function<void()> action);
    Routine SplashSequence(std::function<void()> onComplete);
    Routine Fade(const char* layer, float seconds);

    GraphicsQualityManager mQuality;
    AudioManager mAudio;
    ButtonClickSound mClickSound;
    scene::Node mSplash;
    bool mHasCompletedSplashSequence = false;
    std::optional<GraphicsManager> mGraphics;
    std::optional<ArtSceneManager> mArt;
    RoutineOwner mRoutines;
    /// The splash's own, which a new splash stops without touching the scenes' routines.
    RoutineOwner mSplashRoutines;
};

}
