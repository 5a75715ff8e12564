#pragma once

#include "platform/core/Signal.h"

namespace scene
{
class Node;
class Window;
}

namespace presentation
{

/// Gives every button and toggle of the window its click.
class ButtonClickSound
{
public:
    explicit ButtonClickSound(scene::Window& window);

    /// A click on a control that takes presses asks for the click sound, once the audio service exists.
    static void OnPointerClick(const scene::Node& pressed);

private:
    Connection mClicks;
};

}
