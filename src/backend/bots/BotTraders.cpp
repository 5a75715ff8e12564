/*
 * Works out both sides of the bots' trade from hashes and the clock. A listing's id seeds a fresh
 * generator, so that asking again repeats the same draws and gives the same answer without a
 * record being kept. For what bots sell, the id is made of the card and the number of its turn on
 * sale; for what they buy, it is the id of the player's own listing. The order of the draws is
 * therefore part of the result.
 */
#include "backend/bots/BotTraders.h"

#include "backend/Tuning.h"
#include "backend/bots/Bots.h"
#include "foundation/util/Collections.h"
#include "foundation/util/TextHash.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/market/MarketPrices.h"
#include "model/save/AuctionUserData.h"

#include <fmt/format.h>

namespace backend::BotTraders
{

using namespace model;

namespace
{

/// The rewards of challenges and events are to be earned, and an edition that the filters hide is not on sale.
bool IsTraded(const PlayerDatabaseEntry& player, const DesignData& design)
{
    return player.flags.empty() && player.variant != Variant::TradeChallenge &&
           !ContainsElement(design.inactiveMarketplacePacks, static_cast<PackSelection>(player.variant));
}

// The chance that one look by a buyer ends in a sale. It is 0 for a card that the database lacks
// and for a price above the last band.
float ChanceToSell(const AuctionUserDataItem& listing)
{
    const auto* player = Databases::instance().playerDatabase().FindPlayerData(listing.pid, listing.variant);
    if (!player)
        return 0;

    const float ratio =
        static_cast<float>(listing.price) / (static_cast<float>(player->salary) * tuning::kBotValuation);
    // A low ratio is within the limit of several bands, so the order of the rows decides which one
    // counts.
    const auto design = DesignData::instance();
    const AuctionSellData* band =
        Find(design->auctionSellData, [ratio](const AuctionSellData& row) { return ratio <= row.sellPriceMax; });
    return band ? band->chanceToSell : 0;
}

}

std::optional<AuctionItem> ListingOf(const PlayerDatabaseEntry& player, DateTime now)
{
    const auto design = DesignData::instance();
    if (!IsTraded(player, *design))
        return std::nullopt;

    // A card is on sale for its band's hours and then rests for its cooldown, on a beat of its own.
    const MarketplaceRarityData& band = Marketplace::GetRarityData(design->marketplaceRarityData, player);
    // With 6 hours on sale and 18 of rest, the period is 1440 minutes. If the first turn starts at
    // 1:40 after the epoch, then at hour 50 the turn is 48:20 / 24:00 = 2, which began at 49:40
    // and ends at 55:40. At hour 56 the card rests.
    const std::chrono::minutes period = std::chrono::hours(band.listingHours + band.cooldownHours);
    const std::string card = fmt::format("{}-{}", player.id, ToIndex(player.variant));
    const DateTime firstTurn =
        kUnixEpoch + std::chrono::minutes(Random(TextHash(card)).Next(static_cast<int>(period.count())));
    const int64_t turn = (now - firstTurn) / period;
    const DateTime end = firstTurn + turn * period + std::chrono::hours(band.listingHours);

    // The turn is part of the id, so a card that fails its chance stays off the market for the
    // whole turn, and draws anew in the next.
    AuctionItem listing{fmt::format("{}-{}", card, turn)};
    Random random(TextHash(listing.id));
    if (now > end || RandomUtility::GetRandom01(random) >= tuning::kBotListingChance)
        return std::nullopt;

    const auto sellers = Bots::All();
    // Braced initialisers run from left to right, so the seller is drawn before the price.
    // Swapping the two would change the listings.
    listing.metadata = {
        .ownerID = sellers[random.Next(static_cast<int>(sellers.size()))].id,
        .playerID = player.id,
        .variant = player.variant,
        .currentBid = Marketplace::DrawPrice(player, band, random),
        .endTimeUTC = ToTicks(end),
    };
    return listing;
}

bool HaveBought(const AuctionUserDataItem& listing, DateTime now)
{
    const DateTime end = FromTicks(listing.endTimeUTC);
    // Counted from the start of the sale and stopped at its end, so that a late call adds no
    // looks.
    const TimeSpan timeOnSale = std::min(now, end) - (end - tuning::kAuctionLength);
    const float chance = ChanceToSell(listing);

    Random random(TextHash(listing.id));
    // A later call repeats the earlier draws and adds more at the end, so a listing that was
    // bought stays bought while its chance is the same. Five looks at a chance of 0.1 sell with a
    // probability of 1 - 0.9^5, about 0.41. Before the first full interval there is no look.
    for (int64_t looks = timeOnSale / tuning::kAuctionBuyerInterval; looks > 0; --looks)
        if (RandomUtility::GetRandom01(random) < chance)
            return true;
    return false;
}

}
