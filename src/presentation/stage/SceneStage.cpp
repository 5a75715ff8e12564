/*
 * Covers the start of a session with a splash, holds the graphics and art scenes, and passes sound
 * and pause requests to the audio manager and the match playback. The splash runs as a coroutine
 * with its own routine owner, so restarting it leaves a callback pending from UnloadScenes alone.
 * Scene managers are made on first load and dropped on unload.
 */
#include "presentation/stage/SceneStage.h"

#include "foundation/util/Easing.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "presentation/audio/UIAudioTrigger.h"
#include "presentation/match/SimManager.h"

namespace presentation
{

SceneStage::SceneStage() : mClickSound(scene::Window::instance())
{
    scene::Window::instance().RegisterBehaviour<UIQualityController>("UIQualityController");
}

SceneStage::~SceneStage()
{
    // The routines use this object and its splash node, so they stop before anything is torn down.
    mSplashRoutines.StopAll();
    mRoutines.StopAll();
    mArt.reset();
    mGraphics.reset();
    mSplash.Destroy();
}

void SceneStage::Later(std::function<void()> action)
{
    mRoutines.After(NextFrame(), [action = std::move(action)] {
        if (action)
            action();
    });
}

void SceneStage::ShowSplash(std::function<void()> onComplete)
{
    scene::Window& window = scene::Window::instance();
    // The old sequence stops before its node goes, or it would go on writing to it. If its
    // onComplete has not run yet, it never will.
    mSplashRoutines.StopAll();
    mSplash.Destroy();
    mSplash = window.Load("Splash", window.canvas());
    mHasCompletedSplashSequence = false;
    mSplashRoutines.Start(SplashSequence(std::move(onComplete)));
}

namespace
{

/// A slow frame counts for no more than this, so that it cannot cut a fade short.
constexpr float kLongestStep = 1.0f / 15;

float FrameStep()
{
    // Unscaled time keeps the fade independent of game speed. A 2 s stall counts as 1/15 s, so the
    // 1.5 s logo fade takes at least 23 frames.
    return std::clamp(FrameLoop::instance().frame().unscaledDeltaTime, 0.0f, kLongestStep);
}

}

Routine SceneStage::SplashSequence(std::function<void()> onComplete)
{
    mSplash.Set("logoOpacity", 1.0f);
    mSplash.Set("backgroundOpacity", 1.0f);
    // Gives the splash a frame at full opacity before onComplete starts its work.
    co_await NextFrame();

    // The session starts behind the splash, and is under way at once.
    if (onComplete)
        onComplete();
    const auto isShown = [this] { return !isFrontDoorShown || isFrontDoorShown(); };
    while (!isShown())
    {
        // The interface of the session is laid over the splash as it comes, so the splash keeps to the top.
        mSplash.SetAsLastSibling();
        co_await NextFrame();
    }
    co_await Fade("logoOpacity", kLogoFadeSeconds);
    co_await Fade("backgroundOpacity", kBackgroundFadeSeconds);
    mSplash.Destroy();
    mSplash = {};
    mHasCompletedSplashSequence = true;
}

// The coroutine keeps only the pointer, so the layer name must outlive the fade, as a literal
// does.
Routine SceneStage::Fade(const char* layer, float seconds)
{
    for (float timer = 0; timer < seconds; timer += FrameStep())
    {
        mSplash.SetAsLastSibling();
        mSplash.Set(layer, EasingUtility::EaseByType(EasingUtility::Easing::OutSin, 1, 0,
                                                     std::clamp(timer / seconds, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // The loop ends before the eased value reaches its end, so zero is set here. With zero seconds
    // the loop is skipped, and so is its division.
    mSplash.Set(layer, 0.0f);
}

void SceneStage::LoadGraphicsScenes()
{
    if (!mGraphics)
        mGraphics.emplace();
    mGraphics->Setup();
}

void SceneStage::LoadArtScenes()
{
    if (!mArt)
        mArt.emplace();
    mArt->LoadBootScenes();
}

void SceneStage::UnloadScenes(std::function<void()> onComplete)
{
    mArt.reset();
    mGraphics.reset();
    // The callback runs on the next frame, never inside this call, and may be empty.
    Later(std::move(onComplete));
}

void SceneStage::StartAudio()
{
    mAudio.Setup();
    mAudio.StartMusic();
}

void SceneStage::EndMatchAudio()
{
    mAudio.OnMatchEnd();
    mAudio.ChangeListener(AudioManager::ListenerType::All);
}

void SceneStage::PauseMatchForSkip()
{
    if (SimManager* playback = SimManager::instance())
    {
        // ResumeMatchAfterSkip must name this same pause source.
        playback->timeManager.Pause(engine::SimTimeManager::PauseSource::PlayerInput);
        playback->StopCurrentPlay();
    }
}

void SceneStage::ResumeMatchAfterSkip()
{
    if (SimManager* playback = SimManager::instance())
        playback->timeManager.UnPause(engine::SimTimeManager::PauseSource::PlayerInput);
}

void SceneStage::MuteMusicAndEffects()
{
    mAudio.Mute(AudioManager::AudioType::Music);
    mAudio.Mute(AudioManager::AudioType::Sfx);
}

}
