#pragma once

#include "services/ports/Session.h"

namespace game
{

/// What the game asks of the application that runs it.
class Application : public services::Session
{
public:
    /// False when a reload is under way already, unless it is forced to start over.
    virtual bool ReloadGame(bool inForceReload = false) = 0;
    /// The next return to the foreground reloads the game, however short the absence.
    virtual void MarkReloadOnAppReturn(bool reload) = 0;
    /// Opens the help desk's request form.
    virtual void ReportProblem(bool isTechnicalIssue) = 0;
};

}
