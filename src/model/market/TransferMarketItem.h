#pragma once

#include "model/cards/CricketVocabulary.h"

#include <string>

namespace model
{

struct AuctionItem;
struct MarketplaceData;

/// A listing as the market shows it, be it a fixed-price item or another player's auction.
struct TransferMarketItem
{
    TransferMarketItem() = default;
    explicit TransferMarketItem(const MarketplaceData& fixedPrice);
    explicit TransferMarketItem(const AuctionItem& auction);

    std::string id;
    int playerID = 0;
    Variant variant = Variant::Base;
    int cost = 0;
    /// The end of the listing, in ticks.
    int64_t timerUTC = 0;
    /// Not to be had just now. For an auction, that it has been sold.
    bool onCooldown = false;
    std::string ownerID;
    bool isPlayerListed = false;
};

}
