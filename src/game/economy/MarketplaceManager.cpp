/*
 * Merges two sources of listings, the fixed-price offer kept here and the auctions held by the
 * auction manager, into one market. `FilterPlayers` reduces them to those on sale that match the
 * search, and `GetPlayers` draws a view from what it kept, so a filter run must come before a
 * view. The price questions about a card go to the unfiltered listings instead. A purchase is sent
 * to the backend, and its caller hears back after the result has been applied and the squad
 * rebuilt.
 */
#include "game/economy/MarketplaceManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/text/Parsing.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/career/SquadService.h"
#include "game/economy/AuctionManager.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/market/MarketPrices.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;

/// A made-up listing has at least this share of its band's hours left.
constexpr float kLeastTimeLeft = 0.5f;

// Listings carry their id as text, while the purchase call and the purchase record take a number.
// The text "17" gives 17, and text that is not a number gives -1.
int NumberOf(const TransferMarketItem& fixedPrice)
{
    return TryParseInt(fixedPrice.id).value_or(-1);
}

}

void MarketplaceManager::OnStart()
{
    BaseGameManager::OnStart();
    BuildMarketplace();
    SetReady();
}

void MarketplaceManager::BuildMarketplace()
{
    const auto offer = MarketplaceGlobalData::instance();
    Debug::LogFormat("<color=cyan>Marketplace OnFetched:{}</color>", offer->players.size());
    mItems = Select(offer->players, [](const MarketplaceData& row) { return TransferMarketItem(row); });
}

void MarketplaceManager::RefreshMarketplace(std::function<void()> callback)
{
    // Both lists are emptied before the call, so no old offer is shown while it is out. The answer
    // refills only the offer; the filtered list stays empty until `FilterPlayers` runs again.
    mFilteredPlayers.clear();
    mItems.clear();
    client::Client::instance().titleDataManager.RequestSpecificData<MarketplaceGlobalData>(mLifetime, [this, callback] {
        BuildMarketplace();
        client::RunIfSet(callback);
    });
}

MarketplaceManager::Listings MarketplaceManager::AllListings() const
{
    Listings listings = mGame.auctionManager.items();
    listings.insert(listings.end(), mItems.begin(), mItems.end());
    return listings;
}

bool MarketplaceManager::IsOnSale(const TransferMarketItem& listing, DateTime now) const
{
    const auto& record = save().marketplaceUserData;
    // An auction belongs to the club when the club listed it, a fixed-price item when the club has
    // already bought it. Until the purchase record exists, no fixed-price item counts as bought.
    const bool isTheClubs =
        listing.isPlayerListed ? listing.ownerID == team().playfabID : record && record->HasBought(NumberOf(listing));
    // A listing whose time ends exactly now is still on sale.
    return !isTheClubs && !ContainsElement(m_PurchasedAuctionPlayers, listing.id) && !listing.onCooldown &&
           listing.timerUTC >= ToTicks(now);
}

void MarketplaceManager::FilterPlayers(TransferMarketSearchFilter& filter)
{
    // Read once, so that all listings are judged against the same moment.
    const DateTime now = mGame.now();
    filter.playerExistsByName = false;
    mFilteredPlayers.clear();
    for (const TransferMarketItem& listing : AllListings())
    {
        const auto* player = Databases::instance().playerDatabase().FindPlayerData(listing.playerID, listing.variant);
        if (!player || !IsOnSale(listing, now))
            continue;
        // Set before the other criteria are tested, so a search can tell a player who is not on
        // the market from one whom the price or another criterion rules out.
        if (filter.FilteringName() && listing.playerID == filter.playerID)
            filter.playerExistsByName = true;
        if (filter.Accepts(*player) && filter.AcceptsPrice(listing.cost))
            mFilteredPlayers.push_back(listing);
    }
}

MarketplaceManager::Listings MarketplaceManager::GetPlayers() const
{
    Listings view = Where(mFilteredPlayers, [](const auto& listing) { return listing.isPlayerListed; });
    Listings fixedPrice = Where(mFilteredPlayers, [](const auto& listing) { return !listing.isPlayerListed; });

    Random random;
    // Only the list that may be cut short needs shuffling. With 40 auctions, they are shuffled and
    // 30 of them fill the view. With 12, all of them stay in their order and 18 random fixed-price
    // items follow.
    Shuffle(std::ssize(view) > kViewSize ? view : fixedPrice, random);
    view.insert(view.end(), fixedPrice.begin(), fixedPrice.end());
    return Take(view, kViewSize);
}

MarketplaceManager::Listings MarketplaceManager::GetPlayersFromMarket(const Cricketer& card) const
{
    // Neither the filter nor `IsOnSale` applies here, so the market range can include prices of
    // listings that have run out or belong to the club.
    return Where(AllListings(), [&](const TransferMarketItem& listing) {
        return listing.playerID == card.databaseId && listing.variant == card.variant;
    });
}

std::pair<int, int> MarketplaceManager::GetMarketRange(const Cricketer& card) const
{
    const std::vector<int> prices = Select(GetPlayersFromMarket(card), &TransferMarketItem::cost);
    if (prices.empty())
        return {-1, -1};
    return {std::ranges::min(prices), std::ranges::max(prices)};
}

TransferMarketItem MarketplaceManager::GenerateMarketplacePlayerData(const Cricketer& card) const
{
    const auto design = DesignData::instance();
    const MarketplaceRarityData& band = Marketplace::GetRarityData(design->marketplaceRarityData, card.data());
    const int price = Marketplace::DrawPrice(card.data(), band, RandomUtility::rng());
    // Counted in fractions, so the end does not fall on whole hours. A band of 24 hours leaves
    // between 12 and 24.
    const std::chrono::duration<double> timeLeft =
        std::chrono::hours(band.listingHours) * RandomUtility::GetRandomRange(kLeastTimeLeft, 1.0f);
    return TransferMarketItem(MarketplaceData{.id = card.databaseId,
                                              .playerID = card.databaseId,
                                              .variant = card.variant,
                                              .cost = price,
                                              .timerUTC = ToTicks(mGame.now() + SpanOfSeconds(timeLeft.count()))});
}

void MarketplaceManager::RequestPurchasePlayer(const TransferMarketItem& listing, std::function<void(bool)> callback)
{
    const auto onResult = [this, callback](const PurchasePlayerResult& result) {
        mGame.Apply(result);
        // An answer without a finance result counts as not bought, just like one that reports no
        // success.
        const bool isBought = result.financeModifyResult && result.financeModifyResult->success;
        // The result is applied above, before this wait begins. The callback also waits for the
        // squad when the purchase was refused, and then receives false.
        if (callback)
            mGame.squadService.WhenRebuilt([callback, isBought] { callback(isBought); });
    };
    client::Execute<AzureFunction::RequestPurchasePlayer>({{}, NumberOf(listing), listing.playerID, listing.cost},
                                                          mLifetime, onResult, {.hold = client::HoldLoadingDialog()});
}

}
