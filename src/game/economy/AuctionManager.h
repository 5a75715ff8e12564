#pragma once

#include "contract/BackendError.h"
#include "foundation/util/OrderedMap.h"
#include "game/BaseGameManager.h"
#include "model/market/TransferMarketItem.h"
#include "model/save/AuctionUserData.h"

namespace client
{
struct CallOptions;
}

namespace model
{
class Cricketer;
struct TransferMarketSearchFilter;
}

namespace game
{

/// Card trading between clubs: the player's own listings, and those of others that searches have found.
///
/// A request that fails shows a dialog and calls back with false. Without a callback it goes back a screen instead.
class AuctionManager final : public BaseGameManager
{
public:
    using ResultHandler = std::function<void(bool success)>;

    struct StatusCount
    {
        int active = 0, expired = 0, sold = 0;
    };

    explicit AuctionManager(Game& game);

    void OnStart() override;
    /// Has the player's listings resolved as soon as one has ended.
    void OnUpdate() override;

    /// Every listing that a search or a sale has brought in, ended ones too.
    std::vector<model::TransferMarketItem> items() const;
    /// The player's own listing of a card. It lasts until the record is next replaced.
    model::AuctionUserData::Listing GetItem(std::string_view cardUID) const;
    StatusCount GetStatusCount() const;
    /// Whether the same search has succeeded a short while ago.
    bool HasFilterCache(const model::TransferMarketSearchFilter& filter) const;

    /// Also filters the market's view, which writes to the filter.
    void RequestSearchPlayers(model::TransferMarketSearchFilter& filter, ResultHandler callback);
    /// Learns which listings have sold or expired. The callback runs after a failure too.
    void RequestResolveAuction(std::function<void()> callback = {});
    /// Throws `std::invalid_argument` for a card that is in no squad.
    void RequestAuctionPlayer(const model::Cricketer& card, int startingPrice, ResultHandler callback);
    void RequestWithdrawAuction(const std::string& itemID, ResultHandler callback);
    void RequestRelistAuction(const std::string& itemID, ResultHandler callback);
    /// Buys the card at once, at its asking price.
    void RequestBidOnPlayer(const model::TransferMarketItem& listing, ResultHandler callback);
    /// Collects the price of a sold card, or takes an unsold one back.
    void RequestClaimAuctionReward(const std::string& itemID, ResultHandler callback);

private:
    void Remember(const model::AuctionItem& listing);
    void Forget(const std::string& itemID);
    /// Holds the loading dialog for a call, and sends its errors down the failure path.
    client::CallOptions Blocking(ResultHandler callback);
    void OnAuctionPlayfabError(contract::BackendErrorCode code, const ResultHandler& callback);
    void ShowListingGone();

    OrderedMap<std::string, model::TransferMarketItem> mItems;
    /// When the first of the player's active listings ends.
    DateTime mNextUpdate = kLatestDateTime;
    /// When each query that succeeded was sent.
    std::map<std::string, DateTime> mSearchQueryCache;
};

}
