#pragma once

#include "game/BaseGameManager.h"
#include "model/market/TransferMarketItem.h"

namespace model
{
class Cricketer;
struct TransferMarketSearchFilter;
}

namespace game
{

/// The market as the player sees it: the fixed-price offer, together with the auctions that searches have found.
class MarketplaceManager final : public BaseGameManager
{
public:
    using Listings = std::vector<model::TransferMarketItem>;

    static constexpr int kViewSize = 30;

    using BaseGameManager::BaseGameManager;

    void OnStart() override;
    /// Fetches the fixed-price offer again. There is none until it has arrived.
    void RefreshMarketplace(std::function<void()> callback = {});

    /// Chooses the listings that the view is drawn from. Sets the filter's `playerExistsByName`.
    void FilterPlayers(model::TransferMarketSearchFilter& filter);
    /// A new view each time: the auctions first, and fixed-price items at random in the places that they leave.
    Listings GetPlayers() const;
    /// Of the listings that passed the filter.
    int GetPlayerCount() const { return static_cast<int>(mFilteredPlayers.size()); }
    int GetAllPlayerCount() const { return static_cast<int>(AllListings().size()); }

    /// Every known listing of the same player in the same edition.
    Listings GetPlayersFromMarket(const model::Cricketer& card) const;
    /// The lowest and highest of their prices; -1 and -1 when there are none.
    std::pair<int, int> GetMarketRange(const model::Cricketer& card) const;
    /// A made-up listing at a likely price, for a seller to compare with. It cannot be bought.
    model::TransferMarketItem GenerateMarketplacePlayerData(const model::Cricketer& card) const;

    /// Buys a fixed-price item. The callback runs once the card is in the squad.
    void RequestPurchasePlayer(const model::TransferMarketItem& listing, std::function<void(bool success)> callback);

    /// The ids of the auctions that the player has tried to buy. The screen adds them, and the filter leaves them out.
    std::vector<std::string> m_PurchasedAuctionPlayers;

private:
    void BuildMarketplace();
    /// The auctions, and then the fixed-price items.
    Listings AllListings() const;
    bool IsOnSale(const model::TransferMarketItem& listing, DateTime now) const;

    Listings mItems;
    Listings mFilteredPlayers;
};

}
