#pragma once

#include "game/ports/Request.h"
#include "game/ports/Screen.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"
#include "ui/controls/UIBase.h"

#include <string_view>

// What the widgets of the kit know of the screens, the dialogs and the screen manager above them.

namespace ui
{

/// A screen, as the widgets on it see it. `UIScreen` is one.
class ScreenRoot : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual game::Screen ScreenType() const = 0;
    // Help panels are entered with their screen.
    virtual void RegisterTextHelpInfo(UIBase& info) = 0;
    virtual void UnRegisterTextHelpInfo(UIBase& info) = 0;
};

/// A dialog, as the widgets on it see it. `UIDialogBox` is one.
class DialogRoot : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
};

/// What the widgets ask of the screen manager, which is this while it lives.
class Shell : public SingleInstance<Shell>
{
public:
    /// Null before the first screen.
    virtual ScreenRoot* currentScreen() const = 0;
    /// Whether the game has a dialog of exactly this class.
    virtual bool HasDialog(std::string_view className) const = 0;
    /// Nothing, with an error in the log, when there is no such class.
    virtual void ShowDialog(std::string_view className) = 0;
    /// Shows the dialog that takes requests of this record's type. False when the game has none.
    virtual bool ShowDialogRequest(const game::Request& request) = 0;
    /// Changes to the screen that the request names; the back key returns to the one left.
    virtual void OpenScreen(game::ScreenRequest request) = 0;
    /// For work that outlives the screen that started it.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;

protected:
    Shell() = default;
    virtual ~Shell() = default;
};

}
