#pragma once

#include "ui/framework/UIBase.h"
#include "ui/framework/UINavigationScreenOptions.h"

namespace ui
{

/// What stays around every screen, and the one door through which screens and managers reach it.
class UINavigation : public scene::Behaviour
{
public:
    using Mode = NavigationMode;
    using Behaviour::Behaviour;

    void OnStart();
    void OnEnter() { CallWidgets(&UIBase::OnEnter); }
    void OnExit() { CallWidgets(&UIBase::OnExit); }
    void OnUpdate() { CallWidgets(&UIBase::OnUpdate); }

    void SetMode(Mode mode);
    void ApplyOptions(const UINavigationScreenOptions& options);

private:
    void CallWidgets(void (UIBase::*hook)());

    scene::Node topBar{this, "topBar"};
    scene::Node bottomBar{this, "bottomBar"};
    std::vector<UIBase*> widgets;
    Mode mMode = Mode::None;
    bool mHasStarted = false;
};

}
