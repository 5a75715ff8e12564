/*
 * Turns an auction into one line of text: the listing's id in brackets, then its metadata, with
 * the end time converted from ticks to ISO 8601.
 */
#include "model/market/AuctionItem.h"

#include "platform/core/DateTime.h"

#include <fmt/core.h>

namespace model
{

std::string AuctionMetadata::ToString() const
{
    return fmt::format("Owner:{} PlayerID:{} Variant:{} CurrnetBid:{} EndDate:{}", ownerID, playerID, EnumName(variant),
                       currentBid, FormatIso8601(FromTicks(endTimeUTC)));
}

std::string AuctionItem::ToString() const
{
    return fmt::format("[{}] ({})", id, metadata.ToString());
}

}
