#include "sim/Sides.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "platform/core/Files.h"

namespace sim
{

using namespace model;

namespace
{

Team Build(const std::string& accountID, SidePlan plan)
{
    if (plan.clubName.empty())
        plan.clubName = accountID;
    return Team(accountID, SideBuilder::BuildSide(accountID, plan));
}

SidePlan SpeltOut(SidePlan plan, const Team& team)
{
    const auto idOf = [](const CricketerPtr& card) { return card->databaseId; };
    plan.captain = idOf(team.GetCaptain());
    plan.battingOrder = Select(team.squadManager.battingOrder(), idOf);
    plan.bowlingOrder = Select(team.squadManager.bowlingOrder(), idOf);
    return plan;
}

}

Sides Sides::Pick(float rating)
{
    return {.home = {SideBuilder::PickPlayers(rating, 1), "Harbour Hawks"},
            .away = {SideBuilder::PickPlayers(rating, 2), "Valley Vipers"}};
}

Sides Sides::Read(const std::string& path)
{
    const auto text = ReadFile(path);
    if (!text)
        throw FileError("there is no file " + path);
    try
    {
        return Deserialise<Sides>(*text);
    }
    catch (const JsonError& error)
    {
        throw FileError(path + " is not a sides file: " + error.what());
    }
}

void Sides::Write(const std::string& path) const
{
    WriteFile(path, ToJson(Sides{SpeltOut(home, BuildHome()), SpeltOut(away, BuildAway())}).Dump(2) + "\n");
}

Team Sides::BuildHome() const
{
    return Build("Home", home);
}

Team Sides::BuildAway() const
{
    return Build("Away", away);
}

}
