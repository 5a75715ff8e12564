/*
 * Sets up the panels at every entry and decides what the back key does. A changed graphics level
 * makes the screen keep the key and stay. The quality manager's signal then reaches
 * OnGraphicsSettingsUpdated, which closes the loading dialog and moves the game state on. A new
 * game takes another path: a confirm dialog, the end of the running game, the loading screen and
 * then the fresh start.
 */
#include "ui/settings/OptionsScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/states/GameStateManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

namespace
{

constexpr std::string_view kNewGameTitle = "KVO_F_Frontend_10001533";
constexpr std::string_view kNewGameText = "KVO_F_Frontend_10001662";

}

void OptionsScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    // Entries may be null, so a loop over this list, or over panels(), has to check each one. The
    // social panel is not among them and gets its own call in OnEnter.
    panelWidgets = {audioPanel.get(),    vibrationPanel.get(),    graphicsPanel.get(), cameraPanel.get(),
                    languagePanel.get(), notificationPanel.get(), accountPanel.get(),  personalDataPanel.get(),
                    problemsPanel.get(), tutorialPanel.get(),     vipPanel.get(),      miscPanel.get(),
                    gameInfoPanel.get()};
    scrollsResetOnEnter = {optionsScroll};
}

void OptionsScreen::OnStart()
{
    UIScreen::OnStart();
    startNewGame.OnClick(lifetime, [this] { OnStartNewGameButton(); });
    if (presentation::GraphicsQualityManager::exists())
        presentation::GraphicsQualityManager::instance().OnUserQualityChangeFinished.Connect(
            lifetime, [this] { OnGraphicsSettingsUpdated(); });
}

void OptionsScreen::OnEnter()
{
    UIScreen::OnEnter();
    for (OptionsPanelWidget* panel : panelWidgets)
        if (panel)
            panel->Setup();
    if (socialPanel)
        socialPanel->Setup();
    if (UINavigation* navigation = UIManager::instance().navigation)
        navigation->SetContinueButtonInteractable(true);
}

UIGraphicsPanelWidget* OptionsScreen::GetGraphicsPanel() const
{
    // dynamic_cast gives null for a null entry as well as for another kind of panel, so no
    // separate check is needed.
    for (OptionsPanelWidget* panel : panelWidgets)
        if (auto* graphics = dynamic_cast<UIGraphicsPanelWidget*>(panel))
            return graphics;
    return nullptr;
}

UIScreen::NavigationResult OptionsScreen::OnBackButton()
{
    UIGraphicsPanelWidget* graphics = GetGraphicsPanel();
    // The screen stays while a level is being applied: leaving would stop that and keep the loading dialog up.
    if (graphics && graphics->IsApplying())
        return NavigationResult::HandledByScreen;
    // With no graphics panel, or with the level unchanged, the key goes on to the game state.
    return graphics && graphics->ApplyIfChanged() ? NavigationResult::HandledByScreen
                                                  : NavigationResult::LetGameStateHandle;
}

void OptionsScreen::OnGraphicsSettingsUpdated()
{
    UILoadingDialogBox::HideDialog();
    // This makes up for the back key that the screen kept. Without an active game there is no
    // state to move on, and only the dialog is closed.
    if (game::Game::isActive())
        game::Game::instance().gameStateManager.OnContinueButton();
}

void OptionsScreen::OnStartNewGameButton()
{
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    confirm.Setup(UIConfirmDialogBox::Icon::DeleteAccount, Localisation::Localise(kNewGameTitle),
                  Localisation::Localise(kNewGameText), [this] { OnConfirm(); });
    confirm.Show();
}

void OptionsScreen::OnConfirm()
{
    // The old career ends first, so that nothing of it runs on while the backend starts afresh.
    app::App::instance().EndGame();
    UIManager& manager = UIManager::instance();
    manager.ChangeScreen(game::Screen::LoadingScreen, true);
    // The fresh start is passed as the unload's callback and not written as the next statement, so
    // the unload decides when it begins.
    manager.UnloadScreenSet({game::Screen::Tutorial}, [] { app::App::instance().StartFreshGame(); });
}

}
