/*
 * Trades cards through backend calls of one shape: a good answer is applied to the save, the
 * stored listings are adjusted where needed and the caller hears of it, while failures go through
 * one shared handler. Listings found or put up for sale are kept by id, and the send times of past
 * searches let a repeated one skip the backend. The watcher on the auction record keeps the time
 * when the next own listing ends, and the update loop asks for a resolve once that time has
 * passed.
 */
#include "game/economy/AuctionManager.h"

#include "client/calls/Calls.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/career/SquadService.h"
#include "game/economy/MarketplaceManager.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;

constexpr TextId kListingGoneTitle = MainText(1873);
constexpr TextId kListingGoneText = MainText(1874);

void Report(const AuctionManager::ResultHandler& callback, bool success)
{
    if (callback)
        callback(success);
}

}

AuctionManager::AuctionManager(Game& game) : BaseGameManager(game)
{
    Watch<AuctionUserData>([this](const AuctionUserData*) {
        // Only ever moves the time to an earlier one: with 12:00 stored, a record ending at 11:30
        // gives 11:30, and one ending at 13:00 changes nothing. That is why a resolve first sets
        // it to kLatestDateTime; otherwise the time that has passed would stay.
        mNextUpdate = std::min(mNextUpdate, save().auctionUserData->GetEarliestEnd());
    });
}

void AuctionManager::OnStart()
{
    BaseGameManager::OnStart();
    // Putting the saved record through Apply lets the watcher set mNextUpdate before the test
    // below. A missing record is replaced by an empty one.
    mGame.Apply(save().auctionUserData ? save().auctionUserData : std::make_shared<AuctionUserData>());
    if (mNextUpdate < mGame.now())
    {
        mNextUpdate = kLatestDateTime;
        // Readiness waits for the resolve. Its callback runs after a failure too, so a failed call
        // does not hold up the start.
        RequestResolveAuction([this] { SetReady(); });
    }
    else
        SetReady();
}

void AuctionManager::OnUpdate()
{
    if (mNextUpdate >= mGame.now())
        return;
    // Set before the request goes out, so that the updates that run while the answer is pending do
    // not send another.
    mNextUpdate = kLatestDateTime;
    RequestResolveAuction([this] {
        if (mGame.screens.currentScreen() == Screen::TransferStatusScreen)
            mGame.screens.RefreshCurrentScreen();
    });
}

std::vector<TransferMarketItem> AuctionManager::items() const
{
    return Select(mItems, [](const auto& entry) { return entry.second; });
}

AuctionUserData::Listing AuctionManager::GetItem(std::string_view cardUID) const
{
    return save().auctionUserData ? save().auctionUserData->GetItem(cardUID) : AuctionUserData::Listing();
}

AuctionManager::StatusCount AuctionManager::GetStatusCount() const
{
    const auto& record = save().auctionUserData;
    if (!record)
        return {};
    return {static_cast<int>(record->listingPlayers.size()), static_cast<int>(record->expiredPlayers.size()),
            static_cast<int>(record->soldPlayers.size())};
}

bool AuctionManager::HasFilterCache(const TransferMarketSearchFilter& filter) const
{
    // The query text is the key, so filters that produce the same query share an entry. With a
    // lifetime of 60 seconds, a search sent at 12:00:00 still counts at 12:00:59 but no longer at
    // 12:01:00.
    const std::chrono::seconds lifetime(DesignData::instance()->AUCTION_SEARCH_CACHE_LIFETIME_SECONDS);
    const auto cached = mSearchQueryCache.find(filter.GetODataQuery());
    return cached != mSearchQueryCache.end() && cached->second + lifetime > mGame.now();
}

void AuctionManager::RequestSearchPlayers(TransferMarketSearchFilter& filter, ResultHandler callback)
{
    // Writes to the filter, so it has to come before the cache test and the query, which are both
    // built from it. It also runs on a cache hit, where no request follows.
    mGame.marketplaceManager.FilterPlayers(filter);
    if (HasFilterCache(filter))
        return Report(callback, true);

    const std::string query = filter.GetODataQuery();
    Debug::LogFormat("<color=cyan>SearchPlayer:{}</color>", query);
    // The time is taken at sending, so the age of a cached search includes the wait for its
    // answer.
    const auto onResult = [this, callback, query, sent = mGame.now()](const SearchPlayersResult& result) {
        Debug::LogFormat("<color=cyan>SearchItemsResult:{}</color>", result.items.size());
        mSearchQueryCache[query] = sent;
        // Own listings are skipped here; they enter mItems through a sale or a relisting instead.
        for (const AuctionItem& listing : result.items)
            if (listing.metadata.ownerID != team().playfabID)
                Remember(listing);
        Report(callback, true);
    };
    const auto nationalities = Select(filter.nationalities, [](Country country) { return EnumName(country); });
    client::Execute<AzureFunction::RequestSearchPlayers>(
        {{}, filter, nationalities}, mLifetime, onResult,
        {.onError = [this, callback](const BackendError& error) { OnAuctionPlayfabError(error.code, callback); }});
}

void AuctionManager::RequestResolveAuction(std::function<void()> callback)
{
    const auto onResult = [this, callback](const AuctionUserData& record) {
        mGame.Apply(record);
        client::RunIfSet(callback);
    };
    const auto onError = [this, callback](const BackendError& error) {
        // The wrapper is never empty, so the error handler calls it rather than going back a
        // screen, even if the caller passed no callback.
        OnAuctionPlayfabError(error.code, [callback](bool) { client::RunIfSet(callback); });
    };
    client::Execute<AzureFunction::ResolveAuction>({}, mLifetime, onResult, {.onError = onError});
}

void AuctionManager::RequestAuctionPlayer(const Cricketer& card, int startingPrice, ResultHandler callback)
{
    if (!card.userData())
        throw std::invalid_argument(fmt::format("Error, player data {} is missing!", card.databaseId));

    const auto onResult = [this, callback](const AuctionPlayerResult& result) {
        // A refusal inside an answer is handled like an unavailable service, and nothing is
        // applied.
        if (!result.success)
            return OnAuctionPlayfabError(BackendErrorCode::ServiceUnavailable, callback);
        mGame.Apply(result);
        if (result.item)
            Remember(*result.item);
        Report(callback, true);
    };
    client::Execute<AzureFunction::RequestAuctionPlayer>({{}, card.uid, card.variant, startingPrice}, mLifetime,
                                                         onResult, Blocking(callback));
}

void AuctionManager::RequestWithdrawAuction(const std::string& itemID, ResultHandler callback)
{
    const auto onResult = [this, itemID, callback](const WithdrawAuctionPlayerResult& result) {
        if (result.success)
        {
            mGame.Apply(result);
            Forget(itemID);
            return Report(callback, true);
        }

        // A listing that is gone has been sold, which the caller should see when it redraws.
        const auto code = static_cast<BackendErrorCode>(result.errorCode);
        // Capturing by reference works because the handler calls this before it returns. If it
        // were kept for later, code and callback would be gone. The resolve below outlasts this
        // function and so copies the callback.
        OnAuctionPlayfabError(code, [&](bool) {
            if (code == BackendErrorCode::ItemNotFound)
                RequestResolveAuction([callback] { Report(callback, false); });
            else
                Report(callback, false);
        });
    };
    client::Execute<AzureFunction::RequestWithdrawAuction>({{}, itemID}, mLifetime, onResult, Blocking(callback));
}

void AuctionManager::RequestRelistAuction(const std::string& itemID, ResultHandler callback)
{
    const auto onResult = [this, itemID, callback](const RelistAuctionResult& result) {
        if (!result.success)
            return OnAuctionPlayfabError(BackendErrorCode::ServiceUnavailable, callback);
        mGame.Apply(result);
        // The old entry goes before the new one is stored. In the other order, a relisting that
        // kept its id would be erased again.
        Forget(itemID);
        if (result.item)
            Remember(*result.item);
        // The caller is told only once the squad has been rebuilt, so that it does not redraw with
        // the old one.
        mGame.squadService.WhenRebuilt([callback] { Report(callback, true); });
    };
    client::Execute<AzureFunction::RequestRelistAuction>({{}, itemID}, mLifetime, onResult, Blocking(callback));
}

void AuctionManager::RequestBidOnPlayer(const TransferMarketItem& listing, ResultHandler callback)
{
    const auto onResult = [this, callback](const BidPlayerResult& result) {
        if (!result.success)
            return OnAuctionPlayfabError(static_cast<BackendErrorCode>(result.errorCode), callback);
        mGame.Apply(result);
        // True only if the answer also carries a finance result.
        Report(callback, result.financeResult.has_value());
    };
    client::Execute<AzureFunction::RequestBidPlayer>({{}, listing.id, listing.cost, listing.playerID, listing.variant},
                                                     mLifetime, onResult, Blocking(callback));
}

void AuctionManager::RequestClaimAuctionReward(const std::string& itemID, ResultHandler callback)
{
    const auto onResult = [this, callback](const ClaimAuctionRewardResult& result) {
        // This result has no flag: a refusal is one without records.
        if (!result.auctionUserData)
            return OnAuctionPlayfabError(BackendErrorCode::ServiceUnavailable, callback);
        mGame.Apply(result);
        // The waiting callback owns a hold of its own, which keeps the loading dialog up through
        // the rebuild, after the call itself has ended.
        mGame.squadService.WhenRebuilt([callback, hold = client::HoldLoadingDialog()] { Report(callback, true); });
    };
    client::Execute<AzureFunction::RequestClaimAuctionReward>({{}, itemID}, mLifetime, onResult, Blocking(callback));
}

void AuctionManager::Remember(const AuctionItem& listing)
{
    // A listing seen again replaces the entry with the same id.
    mItems[listing.id] = TransferMarketItem(listing);
}

void AuctionManager::Forget(const std::string& itemID)
{
    // An id that was never stored is only logged, so callers need not check first.
    Debug::Log(mItems.erase(itemID) ? "Removed " + itemID : "Key " + itemID + " not found.");
}

client::CallOptions AuctionManager::Blocking(ResultHandler callback)
{
    return {.onError = [this, callback](const BackendError& error) { OnAuctionPlayfabError(error.code, callback); },
            .hold = client::HoldLoadingDialog()};
}

void AuctionManager::OnAuctionPlayfabError(BackendErrorCode code, const ResultHandler& callback)
{
    // Handled first because it has its own dialog. The caller gets false at once, without waiting
    // for the player to answer.
    if (code == BackendErrorCode::ItemNotFound)
    {
        ShowListingGone();
        return Report(callback, false);
    }

    // The two limit codes only change the title; every other code shows the marketplace as
    // unavailable.
    const bool isOverLimit =
        code == BackendErrorCode::APIClientRequestRateLimitExceeded || code == BackendErrorCode::RequestLimitExceeded;
    mGame.dialogs.ShowBlock(isOverLimit ? "Too Many Requests" : "The Marketplace is currently unavailable.",
                            "Please try again later.");
    if (callback)
        callback(false);
    else
        mGame.screens.OnBackButton();
}

void AuctionManager::ShowListingGone()
{
    // Guarded by the manager's lifetime, because the player answers at some later time. Confirm
    // and cancel share it, so either one leaves the screen of the listing.
    const auto goBack = mLifetime.Guard([this] {
        mGame.dialogs.HideConfirmation();
        mGame.screens.OnBackButton();
    });
    mGame.dialogs.ShowConfirmation({.title = Localisation::Localise(kListingGoneTitle),
                                    .content = Localisation::Localise(kListingGoneText),
                                    .onConfirm = goBack,
                                    .onCancel = goBack,
                                    .showCloseButton = false});
}

}
