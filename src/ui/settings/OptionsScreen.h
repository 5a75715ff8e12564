#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/settings/AccountPanels.h"
#include "ui/settings/OptionsPanels.h"
#include "ui/settings/UIPersonalDataPanelWidget.h"

namespace ui
{

/// The settings: a column of panels, each shown only where it applies, and a way to give up the career and start
/// a new one. A changed graphics quality is applied as the screen is left.
class OptionsScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    NavigationResult OnBackButton() override;

    UIGraphicsPanelWidget* GetGraphicsPanel() const;
    /// In the order in which they are set up.
    const std::vector<OptionsPanelWidget*>& panels() const { return panelWidgets; }

private:
    void OnCreate() override;
    void OnStartNewGameButton();
    void OnConfirm();
    void OnGraphicsSettingsUpdated();

    scene::One<UIAudioPanelWidget> audioPanel{this, "audioPanel"};
    scene::One<UIVibrationPanelWidget> vibrationPanel{this, "vibrationPanel"};
    scene::One<UIGraphicsPanelWidget> graphicsPanel{this, "graphicsPanel"};
    scene::One<UICameraPanelWidget> cameraPanel{this, "cameraPanel"};
    scene::One<UILanguagePanelWidget> languagePanel{this, "languagePanel"};
    scene::One<UINotificationPanelWidget> notificationPanel{this, "notificationPanel"};
    scene::One<UIAccountPanelWidget> accountPanel{this, "accountPanel"};
    scene::One<UIPersonalDataPanelWidget> personalDataPanel{this, "personalDataPanel"};
    scene::One<UIProblemsPanelWidget> problemsPanel{this, "problemsPanel"};
    scene::One<UITutorialPanelWidget> tutorialPanel{this, "tutorialPanel"};
    scene::One<UIVIPCancelPanelWidget> vipPanel{this, "vipPanel"};
    scene::One<UIMiscPanelWidget> miscPanel{this, "miscPanel"};
    scene::One<UISocialPanelWidget> socialPanel{this, "socialPanel"};
    scene::One<UIGameInfoPanelWidget> gameInfoPanel{this, "gameInfoPanel"};
    scene::Button startNewGame{this, "startNewGame"};
    scene::ScrollView optionsScroll{this, "optionsScroll"};
    std::vector<OptionsPanelWidget*> panelWidgets;
};

}
