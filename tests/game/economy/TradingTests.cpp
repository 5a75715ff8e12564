/*
 * Takes auctions, the marketplace and trade challenges through a running game against its backend,
 * mostly with answers lost so that requests have to be repeated. A test arranges cards or money in
 * the backend's career and launches the game again to load them; cards are then followed by uid
 * and listings by id. Outcome turns a request with a callback into a plain result, by running the
 * game until the callback has come. The three managers work on the same reserves, so a card that
 * is listed or placed in one challenge is not free for another, and one search filter serves both
 * challenges and market.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "foundation/util/Collections.h"
#include "game/ConsoleCommands.h"
#include "game/GameTest.h"
#include "game/career/SquadService.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/MarketplaceManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using namespace model;
using namespace std::chrono_literals;
using namespace testing;
using backend::Fault;

class Trading : public GameTest
{
protected:
    AuctionManager& auctions() { return game().auctionManager; }
    MarketplaceManager& market() { return game().marketplaceManager; }
    TradeChallengeManager& trades() { return game().tradeChallengeManager; }
    SquadManager& squad() { return game().team().squadManager; }
    int money() { return game().financesManager.money(); }

    static const TradeChallengeEntry& Challenge(int id)
    {
        return *Databases::instance().tradeChallengeDatabase().GetTradeChallenge(id);
    }

    /// Edits the career in the backend, and launches the game again to see it.
    void Arrange(const std::function<void(backend::Career&)>& change)
    {
        // The player's id comes from the running game, so a game must be up before this is called.
        run->backend.server().WithCareer(game().team().playfabID, change);
        Launch().PlayToHomeScreen();
    }

    /// Leaves the club with batters of these ratings as its only reserves.
    std::vector<std::string> SetReserves(const std::vector<int>& ratings)
    {
        std::vector<std::string> uids;
        Arrange([&](backend::Career& career) {
            // Walks the game's own list while the cards are removed from the backend's career. The
            // game learns of the change only from the launch that follows.
            for (const CricketerPtr& reserve : squad().reservePlayers())
                career.cards().Remove(reserve->uid);
            for (const int rating : ratings)
                uids.push_back(career.cards().Add(BatterRated(rating)).uid);
        });
        return uids;
    }

    // Gives the first match by the rating shown in the UI, the same one that PlacedRatings reads.
    // If no batter has it, the exception ends the test and names the rating.
    static const PlayerDatabaseEntry& BatterRated(int rating)
    {
        for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().basePlayers)
            if (player.position == Position::Batter && Cricketer(player).GetOverallForUI() == rating)
                return player;
        throw std::out_of_range("No batter is rated " + std::to_string(rating));
    }

    /// Runs a request to its end, and gives what its callback was told.
    std::optional<bool> Outcome(const std::function<void(AuctionManager::ResultHandler)>& request)
    {
        // Shared with the callback, so that one arriving after this method has given up does not
        // write to a variable that is gone. The result stays empty if no answer came.
        const auto outcome = std::make_shared<std::optional<bool>>();
        request([outcome](bool success) { *outcome = success; });
        EXPECT_TRUE(run->RunUntil([&] { return outcome->has_value(); }));
        run->Settle();
        EXPECT_FALSE(ui().isLoadingShown);
        return *outcome;
    }

    std::optional<bool> Search()
    {
        return Outcome([&](auto done) { auctions().RequestSearchPlayers(trades().Filter, done); });
    }

    /// Gives the listing's id.
    std::string List(const std::string& uid, int price)
    {
        // The listing has to succeed, since the item is read from it on the next line.
        EXPECT_EQ(Outcome([&](auto done) { auctions().RequestAuctionPlayer(*squad().GetCricketer(uid), price, done); }),
                  true);
        return auctions().GetItem(uid).item->id;
    }

    /// The backend carries out the first call of every function, and the game has to send it again.
    void LoseFirstAnswers()
    {
        // The count decides which answer is lost, so it starts from zero here: the first call of a
        // name is number 1 and loses its answer, the repeat is number 2 and gets through. Names
        // that do not begin with "Request", such as ResolveAuction, are left alone. The rule stays
        // in force until the faults are set again.
        calls.clear();
        faults = [this](const std::string& name) {
            return name.starts_with("Request") && CallsOf(name) == 1 ? Fault::LoseAnswer() : Fault();
        };
    }

    /// The time passes with the game open.
    void Wait(TimeSpan span)
    {
        // Steps of 30 seconds keep long waits short: 13 hours take 1560 steps.
        run->RunFor(span, 30s);
        run->Settle();
    }

    std::vector<int> PlacedRatings(const TradeChallengeProgress& progress)
    {
        return Select(progress.tradingPlayers,
                      [&](const auto& slot) { return squad().GetCricketer(slot.second)->GetOverallForUI(); });
    }
};

TEST_F(Trading, TheViewPutsAuctionsFirstAndOnlyASuccessfulSearchIsCached)
{
    faults = [](const std::string& name) {
        return name == "RequestSearchPlayers" ? Fault::Fail(contract::BackendErrorCode::InvalidRequest) : Fault();
    };
    EXPECT_EQ(Search(), false);
    EXPECT_THAT(ui().blocks, SizeIs(1));

    faults = {};
    EXPECT_EQ(Search(), true);
    Wait(270s);
    EXPECT_EQ(Search(), true);
    // The failed search and the first good one make two calls. The search 270 seconds later is
    // answered from the cache.
    EXPECT_EQ(CallsOf("RequestSearchPlayers"), 2);

    const auto view = market().GetPlayers();
    ASSERT_THAT(view, SizeIs(30));
    // As many places at the front as there are auctions must be marked as listed, and none after
    // them.
    for (size_t place = 0; place < view.size(); ++place)
        EXPECT_EQ(view[place].isPlayerListed, place < auctions().items().size());

    // This brings the age of the cached result to 300 seconds, when it no longer serves and a
    // third call goes out.
    Wait(30s);
    Search();
    EXPECT_EQ(CallsOf("RequestSearchPlayers"), 3);

    // The player is on the market, though not at this price.
    trades().Filter.playerID = view.back().playerID;
    trades().Filter.priceMax = 1;
    market().FilterPlayers(trades().Filter);
    EXPECT_EQ(market().GetPlayerCount(), 0);
    EXPECT_TRUE(trades().Filter.playerExistsByName);
}

TEST_F(Trading, APurchaseWhoseAnswerIsLostIsPaidOnceAndReportedAsMade)
{
    // Enough to pay twice, so a repeated charge would go through and show in the balance instead
    // of being refused.
    Arrange([](backend::Career& career) { career.wallet().Grant(Currency::Money, 1'000'000); });
    Search();
    market().FilterPlayers(trades().Filter);
    const auto view = market().GetPlayers();
    const int before = money(), listings = market().GetPlayerCount();
    const size_t cards = squad().cricketers().size();

    LoseFirstAnswers();
    // The front of the view is an auction and is won by a bid; the back is a market listing and is
    // bought outright.
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestBidOnPlayer(view.front(), done); }), true);
    EXPECT_EQ(Outcome([&](auto done) { market().RequestPurchasePlayer(view.back(), done); }), true);
    EXPECT_EQ(money(), before - view.front().cost - view.back().cost);
    EXPECT_THAT(squad().cricketers(), SizeIs(cards + 2));

    // Entered by hand, so that the filter must leave out this auction as well as the listing
    // bought above: two fewer than before.
    market().m_PurchasedAuctionPlayers.push_back(view.front().id);
    market().FilterPlayers(trades().Filter);
    EXPECT_EQ(market().GetPlayerCount(), listings - 2);
    // The listing is already bought, so asking for it again must be refused, not taken for a
    // repeat of the lost answer.
    EXPECT_EQ(Outcome([&](auto done) { market().RequestPurchasePlayer(view.back(), done); }), false);
}

TEST_F(Trading, ListingsAreSoldRelistedAndWithdrawnOnceThoughAnswersAreLost)
{
    const auto uids = SetReserves({70, 70});
    LoseFirstAnswers();
    // At 500 the first card finds a buyer. The second is priced at the very top of the market
    // range, 100,000, and stays unsold.
    const std::string cheap = List(uids[0], 500), dear = List(uids[1], 100'000);
    EXPECT_EQ(market().GetMarketRange(*squad().GetCricketer(uids[0])).second, 100'000);

    // The sale shows only when the player acts on it or the listing ends.
    Wait(11h);
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestWithdrawAuction(cheap, done); }), false);
    EXPECT_TRUE(ui().confirmation);
    EXPECT_EQ(auctions().GetItem(uids[0]).state, AuctionState::Sold);

    const int before = money();
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestClaimAuctionReward(cheap, done); }), true);
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestClaimAuctionReward(cheap, done); }), false);
    // The seller gets 475 of the 500, 5 percent less than the price. The second claim adds
    // nothing.
    EXPECT_EQ(money(), before + 475);
    EXPECT_THAT(squad().reservePlayers(), SizeIs(1));

    // Together with the 11 hours above this makes 25 hours, by which time the dear listing has
    // ended without a buyer.
    Wait(14h);
    EXPECT_EQ(CallsOf("ResolveAuction"), 2);
    EXPECT_EQ(auctions().GetItem(uids[1]).state, AuctionState::Expired);

    // RequestWithdrawAuction has already had its answer lost above. Starting the count again makes
    // its next call the first once more, along with that of the relisting.
    LoseFirstAnswers();
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestRelistAuction(dear, done); }), true);
    // Relisting makes a new listing with its own id and drops the old one. The card's uid stays
    // the same, so the new id is looked up by it.
    EXPECT_THAT(auctions().items(), Each(Field(&TransferMarketItem::id, Ne(dear))));
    const std::string again = auctions().GetItem(uids[1]).item->id;
    EXPECT_EQ(Outcome([&](auto done) { auctions().RequestWithdrawAuction(again, done); }), true);
    EXPECT_EQ(auctions().GetItem(uids[1]).state, AuctionState::Invalid);
}

TEST_F(Trading, TheStartResolvesAListingThatHasEnded)
{
    const std::string uid = SetReserves({70})[0];
    List(uid, 100'000);
    Arrange([](backend::Career& career) {
        // Moves the end to one second before the career's present, so the listing is already over
        // when Arrange launches the game.
        career.Edit<AuctionUserData>().listingPlayers[0].endTimeUTC = ToTicks(career.now() - 1s);
    });
    EXPECT_EQ(auctions().GetItem(uid).state, AuctionState::Expired);
    EXPECT_EQ(CallsOf("ResolveAuction"), 1);
}

TEST_F(Trading, TheDevelopersRefreshBringsListingsWithNewIdsThatCanBeBought)
{
    Arrange([](backend::Career& career) { career.wallet().Grant(Currency::Money, 1'000'000); });
    market().FilterPlayers(trades().Filter);
    // Taken before the refresh, to show afterwards that none of the thirty new listings reuses an
    // id.
    const auto formerIDs = Select(market().GetPlayers(), &TransferMarketItem::id);

    // Only a developer's game may turn the offer at will.
    Platform::instance().settings.Set("DEVELOPER", "1");
    const Lifetime screen;
    ConsoleCommands::RefreshMarketplace(screen, [&] { market().RefreshMarketplace(); });
    run->Settle();
    market().FilterPlayers(trades().Filter);
    const auto view = market().GetPlayers();
    ASSERT_THAT(view, AllOf(SizeIs(30), Each(Field(&TransferMarketItem::id, Not(AnyOfArray(formerIDs))))));
    // Buying one shows that the backend knows the new ids too, and not just the game's view.
    EXPECT_EQ(Outcome([&](auto done) { market().RequestPurchasePlayer(view[0], done); }), true);
}

TEST_F(Trading, AutoFillPicksTheWeakestFreeCardsThatReachTheMean)
{
    const auto uids = SetReserves({61, 68, 71, 72, 90, 70, 70});
    // This card is listed and the next one is placed in challenge 1, so neither 70 is free. That
    // leaves 61, 68, 71, 72 and 90 to choose from.
    List(uids[5], 100'000);
    trades().GetTradeChallengeProgress(1).SetPlayerAtIndex(0, uids[6]);
    // A copy, so that its criteria can be changed without touching the database that other tests
    // read.
    TradeChallengeEntry challenge = Challenge(0);
    challenge.criteriaData = {.playerCount = 3, .criteria = "PTC_AvgOVR>=70"};
    // 71, 72 and 68 add up to 211, a mean of 70.33. With 61 in place of 68 the sum is 204 and the
    // mean 68, which is too low; any three with the 90 that reach 70 add up to more than 211.
    EXPECT_THAT(PlacedRatings(trades().AutoFillRepeatableChallenge(challenge)), ElementsAre(71, 72, 68));

    trades().CreateNewChallengeProgress(0).SetPlayerAtIndex(1, uids[0]);
    EXPECT_THAT(PlacedRatings(trades().AutoFillRepeatableChallenge(challenge)), ElementsAre(61, 71, 68));

    trades().SetFilterCriteria(Criteria::SilverPlayers, 0, true);
    EXPECT_THAT(trades().FilterReserveCricketers(false, true), ElementsAre(squad().GetCricketer(uids[3])));
    trades().SetFilterCriteria(Criteria::Nationality, 0, true, Country::WestIndies);
    // One country is spread over several nationalities here, yet it counts as a single active
    // filter.
    EXPECT_THAT(trades().Filter.nationalities, ElementsAreArray(Nationality::WestIndiesCountries));
    EXPECT_EQ(trades().Filter.GetActiveFilterCount(), 1);
}

TEST_F(Trading, AFamilyOfChallengesEndsInItsParentsCardThoughAnswersAreLost)
{
    SetReserves(std::vector(5, 71));
    Arrange([](backend::Career& career) { career.Edit<TradeChallengeUserData>().claimedChallengeIDs[29] = 1; });
    const auto claim = [&](int id) {
        LoseFirstAnswers();
        // The reward's callback carries no result, so it is passed on as a success. A claim that
        // is refused would never call it, and the wait in Outcome would fail.
        Outcome([&](auto done) { trades().ClaimChallengeReward(Challenge(id), [done] { done(true); }); });
    };
    EXPECT_EQ(trades().GetVisibleChallengeCount(ChallengeType::Tier), 1);

    trades().AutoFillRepeatableChallenge(Challenge(28));
    claim(28);
    EXPECT_EQ(ui().currentScreen(), Screen::PackRevealScreen);
    EXPECT_THAT(ui().Requested<game::PackReveal>(), SizeIs(1));
    // Filling the challenge took all five reserves and the claim used them up, so the card that
    // the next claim brings is the only one there.
    EXPECT_THAT(squad().reservePlayers(), IsEmpty());

    claim(27);
    ASSERT_THAT(squad().reservePlayers(), SizeIs(1));
    const auto reveals = ui().Requested<game::PlayerReveal>();
    ASSERT_THAT(reveals, SizeIs(1));
    // The card revealed must be the very one that joined the squad, not just the same player.
    EXPECT_EQ(reveals[0].card->uid, squad().reservePlayers()[0]->uid);
    EXPECT_TRUE(reveals[0].card->Unsellable());
    EXPECT_TRUE(trades().IsChallengeClaimed(27));
    EXPECT_EQ(trades().GetVisibleChallengeCount(ChallengeType::Tier), 0);
}

TEST_F(Trading, ARefusedClaimOffersOneRetryAndThenAReportWhereThereIsAHelpDesk)
{
    struct Case
    {
        const char* helpDesk;
        TextId body;
        TextId button;
    } cases[] = {{"https://help.example", MainText(3063), MainText(3064)}, {"", MainText(3065), MainText(693)}};
    for (const Case& c : cases)
    {
        run->platform.settings.Set("HELP_DESK_ADDRESS", c.helpDesk);
        calls.clear();
        // No cards have been placed, so the backend refuses the claim. The success callback must
        // not run, and fails the test if it does.
        trades().ClaimChallengeReward(Challenge(0), [] { ADD_FAILURE(); });
        run->Settle();
        ASSERT_TRUE(ui().genericError);
        EXPECT_EQ(ui().genericError->button, MainText(3061));

        // The message is cleared before its action runs. The check after it can therefore only be
        // met by a new message, raised when the retry is refused as well.
        std::exchange(ui().genericError, {})->action();
        run->Settle();
        ASSERT_TRUE(ui().genericError);
        EXPECT_EQ(ui().genericError->body, c.body) << c.helpDesk;
        EXPECT_EQ(ui().genericError->button, c.button) << c.helpDesk;
        // Without a desk the button only closes the message.
        EXPECT_EQ(static_cast<bool>(ui().genericError->action), *c.helpDesk != 0) << c.helpDesk;
        // The first claim and the one retry; the second message must not send a third.
        EXPECT_EQ(CallsOf("RequestClaimTradeChallengeReward"), 2);
        ui().genericError.reset();
    }
    EXPECT_THAT(trades().GetTradeChallengeEntries(ChallengeType::DailyPTC), SizeIs(3));
}

TEST_F(Trading, MidnightBringsNewDailyChallenges)
{
    Arrange([](backend::Career& career) {
        auto& record = career.Edit<TradeChallengeUserData>();
        // One of the day's three challenges counts as claimed. It is left out when the flag below
        // is false, giving 2, and included when it is true, giving 3.
        record.claimedDailyChallengeIDs = {record.activeDailyChallengeIDs[0]};
    });
    EXPECT_EQ(trades().GetVisibleChallengeCount(ChallengeType::DailyPTC, false), 2);
    EXPECT_EQ(trades().GetVisibleChallengeCount(ChallengeType::DailyPTC, true), 3);

    Wait(13h);
    // The wait passes midnight in many small steps, and only one of them may ask for the new
    // challenges.
    EXPECT_EQ(CallsOf("RequestRefreshChallenges"), 1);
    EXPECT_EQ(trades().GetVisibleChallengeCount(ChallengeType::DailyPTC, false), 3);
}

TEST_F(Trading, AnEventIsListedWhileItRunsAndAdvertisedOnce)
{
    // A copy, because the event's id and dates are still used after the game has been launched
    // again.
    const auto event = *TradeChallengeDesignData::instance()->GetTimedEventData(122);
    const auto listed = [&] { return trades().GetTradeChallengeEntries(ChallengeType::LimitedTime); };
    EXPECT_THAT(listed(), Not(Contains(&Challenge(122))));

    // The game is closed before the clock moves, so it meets the event at its start, two hours in,
    // and does not live through the time between.
    Exit();
    clock.Advance(FromTicks(event.startDateUTC) + 2h - clock.UtcNow());
    Launch().PlayToHomeScreen();
    EXPECT_THAT(listed(), Contains(&Challenge(122)));
    EXPECT_TRUE(trades().TryShowNextUpsale());
    trades().OnUpsellSeen(event.GetUniqueID());
    // Lets the report reach the backend before the next launch, which has to know that the event
    // has been advertised.
    run->Settle();

    Launch().PlayToHomeScreen();
    EXPECT_FALSE(trades().TryShowNextUpsale());
}

}
}
