#pragma once

#include "foundation/util/Random.h"
#include "model/design/DesignDataRows.h"

// What cards cost on the market, for the backend that charges it and the screens that show it.

namespace model::Marketplace
{

/// The first band that reaches the player's rating, or else the last. Throws `std::out_of_range` when there are none.
const MarketplaceRarityData& GetRarityData(std::span<const MarketplaceRarityData> bands,
                                           const PlayerDatabaseEntry& player);

/// An asking price around the player's salary. It is a multiple of five.
int DrawPrice(const PlayerDatabaseEntry& player, const MarketplaceRarityData& band, Random& random);

/// What the market keeps of an auction's price.
int GetAuctionFee(int price);

}
