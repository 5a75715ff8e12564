#include "presentation/stage/SceneStage.h"

#include "platform/scene/Window.h"
#include "presentation/audio/UIAudioTrigger.h"

namespace presentation
{

SceneStage::SceneStage() : mClickSound(scene::Window::instance())
{
    scene::Window::instance().RegisterBehaviour<UIQualityController>("UIQualityController");
}

SceneStage::~SceneStage()
{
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
    mSplash.Destroy();
    mSplash = window.Load("Splash", window.canvas());
    mRoutines.After(WaitForRealSeconds(kSplashSeconds), [this, onComplete = std::move(onComplete)] {
        mSplash.Destroy();
        mSplash = {};
        if (onComplete)
            onComplete();
    });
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

void SceneStage::MuteMusicAndEffects()
{
    mAudio.Mute(AudioManager::AudioType::Music);
    mAudio.Mute(AudioManager::AudioType::Sfx);
}

}
