/*
 * Picks, loads and saves the plans for the two sides of a run and builds teams from them. Pick or
 * Read yields the plans, and BuildHome and BuildAway turn these into teams. Write builds both
 * teams as well, to learn the captains and orders to put in the file. Trouble with a sides file is
 * reported as a FileError that names the path.
 */
#include "sim/Sides.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "platform/core/Files.h"

#include <fmt/core.h>

#include <fstream>

namespace sim
{

using namespace model;

namespace
{

/// Far more than two sides take: a file that is larger is not one.
constexpr std::uintmax_t kLargestSidesFile = 4 << 20;

/// Only a regular file, which cannot block or go on for ever as a pipe or a device can.
std::string ReadSidesFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        throw FileError("there is no file " + path);
    if (!std::filesystem::is_regular_file(status))
        throw FileError(path + " is not a regular file");
    if (std::filesystem::file_size(path, error) > kLargestSidesFile || error)
        throw FileError(path + " is too large for a sides file");

    std::ifstream file(path, std::ios::binary);
    // Room for one byte more than the limit, 4,194,305 in all, so that a file which grew after the
    // size check is still caught by the count of bytes read.
    std::string text(kLargestSidesFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets both the end and the fail flag, which is the normal
    // case. Failure without the end, as when the file did not open, is an error.
    if (file.bad() || (!file.eof() && !file))
        throw FileError(path + " cannot be read");
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kLargestSidesFile)
        throw FileError(path + " is too large for a sides file");
    return text;
}

/// A file spells out each side's orders, as `Write` leaves them.
void RequireOrders(const SidePlan& plan, const std::string& path, std::string_view side)
{
    if (plan.battingOrder.empty() || plan.bowlingOrder.empty())
        throw FileError(fmt::format("{} is not a sides file: the {} side's orders are missing", path, side));
}

// The plan is a copy, so the account ID that stands in for an empty club name does not reach the
// caller's plan or a written file.
Team Build(const std::string& accountID, SidePlan plan)
{
    if (plan.clubName.empty())
        plan.clubName = accountID;
    return Team(accountID, SideBuilder::BuildSide(accountID, plan));
}

// Replaces the captain and both orders by the database IDs of those the built team has. The rest
// of the plan stays as it was.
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
    // Besides the rating, 1 and 2 are all that sets the two picks apart. Changing either can
    // change the side that a given rating yields.
    return {.home = {SideBuilder::PickPlayers(rating, 1), "Harbour Hawks"},
            .away = {SideBuilder::PickPlayers(rating, 2), "Valley Vipers"}};
}

Sides Sides::Read(const std::string& path)
{
    const std::string text = ReadSidesFile(path);
    Sides sides;
    try
    {
        sides = Deserialise<Sides>(text);
    }
    catch (const JsonError& error)
    {
        throw FileError(path + " is not a sides file: " + error.what());
    }
    RequireOrders(sides.home, path, "home");
    RequireOrders(sides.away, path, "away");
    return sides;
}

void Sides::Write(const std::string& path) const
{
    // A link or a device at the path is somebody else's, and is not replaced.
    std::error_code error;
    // Looks at the path itself without following a link, so a link to a regular file is refused
    // too. A path where nothing exists passes.
    const auto status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw FileError(path + " is not a regular file, and is left as it is");
    // Both teams are built before WriteFile is called, so a side that cannot be built leaves the
    // path untouched.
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
