/*
 * Models two ways of trading cards: buying a listing at its fixed price, and listing, bidding on,
 * withdrawing, relisting or claiming an auction. Requests name an existing auction by the string
 * itemID, but a marketplace listing by an integer id. The results for listing, relisting,
 * withdrawing and bidding derive from BaseAuctionResult, whose success flag has to be read first.
 * PurchasePlayerResult and ClaimAuctionRewardResult have no such flag, so they are read by which
 * of their members are present.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/cards/CricketVocabulary.h"
#include "model/market/AuctionItem.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/save/AuctionUserData.h"
#include "model/save/MarketplaceUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/SquadUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The fixed-price marketplace and the auctions. A `clientCost` is the price that the player saw.

namespace contract
{

struct RequestPurchasePlayer : RequestBase
{
    /// The listing's.
    int id = 0;
    int databaseID = 0;
    // Lets the receiver tell a stale screen from a current one: if the player saw 500 and the
    // listing now asks 600, the two numbers differ.
    int clientCost = 0;

    DERIVED_RECORD(RequestPurchasePlayer, RequestBase, id, databaseID, clientCost);
};

// Has a mission record and a player record of its own, and financeModifyResult can hold another of
// each. Code that applies the whole result may meet two copies of the same save data, so the order
// in which it applies them decides which one stays.
struct PurchasePlayerResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::MarketplaceUserData> marketplaceUserData;
    std::optional<FinanceModifyResult> financeModifyResult;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(PurchasePlayerResult, squadUserData, marketplaceUserData, financeModifyResult, missionUserData,
           playerUserData);
};

/// The developer console's request for new listings.
struct MarketplaceTickRequest : RequestBase
{
    bool debug = false;

    DERIVED_RECORD(MarketplaceTickRequest, RequestBase, debug);
};

struct RequestSearchPlayers : RequestBase
{
    // Held by value, so a search carries a filter even when the caller sets nothing in it.
    model::TransferMarketSearchFilter filter;
    /// The names of the filter's countries.
    std::vector<std::string> nationalities;

    DERIVED_RECORD(RequestSearchPlayers, RequestBase, filter, nationalities);
};

// Derives from RequestBase although it is a result. It has no success flag, so an empty vector
// does not tell a search without matches from a result that was never filled.
struct SearchPlayersResult : RequestBase
{
    std::vector<model::AuctionItem> items;

    DERIVED_RECORD(SearchPlayersResult, RequestBase, items);
};

struct RequestAuctionPlayer : RequestBase
{
    /// The card's uid.
    std::string playerID;
    // Value-initialised, so a caller that forgets to set it sends a definite variant, and the
    // omission does not show.
    model::Variant variant{};
    int price = 0;

    DERIVED_RECORD(RequestAuctionPlayer, RequestBase, playerID, variant, price);
};

/// Withdraws or relists an auction.
struct RequestAuctionAction : RequestBase
{
    std::string itemID;

    DERIVED_RECORD(RequestAuctionAction, RequestBase, itemID);
};

struct RequestBidPlayer : RequestBase
{
    std::string itemID;
    int clientCost = 0;
    /// A database id.
    int cricketerID = 0;
    model::Variant variant{};

    DERIVED_RECORD(RequestBidPlayer, RequestBase, itemID, clientCost, cricketerID, variant);
};

struct RequestClaimAuctionReward : RequestBase
{
    std::string itemID;

    DERIVED_RECORD(RequestClaimAuctionReward, RequestBase, itemID);
};

struct BaseAuctionResult
{
    /// When false, nothing of the result is applied.
    bool success = false;

    RECORD(BaseAuctionResult, success);
};

// The listing is an optional and the save records are pointers, so each has its own test for
// absence, to be made after success has been found true.
struct AuctionPlayerResult : BaseAuctionResult
{
    std::shared_ptr<model::AuctionUserData> auctionUserData;
    std::optional<model::AuctionItem> item;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    DERIVED_RECORD(AuctionPlayerResult, BaseAuctionResult, auctionUserData, item, missionUserData, playerUserData);
};

// Returns the squad as well as the auctions, which AuctionPlayerResult does not.
struct RelistAuctionResult : BaseAuctionResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::AuctionUserData> auctionUserData;
    /// Takes the place of the old listing.
    std::optional<model::AuctionItem> item;

    DERIVED_RECORD(RelistAuctionResult, BaseAuctionResult, squadUserData, auctionUserData, item);
};

struct WithdrawAuctionPlayerResult : BaseAuctionResult
{
    /// A `BackendErrorCode`.
    int errorCode = 0;
    // The one save record in this result; no squad record comes with it, unlike in
    // RelistAuctionResult.
    std::shared_ptr<model::AuctionUserData> auctionUserData;

    DERIVED_RECORD(WithdrawAuctionPlayerResult, BaseAuctionResult, errorCode, auctionUserData);
};

struct BidPlayerResult : BaseAuctionResult
{
    /// A `BackendErrorCode`.
    int errorCode = 0;
    // Has a success flag of its own beside the one in the base. With the outer flag true and this
    // one false, the other records apply but these balances do not.
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    DERIVED_RECORD(BidPlayerResult, BaseAuctionResult, errorCode, financeResult, squadUserData, playerUserData,
                   missionUserData);
};

// Stands outside BaseAuctionResult, so it has neither an overall flag nor an error code; each part
// counts if it is present.
struct ClaimAuctionRewardResult
{
    std::optional<FinanceModifyResult> financeResult;
    std::shared_ptr<model::AuctionUserData> auctionUserData;
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::CricketerHistoryUserData> cricketerHistoryUserData;

    RECORD(ClaimAuctionRewardResult, financeResult, auctionUserData, squadUserData, cricketerHistoryUserData);
};

}
