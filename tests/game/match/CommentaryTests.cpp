/*
 * Tests when a commentary line is spoken, which line a delivery keeps, and what a line's test
 * sees. The small tests give the manager a handful of lines over a practice match and set the ball
 * or the match state by hand. A line's group and criteria decide if it fits, and a cooldown
 * counted in events holds back a line just spoken. The last test plays whole matches with the
 * game's own lines.
 */
#include "engine/match/criteria/MatchCriteria.h"
#include "game/match/MatchFixtures.h"
#include "game/match/SimCommentaryManager.h"
#include "model/criteria/CriteriaExpressionDatabase.h"

using namespace model;
using engine::Outcome;
using Group = CommentaryGroupType;

namespace game
{
namespace
{

struct Commentary : testing::Test
{
    // The manager is built on the fixture's match and lines, so a test that changes `match`
    // changes what the criteria read.
    SimCommentaryManager WithLines(std::vector<MatchCommentaryEntryData> given)
    {
        lines.data = std::move(given);
        lines.OnLoaded();
        return {*match, lines};
    }

    TestPlatform platform;
    MatchCommentaryDatabase lines;
    std::unique_ptr<engine::SimData> match = engine::PracticeSides().Begin();
};

TEST_F(Commentary, ALineIsLeftOutOfTheNextThreeEventsOfAnyGroup)
{
    SimCommentaryManager commentator = WithLines({{.ID = 1, .grouptype = Group::OverEnd, .description = "Over."}});
    std::vector<int> saidAt;
    // Event 3 has no line of its own but still counts: spoken at 1, the line sits out 2, 3 and 4,
    // returns at 5, sits out 6 to 8 and returns at 9.
    for (int event = 1; event <= 9; ++event)
        if (commentator.TryTrigger(event == 3 ? Group::Toss : Group::OverEnd))
            saidAt.push_back(event);

    EXPECT_THAT(saidAt, testing::ElementsAre(1, 5, 9));
    EXPECT_FALSE(commentator.TryTrigger(Group::Count));
    EXPECT_EQ(commentator.currentCommentary()->localisedText, "Over.");
}

TEST_F(Commentary, ADeliveryKeepsALineThatFitsIt)
{
    SimCommentaryManager commentator = WithLines({
        {.ID = 7, .grouptype = Group::DeliveryResult, .criteria = "Delivery_Outcome=='Wide'", .description = "Wide."},
        {.ID = 8, .grouptype = Group::DeliveryResult, .criteria = "Delivery_Outcome=='Bye'", .description = "Bye."},
    });
    engine::BallState& ball = *match->GetCurrentBall();
    // With no outcome on the ball yet neither test holds, so nothing is spoken and the ball gets
    // no line.
    EXPECT_FALSE(commentator.TryTrigger(Group::DeliveryResult));
    EXPECT_FALSE(commentator.TryGetCommentaryByID(ball));

    ball.outcome = Outcome::Bye;
    EXPECT_TRUE(commentator.TryTrigger(Group::DeliveryResult));
    EXPECT_EQ(ball.ball_by_ball_commentary_id, 8) << "the chart's pick ignores the cooldown";
    EXPECT_EQ(commentator.TryGetCommentaryByID(ball)->localisedText, "Bye.");
}

TEST_F(Commentary, ABallWhoseTestFailedIsReadByTheNextLinesWithoutOneUntilOneWorks)
{
    const char* onABye = "Delivery_Outcome=='Bye'";
    SimCommentaryManager commentator = WithLines({
        {.ID = 1, .grouptype = Group::DeliveryResult, .criteria = "Delivery_Age>0", .description = "Ball."},
        {.ID = 2, .grouptype = Group::Toss, .criteria = onABye, .description = "Toss on a bye."},
        {.ID = 3, .grouptype = Group::Toss, .criteria = onABye, .description = "Toss again."},
    });
    engine::BallState& ball = *match->GetCurrentBall();
    ball.outcome = Outcome::Bye;
    const auto* fitting = commentator.GetBallByBallCommentary(Group::DeliveryResult, ball);
    ASSERT_TRUE(fitting) << "a line whose test fails still fits";
    EXPECT_EQ(fitting->ID, 1);
    EXPECT_FALSE(EvaluateCriteria(onABye, engine::CriteriaContextOf(*match))) << "no other caller sees the ball";

    // Before the toss a line has no ball of its own.
    match->SetState(engine::MatchState::None);
    ASSERT_TRUE(commentator.TryTrigger(Group::Toss)) << "it reads the one that the failure left";
    EXPECT_EQ(commentator.currentCommentary()->localisedText, "Toss on a bye.");
    // The second toss line has the same test and has not been spoken, so it is the missing ball
    // that keeps it back, not a cooldown.
    EXPECT_FALSE(commentator.TryTrigger(Group::Toss)) << "the test that worked let go of it";
}

TEST_F(MatchTest, TheGamesCommentaryHasWordsForEveryBallAndLeavesTheResultAlone)
{
    const engine::PracticeSides sides;
    for (int seed = 0; seed < 3; ++seed)
    {
        const engine::MatchSetup setup{.matchMode = MatchMode::Live, .seed = seed, .userSide = engine::UserSide::Home};
        const auto match = sides.Create(setup);
        const SimCommentaryManager& commentator = SimCommentaryManager::Of(*match);
        PlayWithCommentary(*match, std::nullopt);

        // The same setup played without commentary is the reference; a difference would mean that
        // choosing lines had altered the match.
        EXPECT_EQ(ScorecardOf(*match), ScorecardOf(*sides.Play(setup)));
        for (const engine::BallState* ball : match->FindBallStates(&engine::BallState::IsComplete))
        {
            const auto entry = commentator.TryGetCommentaryByID(*ball);
            ASSERT_TRUE(entry) << EnumName(ball->outcome);
            // Braces would be placeholders left unfilled, and `^$` catches an empty text.
            EXPECT_THAT(entry->localisedText, testing::Not(testing::ContainsRegex("[{}]|KVO_|^$")));
        }
    }
}

}
}
