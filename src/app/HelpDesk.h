#pragma once

#include <string>

namespace app
{

/// What the help desk is told of a player who reports a problem.
struct ProblemReport
{
    std::string playerID;
    std::string countryCode;
    int lifetimeSpend = 0;
    bool isTechnicalIssue = false;
};

/// What follows the help desk's address to open its form, filled in with the report and the device's facts.
std::string HelpDeskRequestPath(const ProblemReport& report);

}
