#pragma once

#include "platform/scene/Elements.h"

#include <functional>

namespace ui
{

/// Tints the labels and pictures of a toggle's option in the gold of a choice while it is on.
class UIToggleOptions : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Tint = scene::Tint;

    void OnToggle(bool isOn) const;

    Tint selectedColor = {0.99f, 0.75f, 0.06f, 1};
    Tint deselectedColor = {1, 1, 1, 0.82f};

private:
    void OnCreate() override;
    void OnEnable() override;

    scene::Label text{this, "text"};
    scene::Image images{this, "images"};
    scene::Toggle mToggle{node};
    Lifetime mRegistration;
};

/// Hears a text field's selection for a keyboard of the device's own. The game has none, so it does nothing.
class InputKeyboardHandler : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnSelect() {}
    void OnDeselect() {}
};

/// Where the device's own keyboard hands in the text it took. Nothing in the game listens yet.
class InputKeyboardNativeBridge
{
public:
    static inline std::function<void(const std::string& text)> OnKeyboardInput;

    static void onKeyboardDone(const std::string& text)
    {
        if (OnKeyboardInput)
            OnKeyboardInput(text);
    }
};

}
