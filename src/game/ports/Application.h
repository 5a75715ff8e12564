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
    /// Opens the help desk's request form.
    virtual void ReportProblem(bool isTechnicalIssue) = 0;
};

}
