#pragma once

#include "contract/functions/MatchRecords.h"
#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The records that the backend keeps in a career for its own use, which the client is never shown. They are here,
// beside one another, so that the check of a career's records reads each of them as it reads the save's.

namespace backend
{

ENUM(OrderState, Started, Paid, Confirmed, Granted);

/// The latest orders, oldest first. The price leaves the wallet in the call that grants the goods, so an order that is
/// broken off at any step has cost nothing.
struct StoreOrders
{
    struct Order
    {
        std::string id;
        std::string itemID;
        OrderState state = OrderState::Started;

        RECORD(Order, id, itemID, state);
    };

    std::vector<Order> orders;

    RECORD(StoreOrders, orders);
};

/// Which call last added to the history of openings, so that a resend can be shown the same cards.
struct LastOpening
{
    std::string callID;

    RECORD(LastOpening, callID);
};

/// The latest trade, for the call that is sent again to be told the same.
struct LastTrade
{
    std::string progressUID;
    std::string newPlayerID;

    RECORD(LastTrade, progressUID, newPlayerID);
};

/// How the quick match that was started last was paid for, so that a refund gives the same back.
struct QuickMatchTicket
{
    bool isPaidByAdvert = false;

    RECORD(QuickMatchTicket, isPaidByAdvert);
};

/// The zone in which the player joined the league. Each season's rounds are timed by it.
struct LeagueZone
{
    int64_t offsetTicks = 0;

    RECORD(LeagueZone, offsetTicks);
};

/// The bots' listings that the player has bought, each kept until it would have ended.
struct AuctionPurchases
{
    std::map<std::string, DateTime> endOfListing;

    RECORD(AuctionPurchases, endOfListing);
};

/// The user's side as the backend had it when a match began.
struct SideAtStart
{
    int64_t fixtureID = 0;
    contract::MatchReplayData side;

    RECORD(SideAtStart, fixtureID, side);

    /// A side that lacks a record says nothing of what the match began with.
    bool IsWhole() const
    {
        return side.squadUserData && side.tacticsUserData && side.fitnessUserData && side.trainingUserData;
    }
};

/// A quick match can be under way while a league match is, and the other way round.
struct SidesAtStart
{
    std::optional<SideAtStart> quickMatch;
    std::optional<SideAtStart> leagueMatch;

    RECORD(SidesAtStart, quickMatch, leagueMatch);
};

}
