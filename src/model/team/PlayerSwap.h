#pragma once

#include "foundation/json/Record.h"

#include <string>

namespace model
{

/// One card taking another's place, by uid.
struct PlayerSwap
{
    std::string swapOutID;
    std::string swapInID;

    RECORD(PlayerSwap, swapOutID, swapInID);

    bool operator==(const PlayerSwap&) const = default;
};

}
