/*
 * Finds what a player is worth on the market in two steps, first the rating band and then the
 * price for the card's variant. It also gives the places a formation has for each position.
 */
#include "model/design/DesignDataRows.h"

#include "model/cards/PlayerDatabase.h"

#include <algorithm>

#include <fmt/format.h>

namespace model
{
namespace
{

int PriceOfVariant(const std::vector<int>& prices, int variant)
{
    // A variant without a price of its own, or a negative one, takes the first price: {50} gives
    // 50 for variant 3. An empty list makes `at` throw, so callers need at least one price.
    return prices.at(variant >= 0 && variant < std::ssize(prices) ? variant : 0);
}

}

int MarketplaceDesignData::GetQuicksellSC(int variant) const
{
    return PriceOfVariant(quicksellSC, variant);
}

int MarketplaceDesignData::GetStartingAuctionPrice(int variant) const
{
    return PriceOfVariant(startingAuctionPrice, variant);
}

int MarketplaceDesignData::GetMaxAuctionPrice(int variant) const
{
    return PriceOfVariant(maxAuctionPrice, variant);
}

const MarketplaceDesignData* Marketplace::GetDesignData(std::span<const MarketplaceDesignData> bands,
                                                        const PlayerDatabaseEntry& player)
{
    // Limits are inclusive and the first match wins, so a rating equal to a limit stays in that
    // band.
    const auto band = std::ranges::find_if(bands, [&](const auto& row) { return row.ovrBandMax01 >= player.ovr01; });
    // Points into the caller's rows, so it lives no longer than they do.
    return band == bands.end() ? nullptr : &*band;
}

std::optional<int> Marketplace::GetQuicksellValue(std::span<const MarketplaceDesignData> bands,
                                                  const PlayerDatabaseEntry& player)
{
    const MarketplaceDesignData* band = GetDesignData(bands, player);
    // The check for an empty list keeps the price lookup from throwing.
    if (!band || band->quicksellSC.empty())
        return std::nullopt;
    return band->GetQuicksellSC(ToIndex(player.variant));
}

std::string EventsMatchMakingData::ToString() const
{
    return fmt::format("[match:{0} lowerBand:{1} upperBand:{2}]", match, lowerBand, upperBand);
}

int FormationData::PlacesFor(Position position) const
{
    // A formation of 5, 4 and 1 gives 11 places with the fixed wicket-keeper.
    switch (position)
    {
    case Position::WicketKeeper:
        return 1;
    case Position::Batter:
        return batterCount;
    case Position::Bowler:
        return bowlerCount;
    case Position::AllRounder:
        return allrounderCount;
    default:
        return 0;
    }
}

}
