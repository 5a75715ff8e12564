/*
 * Drives the backend's market calls through one simulated club: buying from the fixed-price offer,
 * searching and bidding, listing and claiming own cards, and trading cards in for challenges.
 * Cards and money are put straight into the career, requests then go through the backend
 * functions, and results are read back from the reply and the stored data. Refusals are mostly
 * checked by taking a snapshot before the request and expecting an equal one after it, so anything
 * that changes the career must be done before the snapshot. Time passes only when a test advances
 * the backend's clock.
 */
#include "backend/TestBackend.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/CardCountCriteria.h"
#include "model/databases/Databases.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TradeChallengeDesignData.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace backend
{
namespace
{

using namespace contract;
using namespace model;
using namespace std::chrono_literals;
using namespace testing;
using F = AzureFunction;

/// The first base card of about this shown rating.
const PlayerDatabaseEntry& Rated(int rating, Position position = Position::Batter)
{
    // Rated(70) accepts 70, 71 or 72 and takes the first match in database order, so repeated
    // calls give the same player.
    for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().basePlayers)
        if (player.position == position && Cricketer(player).GetOverallForUI() >= rating &&
            Cricketer(player).GetOverallForUI() <= rating + 2)
            return player;
    // A reference has to be returned, so a database without such a card ends the test here.
    throw std::out_of_range("No such card");
}

// GoogleTest builds a new fixture for each test, so cards, money and clock changes do not carry
// over from one to the next.
class Market : public Test
{
protected:
    // Adds the card without a purchase or a listing, so the bought-players counter and the
    // market's own checks are not involved. The returned uid names this one copy, not the player.
    std::string AddCard(const PlayerDatabaseEntry& player, bool isUnsellable = false)
    {
        return backend.With([&](Career& career) { return career.cards().Add(player, isUnsellable).uid; });
    }

    int CardCount()
    {
        return backend.With([](Career& career) { return career.cards().Count(); });
    }

    int Money() { return backend.Balance(Currency::Money); }

    // The lambda returns the list by value, so a card taken from it keeps its old id and cost
    // after the offer turns.
    std::vector<MarketplaceData> Offer()
    {
        return backend.With([](Career&) { return MarketplaceGlobalData::instance()->players; });
    }

    AuctionPlayerResult List(const std::string& uid, int price)
    {
        return backend.Call<F::RequestAuctionPlayer>({{}, uid, Variant::Base, price});
    }

    // The price is passed apart from the item, so a wrong price can be sent while everything else
    // still matches the listing.
    BidPlayerResult Bid(const AuctionItem& item, int price)
    {
        return backend.Call<F::RequestBidPlayer>({{}, item.id, price, item.metadata.playerID, item.metadata.variant});
    }

    // The position in the vector is the slot number. A short or empty vector leaves the remaining
    // slots unset, which is how incomplete trades are sent.
    TradeChallengeClaimRewardResponse Claim(int challengeID, const std::vector<std::string>& uids)
    {
        auto progress = TradeChallengeProgress::Start(challengeID);
        for (int slot = 0; slot < std::ssize(uids); ++slot)
            progress.SetPlayerAtIndex(slot, uids[slot]);
        return backend.Call<F::RequestClaimTradeChallengeReward>({{}, progress});
    }

    // The copies share a player but each has its own uid.
    std::vector<std::string> AddCards(int count, const PlayerDatabaseEntry& player)
    {
        std::vector<std::string> uids;
        while (std::ssize(uids) < count)
            uids.push_back(AddCard(player));
        return uids;
    }

    /// Cards that complete a challenge which asks for a mean rating, and for cards of one kind or country.
    std::vector<std::string> Solve(int challengeID)
    {
        // One player who meets every condition is used for all the slots, so the mean equals his
        // own rating. The cards are really added to the career: call this before taking a snapshot
        // or a card count.
        const auto& wanted =
            Databases::instance().tradeChallengeDatabase().GetTradeChallenge(challengeID)->criteriaData;
        // A null kind means that criterion 1 names no kind of card, and then any kind is accepted.
        // Of the countries, just the first entry is looked at.
        const auto* kind = CardCountCriterion::Find(wanted.GetCriteriaType(1));
        for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().basePlayers)
        {
            const Cricketer card(player);
            if (card.GetOverallForUI() >= wanted.GetOVRRequirement() && (!kind || kind->Accepts(card)) &&
                (wanted.countryData.empty() || wanted.countryData[0].Accepts(card)))
                return AddCards(wanted.playerCount, player);
        }
        throw std::out_of_range("No such card");
    }

    TestBackend backend;
};

TEST_F(Market, AFixedPriceCardIsSoldOnceAndOnlyAtItsPriceToAClubThatCanPay)
{
    const MarketplaceData card = Offer().back();
    const auto buy = [&](RequestPurchasePlayer request) {
        return backend.Call<F::RequestPurchasePlayer>(request).financeModifyResult.has_value();
    };
    // Checks the stored state as well as the reply, since a refused purchase must neither take
    // money nor leave a card behind.
    const auto expectRefused = [&](RequestPurchasePlayer request) {
        const auto before = backend.Snapshot();
        EXPECT_FALSE(buy(request));
        EXPECT_EQ(backend.Snapshot(), before);
    };
    const RequestPurchasePlayer fair{{}, card.id, card.playerID, card.cost};
    // This same request succeeds further down, once the club has money, so the balance is all that
    // stands in its way here.
    expectRefused(fair);

    // Enough for three such cards, so the next refusals cannot come from an empty purse and there
    // is money left for the later purchase.
    backend.Give(Currency::Money, 3 * card.cost);
    // Each request spoils one field: a price five too low, a negative price, then a player who
    // does not belong to the offered id.
    expectRefused({{}, card.id, card.playerID, card.cost - 5});
    expectRefused({{}, card.id, card.playerID, -card.cost});
    expectRefused({{}, card.id, card.playerID + 1, card.cost});

    const int money = Money(), cards = CardCount();
    EXPECT_TRUE(buy(fair));
    EXPECT_EQ(Money(), money - card.cost);
    EXPECT_EQ(CardCount(), cards + 1);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::PlayersBought), 1);
    // The club can still pay, so it is the earlier purchase that rules this one out.
    expectRefused(fair);

    // Taken from the other end of the list than the card already bought, so its refusal after the
    // turn is due to its age.
    const MarketplaceData former = Offer().front();
    backend.clock.Advance(12h);
    const MarketplaceData next = Offer().front();
    expectRefused({{}, former.id, former.playerID, former.cost});
    EXPECT_TRUE(buy({{}, next.id, next.playerID, next.cost}));
    // The first purchase is gone from the record: it holds purchases from the current offer, not a
    // full history.
    EXPECT_THAT(backend.Read<MarketplaceUserData>().boughtPlayers, ElementsAre(next.id));
}

TEST_F(Market, OnlyADevelopersGameMayTurnTheOfferAtWill)
{
    // The ids are compared in order, so a reshuffle of the same cards would also count as a turn.
    const auto ids = [&] {
        std::vector<int> shown;
        for (const MarketplaceData& card : Offer())
            shown.push_back(card.id);
        return shown;
    };
    const std::vector<int> offered = ids();
    const auto before = backend.Snapshot();
    // The flag asks for a forced turn. Without the developer setting it must change nothing, in
    // the offer or in the career.
    backend.Call<F::MarketplaceTick>({{}, true});
    EXPECT_EQ(ids(), offered);
    EXPECT_EQ(backend.Snapshot(), before);
    // An ordinary tick is no turn in any game.
    TestPlatform developers;
    // The backend already exists at this point, so the setting has to be looked up when the tick
    // arrives, not when the backend is built.
    developers->settings.Set("DEVELOPER", "1");
    backend.Call<F::MarketplaceTick>({{}, false});
    EXPECT_EQ(ids(), offered);

    backend.Call<F::MarketplaceTick>({{}, true});
    EXPECT_NE(ids(), offered);
}

TEST_F(Market, ASearchFindsOnlyWhatItAsksForAndABotsCardIsSoldOnce)
{
    RequestSearchPlayers search{.nationalities = {"India"}};
    search.filter.position = Position::Bowler;
    search.filter.priceMin = 1000;
    const auto found = backend.Call<F::RequestSearchPlayers>(search).items;
    // Stops the test on an empty result, which would let the loop pass without checking anything
    // and leave found[0] invalid.
    ASSERT_THAT(found, Not(IsEmpty()));
    for (const auto& [id, listing] : found)
    {
        // The card is rebuilt from the player id and variant, so country and position come from
        // the card itself and not from what the listing claims.
        const auto card = Cricketer::Create(listing.playerID, listing.variant);
        EXPECT_EQ(card->country(), Country::India);
        EXPECT_EQ(card->data().position, Position::Bowler);
        EXPECT_GE(listing.currentBid, 1000);
        EXPECT_GE(listing.endTimeUTC, ToTicks(backend.now()));
    }

    const auto expectRefused = [&](const AuctionItem& item, int price, BackendErrorCode code) {
        const auto before = backend.Snapshot();
        EXPECT_EQ(Bid(item, price).errorCode, static_cast<int>(code));
        EXPECT_EQ(backend.Snapshot(), before);
    };
    const int price = found[0].metadata.currentBid;
    expectRefused(found[0], price, BackendErrorCode::InsufficientFunds);
    // More than the listing costs, so the next two bids fail on their price and not on
    // InsufficientFunds.
    backend.Give(Currency::Money, 10'000'000);
    expectRefused(found[0], price - 5, BackendErrorCode::WrongPrice);
    expectRefused(found[0], -price, BackendErrorCode::WrongPrice);

    const int money = Money();
    EXPECT_TRUE(Bid(found[0], price).success);
    EXPECT_EQ(Money(), money - price);
    expectRefused(found[0], price, BackendErrorCode::ItemNotFound);
    // A bought listing must also vanish from a repeated search, not merely refuse a second bid.
    EXPECT_THAT(backend.Call<F::RequestSearchPlayers>(search).items, Each(Field(&AuctionItem::id, Ne(found[0].id))));

    // The second listing was never bought, so here it is the 49 hours that make it unavailable.
    backend.clock.Advance(49h);
    Money();
    expectRefused(found.at(1), found[1].metadata.currentBid, BackendErrorCode::ItemNotFound);

    // Text that is not a plain country name must fail the whole request, not come back as an empty
    // result.
    search.nationalities = {"India' or 1=1 --"};
    EXPECT_EQ(backend.ErrorOf<F::RequestSearchPlayers>(search), BackendErrorCode::InvalidRequest);
}

TEST_F(Market, OnlyAFreeSellableReserveIsListedAndWithinItsPriceBand)
{
    const PlayerDatabaseEntry& silver = Rated(70);
    const std::string reserve = AddCard(silver), unsellable = AddCard(silver, true), listed = AddCard(silver);
    // Accepted at exactly 100,000, while 100,001 is refused below: the upper limit belongs to the
    // band.
    const auto first = List(listed, 100'000);
    ASSERT_TRUE(first.success);

    // Each row breaks one rule: a card in the squad, an unsellable one, one already listed, an
    // unknown uid, and then prices outside the band for a card that is otherwise fine.
    const std::pair<std::string, int> refused[] = {
        {backend.Read<SquadUserData>().starters[0], 500},
        {unsellable, 500},
        {listed, 100'000},
        {"nobody", 500},
        {reserve, 499},
        {reserve, 100'001},
        {reserve, -500},
    };
    const auto before = backend.Snapshot();
    for (const auto& [uid, price] : refused)
        EXPECT_FALSE(List(uid, price).success) << uid << " at " << price;
    // The clock has not moved since the listing, so there is nothing to relist and no sale to
    // collect.
    EXPECT_FALSE(backend.Call<F::RequestRelistAuction>({{}, first.item->id}).success);
    EXPECT_FALSE(backend.Call<F::RequestClaimAuctionReward>({{}, first.item->id}).financeResult);
    EXPECT_EQ(backend.Snapshot(), before);
    // The reserve refused at 499 goes through at 500, which shows that its price alone was at
    // fault and that the lower limit is inclusive.
    EXPECT_TRUE(List(reserve, 500).success);
}

TEST_F(Market, ASaleIsPaidOnceLessTheFeeAndCannotBeWithdrawn)
{
    const std::string uid = AddCard(Rated(70));
    const std::string id = List(uid, 510).item->id;
    backend.clock.Advance(23h);
    // By now the card must have found a buyer, and a sold card can no longer be taken back.
    EXPECT_EQ(backend.Call<F::RequestWithdrawAuction>({{}, id}).errorCode, 1047);

    // Counted after the sale but before the claim. The count drops by one afterwards, so the card
    // leaves the club on claiming, not on selling.
    const int money = Money(), cards = CardCount();
    EXPECT_THAT(backend.Call<F::RequestClaimAuctionReward>({{}, id}).auctionUserData->soldPlayers, IsEmpty());
    // The fee on 510 is 26, so 484 arrives.
    EXPECT_EQ(Money(), money + 510 - 26);
    EXPECT_EQ(CardCount(), cards - 1);

    const auto before = backend.Snapshot();
    EXPECT_FALSE(backend.Call<F::RequestClaimAuctionReward>({{}, id}).financeResult);
    EXPECT_FALSE(List(uid, 510).success);
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST_F(Market, BotsBuyByTheSaleChancesAndNeverAboveTheSalary)
{
    const PlayerDatabaseEntry& player = Rated(70);
    // Two prices lie just either side of the salary. All three must differ, because soldAt tells
    // the groups apart by price.
    const int cheap = 500, fair = player.salary - 5, dear = player.salary + 5;
    for (const int price : {cheap, fair, dear})
        for (const std::string& uid : AddCards(60, player))
            List(uid, price);
    const auto soldAt = [&](int price) {
        return std::ranges::count(backend.Call<F::ResolveAuction>().soldPlayers, price, &AuctionUserDataItem::price);
    };

    // Twelve looks at 10% sell 43 of 60 on average, and at 2.5% 16.
    backend.clock.Advance(2h);
    // The averages are 60 * (1 - 0.9^12) = 43 and 60 * (1 - 0.975^12) = 16. A margin of 10 is
    // nearly three standard deviations, so a rare miss is possible if the draws change.
    EXPECT_NEAR(soldAt(cheap), 43, 10);
    EXPECT_NEAR(soldAt(fair), 16, 10);

    backend.clock.Advance(100h);
    // Sales stay in the record until claimed, so this count includes the cards sold in the first
    // two hours.
    EXPECT_GT(soldAt(fair), 54);
    EXPECT_EQ(soldAt(dear), 0);
    EXPECT_THAT(backend.Call<F::ResolveAuction>().listingPlayers, IsEmpty());
}

TEST_F(Market, ATradeTakesOnlyIdleReservesThatMeetItsCriteria)
{
    constexpr int kSixOfMean50 = 0, kLockedByTier = 31, kParent = 27, kOutsideItsEvent = 130;
    const auto good = AddCards(6, Rated(70));
    // Swaps the last of six good cards for the given one, so a refusal can be traced to that card.
    const auto with = [&](std::string uid) {
        auto uids = good;
        uids.back() = std::move(uid);
        return uids;
    };
    const std::string listed = AddCard(Rated(70));
    List(listed, 100'000);

    // The list is built in full before the snapshot, so the cards that AddCards and Solve create
    // are already in it. Solve supplies fitting cards for the locked and out-of-event challenges,
    // leaving their availability as the reason for refusal.
    const std::pair<int, std::vector<std::string>> refused[] = {
        {kSixOfMean50, with(good[0])},
        {kSixOfMean50, with("nobody")},
        {kSixOfMean50, with(listed)},
        {kSixOfMean50, with(backend.Read<SquadUserData>().starters[0])},
        {kSixOfMean50, {good.begin(), good.end() - 1}},
        {kSixOfMean50, AddCards(6, Rated(45))},
        {kLockedByTier, Solve(kLockedByTier)},
        {kOutsideItsEvent, Solve(kOutsideItsEvent)},
        {kParent, {}},
        {9999, good},
    };
    const auto before = backend.Snapshot();
    for (const auto& [id, uids] : refused)
        EXPECT_FALSE(Claim(id, uids).success) << id;
    EXPECT_EQ(backend.Snapshot(), before);

    const int cards = CardCount();
    EXPECT_EQ(Claim(kSixOfMean50, good).tradeChallengeUserData->claimedChallengeIDs.at(kSixOfMean50), 1);
    EXPECT_EQ(CardCount(), cards - 6);
    // The six cards were used up by the first claim. The next line succeeds with new ones, so the
    // challenge itself may be repeated.
    EXPECT_FALSE(Claim(kSixOfMean50, good).success);
    EXPECT_THAT(*Claim(kSixOfMean50, Solve(kSixOfMean50)).packUserData->packEntries, SizeIs(2));
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::TradeChallengesCompleted), 2);

    const auto event =
        backend.With([](Career&) { return TradeChallengeDesignData::instance()->GetTimedEventData(115); });
    // Moves to one hour after the event begins, whatever the clock shows now. The challenge
    // refused above must then be accepted.
    backend.clock.Advance(FromTicks(event->startDateUTC) + 1h - backend.now());
    EXPECT_TRUE(Claim(kOutsideItsEvent, Solve(kOutsideItsEvent)).success);
}

TEST_F(Market, ADailyChallengeIsClaimedOnceInItsDayAndLetsGoOfItsCardsAfterwards)
{
    const auto dealt = backend.Read<TradeChallengeUserData>();
    ASSERT_THAT(dealt.activeDailyChallengeIDs, SizeIs(3));
    // Looks upwards from 6 for an id that was not dealt: if 6 and 7 were, it settles on 8.
    int notDealt = 6;
    while (std::ranges::count(dealt.activeDailyChallengeIDs, notDealt))
        ++notDealt;
    EXPECT_FALSE(Claim(notDealt, Solve(notDealt)).success);

    const int daily = dealt.activeDailyChallengeIDs[0], begun = dealt.activeDailyChallengeIDs[1];
    EXPECT_TRUE(Claim(daily, Solve(daily)).success);
    // Solve makes new cards, so the refusal comes from the earlier claim and not from spent cards.
    EXPECT_FALSE(Claim(daily, Solve(daily)).success);

    auto progress = TradeChallengeProgress::Start(begun);
    progress.SetPlayerAtIndex(0, AddCard(Rated(70)));
    auto record = *backend.Call<F::RequestUpdateChallengeProgress>({{}, {progress}}).tradeChallengeUserData;
    // The stored progress must match what was sent.
    EXPECT_FALSE(record.challengesInProgress.at(begun).IsDirty(progress));

    // Six days and not seven: the daily records have to be cleared while the weekly set is still
    // the one first dealt.
    for (int day = 0; day < 6; ++day)
    {
        backend.clock.Advance(24h);
        record = backend.Call<F::RequestRefreshChallenges>();
    }
    EXPECT_THAT(record.claimedDailyChallengeIDs, IsEmpty());
    EXPECT_THAT(record.challengesInProgress, IsEmpty());
    EXPECT_THAT(record.activeWeeklyChallengeIDs, AllOf(SizeIs(2), Eq(dealt.activeWeeklyChallengeIDs)));
}

}
}
