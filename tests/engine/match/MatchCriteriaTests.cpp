/*
 * Reads named criteria as text from a match that is mostly bowled with fixed outcomes, and
 * compares them with figures that can be worked out by hand. A path is resolved against the match
 * as it stands at that moment, and against one ball if the test hands one over. Balls are
 * therefore kept as pointers while the match moves on, so that a test can ask later what belonged
 * to an earlier ball.
 */
#include "engine/match/criteria/MatchCriteria.h"

#include "engine/match/PracticeMatch.h"
#include "model/criteria/CriteriaData.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/criteria/CriteriaResolvers.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

using enum Outcome;

/// The user's Hawks bat first against the Vipers.
class MatchCriteria : public testing::Test
{
protected:
    // The context is built anew for each reading, so a change to the match shows in the next one.
    // Without a ball, ballState is set to null and the path has only the match to go by.
    std::string Read(std::string_view path, const BallState* ball = nullptr) const
    {
        model::CriteriaContext context = CriteriaContextOf(*match);
        context.variables.ballState = ball;
        return model::CriteriaData::GetCriteriaData(path).GetData(context).ToString();
    }

    void ExpectValues(const BallState* ball,
                      std::initializer_list<std::pair<std::string_view, std::string>> values) const
    {
        for (const auto& [path, value] : values)
            EXPECT_EQ(Read(path, ball), value) << path;
    }

    /// Plays one ball, and gives it.
    const BallState* Play(Outcome outcome)
    {
        // Bowl would end half time too, but only after the pointer was taken, and the pointer has
        // to be that of the ball about to be bowled.
        if (match->state() == MatchState::InningFirstHalfFinished)
            match->SetState(MatchState::InningSecondHalf);
        const BallState* ball = match->GetCurrentBall();
        Bowl(*match, {outcome});
        return ball;
    }

    // The two clubs are a temporary that is gone once the match is made. Members are built in the
    // order they are declared, so the match has begun before the capture exists.
    const std::unique_ptr<SimData> match = PracticeSides().Begin();
    LogCapture log;
};

TEST_F(MatchCriteria, APathLeadsFromTheBallToItsPlayersOverAndSides)
{
    // The opener hits six and is bowled, so the next batter makes 2 + 1 = 3 off two balls. The
    // side has 9 off four balls: 9 / 4 * 6 = 13.5 an over, with no over complete yet.
    Bowl(*match, {SixRunsBoundary, WicketBowled, DoubleRun});
    ExpectValues(Play(SingleRun), {{"Delivery_Outcome", "SingleRun"},
                                   {"Delivery_IsWicket", "False"},
                                   {"Delivery_OverNumber", "1"},
                                   {"Delivery_Over_Runs", "9"},
                                   {"Delivery_Over_Wickets", "1"},
                                   {"Delivery_Batter_Runs", "3"},
                                   {"Delivery_Batter_BallsFaced", "2"},
                                   {"Delivery_BatterNonStriker_IsBatting", "True"},
                                   {"Delivery_Bowler_Wickets", "1"},
                                   {"Delivery_Bowler_IsBatsman", "False"},
                                   {"Delivery_WicketKeeper_IsBowling", "False"},
                                   {"Delivery_BowlingTeam_Name", "Vipers"},
                                   {"Delivery_FieldPositionName", ""},
                                   {"SimData_TopBatter_Runs", "6"},
                                   {"SimData_TossWinnerTeam_IsBatting", "True"},
                                   {"SimData_OversBowled", "0"},
                                   {"BattingTeam_Runs", "9"},
                                   {"HomeTeam_RunRate", "13.5"},
                                   {"OpponentTeam_RunRate", "0"}});
}

TEST_F(MatchCriteria, AMilestoneBelongsToTheBallThatBroughtItUp)
{
    // Ten wickets end the first innings, so the three that follow open the chase. A duck on the
    // first ball of the chase is golden but not royal.
    Bowl(*match, {WicketBowled}, 10);
    const BallState* first = Play(WicketLBW);
    Play(WicketBowled);
    const BallState* third = Play(WicketCaught);

    ExpectValues(third, {{"Delivery_Bowler_EventHatTrick", "True"}, {"SimData_EventHatTrick", "True"}});
    ExpectValues(first, {{"Delivery_Bowler_EventHatTrick", "False"},
                         {"SimData_EventHatTrick", "False"},
                         {"Delivery_Batter_EventGoldenDuck", "True"},
                         {"Delivery_Batter_EventRoyalDuck", "False"}});
    // With no ball given the answer is False, although the hat-trick has just been taken.
    EXPECT_EQ(Read("SimData_EventHatTrick"), "False");
}

TEST_F(MatchCriteria, TheResultIsToldFromTheUsersSide)
{
    // Hawks are all out for 6 and Vipers for 4, so the tenth wicket of the chase is the ball that
    // wins by 2. Until then the winner's name is empty.
    Bowl(*match, {SixRunsBoundary});
    Bowl(*match, {WicketBowled}, 10);
    const BallState* four = Play(FourRunsBoundary);
    EXPECT_EQ(Read("SimData_WinnerTeam_Name"), "");
    Bowl(*match, {WicketBowled}, 9);

    ExpectValues(Play(WicketBowled), {{"Delivery_IsWinnerBall", "True"},
                                      {"SimData_WinnerTeam_Name", "Hawks"},
                                      {"SimData_PlayerVictory", "True"},
                                      {"SimData_RunDifference", "2"},
                                      {"SimData_Boundaries", "1"},
                                      {"SimData_PlayerOuts", "10"},
                                      {"SimData_PlayerDomination", "True"},
                                      {"SimData_OpponentDomination", "False"},
                                      {"SimData_OpponentHigherRunRate", "False"}});
    EXPECT_EQ(Read("Delivery_IsWinnerBall", four), "False");
    EXPECT_TRUE(log.Contains("Did player 'Dominate' opponent? True"));

    // The reading follows the live totals: 6 against 4 was a domination, 6 against 5 is not.
    match->GetOpponentTeam().runs = 5;
    EXPECT_EQ(Read("SimData_PlayerDomination"), "False");
}

// A ball that was not hit is rolled to rest only when its bounces are read: the criterion reads all that it makes when
// nobody stops it, after the ball has been shown and its flight let go, and not the bounces it was aimed with.
TEST_F(MatchCriteria, TheBouncesOfABallNotHitAreThoseOfItsWholeFlight)
{
    // A ball is on show from the moment it has an outcome until its visuals are marked as shown.
    const auto onShow = [&] {
        const BallState* ball = match->GetCurrentBall();
        return ball && ball->outcome != None && !ball->visualsShown;
    };
    int unhit = 0;
    for (int ball = 0; ball < 60 && match->state() != MatchState::Finished; ++ball)
    {
        while (match->state() != MatchState::Finished && !onShow())
        {
            if (match->state() == MatchState::InningFirstHalfFinished)
                match->SetState(MatchState::InningSecondHalf);
            match->OnUpdate();
        }
        if (!onShow())
            break;
        const BallState& shown = *match->GetCurrentBall();
        FinishShowing(*match);
        if (shown.battingHitType != HitType::NoHit || !shown.ball_trajectory)
            continue;
        const Batting_BallTrajectoryData& flight = *shown.ball_trajectory;
        EXPECT_EQ(Read("Delivery_Bounces", &shown), std::to_string(flight.Bounces())) << ball;
        // Counts the balls whose whole flight bounces differently from the one they were aimed
        // with. Without a few of them the comparison above could not tell the two figures apart.
        unhit += flight.Bounces() != flight.bounces;
    }
    EXPECT_GT(unhit, 3);
}

TEST_F(MatchCriteria, ANameFailsWithoutWhatItReads)
{
    EXPECT_THROW(Read("SimData_TopBatter_IsBatting"), model::CriteriaError);
    EXPECT_THROW(Read("SimData_Outcome"), model::CriteriaError);

    // Without a match the team's runs cannot be read and the expression throws, while the question
    // whether the player won is simply answered with false.
    const model::CriteriaContext noMatch{.resolvers = &EngineCriteria()};
    EXPECT_THROW(model::EvaluateCriteria("BattingTeam_Runs>0", noMatch), model::CriteriaError);
    EXPECT_FALSE(model::EvaluateCriteria("SimData_PlayerWon==true", noMatch));
}

}
}
