/*
 * Finds the rating band for a player, draws an asking price from that band's cost factors and the
 * player's salary, and works out the fee on an auction's price.
 */
#include "model/market/MarketPrices.h"

#include "model/cards/PlayerDatabase.h"
#include "model/market/TransferMarketSearchFilter.h"

#include <algorithm>
#include <cmath>

namespace model::Marketplace
{
namespace
{

constexpr int kPriceStep = 5;
constexpr float kMostSteps = TransferMarketSearchFilter::MAX_PRICE / kPriceStep;
constexpr float kFeeRate = 0.05f;

}

const MarketplaceRarityData& GetRarityData(std::span<const MarketplaceRarityData> bands,
                                           const PlayerDatabaseEntry& player)
{
    // The search below stops one short of the end, which needs at least one band.
    if (bands.empty())
        throw std::out_of_range("The marketplace has no rating bands");
    // When no earlier band matches, the search returns its end, which is the last band.
    return *std::find_if(bands.begin(), bands.end() - 1,
                         [&](const MarketplaceRarityData& band) { return band.ovrBandMax01 >= player.ovr01; });
}

int DrawPrice(const PlayerDatabaseEntry& player, const MarketplaceRarityData& band, Random& random)
{
    const float factor = RandomUtility::GetRandomRange(band.costMin, band.costMax, random);
    // Rounding counts whole steps: a salary of 1003 at factor 1 gives 200.6, so 201 steps and a
    // price of 1005. The clamp comes before the cast, so the result stays between 0 and
    // `MAX_PRICE`.
    const float steps = std::nearbyint(factor * static_cast<float>(player.salary) / kPriceStep);
    return kPriceStep * static_cast<int>(std::clamp(steps, 0.0f, kMostSteps));
}

int GetAuctionFee(int price)
{
    // Rounds to the nearest whole number: a price of 1005 gives 50.25 and so a fee of 50.
    return static_cast<int>(std::nearbyint(static_cast<float>(price) * kFeeRate));
}

}
