#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// A panel that opens inside a screen, and belongs to it.
class UIScreenPopup : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual void Show();
    /// At once. The close buttons play the outro first.
    virtual void Hide();
    void ShowScreenIfApplicable();

protected:
    void OnCreate() override;
    virtual void OnCloseButton();

    scene::Button closeButtons{this, "closeButton"};
    scene::Animator animator{this, "animator"};
    bool hideBackgroundScreen = false;

private:
    Routine HideAfterOutro();

    /// Where it lay in its screen, while it hides that screen. Opacity is inherited, so it has to stand outside.
    scene::Node mHome;
    RoutineHandle mHiding;
    /// Ends the popup with its screen, should that go while the popup stands outside.
    Connection mWatch;
};

}
