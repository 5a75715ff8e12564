#pragma once

#include "foundation/json/Record.h"

#include <algorithm>
#include <string>
#include <vector>

namespace model
{

/// Which version of the game the player last ran.
struct ClientVersionUserData
{
    std::string version;
    bool hasRequestedSoftUpdate = false;
    /// The versions, without their dots, whose update reward has been paid.
    std::vector<int> softUpdateVersionRewards;

    RECORD(ClientVersionUserData, version, hasRequestedSoftUpdate, softUpdateVersionRewards);

    bool HasClaimedVersionUpdateRewards(int versionNumber) const
    {
        return std::ranges::count(softUpdateVersionRewards, versionNumber) > 0;
    }
};

}
