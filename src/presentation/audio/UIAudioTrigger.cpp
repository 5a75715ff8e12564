#include "presentation/audio/UIAudioTrigger.h"

#include "app/App.h"
#include "game/ports/Screens.h"
#include "platform/scene/Elements.h"
#include "presentation/audio/AudioManager.h"

namespace presentation
{

UIAudioTrigger::UIAudioTrigger(scene::Node element, Settings givenSettings)
    : Behaviour(std::move(element)), settings(givenSettings)
{}

void UIAudioTrigger::OnEnable()
{
    if (settings.playMode == PlayMode::OnButtonClick)
    {
        // However often the element is shown, a click plays the sound once.
        mClickRegistration.Renew();
        scene::Button(node).OnClick(mClickRegistration, [this] { PlaySound(); });
    }
    else if (settings.playMode == PlayMode::OnEnable)
    {
        PlaySpecificSound(settings.sound);
    }
}

void UIAudioTrigger::OnDisable()
{
    if (settings.playMode == PlayMode::OnDisable)
        PlaySpecificSound(settings.sound);
    if (settings.stopSoundOnDisable)
        StopSound();
}

bool UIAudioTrigger::IsSilenced()
{
    if (!app::App::exists())
        return false;
    const app::App& app = app::App::instance();
    if (app.appStateManager.currentState() == &app.appStateManager.bootState)
        return true;
    const game::Screen screen = app.screens.currentScreen();
    return screen == game::Screen::MatchLoadingScreen || screen == game::Screen::LoadingScreen;
}

void UIAudioTrigger::PlaySpecificSound(Sound sound)
{
    if (mIgnoreNextPlayCall)
    {
        mIgnoreNextPlayCall = false;
        return;
    }
    if (IsSilenced())
        return;
    m_LastSoundPlayed = sound;
    if (AudioManager::exists())
        AudioManager::instance().Play(sound);
}

void UIAudioTrigger::StopSound()
{
    if (AudioManager::exists())
        AudioManager::instance().Stop(m_LastSoundPlayed);
}

}
