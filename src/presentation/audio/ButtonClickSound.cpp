/*
 * Turns the window's control clicks into one shared click sound from the audio service.
 */
#include "presentation/audio/ButtonClickSound.h"

#include "platform/scene/Window.h"
#include "presentation/audio/AudioManager.h"

namespace presentation
{

ButtonClickSound::ButtonClickSound(scene::Window& window)
    : mClicks(window.OnControlClicked.Connect([](const scene::Node& control) { OnPointerClick(control); }))
{}

void ButtonClickSound::OnPointerClick(const scene::Node& pressed)
{
    // The node is tested before its state, and the service's existence before `instance()`.
    if (pressed && pressed.IsInteractable() && AudioManager::exists())
        AudioManager::instance().Play(Sound::ConfirmClick);
}

}
