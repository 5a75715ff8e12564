/*
 * Declares the loading screen, which keeps its start time between entry and exit to report how
 * long it was shown.
 */
#pragma once

#include "platform/core/Clock.h"
#include "ui/framework/UIScreen.h"

namespace ui
{

/// Shown while a game state loads its screens.
class LoadingScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

private:
    // The screen stays out of the back stack, so going back does not lead to it.
    void OnCreate() override { navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false}; }

    scene::Label loadingLabel{this, "loadingLabel"};
    scene::Slider loadingSlider{this, "loadingSlider"};
    scene::Label m_UserIDLabel{this, "userIDLabel"};
    TimeSpan m_LoadingStart{};
};

}
