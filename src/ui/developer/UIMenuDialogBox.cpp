/*
 * Fills and runs the developer's menu, from which a tap opens a tool, jumps to a screen or quits
 * to the main menu. OnStart binds the toggles and the quit button once; Show then refreshes
 * everything before the dialog appears, passing fresh CommandData to the rows, which decide for
 * themselves whether they are offered. Refresh and the toggles' callbacks share
 * mIgnoreToggleChange, so that marking the current screen is not taken for a request to go there.
 */
#include "ui/developer/UIMenuDialogBox.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Enum.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/states/GameStateManager.h"
#include "model/team/Team.h"
#include "platform/core/Developer.h"
#include "platform/core/Version.h"
#include "ui/developer/CardDatabaseScreen.h"
#include "ui/developer/EditFieldingLoadouts.h"
#include "ui/framework/UIManager.h"

#include <charconv>

namespace ui
{

using game::Game;

namespace
{

constexpr float kHeadingHeight = 67.82f;
constexpr float kButtonHeight = 90;
constexpr int kFirstTargetID = 233;

/// Hides the menu, then opens the tool.
template <class Tool>
std::function<void()> OpenTool()
{
    return [] {
        GetDialog<UIMenuDialogBox>().Hide();
        GetDialog<Tool>().Show();
    };
}

}

// Built anew at each call, so the names are localised again whenever the menu refreshes. With both
// filters empty, the heading and the card database are offered everywhere.
std::vector<CommandData> DeveloperCommands()
{
    const scene::Tint heading = {0.10f, 0.13f, 0.22f};
    return {
        {.buttonName = Localisation::Localise("KVO_Dev_4"), .backingColor = heading, .isHeading = true},
        {.call = OpenTool<UICardDatabaseDialogBox>(), .buttonName = Localisation::Localise("KVO_Dev_5")},
        {.call = OpenTool<UIFieldingLoadoutEditorDialogBox>(),
         .buttonName = Localisation::Localise("KVO_Dev_6"),
         .gameState = "FrontendState"},
    };
}

// A command

void UIMenuButtonEntry::OnCreate()
{
    // Bound once: a tap runs whichever command the entry holds now.
    button.OnClick(lifetime, [this] { OnButtonPressed(); });
}

// Both filters must pass, and an empty one does. In an active game whose state is not
// FrontendState, a command for "FrontendState" still passes by the last clause, while one for
// another state needs that exact name. A named screen fails while there is no current screen.
bool UIMenuButtonEntry::IsOffered(const CommandData& command)
{
    const bool isActive = Game::isActive();
    const bool inState = command.gameState.empty() ||
                         (isActive && EnumName(Game::instance().gameStateManager.GetState()) == command.gameState) ||
                         (command.gameState == "FrontendState" && isActive);
    const UIScreen* screen = UIManager::exists() ? UIManager::instance().currentScreen() : nullptr;
    const bool onScreen =
        command.gameScreen.empty() || (screen && EnumName(screen->ScreenType()) == command.gameScreen);
    return inState && onScreen;
}

// The offer is judged here alone, so a row follows a change of state or screen only at the next
// Setup.
void UIMenuButtonEntry::Setup(const CommandData& command)
{
    mData = command;
    if (node.Has("minimumHeight"))
        node.Set("minimumHeight", command.isHeading ? kHeadingHeight : kButtonHeight);
    headingImage.SetActive(command.isHeading);
    buttonImage.SetActive(!command.isHeading);
    (command.isHeading ? headingImage : buttonImage).SetColor(command.backingColor);
    button.SetInteractable(!command.isHeading);
    buttonLabel.SetText(command.buttonName);
    SetActive(IsOffered(command));
}

void UIMenuButtonEntry::OnButtonPressed()
{
    if (mData.call)
        mData.call();
    buttonLabel.SetText(mData.buttonName);
}

// The command with a target

void UIMenuDilemmaButtonEntry::OnCreate()
{
    UIMenuButtonEntry::OnCreate();
    dilemmaIDInput.OnValueChanged(lifetime, [this](const std::string& text) { OnTargetIdChanged(text); });
}

void UIMenuDilemmaButtonEntry::Setup(const CommandData& command)
{
    SetActive(true);
    // Set directly too, so the target is 233 even if SetText reports no change.
    mTargetID = kFirstTargetID;
    dilemmaIDInput.SetText(std::to_string(kFirstTargetID));
    // Comes last, since its SetActive decides whether the entry stays visible.
    UIMenuButtonEntry::Setup(command);
}

// The number must fill the whole text: "41" sets 41, while "41a" stops before the end, and an
// empty or overflowing text gives an error; these leave mTargetID alone.
void UIMenuDilemmaButtonEntry::OnTargetIdChanged(const std::string& text)
{
    int id = 0;
    const char* end = text.data() + text.size();
    if (const auto [stop, error] = std::from_chars(text.data(), end, id); error == std::errc() && stop == end)
        mTargetID = id;
}

// The menu

bool UIMenuDialogBox::OnRequest(const game::DeveloperMenu& /*request*/)
{
    if (!IsDeveloperGame())
        return false;
    Show();
    return true;
}

void UIMenuDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    for (const scene::Toggle& toggle : screenToggles)
    {
        // A name that is no screen becomes None, which OnToggleValueChanged ignores.
        const game::Screen screen = EnumFromName<game::Screen>(toggle.GetString("screen")).value_or(game::Screen::None);
        toggles.push_back({toggle, screen});
        toggle.OnValueChanged(lifetime, [this, screen](bool isOn) { OnToggleValueChanged(isOn, screen); });
    }
    quitToMainButton.OnClick(lifetime, [this] { OnQuitToMainButton(); });
    versionLabel.SetText(std::string(ApplicationVersion()));
}

void UIMenuDialogBox::Show()
{
    // Checked here too, as Show can be called without a request.
    if (!IsDeveloperGame())
        return;
    Refresh();
    UIDialogBox::Show();
}

void UIMenuDialogBox::Hide()
{
    UIDialogBox::Hide();
}

void UIMenuDialogBox::Refresh()
{
    if (Game::isActive())
    {
        const auto& look = Game::instance().team().teamCustomisationUserData();
        const model::LeagueUserData* league = Game::instance().leagueManager.leagueUserData();
        if (look)
            uiTeamEmblemWidget->Setup(*look, false, true, league ? league->GetCompetitionsWon() : 0);
    }
    ShowCommands();
    const UIScreen* current = UIManager::instance().currentScreen();
    // Without the flag, a change reported by SetIsOn would reopen the current screen and hide the
    // menu.
    mIgnoreToggleChange = true;
    for (const ToggleData& data : toggles)
        data.toggle.SetIsOn(current && EnumName(data.screen) == EnumName(current->ScreenType()));
    mIgnoreToggleChange = false;
}

void UIMenuDialogBox::ShowCommands()
{
    debugButtonsList.HidePrefab();
    debugButtonsList.ResetFromNextIndex();
    const std::vector<CommandData> commands = DeveloperCommands();
    // Commands that are not offered still take a row and a number, so the tags stay put: command0
    // is the heading and command2 the loadout editor, whatever the state.
    for (size_t i = 0; i < commands.size(); ++i)
        if (UIMenuButtonEntry* entry = debugButtonsList.GetOrCreateNextItem())
        {
            entry->Setup(commands[i]);
            // For scripts, which name what they tap.
            entry->node.Set("tag", "command" + std::to_string(i));
        }
    debugButtonsList.HideFromNextIndex();
}

void UIMenuDialogBox::OnToggleValueChanged(bool value, game::Screen screen)
{
    if (!value || mIgnoreToggleChange || screen == game::Screen::None)
        return;
    UIManager::instance().ChangeScreen(screen, true);
    Hide();
}

void UIMenuDialogBox::OnQuitToMainButton()
{
    app::App::instance().QuitToMainMenu();
    Hide();
}

}
