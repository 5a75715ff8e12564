#pragma once

#include "model/market/AuctionItem.h"
#include "platform/core/DateTime.h"

#include <optional>

namespace model
{
struct AuctionUserDataItem;
struct PlayerDatabaseEntry;
}

/// The other side of the auctions. What the bots list follows from the time, and what they buy from the listing, so
/// nothing of it is stored.
namespace backend::BotTraders
{

/// The bots' one listing of this card at the moment, if they have one.
std::optional<model::AuctionItem> ListingOf(const model::PlayerDatabaseEntry& player, DateTime now);

/// Whether a bot has bought one of the player's listings by now. Asking more often makes it no likelier.
bool HaveBought(const model::AuctionUserDataItem& listing, DateTime now);

}
