#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// Hides its element without making it inactive, so that the widgets in it go on running.
class UIElementKVO : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Showing it starts the "animator"s in it afresh.
    void SetActive(bool isShown)
    {
        node.Set("isShown", isShown);
        if (!std::exchange(mActive, isShown) && isShown)
            scene::Animator(node.FindDeep("animator")).Rebind();
    }

private:
    bool mActive = false;
};

}
