/*
 * Brings both kinds of listing into one form for the market. A fixed-price item's numeric id
 * becomes text and its owner stays empty; an auction's current bid becomes the cost, and being
 * sold counts as being on cooldown.
 */
#include "model/market/TransferMarketItem.h"

#include "model/design/GlobalDataBlocks.h"
#include "model/market/AuctionItem.h"

namespace model
{

TransferMarketItem::TransferMarketItem(const MarketplaceData& fixedPrice)
    : id(std::to_string(fixedPrice.id)), playerID(fixedPrice.playerID), variant(fixedPrice.variant),
      cost(fixedPrice.cost), timerUTC(fixedPrice.timerUTC), onCooldown(fixedPrice.onCooldown)
{}

TransferMarketItem::TransferMarketItem(const AuctionItem& auction)
    : id(auction.id), playerID(auction.metadata.playerID), variant(auction.metadata.variant),
      cost(auction.metadata.currentBid), timerUTC(auction.metadata.endTimeUTC), onCooldown(auction.metadata.sold),
      ownerID(auction.metadata.ownerID), isPlayerListed(true)
{}

}
