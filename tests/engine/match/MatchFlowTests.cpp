/*
 * Drives whole matches through their states and checks what comes out: the order of events, the
 * count of balls and overs, the clock, half time, ties, orders, the computer's tactics and the
 * history entry. Some tests fix each outcome with Bowl, so that the totals can be reckoned by
 * hand; others let the simulation play from a seed. Setting the state to CoinFlip gets a match
 * under way, and Bowl takes it from the first innings into the second.
 */
#include "PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"
#include "model/competitions/LeagueUserData.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using namespace model;
using namespace std::chrono_literals;
using enum Outcome;
using testing::ElementsAre;

// The clubs are members of the fixture, so a test can alter them before it makes its match from
// them.
struct MatchFlow : testing::Test, PracticeSides
{};

// Writes into the same list as the event listeners, so that the place of each remark among the
// events can be checked. It accepts every remark by returning true.
struct RecordingCommentator : Commentator
{
    std::vector<std::string>& heard;

    explicit RecordingCommentator(std::vector<std::string>& list) : heard(list) {}

    bool TryTrigger(CommentaryGroupType group) override
    {
        heard.push_back("say " + EnumName(group));
        return true;
    }
};

TEST_F(MatchFlow, ListenersHearTheTossAndTheEndOfAnOverInOrder)
{
    const auto match = Create({.seed = 1});
    std::vector<std::string> heard;
    const Lifetime listening;
    // The inner lambda holds its own copy of the text, as it is called long after note has
    // returned. The fold appends whatever numbers the event carries: "done " with 5 gives "done
    // 5", and an event without arguments gives the bare text.
    const auto note = [&](std::string what) {
        return [&heard, what](auto... number) { heard.push_back((what + ... + std::to_string(number))); };
    };
    match->commentary = std::make_unique<RecordingCommentator>(heard);
    match->runMode.liveCommentary = true;
    match->OnStateChanged.Connect(listening, [&](MatchState state) { heard.push_back(EnumName(state)); });
    match->OnInningStarted.Connect(listening, note("innings"));
    match->OnNewBallStart.Connect(listening, note("ball "));
    match->OnOutcomeApplied.Connect(listening, note("applied"));
    match->OnBallCompleted.Connect(listening, note("done "));
    match->OnOverCompleted.Connect(listening, note("over "));
    match->OnCurrentOverComplete.Connect(listening, note("over complete"));

    match->OnUpdate();
    match->SetState(MatchState::CoinFlip);
    match->SetState(MatchState::InningFirstHalf);
    EXPECT_THAT(heard, ElementsAre("CoinFlip", "say Toss", "InningFirstHalf", "ball 0", "innings"));

    // Five balls pass unrecorded so that the list holds only the sixth, which ends the over. Its
    // index counts from zero, hence "done 5", and the new over starts again at "ball 0".
    Bowl(*match, {DotBall}, 5);
    heard.clear();
    Bowl(*match, {DotBall});
    EXPECT_THAT(heard, ElementsAre("applied", "say DeliveryResult", "done 5", "say OverEnd", "over 0", "over complete",
                                   "ball 0"));
}

TEST_F(MatchFlow, ExtrasLengthenTheOverAndOnlyANoBallGivesAFreeHit)
{
    const auto match = Begin();
    // This reference stays with the first over, even when the match has moved on to the second.
    const OverState& over = *match->GetCurrentOver();
    Bowl(*match, {DotBall, NoBall});
    EXPECT_TRUE(over.GetCurrentBall().freeHit);
    Bowl(*match, {Wide});
    EXPECT_FALSE(over.GetCurrentBall().freeHit);
    EXPECT_EQ(over.GetBallDisplayIndex(), 1);
    // One ball of the three counts towards the over, which gives 1 / 6. Counting extras, three
    // balls are gone out of the 6 + 2 that the over now needs, which gives 3 / 8.
    EXPECT_FLOAT_EQ(over.GetCompletion(true), 1.0f / 6);
    EXPECT_FLOAT_EQ(over.GetCompletion(false), 3.0f / 8);

    // Four more good balls make five, and the third extra adds nothing to them, so the over is
    // still open after eight balls. The bowler is credited with an over only when the sixth good
    // ball is in.
    Bowl(*match, {DotBall, DotBall, DotBall, DotBall, Wide});
    EXPECT_FALSE(over.IsComplete());
    EXPECT_EQ(over.balls[0]->GetBowler()->statistics.oversBowled, 0);
    Bowl(*match, {DotBall});
    EXPECT_TRUE(over.IsComplete());
    EXPECT_EQ(match->currentPosition(), (BallPosition{0, 1, 0}));
    EXPECT_EQ(match->GetRemainingOvers(), 19);
}

TEST_F(MatchFlow, ALiveMatchKeepsUpWithTheClock)
{
    const DateTime start = MakeDateTime(2026, 3, 2, 12);
    const auto match = Create({.matchMode = MatchMode::Live, .startTime = start, .seed = 3});

    // A second before the start nothing may happen, not even the toss.
    match->CompleteMatch({.time = start - 1s});
    EXPECT_EQ(match->state(), MatchState::None);

    // A ball is due every ten seconds, and one that is due this very moment waits.
    match->CompleteMatch({.time = start + 50s});
    // The balls fall due at 10, 20, 30 and 40 seconds after the start; the fifth, due at exactly
    // 50, has not been given an outcome.
    EXPECT_EQ(match->GetTeam(true)->balls, 4);
    EXPECT_EQ(match->GetCurrentBall()->outcome, None);
    EXPECT_FALSE(match->runMode.skipMatch);

    match->CompleteMatch({.time = start + 24h});
    EXPECT_EQ(match->state(), MatchState::Finished);
    // The clock of a finished match stands at its last ball, not at the 24 hours it was asked to
    // catch up with.
    EXPECT_EQ(match->GetTime(), start + 10s * (match->teams()[0]->balls + match->teams()[1]->balls));
}

TEST_F(MatchFlow, HalfTimeWaitsForTheViewerAndASkipToItStopsBeforeTheChase)
{
    const auto watched = Begin(MatchFormatType::Tutorial);
    // Thirty balls are the five overs of this format. Another update must leave the match at half
    // time, since it is Bowl that moves on, and only when it has a further ball to play.
    Bowl(*watched, {DotBall}, 30);
    watched->OnUpdate();
    EXPECT_EQ(watched->state(), MatchState::InningFirstHalfFinished);
    EXPECT_EQ(watched->GetWinner(), nullptr);

    // The stop is the first ball of the second innings, so that innings has begun but no ball of
    // it has been played.
    const auto skipped = Play({.seed = 5}, {.ball = BallPosition{1, 0, 0}});
    EXPECT_EQ(skipped->state(), MatchState::InningSecondHalf);
    EXPECT_EQ(skipped->GetTeam(true)->balls, 0);
}

TEST_F(MatchFlow, ATieGoesToTheUserOrElseToTheSideThatBattedFirst)
{
    // Batting first is not forced here, so the toss is left to the match and several seeds are
    // tried. Sixty singles give each side 30. Without a user nobody counts as the player who won,
    // even though the match has a winner.
    for (const UserSide user : {UserSide::None, UserSide::Home, UserSide::Away})
        for (int seed = 0; seed < 6; ++seed)
        {
            const auto match = Create({.matchFormatType = MatchFormatType::Tutorial, .seed = seed, .userSide = user});
            match->SetState(MatchState::CoinFlip);
            Bowl(*match, {SingleRun}, 60);
            EXPECT_EQ(match->GetWinner(),
                      user == UserSide::None ? &match->inningFirstHalf().battingTeam() : &match->GetPlayerTeam());
            EXPECT_EQ(match->HasPlayerWon(), user != UserSide::None);
        }
}

TEST_F(MatchFlow, AChangeWhileABallIsOnShowIsAnOrderForTheNext)
{
    const auto match = Begin();
    SimTeam& side = match->GetPlayerTeam();
    // The tactics are those of the target data, which is what the user edits. The current data is
    // what the match plays by, and it takes over the change only when the order is made.
    BattingTactics& tactics = *side.strategy.targetData.tactics.battingTacticData;
    match->OnUpdate();

    side.players[3]->strategy.targetData.mentality = Mindset::Aggressive;
    tactics.SetTeamBattingMentality(AggressionTactic::Aggressive);
    match->OnUpdate();
    FinishShowing(*match);
    match->OnUpdate();
    // Finishing the ball and updating once is not enough to make an order; the next update makes
    // it, for the second ball of the first over.
    EXPECT_THAT(match->orders.orders, testing::IsEmpty());

    // The team's mentality is put back before the order is made, so only the change to players[3]
    // is left. Of the eleven entries for players the other ten are empty.
    tactics.SetTeamBattingMentality(AggressionTactic::Standard);
    match->OnUpdate();
    ASSERT_EQ(match->orders.orders.size(), 1u);
    const SimPlayerOrder& order = match->orders.orders[0];
    EXPECT_EQ(order.position(), (BallPosition{0, 0, 1}));
    EXPECT_FALSE(order.teamStrategyData) << "what was changed back is no order";
    EXPECT_EQ(std::ranges::count_if(order.playerStrategyData, std::logical_not()), 10);
    EXPECT_EQ(side.players[3]->strategy.currentData.mentality, Mindset::Aggressive);
}

TEST_F(MatchFlow, TheComputerChangesItsOwnMentalityAndNeverTheUsers)
{
    for (const bool useAI : {true, false})
    {
        const auto match = Create({.seed = 2, .userSide = UserSide::Home, .switches = {.useAI = useAI}});
        std::array<bool, 2> hasChanged = {};
        // The tactics are compared after each step and the findings gathered with |=, because a
        // side may have returned to the default by the end. The user's home side has index 0 and
        // must stay unchanged with or without the AI.
        while (match->CompleteMatchStep())
            for (const auto& side : match->teams())
                hasChanged[side->strategy.teamIndex] |=
                    !side->strategy.currentData.tactics.EqualsData(TacticsUserData::CreateDefault());
        EXPECT_THAT(hasChanged, ElementsAre(false, useAI));
    }
}

TEST_F(MatchFlow, TheHistoryEntryTellsEachSideItsOwnInnings)
{
    // The league has to be set before Begin, because the match is made from the club at that
    // point.
    home.leagueUserData()->careerLeagueData.emplace().leagueID = 4;
    const auto match = Begin(MatchFormatType::Tutorial);
    // Hawks make 6 + 4 + 4 + 2 = 16, the two leg byes being their extras, and lose two wickets in
    // the over. Vipers pass them with 1 + 18 = 19, the wide being their extra.
    Bowl(*match, {SixRunsBoundary, FourRunsBoundary, FourRunsBoundary, LegBye, WicketCaught, WicketBowled});
    Bowl(*match, {DotBall}, 24);
    Bowl(*match, {Wide, SixRunsBoundary, SixRunsBoundary, SixRunsBoundary});
    ASSERT_EQ(match->state(), MatchState::Finished);

    const MatchHistoryEntry entry = BuildMatchHistoryEntry(*match);
    EXPECT_EQ(std::tie(entry.leagueID, entry.seed, entry.homeBatFirst), std::tuple(4, 1, true));
    EXPECT_EQ(std::tie(entry.homeTeamPlayfabID, entry.homeRuns, entry.homeExtraRuns, entry.homeWickets),
              std::tuple("Hawks", 16, 2, 2));
    EXPECT_EQ(std::tie(entry.awayTeamPlayfabID, entry.awayRuns, entry.awayExtraRuns, entry.awayWickets),
              std::tuple("Vipers", 19, 1, 0));
    // The most wickets in an over are credited to the side that bowled it, so the two that Hawks
    // lost stand under the away side.
    EXPECT_EQ(std::tie(entry.homeMaxWicketsPerOver, entry.awayMaxWicketsPerOver), std::tuple(0, 2));
    EXPECT_FLOAT_EQ(entry.homeOvers, 5);
    EXPECT_FLOAT_EQ(entry.awayOvers, 0.5f);
    // Vipers scored 19 in three good balls, or half an over: 19 / 0.5 = 38. Hawks scored 16 in
    // five overs, or 3.2. The wide does not lengthen the innings.
    EXPECT_FLOAT_EQ(entry.awayNetRunRate, 38 - 3.2f);
    EXPECT_EQ(entry.homeNetRunRate, -entry.awayNetRunRate);

    // The opener has 6 + 4 + 4 = 14 to his name; the leg byes went to the side alone. The catch
    // belongs to the first Viper, whom Bowl names as fielder.
    const PlayerMatchData& opener = entry.homeTeamPlayerData.at(0);
    EXPECT_EQ(opener.uid, home.squadManager.battingOrder()[0]->uid);
    EXPECT_EQ(std::tie(opener.runs, opener.fours, opener.sixes, opener.ballsInPlay), std::tuple(14, 2, 1, 4));
    EXPECT_EQ(entry.awayTeamPlayerData.at(0).playersCaught, 1);
    EXPECT_EQ(match->teams()[0]->GetOversForUI(), "5");
    // The display writes overs and balls, so the half over that the entry holds as 0.5 is shown
    // here as 0.3.
    EXPECT_EQ(match->teams()[1]->GetOversForUI(), "0.3");
}

// A side that is bowled out is charged the format's full quota of overs, five in this one, however soon it was out.
TEST_F(MatchFlow, TheNetRunRateChargesASideBowledOutTheFullOversOfItsFormat)
{
    // The list is taken by value, so the balls given first are kept and the repeated outcome is
    // added behind them.
    const auto repeat = [](std::vector<Outcome> balls, Outcome outcome, int times) {
        balls.insert(balls.end(), static_cast<size_t>(times), outcome);
        return balls;
    };
    const struct
    {
        const char* what;
        std::vector<Outcome> home, away;
        float homeNetRunRate;
    } cases[] = {
        {"4 all out in 1.5 overs, beaten by a six",
         repeat({FourRunsBoundary}, WicketBowled, 10),
         {SixRunsBoundary},
         4 / 5.f - 36},
        {"30 in the five overs, the chase 4 all out", repeat({}, SingleRun, 30),
         repeat({FourRunsBoundary}, WicketBowled, 10), 6 - 4 / 5.f},
        {"30 in the five overs, chased in one over", repeat({}, SingleRun, 30), repeat({}, SixRunsBoundary, 6), 6 - 36},
    };
    // In the first case Hawks get 4 / 5 = 0.8 although they lasted 11 balls, and Vipers 6 off one
    // ball, which is 36 an over: 0.8 - 36 = -35.2. In the last the fifth six only draws level at
    // 30, so a sixth is needed and the chase takes a whole over.
    for (const auto& [what, home, away, homeNetRunRate] : cases)
    {
        const auto match = Begin(MatchFormatType::Tutorial);
        for (const auto& innings : {home, away})
            for (const Outcome ball : innings)
                Bowl(*match, {ball});
        ASSERT_EQ(match->state(), MatchState::Finished) << what;
        const MatchHistoryEntry entry = BuildMatchHistoryEntry(*match);
        EXPECT_FLOAT_EQ(entry.homeNetRunRate, homeNetRunRate) << what;
        EXPECT_EQ(entry.awayNetRunRate, -entry.homeNetRunRate) << what;
    }
}

TEST_F(MatchFlow, AMatchOutlivesTheClubsThatItWasMadeFrom)
{
    // The clubs are a temporary destroyed at the end of this statement, before any ball is played.
    // Ending with the same random state as a match whose clubs are still there shows that the same
    // draws were made.
    const auto match = PracticeSides().Create({.seed = 9});
    match->CompleteMatch();
    EXPECT_EQ(match->random(), Play({.seed = 9})->random());
    EXPECT_THROW(Create({.matchFormatType = MatchFormatType::Count}), std::invalid_argument);
}

}
}
