/*
 * Gives layouts three behaviours by name: an element whose visibility follows one game state, a
 * button that changes the screen and a button that opens a dialog. Each reads its target from its
 * node's properties as it is constructed and binds in OnCreate, so the UIManager must exist by
 * then. RegisterShellBehaviours makes them known to the window.
 */
#include "ui/framework/ShellBehaviours.h"

#include "foundation/util/Debug.h"
#include "foundation/util/Enum.h"
#include "game/Game.h"
#include "game/states/GameStateManager.h"
#include "ui/controls/LayoutBehaviours.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

using game::Game;
using scene::Behaviour;

constexpr char kClicked[] = "clicked";

class ActivateForGameState : public Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnCreate() override
    {
        UIManager::instance().OnScreenChanged.Connect(lifetime, [this](UIScreen&) {
            const UIScreen* screen = node.GetBehaviourInParent<UIScreen>();
            // An element of a screen that is itself inactive is left alone; one outside any screen
            // is updated at each change.
            if (!screen || screen->node.activeSelf())
                UpdateVisibility();
        });
        // Sets the first state, as the signal only reports later changes.
        UpdateVisibility();
    }

    void UpdateVisibility() const
    {
        // Without an active game there is no state to compare, so visibility stays as it was.
        if (Game::isActive())
            SetActive(Game::instance().gameStateManager.GetState() == state);
    }

    const model::GameStateType state = MemberIn<model::GameStateType>(node, "gameState");
};

class UIChangeScreenButton : public Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnCreate() override
    {
        node.On(kClicked, lifetime, [this] { UIManager::instance().ChangeScreen(screen, true); });
    }

    const game::Screen screen = MemberIn<game::Screen>(node, "screenName");
};

/// One that names no dialog says so as it is built, and stays unbound: a screen is no dialog, and any other name is
/// none of the game's.
class UIOpenDialogBoxButton : public Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnCreate() override
    {
        if (!UIManager::instance().dialogBoxManager.HasDialog(dialogBoxName))
            return Debug::LogError(EnumFromName<game::Screen>(dialogBoxName)
                                       ? "type " + dialogBoxName + " is not derived from UIDialogBox"
                                       : "Could not find type of " + dialogBoxName);
        node.On(kClicked, lifetime, [this] {
            // Looked up at each click, and a null result opens nothing.
            if (UIDialogBox* dialog = UIManager::instance().dialogBoxManager.GetDialog(dialogBoxName))
                dialog->Show();
        });
    }

    const std::string dialogBoxName = node.GetString("dialogBoxName");
};

}

void RegisterShellBehaviours(scene::Window& window)
{
    window.RegisterBehaviour<ActivateForGameState>("ActivateForGameState");
    window.RegisterBehaviour<UIChangeScreenButton>("UIChangeScreenButton");
    window.RegisterBehaviour<UIOpenDialogBoxButton>("UIOpenDialogBoxButton");
}

}
