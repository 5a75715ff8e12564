/*
 * Takes quick matches through offer, start, post, advert and clearing against a test backend, and
 * checks what each call does to balances and to the player's quick match record. `Offer` gives the
 * fixture that the other helpers pass back, so a test calls it first. Scorecards are made up from
 * a run margin, because posts are not replayed here. Repeated calls are part of the tests: a
 * second copy of a start, post or clearing must change nothing.
 */
#include "backend/bots/Bots.h"
#include "backend/league/PostedMatch.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/DesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/team/Team.h"

#include <gmock/gmock.h>

namespace backend
{
namespace
{

using namespace contract;
using namespace model;
using namespace std::chrono_literals;

class QuickMatch : public testing::Test
{
protected:
    std::shared_ptr<QuickmatchData> Offer(std::vector<std::string> ignored = {})
    {
        const auto offer = backend.Call<AzureFunction::RequestQuickMatchOpponent>({{}, std::move(ignored), true});
        return std::make_shared<QuickmatchData>(offer.quickMatchUserData->matchData.value());
    }

    bool Start(const std::shared_ptr<QuickmatchData>& fixture)
    {
        return backend.Call<AzureFunction::OnStartQuickMatch>({{}, fixture}).success;
    }

    void Post(const MatchData& fixture, int margin)
    {
        // A margin of 1 posts 101 runs to 100, a win, and -1 posts 99 to 100, a defeat.
        backend.Call<AzureFunction::OnQuickMatchEnd>(PostOf(backend, fixture, 100 + margin, 100));
    }

    QuickMatchUserData record() { return backend.Read<QuickMatchUserData>(); }

    // These rules pay for results that no seed gives. `Replay` shows that a posted match is checked.
    TestBackend backend{TestBackend::Start::WithCareer, {.seed = 1, .replaysPostedMatches = false}};
    // Members are initialised in the order declared, so this must stay below `backend`. It holds
    // the balance from before the test's first charge.
    const int energy = backend.Balance(Currency::Energy);
    const int adverts = DesignData::instance()->quickMatchAdsPerDay;
};

TEST_F(QuickMatch, OpponentsAreNearThePlayersRatingAndNoneOfThoseToIgnore)
{
    const float rating = backend.With([](Career& career) { return career.BuildTeam()->GetOverall(); });
    std::vector<std::string> met;
    for (int draw = 0; draw < 10; ++draw)
    {
        const std::string opponent = Offer(met)->y;
        EXPECT_THAT(met, testing::Not(testing::Contains(opponent)));
        EXPECT_NEAR(Bots::Find(opponent)->rating, rating, 11);
        // The list grows with each draw, so the tenth offer has nine opponents to avoid.
        met.push_back(opponent);
    }
    // A request without a list of those to ignore brings back the opponent already on offer, not a
    // new draw.
    EXPECT_EQ(backend.Call<AzureFunction::RequestQuickMatchOpponent>().quickMatchUserData->matchData->y, met.back());
}

TEST_F(QuickMatch, IsChargedOnceAndPaidOnceAndIsNoPartOfTheLeague)
{
    const CareerXPDatabaseEntry& level = Databases::instance().careerXPDatabase().data.front();
    const int money = backend.Balance(Currency::Money);
    // One win and then two defeats, which gives the single win bonus, the two loss payments and
    // the run of two losses expected below.
    for (const int margin : {1, -1, -1})
    {
        const auto fixture = Offer();
        EXPECT_TRUE(Start(fixture));
        EXPECT_TRUE(Start(fixture));
        // A fixture that has been started stays on offer until it is posted or cleared.
        EXPECT_EQ(Offer()->id, fixture->id);
        Post(*fixture, margin);
        Post(*fixture, margin);
        EXPECT_FALSE(Start(fixture));
    }

    EXPECT_EQ(backend.Balance(Currency::Energy), energy - 3);
    EXPECT_EQ(backend.Balance(Currency::Money), money + level.quickMatchSCWin + 2 * level.quickMatchSCLoss);
    EXPECT_EQ(std::tuple(record().totalMatches, record().lossesInRow, record().adWatches), std::tuple(3, 2, adverts));
    // The win was posted first, so finding it at the back shows that newer results go in ahead of
    // older ones.
    EXPECT_EQ(record().matchHistory.back().GetWinner(), backend.playerID);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::QuickMatchWins, StatType::WeeklyStats), 1);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::GamesPlayed, StatType::LeagueStats), 0);
    EXPECT_EQ(backend.Read<MatchPreparationUserData>().quickMatchesPlayed, 3);
}

TEST_F(QuickMatch, EarnsEventTokensOnlyWhileAnEventPaysThem)
{
    for (const bool isEarning : {true, false})
    {
        const auto paysTokens = [](Career& career) {
            const auto store = StoreEventDesignData::instance()->GetActiveEventStore(career.now());
            return store && store->CanEarnTokens(career.now());
        };
        // Moves on a day at a time until the event store is in the state wanted. If 200 days do
        // not reach it, the token check below fails.
        for (int day = 0; day < 200 && backend.With(paysTokens) != isEarning; ++day)
            backend.clock.Advance(24h);

        const auto fixture = Offer();
        const int tokens = backend.Balance(Currency::EventStoreToken);
        Start(fixture);
        Post(*fixture, 1);
        EXPECT_EQ(backend.Balance(Currency::EventStoreToken) - tokens,
                  isEarning ? DesignData::instance()->quickMatchEventTokenWin : 0);
    }
}

TEST_F(QuickMatch, AdvertsPayUntilTheDaysAllowanceIsSpent)
{
    // With no energy left, an advert is the only way to pay for a match.
    backend.With([&](Career& career) { career.wallet().Charge(Currency::Energy, energy); });
    EXPECT_FALSE(Start(Offer()));

    // Word of an advert may come twice, or after its match. The last match has nothing to pay for it.
    for (int match = 0; match <= adverts; ++match)
    {
        const auto fixture = Offer();
        // Sends 0, 1 or 2 notices before the post: none for match 0, one for match 1, a duplicate
        // for match 2. A match without a notice still counts and uses up one advert.
        for (int copies = match % 3; copies > 0; --copies)
            backend.Call<AzureFunction::OnQuickMatchAdWatch>();
        Post(*fixture, 1);
    }
    EXPECT_EQ(record().totalMatches, adverts);
    // The test clock has not moved since the adverts, so the whole day is still to wait.
    EXPECT_EQ(record().GetWatchPlayAdvertTimeCooldownDuration(backend.now()), 24h);
    EXPECT_FALSE(record().CanWatchPlayAdvert(backend.now()));

    backend.clock.Advance(24h);
    EXPECT_EQ(backend.Call<AzureFunction::OnQuickMatchAdWatch>().quickMatchUserData->adWatches, adverts - 1);
}

TEST_F(QuickMatch, ClearingGivesBackWhatWasPaidOnce)
{
    const auto clearTwice = [&](const std::shared_ptr<QuickmatchData>& fixture, bool refund) {
        // After a start the balance is `energy - 1`. A refund for each copy would leave `energy +
        // 1`, so the second call shows that only one is given.
        for (int copy = 0; copy < 2; ++copy)
            backend.Call<AzureFunction::ClearQuickMatchData>({{}, fixture, refund});
        EXPECT_FALSE(record().startedMatch);
        return std::pair(backend.Balance(Currency::Energy), record().adWatches);
    };

    auto fixture = Offer();
    EXPECT_EQ(clearTwice(fixture, true), std::pair(energy, adverts));
    Start(fixture);
    EXPECT_EQ(clearTwice(fixture, true), std::pair(energy, adverts));
    fixture = Offer();
    backend.Call<AzureFunction::OnQuickMatchAdWatch>();
    EXPECT_EQ(clearTwice(fixture, true), std::pair(energy, adverts));
    Start(fixture = Offer());
    // Without a refund the match is dropped but its energy stays spent.
    EXPECT_EQ(clearTwice(fixture, false), std::pair(energy - 1, adverts));
}

}
}
