#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// A button that locks itself after each click, and counts down until it can be pressed again.
class UICooldownButton : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnClick(const Lifetime& owner, std::function<void()> listener) const { button.OnClick(owner, listener); }
    bool IsInteractable() const { return button.IsInteractable(); }

private:
    void OnCreate() override;
    Routine CoolDown();

    scene::Button button{this, "button"};
    scene::Label cooldownText{this, "cooldownText"};
    /// Unlike `routines` it runs on while the button is hidden.
    RoutineOwner mCountdown;
};

}
