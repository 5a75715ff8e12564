#pragma once

#include "foundation/json/Record.h"

#include <algorithm>
#include <vector>

namespace model
{

struct MarketplaceUserData
{
    /// The ids of the fixed-price listings that the player has bought.
    std::vector<int> boughtPlayers;

    RECORD(MarketplaceUserData, boughtPlayers);

    bool HasBought(int listingID) const { return std::ranges::count(boughtPlayers, listingID) > 0; }
};

}
