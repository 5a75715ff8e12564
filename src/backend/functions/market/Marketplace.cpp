// Buying cards: the fixed-price marketplace, and the bots' auctions.

#include "backend/bots/BotTraders.h"
#include "backend/career/OwnRecords.h"
#include "backend/functions/Family.h"
#include "backend/title/MarketplaceRotation.h"
#include "backend/title/TitleDataPublisher.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "platform/core/Developer.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

const PlayerDatabaseEntry* FindPlayer(int id, Variant variant)
{
    return Databases::instance().playerDatabase().FindPlayerData(id, variant);
}

// Tests nothing: both ways of buying check the offer, the price and the balance first. The caller
// must also note the purchase afterwards, or a resend would pay twice.
void Buy(Career& career, const PlayerDatabaseEntry& player, int price)
{
    career.wallet().Charge(Currency::Money, price, FinanceCategory::Players);
    career.cards().Add(player);
    career.stats().Add(PlayerStatsEnum::PlayersBought);
}

// The fixed-price marketplace

Refusal CheckPurchase(Career& career, const RequestPurchasePlayer& request, const MarketplaceData* listing)
{
    // The null test has to come first. The listing is found by its id, but it must also be for the
    // card that the client named, and each listing can be bought once.
    if (!listing || listing->playerID != request.databaseID || career.Read<MarketplaceUserData>().HasBought(request.id))
        return "The card is not on offer";
    // The client must have seen the present price: if the cost is 500 and it sends 450, the call
    // is refused instead of charging 500.
    if (listing->cost != request.clientCost)
        return "The card has another price";
    if (!career.wallet().CanAfford(Currency::Money, listing->cost))
        return "The club cannot afford the card";
    return std::nullopt;
}

PurchasePlayerResult PurchasePlayer(Career& career, const RequestPurchasePlayer& request)
{
    // The purchase is skipped only for a resend whose first call went through. A resend of a call
    // that never arrived buys now, and a new call for a listing already bought goes on to be
    // refused.
    if (!career.isResend() || !career.Read<MarketplaceUserData>().HasBought(request.id))
    {
        const auto market = MarketplaceGlobalData::instance();
        // A listing that is no longer in the market gives null, which CheckPurchase turns into a
        // refusal.
        const MarketplaceData* listing = Find(market->players, [&](const auto& row) { return row.id == request.id; });
        if (const auto refusal = CheckPurchase(career, request, listing))
            return Refused<PurchasePlayerResult>(*refusal);

        Buy(career, *FindPlayer(listing->playerID, listing->variant), listing->cost);
        std::vector<int>& bought = career.Edit<MarketplaceUserData>().boughtPlayers;
        // Purchases from earlier rotations are dropped, so the list does not grow for ever. With
        // purchases from rotations 7, 7 and 8 and a new one from 8, only the older one from 8
        // stays, and the new id is added after it.
        std::erase_if(bought, [&](int id) { return RotationOfListing(id) < RotationOfListing(listing->id); });
        bought.push_back(listing->id);
    }
    return {career.Share<SquadUserData>(), career.Share<MarketplaceUserData>(), career.wallet().Result(),
            career.Share<MissionUserData>(), career.Share<PlayerUserData>()};
}

/// The listings turn with the time by themselves, so only the developer's request has anything to do, and only a
/// developer's game may make it: it would hand a player a fresh offer whenever he liked.
Nothing MarketplaceTick(Career& career, const MarketplaceTickRequest& request)
{
    // A request without the debug flag passes both tests and changes nothing.
    if (request.debug && !IsDeveloperGame())
        return Refused<Nothing>("Only a developer's game may turn the marketplace");
    // A resend must not turn the marketplace a second time for one request.
    if (request.debug && !career.isResend())
        career.world().titleData.TurnMarketplace();
    return {};
}

// The bots' auctions

bool HasBought(Career& career, const std::string& listingID)
{
    return career.Read<AuctionPurchases>().endOfListing.contains(listingID);
}

// The bots' listings are worked out from the card and the time, and know nothing of this career.
// What it has bought must therefore be filtered out by its own record, or a won card would be
// offered again.
std::optional<AuctionItem> OpenListingOf(Career& career, const PlayerDatabaseEntry& player)
{
    const auto listing = BotTraders::ListingOf(player, career.now());
    return listing && !HasBought(career, listing->id) ? listing : std::nullopt;
}

TransferMarketSearchFilter FilterOf(const RequestSearchPlayers& request)
{
    TransferMarketSearchFilter filter = request.filter;
    for (const std::string& name : request.nationalities)
    {
        const std::optional<Country> country = EnumFromName<Country>(name);
        // An unknown name is not passed over in silence, which would widen the search. The test
        // must also come before the value is used.
        Require(country.has_value(), "There is no such country");
        filter.AddNationality(*country);
    }
    return filter;
}

// Goes through the cards of every edition in shuffled order and collects the open listings that
// match, until the answer is full or the cards run out.
SearchPlayersResult SearchPlayers(Career& career, const RequestSearchPlayers& request)
{
    const TransferMarketSearchFilter filter = FilterOf(request);
    std::vector<const PlayerDatabaseEntry*> players;
    for (const Variant edition : EnumValues<Variant>())
        for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().GetPlayerList(edition))
            players.push_back(&player);

    // Of more matches than an answer holds, each hour shows others.
    Random random(static_cast<int32_t>((career.now() - kUnixEpoch) / std::chrono::hours(1)));
    // The seed is the number of whole hours since the epoch, so the order holds for an hour:
    // searches at 10:05 and 10:55 go through the cards alike, and one at 11:00 does not.
    Shuffle(players, random);

    SearchPlayersResult found;
    for (const PlayerDatabaseEntry* player : players)
    {
        // The filter on the card goes first, so that a listing is worked out only for cards that
        // match. The price can be tested only once there is a listing.
        const auto listing = filter.Accepts(*player) ? OpenListingOf(career, *player) : std::nullopt;
        if (listing && filter.AcceptsPrice(listing->metadata.currentBid))
            found.items.push_back(*listing);
        if (std::ssize(found.items) == tuning::kAuctionSearchResults)
            break;
    }
    return found;
}

// The code goes out twice: by name as the message, and as a number in the error code.
BidPlayerResult RefusedBid(BackendErrorCode code)
{
    auto result = Refused<BidPlayerResult>(EnumName(code));
    result.errorCode = static_cast<int>(code);
    return result;
}

/// Every auction is buy-now: the bid is the asking price, and wins at once.
BidPlayerResult BidPlayer(Career& career, const RequestBidPlayer& request)
{
    // As in PurchasePlayer, a resend buys nothing if the listing is already among the purchases.
    if (!career.isResend() || !HasBought(career, request.itemID))
    {
        const PlayerDatabaseEntry* player = FindPlayer(request.cricketerID, request.variant);
        const auto listing = player ? OpenListingOf(career, *player) : std::nullopt;
        // The listing is worked out again from the card and must still have the id that was bid
        // on. If that auction has ended or given way to another, the bid is refused and does not
        // win a different listing.
        if (!listing || listing->id != request.itemID)
            return RefusedBid(BackendErrorCode::ItemNotFound);
        if (listing->metadata.currentBid != request.clientCost)
            return RefusedBid(BackendErrorCode::WrongPrice);
        if (!career.wallet().CanAfford(Currency::Money, request.clientCost))
            return RefusedBid(BackendErrorCode::InsufficientFunds);

        Buy(career, *player, request.clientCost);
        auto& purchases = career.Edit<AuctionPurchases>().endOfListing;
        // A purchase need be remembered only until its listing ends. One whose listing ends at
        // 14:00 is still kept at 14:00 and is dropped by a purchase made at 14:01.
        std::erase_if(purchases, [&](const auto& purchase) { return purchase.second < career.now(); });
        // The end time is kept with the id, so that later purchases can tell when to drop it.
        purchases[listing->id] = FromTicks(listing->metadata.endTimeUTC);
    }
    return {{.success = true},
            0,
            career.wallet().Result(),
            career.Share<SquadUserData>(),
            career.Share<PlayerUserData>(),
            career.Share<MissionUserData>()};
}

}

void RegisterMarketplace(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestPurchasePlayer>(PurchasePlayer);
    handlers.Add<AzureFunction::MarketplaceTick>(MarketplaceTick);
    handlers.Add<AzureFunction::RequestSearchPlayers>(SearchPlayers);
    handlers.Add<AzureFunction::RequestBidPlayer>(BidPlayer);
}

}
