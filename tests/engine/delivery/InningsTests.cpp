/*
 * Plays practice matches and checks the toss, innings and match state between balls. The toss test
 * flips the coin itself on a match that has only been created. The innings tests bowl listed
 * outcomes in order, so each expectation rests on the balls before it. The highlight test steps a
 * seeded match whose outcomes are not listed.
 */
#include "engine/delivery/CoinTossState.h"
#include "engine/match/PracticeMatch.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

using enum Outcome;

class Innings : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a test may replace a side before creating
    // its match without affecting the others.
    PracticeSides sides;
};

TEST_F(Innings, TheTossTakesOneDrawAndItsWinnerDoesAsHisClubPrefers)
{
    using Preferences = std::optional<model::SquadUserPreferences>;
    const Preferences tailsAndBowl{{.startBatting = false, .coinToss = false}};
    // With no preferences the user calls heads and the winner bats, as the first two rows show. In
    // the last row the user prefers tails and bowling, but the forced start makes him win on heads
    // and bat.
    const struct
    {
        Preferences users, others;
        bool isForced, landsHeads;
        bool userWins, userBats;
    } cases[] = {
        {{}, {}, false, true, true, true},
        {{}, {}, false, false, false, false},
        {{}, tailsAndBowl, false, false, false, true},
        {tailsAndBowl, {}, false, false, true, false},
        {tailsAndBowl, {}, true, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        const auto match = sides.Create(
            {.matchMode = model::MatchMode::Live, .userSide = UserSide::Away, .forceStartBatting = c.isForced});
        SimTeam& user = match->GetPlayerTeam();
        user.team.squadUserData()->preferences = c.users;
        match->GetOpponentTeam().team.squadUserData()->preferences = c.others;
        // The flip is tried on a copy, so the match's own generator moves on only after a wrong
        // result. When the loop ends, the wanted side is the next draw.
        while (FastRandom(match->random()).CoinFlip() != c.landsHeads)
            match->random().NextLong();
        FastRandom afterOneDraw = match->random();
        afterOneDraw.NextLong();

        CoinTossState& toss = match->coinToss();
        toss.FlipCoin();
        EXPECT_EQ(match->random(), afterOneDraw);
        EXPECT_EQ(&toss.GetWinningTossTeam() == &user, c.userWins);
        EXPECT_EQ(toss.coinLandedHeads == toss.playerPickedHeads, c.userWins);
        EXPECT_EQ(user.wantsToBowlFirstInning, !c.userBats);
        EXPECT_EQ(match->GetOpponentTeam().wantsToBowlFirstInning, c.userBats);
    }
}

TEST_F(Innings, OversAreCountedInLegalBallsAndThePowerplayLastsSix)
{
    const auto match = sides.Begin(MatchFormatType::T10);
    const InningState& innings = match->inningFirstHalf();
    // The ball under way is counted, so the display starts at 0.1 before anything is bowled.
    EXPECT_EQ(innings.GetOversForUI(), "0.1");
    EXPECT_FALSE(match->inningSecondHalf().IsPowerPlayActive());
    EXPECT_THROW(match->inningSecondHalf().GetTime(), std::logic_error);

    Bowl(*match, {DotBall}, 33);
    Bowl(*match, {Wide});
    // Of 34 balls bowled 33 are legal. The display adds the ball under way and shows 5.4, while
    // completion is 33 / 6 = 5.5, still inside the powerplay.
    EXPECT_EQ(innings.GetOversForUI(), "5.4");
    EXPECT_FLOAT_EQ(innings.GetOversCompletion(true), 5.5f);
    EXPECT_EQ(innings.GetBallsPlayed(false), 34);
    EXPECT_TRUE(innings.IsPowerPlayActive());

    Bowl(*match, {DotBall}, 3);
    EXPECT_FLOAT_EQ(innings.GetOversCompletion(true), 6);
    EXPECT_FALSE(innings.IsPowerPlayActive());

    // These bring the legal balls to 36 + 24 = 60, the full ten overs.
    Bowl(*match, {DotBall}, 24);
    EXPECT_EQ(innings.GetOversForUI(), "10");
    EXPECT_EQ(innings.battingTeam().overs, 10);
    EXPECT_EQ(match->state(), MatchState::InningFirstHalfFinished);
}

TEST_F(Innings, EndsMidOverWhenAllAreOutOrTheTargetIsPassed)
{
    const auto match = sides.Begin();
    Bowl(*match, {FourRunsBoundary});
    Bowl(*match, {WicketBowled}, 10);
    const InningState& first = match->inningFirstHalf();
    EXPECT_EQ(match->state(), MatchState::InningFirstHalfFinished);
    // A four and ten wickets take 11 balls: one full over and five balls of the second, so there
    // is no third over.
    EXPECT_EQ(first.battingTeam().overs, 2);
    EXPECT_EQ(first.battingTeam().lastOverBalls, 5);
    EXPECT_EQ(first.overs[2], nullptr);

    Bowl(*match, {FourRunsBoundary});
    EXPECT_EQ(match->state(), MatchState::InningSecondHalf);
    EXPECT_EQ(match->inningSecondHalf().overs[0]->balls[0]->timeStamp, first.GetTime() + match->GetTimePerBall());
    // The four only levels the first innings' total of 4. The wide's run passes it and ends the
    // match without another legal ball.
    Bowl(*match, {Wide});
    EXPECT_EQ(match->state(), MatchState::Finished);
}

TEST_F(Innings, OnlyTheWeakerSideHasItsStatsScaled)
{
    sides.home = MakeSide("Hawks", 85, 1);
    sides.away = MakeSide("Vipers", 65, 2);
    const auto match = sides.Begin();
    const auto multiplierOf = [&](int side) { return match->teams()[side]->players[0]->stats.simStatMultiplier; };

    for (int innings = 0; innings < 2; ++innings)
    {
        // In the second innings this run only levels the score, so the innings stays open for the
        // ten wickets. The multipliers are thus checked with each side batting.
        Bowl(*match, {SingleRun});
        EXPECT_EQ(multiplierOf(0), 1);
        EXPECT_LT(multiplierOf(1), 1);
        Bowl(*match, {WicketBowled}, 10);
    }
}

TEST_F(Innings, ASkippedMatchWaitsOnItsHighlightsOnlyWhereTheyCanBeShown)
{
    const auto match =
        sides.Create({.matchFormatType = MatchFormatType::Tutorial, .seed = 3, .switches = {.showHighlights = true}});
    // The loop may run on after a ball starts waiting, since further steps must leave that ball
    // current and incomplete.
    for (int tick = 0; tick < 100; ++tick)
        match->CompleteMatchStep();
    const BallState& waiting = *match->GetCurrentBall();
    EXPECT_TRUE(waiting.requiresHighlight);
    EXPECT_FALSE(waiting.IsComplete());
    EXPECT_TRUE(waiting.wickets > 0 || waiting.runs >= 4);

    match->CompleteMatch();
    EXPECT_EQ(match->state(), MatchState::Finished);
}

}
}
