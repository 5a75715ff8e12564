#pragma once

#include "contract/calls/ProfileCalls.h"

#include <map>
#include <span>

// What the account families share.

namespace backend
{

class Career;
struct World;

/// Throws a `CallError` for an id that is neither a player's nor a bot's.
void RequireKnownAccount(World& world, std::string_view accountID);

/// As much of a player's or a bot's profile as was asked for and the viewer may see.
std::shared_ptr<model::PlayerProfile> ProfileOf(Career& viewer, const std::string& accountID,
                                                const contract::ProfileConstraints& wanted);

/// Those of the player's stored records that were asked for and that a client may read.
std::map<std::string, std::string> ReadableEntries(Career& owner, std::span<const std::string> keys);

void SetLanguageTag(Career& career, const std::string& tag);

/// Carries out the requests for deletion whose time has come.
void DeleteDueAccounts(World& world);

}
