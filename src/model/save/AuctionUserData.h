#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "platform/core/DateTime.h"

#include <string>
#include <vector>

namespace model
{

ENUM(AuctionState, Active, Expired, Sold, Invalid);

/// One card that the player has put up for sale.
struct AuctionUserDataItem
{
    /// The listing's id.
    std::string id;
    /// The card's uid and its player's id.
    std::string uid;
    int pid = 0;
    Variant variant = Variant::Base;
    /// Ticks.
    int64_t endTimeUTC = 0;
    int price = 0;

    RECORD(AuctionUserDataItem, id, uid, pid, variant, endTimeUTC, price);
};

/// The player's own listings. An expired or sold one stays until the player has dealt with it.
struct AuctionUserData
{
    using State = AuctionState;

    struct Listing
    {
        const AuctionUserDataItem* item = nullptr;
        State state = State::Invalid;
    };

    std::vector<AuctionUserDataItem> listingPlayers;
    std::vector<AuctionUserDataItem> expiredPlayers;
    std::vector<AuctionUserDataItem> soldPlayers;

    RECORD(AuctionUserData, listingPlayers, expiredPlayers, soldPlayers);

    /// The card's listing; `Invalid` and no item for a card that has none.
    Listing GetItem(std::string_view cardUID) const;
    /// When the first of the active listings ends; `kLatestDateTime` when there are none.
    DateTime GetEarliestEnd() const;
};

}
