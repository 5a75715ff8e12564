/*
 * Turns the showing, hiding or clicking of an element into requests to the audio service, as its
 * settings choose. The three paths meet in `PlaySpecificSound`, which filters the request and
 * remembers the sound so that `StopSound` can name it later. The tutorial and animation modes
 * start nothing by themselves and rely on a call from outside.
 */
#include "presentation/audio/UIAudioTrigger.h"

#include "app/App.h"
#include "foundation/util/Debug.h"
#include "game/ports/Screens.h"
#include "platform/scene/Elements.h"
#include "presentation/audio/AudioManager.h"

namespace presentation
{

UIAudioTrigger::UIAudioTrigger(scene::Node element, Settings givenSettings)
    : Behaviour(std::move(element)), settings(givenSettings)
{}

// `settings` is const, so the element's properties are read before construction, and later changes
// to them don't reach the trigger.
UIAudioTrigger::UIAudioTrigger(scene::Node element) : UIAudioTrigger(element, ReadSettings(element)) {}

UIAudioTrigger::Settings UIAudioTrigger::ReadSettings(const scene::Node& element)
{
    Settings settings;
    // The enum type is deduced from `value`, so one reader serves both sounds and modes.
    const auto read = [&element]<class E>(const char* property, E& value) {
        if (!element.Has(property))
            return;
        const std::string name = element.GetString(property);
        if (const auto found = EnumFromName<E>(name))
            value = *found;
        else
            Debug::LogWarningFormat("{} names no {} {}", element.GetPath(), property, name);
    };
    read("sound", settings.sound);
    read("playMode", settings.playMode);
    if (element.Has("stopSoundOnDisable"))
        settings.stopSoundOnDisable = element.GetBool("stopSoundOnDisable");
    return settings;
}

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
    // Without an app there is no boot or loading screen to ask about, so sounds are let through.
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
    // The flag is spent before the silence test, so a request made during loading uses it up too.
    if (mIgnoreNextPlayCall)
    {
        mIgnoreNextPlayCall = false;
        return;
    }
    if (IsSilenced())
        return;
    // Noted after both filters, so a dropped request leaves the earlier sound as the one to stop.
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
