#pragma once

#include "client/ports/Host.h"
#include "services/ports/Session.h"

namespace game
{

class AchievementManager;

/// What the game asks of the application that runs it.
class Application : public services::Session, public client::Host
{
public:
    virtual AchievementManager& achievements() = 0;
    /// While it is set, the return from a page of the system is given longer before it reloads the game.
    virtual void MarkAppLongTimeout(bool isLong) = 0;
    /// Opens the help desk's request form.
    virtual void ReportProblem(bool isTechnicalIssue) = 0;
    /// False when no help desk is set, so that no form can be opened.
    virtual bool CanReportProblem() const = 0;
};

}
