#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// A widget that takes part in the life of its screen, or of the navigation bars, once that lists it in `widgets`.
class UIBase : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Once, after the layout has been loaded.
    virtual void OnStart() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUnload() {}
    /// Every frame while the screen is current.
    virtual void OnUpdate() {}
};

}
