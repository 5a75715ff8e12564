/*
 * Derives a marketplace from a rotation and a turn count. Together they make an offer number,
 * which both seeds the draws and begins the listing ids, so RotationOfListing can get the rotation
 * back from an id by division alone.
 */
#include "backend/title/MarketplaceRotation.h"

#include "backend/Tuning.h"
#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/market/MarketPrices.h"

namespace backend
{

using namespace model;

namespace
{

constexpr int kIDsPerOffer = 100;
constexpr int kOffersPerRotation = 100;

std::vector<const PlayerDatabaseEntry*> DrawPlayers(const MarketplaceRarityData& band, float above, Random& random)
{
    std::vector<const PlayerDatabaseEntry*> players;
    for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().basePlayers)
        if (player.flags.empty() && player.ovr01 > above && player.ovr01 <= band.ovrBandMax01)
            players.push_back(&player);
    Shuffle(players, random);
    // A band with fewer matching players than this gives a shorter list.
    return Take(players, std::min(band.playerCount, tuning::kMarketplaceListingsPerBand));
}

}

int MarketplaceRotationAt(DateTime now)
{
    // The lead time brings the change forward: with rotations of 24 hours and a lead of 1, the
    // number goes up an hour before the former offer's nextRotationUTC.
    return static_cast<int>((now + tuning::kMarketplaceLeadTime - kUnixEpoch) / tuning::kMarketplaceRotation);
}

MarketplaceGlobalData MarketplaceOf(int rotation, int turns)
{
    MarketplaceGlobalData market;
    market.nextRotationUTC = ToTicks(kUnixEpoch + (rotation + 1) * tuning::kMarketplaceRotation);

    // The remainder keeps turns within their rotation's numbers: rotation 7 with turn 103 is offer
    // 703.
    const int offer = rotation * kOffersPerRotation + turns % kOffersPerRotation;
    // One generator serves players and prices of all bands in turn, so an added or reordered draw
    // changes everything after it.
    Random random(offer);
    const auto design = DesignData::instance();
    float bandStart = 0;
    // Each band starts above the former one's maximum, so the bands must come in ascending order.
    // A player exactly on a limit belongs to the lower band.
    for (const MarketplaceRarityData& band : design->marketplaceRarityData)
        for (const auto* player : DrawPlayers(band, std::exchange(bandStart, band.ovrBandMax01), random))
            market.players.push_back({
                .id = offer * kIDsPerOffer + static_cast<int>(market.players.size()),
                .playerID = player->id,
                .cost = Marketplace::DrawPrice(*player, band, random),
                .timerUTC = market.nextRotationUTC,
            });
    return market;
}

int RotationOfListing(int listingID)
{
    // Listing 70302 is in offer 703, which is in rotation 7.
    return listingID / kIDsPerOffer / kOffersPerRotation;
}

}
