/*
 * Plays fixtures with the real engine, posts them, and checks that the backend pays only for
 * matches that it can play out again to the same result from a side the player could have had. A
 * test usually plays first, then changes the career through further calls, and then posts, so the
 * post must be judged by the side and counts at the start of the match. Forged posts go in before
 * the honest one for the same fixture, which shows that a refusal leaves the fixture open. The
 * parameterised suites repeat this for changes made during a match and for different kinds of
 * forged side.
 */
#include "backend/career/OwnRecords.h"
#include "backend/league/PostedMatch.h"
#include "backend/squad/SignCard.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"

#include <gmock/gmock.h>

namespace backend
{
namespace
{

using namespace contract;
using namespace model;
using namespace std::chrono_literals;

/// Plays on to a ball of the first innings, and has each of the user's players attack from there.
void AttackFrom(engine::SimData& match, int overIndex)
{
    // Positions count from zero, so an `overIndex` of 3 stops at the first ball of the fourth
    // over. `PlayAndPost` then plays the rest with the new mentality.
    match.CompleteMatch({.ball = engine::BallPosition{0, overIndex, 0}});
    for (engine::SimPlayer* player : match.GetPlayerTeam().players)
        player->strategy.targetData.mentality = Mindset::Aggressive;
}

// Sets up a career with a league season, and gives the tests steps to play, post and change the
// side. Playing changes nothing in the season: only a post that is taken moves `next()` to the
// following round, so one fixture can be played several times and posted later.
class Replay : public testing::Test
{
protected:
    Replay() { backend.Call<AzureFunction::RequestSetupCareerLeague>({{}, 9, 0}); }

    // Returns a copy, so it has to be read again after a call that changes the season.
    CareerLeagueData season() { return *backend.Read<LeagueUserData>().careerLeagueData; }
    // Throws if the season has no match left to play.
    MatchData next() { return season().GetNextMatchData(backend.playerID).value(); }
    DateTime startOf(const MatchData& fixture) { return season().GetMatchStartTimeUTC(fixture.r, false); }

    // Plays the next fixture as of its scheduled start, whatever the test clock says, but with the
    // side as the backend has it now. Tests therefore advance the clock first when recovery
    // matters.
    RequestOnMatchEnd PlayNext(const ClientPlay& play = {})
    {
        return PlayAndPost(backend, next(), MatchMode::Live, startOf(next()), play);
    }

    /// Whether the post was taken, and paid: the fixture is then played.
    bool Post(const RequestOnMatchEnd& request)
    {
        // Taken before the call, because after a post that is accepted `next()` is already the
        // following round.
        const MatchData fixture = next();
        const int money = backend.Balance(Currency::Money);
        backend.Call<AzureFunction::OnMatchEnd>(request);
        CareerLeagueData after = season();
        const MatchData* posted = after.FindFixture(fixture);
        const bool isTaken = posted && posted->IsMatchComplete();
        // Money must rise exactly when the fixture is marked as played. The result is not fixed,
        // so this also needs a defeat to pay something.
        EXPECT_EQ(backend.Balance(Currency::Money) > money, isTaken);
        return isTaken;
    }

    std::string StarterUid(int place) { return backend.Read<SquadUserData>().starters.at(place); }

    /// Puts a card newly signed in the starter's place, and says which card it is.
    std::string ReplaceStarter(int place)
    {
        const std::string leaving = StarterUid(place);
        // The new card has the position of the one it replaces, so the eleven keeps its make-up.
        const std::string entering =
            backend.With([&](Career& career) { return SignCard(career, career.cards().Find(leaving)->position); });
        RequestSwapPlayer swap{{},
                               {{leaving, entering}},
                               backend.Read<SquadUserData>().battingOrder,
                               backend.Read<SquadUserData>().bowlingOrder};
        // Both orders list players by uid, so the new card must take the old one's place in them
        // too.
        std::ranges::replace(swap.battingOrder, leaving, entering);
        std::ranges::replace(swap.bowlingOrder, leaving, entering);
        EXPECT_TRUE(backend.Call<AzureFunction::RequestSwapPlayer>(swap).squadUserData);
        return entering;
    }

    // Sells a card and makes sure that it has left the career, so that a later post cannot be
    // judged by finding it there. Callers first take the card out of the eleven with
    // `ReplaceStarter`.
    void Sell(const std::string& uid)
    {
        backend.Call<AzureFunction::RequestReleasePlayers>({{}, {uid}});
        EXPECT_FALSE(backend.With([&](Career& career) { return career.cards().Find(uid) != nullptr; }));
    }

    // Looks in the side that was posted, not in the backend's present one, which may have changed
    // since.
    static bool Starts(const RequestOnMatchEnd& post, const std::string& uid)
    {
        return ContainsElement(post.replayData->squadUserData->starters, uid);
    }

    // Takes 60 off the player's fitness as of now. He recovers as the clock advances, so a test
    // that needs him tired must not let too much time pass.
    void WearOut(const std::string& uid)
    {
        backend.With(
            [&](Career& career) { career.condition().ChangeFitness(*career.cards().Build(uid), -60, career.now()); });
    }

    // Starts a quick match and returns its fixture, which is needed to play it, to post it or to
    // start it again.
    std::shared_ptr<QuickmatchData> StartQuickMatch()
    {
        const auto offer = backend.Call<AzureFunction::RequestQuickMatchOpponent>({{}, {}, true});
        auto fixture = std::make_shared<QuickmatchData>(offer.quickMatchUserData->matchData.value());
        EXPECT_TRUE(backend.Call<AzureFunction::OnStartQuickMatch>({{}, fixture}).success);
        return fixture;
    }

    /// Whether the quick match was taken, and paid.
    bool PostQuickMatch(const RequestOnMatchEnd& request)
    {
        // A quick match is no part of the season, so the count of matches shows whether the post
        // was taken.
        const int played = backend.Read<QuickMatchUserData>().totalMatches;
        const int money = backend.Balance(Currency::Money);
        backend.Call<AzureFunction::OnQuickMatchEnd>(request);
        const bool isTaken = backend.Read<QuickMatchUserData>().totalMatches > played;
        EXPECT_EQ(backend.Balance(Currency::Money) > money, isTaken);
        return isTaken;
    }

    // Left at its defaults, unlike the backend of the `QuickMatch` tests, which turns the
    // replaying of posts off.
    TestBackend backend;
};

TEST_F(Replay, ALeagueMatchThatDiffersFromItsReplayInOneRunIsRefusedAndTheHonestOneIsPaidOnce)
{
    const RequestOnMatchEnd honest = PlayNext();
    RequestOnMatchEnd forged = honest;
    // Copying a request copies only the pointer to its entry. Without an entry of its own, the
    // forged post would change the honest one as well.
    forged.matchHistoryEntry = std::make_shared<MatchHistoryEntry>(*honest.matchHistoryEntry);
    ++forged.matchHistoryEntry->homeRuns;

    const auto before = backend.Snapshot();
    EXPECT_FALSE(Post(forged));
    // A refused post must leave no trace at all, not just pay nothing.
    EXPECT_EQ(backend.Snapshot(), before);
    EXPECT_TRUE(backend.log.Contains("The match does not play out as posted"));

    EXPECT_TRUE(Post(honest));
    const auto paid = backend.Snapshot();
    // Called directly, because `Post` would look at the next round's fixture, which this request
    // is not for.
    backend.Call<AzureFunction::OnMatchEnd>(honest);
    EXPECT_EQ(backend.Snapshot(), paid);
}

TEST_F(Replay, AQuickMatchIsPaidOnlyAsItPlaysOut)
{
    const CareerXPDatabaseEntry& level = Databases::instance().careerXPDatabase().data.front();
    const auto offer = backend.Call<AzureFunction::RequestQuickMatchOpponent>({{}, {}, true});
    const auto fixture = std::make_shared<QuickmatchData>(offer.quickMatchUserData->matchData.value());
    ASSERT_TRUE(backend.Call<AzureFunction::OnStartQuickMatch>({{}, fixture}).success);

    const RequestOnMatchEnd honest = PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now());
    RequestOnMatchEnd forged = honest;
    // The entry is copied first, so that the run taken off here stays in `honest`.
    forged.matchHistoryEntry = std::make_shared<MatchHistoryEntry>(*honest.matchHistoryEntry);
    --forged.matchHistoryEntry->awayRuns;
    const int money = backend.Balance(Currency::Money);
    backend.Call<AzureFunction::OnQuickMatchEnd>(forged);
    EXPECT_EQ(backend.Balance(Currency::Money), money);
    EXPECT_EQ(backend.Read<QuickMatchUserData>().totalMatches, 0);

    // A match that an older client posts without its replay data is played with the side that the backend has.
    RequestOnMatchEnd older = honest;
    // Drops only this request's pointer. The side has not changed since the start, so the
    // backend's own copy gives the same match.
    older.replayData.reset();
    for (int copy = 0; copy < 2; ++copy)
        backend.Call<AzureFunction::OnQuickMatchEnd>(older);
    // The engine decides the result, so the expected pay follows from it. Any result but a win is
    // expected to pay as a loss.
    const bool hasWon = honest.playerResult == MatchResult::Win;
    EXPECT_EQ(backend.Balance(Currency::Money), money + (hasWon ? level.quickMatchSCWin : level.quickMatchSCLoss));
    EXPECT_EQ(backend.Read<QuickMatchUserData>().totalMatches, 1);
}

TEST_F(Replay, TheOrdersAndTheSideThatTheMatchBeganWithArePlayedAgain)
{
    // Tired by the first round, the side recovers while the next is played, and its batting order is changed.
    ASSERT_TRUE(Post(PlayNext()));
    // The start may already have passed, and `max` then advances by nothing instead of turning the
    // clock back.
    backend.clock.Advance(std::max(startOf(next()) - backend.now(), TimeSpan()));
    const RequestOnMatchEnd request = PlayNext({.duringPlay = [](engine::SimData& match) { AttackFrom(match, 3); }});
    // Without orders in the post, the refusal of `withoutOrders` below would prove nothing.
    ASSERT_FALSE(Deserialise<engine::SimOrdersManager>(request.replayData->orders->Dump()).orders.empty());

    // The batting order is reversed after the match was played, so a replay with the backend's
    // present order would not be the match that was posted.
    RequestSetPlayerOrder reordered;
    reordered.battingOrder = backend.Read<SquadUserData>().battingOrder;
    std::ranges::reverse(reordered.battingOrder);
    backend.Call<AzureFunction::RequestSetPlayerOrder>(reordered);
    ASSERT_NE(backend.Read<SquadUserData>().battingOrder, request.replayData->squadUserData->battingOrder);
    backend.clock.Advance(2h);

    RequestOnMatchEnd withoutOrders = request;
    // The replay data is shared between copies of a request, so it is cloned before its orders are
    // removed. `request` still needs them for the last post.
    withoutOrders.replayData = std::make_shared<MatchReplayData>(*request.replayData);
    withoutOrders.replayData->orders.reset();
    EXPECT_FALSE(Post(withoutOrders));

    // The orders are the request's too, and a ball of theirs written as text is refused as any number would be.
    RequestOnMatchEnd asText = request;
    asText.replayData = std::make_shared<MatchReplayData>(*request.replayData);
    Json orders = *request.replayData->orders;
    // This is a copy of the list, so the changed list has to be set back into `orders` below.
    Json list = orders["orders"];
    Json& order = list.AsArray().front();
    // Only the type changes: an over index of 3 would become the text "3".
    order.Set("overIndex", std::to_string(order["overIndex"].AsInteger()));
    orders.Set("orders", std::move(list));
    asText.replayData->orders = std::make_shared<Json>(std::move(orders));
    const auto before = backend.Snapshot();
    // A malformed request is an error to the caller, whereas a match that does not play out is
    // refused without one. `ErrorOf` is used here to tell them apart.
    EXPECT_EQ(backend.ErrorOf<AzureFunction::OnMatchEnd>(asText), BackendErrorCode::InvalidRequest);
    EXPECT_EQ(backend.Snapshot(), before);

    EXPECT_TRUE(Post(request));
}

TEST_F(Replay, ALeagueMatchBegunBeforeSomeQuickMatchesIsPlayedWithTheCountsOfThen)
{
    // A new side is helped in its first three quick matches, and so in any match begun before the fourth.
    const RequestOnMatchEnd league = PlayNext();
    // Four matches take the count past the three in which the side is helped, so a replay with the
    // new count would be of a different match.
    for (int played = 0; played < 4; ++played)
    {
        backend.clock.Advance(1min);
        const auto offer = backend.Call<AzureFunction::RequestQuickMatchOpponent>({{}, {}, true});
        const auto fixture = std::make_shared<QuickmatchData>(offer.quickMatchUserData->matchData.value());
        backend.Call<AzureFunction::OnStartQuickMatch>({{}, fixture});
        backend.Call<AzureFunction::OnQuickMatchEnd>(PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now()));
    }
    const QuickMatchUserData now = backend.Read<QuickMatchUserData>();
    ASSERT_EQ(now.totalMatches, 4);

    RequestOnMatchEnd withTheCountsOfNow = league;
    withTheCountsOfNow.replayData = std::make_shared<MatchReplayData>(*league.replayData);
    // The league match was posted with a count of 0, from before any quick match, and this makes
    // it 4.
    withTheCountsOfNow.replayData->quickMatchesPlayed = now.totalMatches;
    withTheCountsOfNow.replayData->quickMatchLossesInRow = now.lossesInRow;
    EXPECT_FALSE(Post(withTheCountsOfNow));
    EXPECT_TRUE(Post(league));
}

/// What the player does while a match is under way.
struct Meanwhile
{
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    // Writing `class` here declares `SideChanged`, which is defined further down. A pointer to one
    // of its member functions can be stored, and is then called on the test passed in.
    std::function<void(class SideChanged&)> act;
};

/// After the first round, the first starter is worn out and the second trains, and then the next round begins.
class SideChanged : public Replay, public testing::WithParamInterface<std::tuple<MatchMode, Meanwhile>>
{
protected:
    // The first round has to be posted before the starter is worn out, so that his tiredness falls
    // in the time before the match under test. The trainee is kept by uid, since `CollectTraining`
    // needs him later.
    SideChanged()
    {
        EXPECT_TRUE(Post(PlayNext()));
        WearOut(StarterUid(0));
        backend.Give(Currency::Influence, 1000);
        trainee = StarterUid(1);
        backend.Call<AzureFunction::RequestStartTraining>({{}, 0, trainee, TrainingLength::Long});
        backend.clock.Advance(std::max(startOf(next()) - backend.now(), TimeSpan()));
        // As the client does before it builds a match, so that the side is as fit as it has become.
        backend.Call<AzureFunction::RequestUpdateFitnessTimers>();
    }

    bool isQuick() const { return std::get<MatchMode>(GetParam()) == MatchMode::Quick; }

    /// The honest post, and one of a side fresher than it was.
    std::pair<RequestOnMatchEnd, RequestOnMatchEnd> Play()
    {
        // With no fitness entries the players count as rested, which the first starter is not.
        const ClientPlay fresher{.arrange = [](Team& user) { user.data->fitnessUserData->players.clear(); }};
        // Both posts are for the same fixture, which stays open because neither is sent yet.
        if (!isQuick())
            return {PlayNext(), PlayNext(fresher)};
        // Started only now, after the constructor has tired the side, so the backend keeps the
        // tired side as the one that began.
        quickMatch = StartQuickMatch();
        return {PlayAndPost(backend, *quickMatch, MatchMode::Quick, backend.now()),
                PlayAndPost(backend, *quickMatch, MatchMode::Quick, backend.now(), fresher)};
    }

    bool PostEither(const RequestOnMatchEnd& request) { return isQuick() ? PostQuickMatch(request) : Post(request); }

public:
    // The actions are public because the test parameters below take pointers to them from outside
    // the class. This one uses place 2, which is neither the worn starter at 0 nor the trainee at
    // 1.
    void SellStarter()
    {
        const std::string leaving = StarterUid(2);
        ReplaceStarter(2);
        Sell(leaving);
    }

    void CollectTraining()
    {
        const int focus = backend.Read<TrainingUserData>().GetFocusData(trainee).focus;
        // Ends the session at once, so the trainee's focus rises while the match is still open.
        // The assertion below makes sure that it did, or the case would test nothing.
        backend.Call<AzureFunction::RequestRushTraining>({{}, trainee, false});
        ASSERT_GT(backend.Read<TrainingUserData>().GetFocusData(trainee).focus, focus);
    }

    // Completes a whole league round while the quick match is open, which tires the side again.
    void ScoreLeagueMatch() { ASSERT_TRUE(Post(PlayNext())); }

    std::string trainee;
    std::shared_ptr<QuickmatchData> quickMatch;
};

TEST_P(SideChanged, AMatchIsPaidAsItBeganAndNotForASideFresherThanThen)
{
    // Both matches are played before the change, and posted after it.
    const auto [honest, fresher] = Play();
    std::get<Meanwhile>(GetParam()).act(*this);
    // The forged post goes first. After the honest one the fixture would be closed, and a refusal
    // would say nothing about fitness.
    EXPECT_FALSE(PostEither(fresher));
    // Makes sure that fitness was the reason, since a post can be refused on other grounds.
    EXPECT_TRUE(backend.log.Contains("fitter than he can have been"));
    EXPECT_TRUE(PostEither(honest));
}

const Meanwhile kSold{"AStarterSold", &SideChanged::SellStarter};
const Meanwhile kTrained{"ASessionCollected", &SideChanged::CollectTraining};

// Scoring a league match is paired only with a quick match. For a league match it would play and
// post the very fixture under test, and leave nothing for the honest post.
INSTANTIATE_TEST_SUITE_P(Replay, SideChanged,
                         testing::Values(std::tuple(MatchMode::Quick, kSold), std::tuple(MatchMode::Quick, kTrained),
                                         std::tuple(MatchMode::Quick,
                                                    Meanwhile{"ALeagueMatchScored", &SideChanged::ScoreLeagueMatch}),
                                         std::tuple(MatchMode::Live, kSold), std::tuple(MatchMode::Live, kTrained)),
                         [](const auto& test) {
                             // Gives names such as QuickAStarterSold and LeagueASessionCollected,
                             // which must differ from each other within the suite.
                             return std::string(std::get<MatchMode>(test.param) == MatchMode::Quick ? "Quick"
                                                                                                    : "League") +
                                    std::get<Meanwhile>(test.param).name;
                         });

TEST_F(Replay, AMatchBegunBeforeTheBackendKeptSidesIsJudgedByTheSideOfNow)
{
    const auto fixture = StartQuickMatch();
    const RequestOnMatchEnd honest = PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now());
    // Removes the record of the side that began, so the backend has only the present career to
    // judge the quick match by.
    backend.server->store().DeleteEntry(backend.playerID, "SidesAtStart");
    ASSERT_TRUE(Post(PlayNext()));

    // The league match tired the side, which is fitter in the quick match than the records of now allow.
    EXPECT_FALSE(PostQuickMatch(honest));
    EXPECT_TRUE(backend.log.Contains("fitter than he can have been"));
    // The same fixture played again with the tired side is accepted, so the earlier refusal did
    // not use it up.
    EXPECT_TRUE(PostQuickMatch(PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now())));
}

TEST_F(Replay, AStarterChangedInTheMomentsBeforeAFixtureAndSoldDuringItIsPaidForTheSidePlayed)
{
    // The side is kept at the first call within moments of the fixture, here the change itself.
    ASSERT_TRUE(Post(PlayNext()));
    // Stops 20 seconds before the start, so the replacement below is the call at which the side is
    // kept.
    backend.clock.Advance(startOf(next()) - 20s - backend.now());
    const std::string changedIn = ReplaceStarter(2);
    backend.clock.Advance(20s);
    const RequestOnMatchEnd honest = PlayNext();
    // Makes sure that the match was really played with the new card, or selling it would prove
    // nothing.
    ASSERT_TRUE(Starts(honest, changedIn));

    // The card must leave the eleven and then the career before the post, so only the side kept at
    // the start can vouch for it.
    ReplaceStarter(2);
    Sell(changedIn);
    EXPECT_TRUE(Post(honest));
}

TEST_F(Replay, AQuickMatchBegunAgainAfterARestartWithAnotherSideIsPaidThoughAStarterIsThenSold)
{
    const auto fixture = StartQuickMatch();
    backend.Restart();
    const std::string changedIn = ReplaceStarter(2);
    // A match that is under way can be started again, and this second start must keep the changed
    // side in place of the first one.
    ASSERT_TRUE(backend.Call<AzureFunction::OnStartQuickMatch>({{}, fixture}).success);
    const RequestOnMatchEnd honest = PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now());
    ASSERT_TRUE(Starts(honest, changedIn));

    ReplaceStarter(2);
    Sell(changedIn);
    EXPECT_TRUE(PostQuickMatch(honest));
}

TEST_F(Replay, ACardThatLeavesWhenNoMatchIsUnderWayIsNotKept)
{
    const auto fixture = StartQuickMatch();
    ASSERT_TRUE(PostQuickMatch(PlayAndPost(backend, *fixture, MatchMode::Quick, backend.now())));
    // This is the uid of the card brought in, which the next replacement takes out again. It joins
    // after the quick match has been posted, so no open match needs it.
    const std::string leaving = ReplaceStarter(2);
    ReplaceStarter(2);
    Sell(leaving);
    // The record outlasts its match, so the side of the finished quick match can still be read and
    // searched for the card.
    const SidesAtStart kept = backend.Read<SidesAtStart>();
    EXPECT_TRUE(std::ranges::none_of(kept.quickMatch->side.squadUserData->players,
                                     [&](const auto& entry) { return entry.Holds(leaving); }));
}

// One way to cheat: what is changed in the side or match, and a part of the log message that must
// give the reason for the refusal.
struct Forgery
{
    const char* name;
    const char* refusal;
    ClientPlay play;
};

class ForgedSide : public Replay, public testing::WithParamInterface<Forgery>
{};

// The forged match is played by the engine from the forged side, so its scorecard agrees with its
// own replay data. Only a check of the side, orders or counts against the career can refuse it.
TEST_P(ForgedSide, IsRefusedThoughTheScorecardFollowsFromIt)
{
    // The first starter is worn out before the second round begins.
    ASSERT_TRUE(Post(PlayNext()));
    // Makes the rested side of `FreshFitness` untrue. The other cases leave fitness alone and must
    // be refused for their own reason.
    WearOut(StarterUid(0));
    backend.clock.Advance(std::max(startOf(next()) - backend.now(), TimeSpan()));
    EXPECT_FALSE(Post(PlayNext(GetParam().play)));
    EXPECT_TRUE(backend.log.Contains(GetParam().refusal));
    // An honest match for the same fixture is still paid after the refusal.
    EXPECT_TRUE(Post(PlayNext()));
}

void PlayToTheSecondOver(engine::SimData& match)
{
    // Over index 1 is the second over, as overs count from zero.
    match.CompleteMatch({.ball = engine::BallPosition{0, 1, 0}});
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ForgedSide,
    testing::Values(Forgery{"FreshFitness",
                            "fitter than he can have been",
                            {.arrange = [](Team& user) { user.data->fitnessUserData->players.clear(); }}},
                    Forgery{"FullFocus",
                            "more focus than he can have had",
                            {.arrange =
                                 [](Team& user) {
                                     auto& training = user.data->trainingUserData;
                                     // A player who has never trained may have no training data,
                                     // so it is created before the entry is added.
                                     training = training ? training : std::make_shared<TrainingUserData>();
                                     training->focusData.push_back({user.squadUserData()->starters[1], 100});
                                 }}},
                    Forgery{"ABorrowedStar",
                            "not an eleven of the player's cards",
                            {.arrange =
                                 [](Team& user) {
                                     const auto& best = Databases::instance().playerDatabase().basePlayers.back();
                                     CricketerUserData card = CricketerUserData::Create(best, "borrowed");
                                     // The borrowed card takes the position of the first card held
                                     // and then replaces that card's uid among the starters. The
                                     // only thing wrong with the eleven is that the player does
                                     // not own one of its cards.
                                     card.position = user.data->squadUserData->players.front().position;
                                     user.data->squadUserData->players.push_back(card);
                                     std::ranges::replace(user.data->squadUserData->starters,
                                                          user.data->squadUserData->players.front().uids.front(),
                                                          "borrowed");
                                 }}},
                    Forgery{"OrdersForTheOpponent",
                            "not for the user's side",
                            {.duringPlay =
                                 [](engine::SimData& match) {
                                     PlayToTheSecondOver(match);
                                     engine::SimPlayerOrder order{.teamIndex = 1};
                                     // The order is dated to the ball that the match has reached,
                                     // so it belongs to a point that the replay will also come to.
                                     order.inningIndex = match.currentInningIndex();
                                     order.overIndex = match.currentOverIndex();
                                     order.ballIndex = match.currentBallIndex();
                                     // An order carries one strategy for each player of the
                                     // eleven.
                                     order.playerStrategyData.assign(Team::startingElevenCount,
                                                                     engine::SimPlayerStrategyData{Mindset::Defensive});
                                     // Added straight to the match's list of orders, which
                                     // `PlayAndPost` writes into the replay data once the match is
                                     // complete.
                                     match.orders.orders.push_back(order);
                                 }}},
                    Forgery{"ARunOfLossesThatNeverWas",
                            "quick matches played are not the player's",
                            {.arrange =
                                 [](Team& user) {
                                     // The player has played no quick matches, so a run of five
                                     // losses contradicts his record. `PlayAndPost` copies the
                                     // number into `quickMatchLossesInRow`.
                                     user.data->quickMatchUserData = std::make_shared<QuickMatchUserData>();
                                     user.data->quickMatchUserData->lossesInRow = 5;
                                 }}}),
    [](const auto& test) { return test.param.name; });

}
}
