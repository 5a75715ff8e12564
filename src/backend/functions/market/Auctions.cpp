// Selling cards at auction. A listed card stays among the reserves until the player collects its price.

#include "backend/bots/BotTraders.h"
#include "backend/functions/Family.h"
#include "model/cards/PlayerDatabase.h"
#include "model/design/DesignData.h"
#include "model/market/MarketPrices.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Listings = std::vector<AuctionUserDataItem>;

/// The player's listings as they stand now: those that have found a buyer or run out are no longer active.
AuctionUserData SettledAuctions(Career& career)
{
    // The settling works on a copy, so a handler that refuses afterwards leaves the stored record
    // as it was. A handler that succeeds must pass the result to Keep, or the settling and its own
    // change are lost.
    AuctionUserData auctions = career.Read<AuctionUserData>();
    // The exchange empties the list and loops over what it held, so that listings still open can
    // be pushed back into the same list without disturbing the loop.
    for (const AuctionUserDataItem& listing : std::exchange(auctions.listingPlayers, {}))
    {
        // The buyer is asked about before the end time, so a listing that was bought and has since
        // run out counts as sold. One that nobody bought expires at its end time exactly, not a
        // moment later.
        if (BotTraders::HaveBought(listing, career.now()))
            auctions.soldPlayers.push_back(listing);
        else if (FromTicks(listing.endTimeUTC) <= career.now())
            auctions.expiredPlayers.push_back(listing);
        else
            auctions.listingPlayers.push_back(listing);
    }
    return auctions;
}

// Stores the worked copy and hands back the record as it then stands, ready for an answer.
std::shared_ptr<AuctionUserData> Keep(Career& career, AuctionUserData auctions)
{
    career.Edit<AuctionUserData>() = std::move(auctions);
    return career.Share<AuctionUserData>();
}

// Looks a listing up by its own id, not by the card's uid, and removes it from the list. Null
// means that it was not there, which lets callers try one list after another with ||.
std::optional<AuctionUserDataItem> TakeOut(Listings& listings, const std::string& id)
{
    const auto found = std::ranges::find(listings, id, &AuctionUserDataItem::id);
    if (found == listings.end())
        return std::nullopt;
    // The copy has to be made first, since erasing makes the iterator invalid.
    const AuctionUserDataItem listing = *found;
    listings.erase(found);
    return listing;
}

/// A call that is sent again, and finds its listing gone, has dealt with it the first time.
bool IsDealtWith(Career& career, const std::string& id)
{
    // TakeOut serves only as a lookup here: what it removes comes out of this local copy, which is
    // thrown away. All three lists are searched, so it does not matter that the stored record may
    // not be settled yet.
    AuctionUserData auctions = career.Read<AuctionUserData>();
    return career.isResend() && !TakeOut(auctions.listingPlayers, id) && !TakeOut(auctions.expiredPlayers, id) &&
           !TakeOut(auctions.soldPlayers, id);
}

// The card's uid is left out, and the career's id is given as the seller's.
AuctionItem AsOthersSeeIt(Career& career, const AuctionUserDataItem& listing)
{
    return {listing.id, {career.id(), listing.pid, listing.variant, listing.price, listing.endTimeUTC}};
}

// Null means that the card may be sold. A new listing and a relisting both pass through here
// before List is called.
Refusal CheckCanSell(Career& career, const std::string& uid, Variant variant, int price)
{
    const Cards cards = career.cards();
    const PlayerDatabaseEntry* player = cards.PlayerOf(uid);
    if (!player || player->variant != variant)
        return "The club has no such card";
    if (cards.IsStarter(uid) || cards.IsInTraining(uid) || cards.IsUnsellable(uid))
        return "The card cannot be sold";

    const auto design = DesignData::instance();
    const MarketplaceDesignData* band = Marketplace::GetDesignData(design->sellDesignData, *player);
    const int edition = static_cast<int>(variant);
    // A card that no band covers is refused. Both bounds are allowed: in a band of 100 to 500,
    // prices of 100 and 500 pass, while 99 and 501 do not.
    if (!band || price < band->GetStartingAuctionPrice(edition) || price > band->GetMaxAuctionPrice(edition))
        return "The price is outside the card's band";
    return std::nullopt;
}

// The uid must name a card of the squad, since the lookup is dereferenced untested; callers run
// CheckCanSell first. The listing goes into the caller's copy, which still has to be kept.
AuctionItem List(Career& career, AuctionUserData& auctions, const std::string& uid, int price)
{
    const PlayerDatabaseEntry& player = *career.cards().PlayerOf(uid);
    const DateTime end = career.now() + tuning::kAuctionLength;
    // Each listing takes an id of its own, even when the card was listed before. The expired id is
    // then gone from the lists, which is how a resent relist is recognised.
    auctions.listingPlayers.push_back({career.NewUid(), uid, player.id, player.variant, ToTicks(end), price});
    return AsOthersSeeIt(career, auctions.listingPlayers.back());
}

AuctionPlayerResult AuctionPlayer(Career& career, const RequestAuctionPlayer& request)
{
    AuctionUserData auctions = SettledAuctions(career);
    AuctionItem item;
    if (const AuctionUserDataItem* listed = auctions.GetItem(request.playerID).item)
    {
        // Only a resend at the same price is answered as a success. A new call, or a resend with
        // another price, is refused, and the listing stays as it is.
        if (!career.isResend() || listed->price != request.price)
            return Refused<AuctionPlayerResult>("The card is listed already");
        item = AsOthersSeeIt(career, *listed);
    }
    else
    {
        if (const auto refusal = CheckCanSell(career, request.playerID, request.variant, request.price))
            return Refused<AuctionPlayerResult>(*refusal);
        item = List(career, auctions, request.playerID, request.price);
        // Counted for a fresh listing only: neither a resend nor a relisting comes this way.
        career.stats().Add(PlayerStatsEnum::PlayersListedOnMarket);
    }
    // Values in braces are evaluated from left to right, so the auctions are stored before the
    // other records are shared.
    return {{.success = true},
            Keep(career, auctions),
            item,
            career.Share<MissionUserData>(),
            career.Share<PlayerUserData>()};
}

WithdrawAuctionPlayerResult WithdrawAuction(Career& career, const RequestAuctionAction& request)
{
    AuctionUserData auctions = SettledAuctions(career);
    // An open or an expired listing can be withdrawn. A sold one is in neither list and is not
    // dealt with either, so it falls through to the refusal and still waits to be claimed.
    if (TakeOut(auctions.listingPlayers, request.itemID) || TakeOut(auctions.expiredPlayers, request.itemID) ||
        IsDealtWith(career, request.itemID))
        return {{.success = true}, 0, Keep(career, auctions)};

    auto refusal = Refused<WithdrawAuctionPlayerResult>("The listing has been sold or is unknown");
    refusal.errorCode = static_cast<int>(BackendErrorCode::ItemNotFound);
    return refusal;
}

RelistAuctionResult RelistAuction(Career& career, const RequestAuctionAction& request)
{
    AuctionUserData auctions = SettledAuctions(career);
    std::optional<AuctionItem> item;
    if (const auto expired = TakeOut(auctions.expiredPlayers, request.itemID))
    {
        // The card is checked afresh, as it may have become a starter or gone into training since
        // it was first listed. If it is refused, the expired listing was taken out of the copy
        // only and stays in the record.
        if (const auto refusal = CheckCanSell(career, expired->uid, expired->variant, expired->price))
            return Refused<RelistAuctionResult>(*refusal);
        item = List(career, auctions, expired->uid, expired->price);
    }
    else if (!IsDealtWith(career, request.itemID))
        return Refused<RelistAuctionResult>("Only an expired listing can be listed again");
    // For a resend the item stays empty: the card was listed by the first call, and no second
    // listing is made.
    return {{.success = true}, career.Share<SquadUserData>(), Keep(career, auctions), item};
}

/// Collects the price of a sold card, or takes an unsold one back.
ClaimAuctionRewardResult ClaimAuctionReward(Career& career, const RequestClaimAuctionReward& request)
{
    AuctionUserData auctions = SettledAuctions(career);
    if (const auto sold = TakeOut(auctions.soldPlayers, request.itemID))
    {
        // The card leaves the squad here, not when its buyer is found. TakeOut returned a copy of
        // the listing, so its uid and price are still good.
        career.cards().Remove(sold->uid);
        // The fee comes out of the price: if the fee on 1000 were 50, the club would be granted
        // 950.
        const int proceeds = sold->price - Marketplace::GetAuctionFee(sold->price);
        career.wallet().Grant(Currency::Money, proceeds, FinanceCategory::Players);
        career.stats().Add(PlayerStatsEnum::PlayersSold);
    }
    else if (!TakeOut(auctions.expiredPlayers, request.itemID) && !IsDealtWith(career, request.itemID))
        return Refused<ClaimAuctionRewardResult>("The listing has nothing to claim");
    return {career.wallet().Result(), Keep(career, auctions), career.Share<SquadUserData>(),
            career.Share<CricketerHistoryUserData>()};
}

// Makes the settling permanent. It serves the client's call and the start of a day alike.
AuctionUserData ResolveAuction(Career& career)
{
    return *Keep(career, SettledAuctions(career));
}

}

void RegisterAuctions(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestAuctionPlayer>(AuctionPlayer);
    handlers.Add<AzureFunction::RequestWithdrawAuction>(WithdrawAuction);
    handlers.Add<AzureFunction::RequestRelistAuction>(RelistAuction);
    handlers.Add<AzureFunction::RequestClaimAuctionReward>(ClaimAuctionReward);
    handlers.Add<AzureFunction::ResolveAuction>(ResolveAuction);
    // So that the day's first launch shows what has sold overnight.
    handlers.On(CareerEvent::DayStarted, ResolveAuction);
}

}
