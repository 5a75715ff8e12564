#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <string>

namespace model
{

struct AuctionMetadata
{
    /// The seller's backend id.
    std::string ownerID;
    int playerID = 0;
    Variant variant = Variant::Base;
    int currentBid = 0;
    /// Ticks.
    int64_t endTimeUTC = 0;
    bool sold = false;

    RECORD(AuctionMetadata, ownerID, playerID, variant, currentBid, endTimeUTC, sold);

    std::string ToString() const;
};

/// A player's listing, as the backend tells other players of it.
struct AuctionItem
{
    std::string id;
    AuctionMetadata metadata;

    RECORD(AuctionItem, id, metadata);

    std::string ToString() const;
};

}
