/*
 * Turns balls whose outcome is already decided into recorded frames and checks that the picture
 * agrees with the decision. WatchedMatch supplies the balls one by one, and a DeliverySimData kept
 * over the match carries the players' places from one play to the next. Helpers look up end
 * positions, closest approaches and event counts in the recordings. The match itself must come
 * through unchanged, with its result and main generator just as if nobody had watched. The last
 * tests cover the celebration after a wicket.
 */
#include "WatchedMatch.h"
#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"
#include "engine/playout/SimCelebrationManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <numeric>

namespace engine
{
namespace
{

using namespace SimConstants;
using enum Outcome;
using Group = model::CommentaryGroupType;

/// ZEMBROLT_PLAYOUT_MATCHES=100 turns the quick sweep into a soak. The usual three have the rare balls: one that lodges
/// on the striker, a run that brushes the bowler, and byes that a fielder all but cuts off.
std::vector<int32_t> SeedsToSweep()
{
    const char* setting = std::getenv("ZEMBROLT_PLAYOUT_MATCHES");
    if (!setting)
        return {16, 18, 24};
    // A setting of 100 gives the seeds 1 to 100.
    std::vector<int32_t> seeds(std::stoi(setting));
    std::iota(seeds.begin(), seeds.end(), 1);
    return seeds;
}

float Between(Vector3 point, const FixVector3& other)
{
    return static_cast<float>(SimUtility::StraightLineDistance(FixVector3(point), other));
}

FixVector3 EndOf(const DeliveryFrameCollection& recording, const SimPlayer* player)
{
    return FixVector3(recording.GetFrameCollection(*player)->frames.back().position);
}

float ClosestApproach(const auto& frames, const FixVector3& point)
{
    // Without frames the result stays infinite, so a check for nearness fails instead of passing
    // by accident.
    float closest = INFINITY;
    for (const auto& frame : frames)
        closest = std::min(closest, Between(frame.position, point));
    return closest;
}

int CountEvents(const DeliveryFrameCollection& recording, const FrameEvent& event)
{
    int count = 0;
    for (const auto& frame : recording.ballData.frames)
        count += static_cast<int>(std::ranges::count(frame.events, event));
    return count;
}

int CountCommentary(const DeliveryFrameCollection& recording, Group group)
{
    return CountEvents(recording, {FrameEventType::TriggerCommentary, group});
}

/// The ball's frames from the moment that it reached the striker.
auto AfterTheHit(const DeliveryFrameCollection& recording)
{
    const auto& frames = recording.ballData.frames;
    const auto hit = std::ranges::find_if(frames, [](const auto& frame) {
        return std::ranges::count(frame.events, FrameEvent{FrameEventType::BallTrailResetIndicator}) > 0;
    });
    // Empty if the marker event is missing, which the caller has to check before it reads the
    // front. The span points into the recording and must not outlive it.
    return std::span(hit, frames.end());
}

void ExpectBallWhereItsOutcomeSays(const BallState& ball, const DeliveryFrameCollection& recording)
{
    // The longest reach, and what a player or a throw may overrun it by.
    constexpr float kInHand = 12;

    const auto flight = AfterTheHit(recording);
    ASSERT_FALSE(flight.empty());
    // After 30 seconds a ball is called dead wherever it is. None may need that, though a throw starts the clock anew.
    EXPECT_LT(flight.size(), ball.field_ball_trajectory ? 1800u : 900u);
    const Vector3 end = flight.back().position;
    const bool isOverTheRope = SimUtility::IsBallOutOfBounds(FixVector3(end));
    // In free flight gravity only lowers the vertical speed, so a rise from one frame to the next
    // means a bounce. Bounces beyond the rope do not count, as a six may land there.
    const auto bouncesInside = [](const auto& before, const auto& after) {
        return after.velocity.y > before.velocity.y && !SimUtility::IsBallOutOfBounds(FixVector3(after.position));
    };

    // The order of these branches matters. Wides and no-balls are taken out before the runs are
    // looked at, and a catch goes to the last branch even if a throw is recorded.
    if (ball.outcome == WicketBowled || ball.outcome == WicketLBW)
    {
        EXPECT_LT(Between(flight.front().position, strikerEndStumps), 8);
    }
    else if (ball.IsIleggalBall())
    {
        EXPECT_FALSE(isOverTheRope);
    }
    else if (ball.runs >= 4)
    {
        EXPECT_TRUE(isOverTheRope);
        EXPECT_TRUE(ball.outcome != SixRunsBoundary ||
                    std::ranges::adjacent_find(flight, bouncesInside) == flight.end());
    }
    else if (ball.field_ball_trajectory && ball.outcome != WicketCaught)
    {
        const auto& thrown = *ball.field_ball_trajectory;
        // The ball must pass through the point where the throw begins, so that it does not jump
        // from the fielder's pick-up to another place.
        EXPECT_LT(ClosestApproach(flight, thrown.startPosition), 0.01f);
        // A throw from the deep may die short of the stumps.
        EXPECT_LT(std::min(Between(end, thrown.endPosition), Between(end, thrown.ballPath.back().position)), kInHand);
    }
    else
    {
        EXPECT_FALSE(isOverTheRope);
        EXPECT_LT(ClosestApproach(recording.GetFrameCollection(*ball.GetFielder())->frames, FixVector3(end)), kInHand);
    }
}

void ExpectTheRightEvents(const BallState& ball, const DeliveryFrameCollection& recording)
{
    EXPECT_EQ(CountCommentary(recording, Group::Delivery), 1);
    EXPECT_EQ(CountCommentary(recording, Group::DeliveryResult), 1);
    EXPECT_EQ(CountCommentary(recording, Group::OverStart), ball.index == 0);
    // Overs count from 0, so index 6 is the seventh over, and its first ball announces the end of
    // the six before it.
    EXPECT_EQ(CountCommentary(recording, Group::PowerplayEnd), ball.index == 0 && ball.over().index == 6);
    // The comparison is strict, so it takes in every wicket except a stumping, which is the last
    // of them in the enum.
    EXPECT_EQ(CountEvents(recording, {FrameEventType::StadiumGlowOutcome}),
              ball.outcome < WicketStumped || ball.outcome == FourRunsBoundary || ball.outcome == SixRunsBoundary);

    EXPECT_EQ(CountEvents(recording, {FrameEventType::SwitchBatters}), ball.runs % 2);
    if (ball.wickets == 0 && ball.runs < 4)
    {
        // The striker's end lies at positive x. After an odd number of runs he finishes on the
        // negative side and his partner on the positive one.
        EXPECT_EQ(EndOf(recording, ball.GetBatter()).x < 0, ball.runs % 2 == 1);
        EXPECT_EQ(EndOf(recording, ball.GetNonStrikerBatter()).x > 0, ball.runs % 2 == 1);
    }
}

TEST(PlayOut, EveryBallEndsByItselfAsItWasDecidedAndLeavesTheMatchAlone)
{
    LogCapture log;
    for (const int32_t seed : SeedsToSweep())
    {
        WatchedMatch watched(seed);
        DeliverySimData playOut = watched.StartPlayOut();
        while (const BallState* ball = watched.NextBall())
        {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", ball " << ball->over().index << "." << ball->index
                                            << ", " << EnumName(ball->outcome));
            const auto [frames, celebration] = playOut.SimulatePlay(*ball);

            ASSERT_LT(frames.frameCount(), DeliveryFrameCollection::maxFrames);
            ASSERT_EQ(celebration.has_value(), ball->wickets > 0);
            EXPECT_TRUE(!celebration || celebration->frameCount() < 3000);
            // Eleven of the fielding side and two batters, each with one frame for every frame of
            // the play.
            ASSERT_EQ(frames.playersData.size(), 13u);
            for (const auto& player : frames.playersData)
                ASSERT_EQ(std::ssize(player.frames), frames.frameCount());
            EXPECT_EQ(frames.ballData.keyFrames.back(), frames.frameCount() - 1);

            ExpectBallWhereItsOutcomeSays(*ball, frames);
            ExpectTheRightEvents(*ball, frames);
        }

        // The same match without any play-out is the yardstick. Equal generators show that playing
        // the balls out drew nothing from the one that decides outcomes.
        const auto skipped = CreateVariedMatch(seed);
        skipped->CompleteMatch();
        EXPECT_EQ(watched.match->random(), skipped->random());
        for (int side = 0; side < SimData::teamCount; ++side)
            EXPECT_EQ(watched.match->teams()[side]->GetMatchResult(), skipped->teams()[side]->GetMatchResult());
    }
    EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{});
}

// Leaves the match at the ball it returns, ready to be played out. The reference points into the
// match, so watched has to outlive it.
const BallState& SkipTo(WatchedMatch& watched, Outcome outcome)
{
    while (const BallState* ball = watched.NextBall())
        if (ball->outcome == outcome)
            return *ball;
    throw std::runtime_error("The match has no " + EnumName(outcome));
}

TEST(PlayOut, TheFirstBallStartsFromTheFiguresAndTheNextFromWhereItLeftThem)
{
    WatchedMatch watched(1);
    const BallState& single = SkipTo(watched, SingleRun);
    DeliverySimData playOut = watched.StartPlayOut();
    const SimPlayer* newStriker = single.GetNonStrikerBatter();
    const Vector3 bowlersHand = static_cast<Vector3>(
        FixVector3::up + bowlerDeliverLeft +
        (single.GetBowler()->data().handDominance == model::HandDominance::R ? bowlerHandRightAdjust
                                                                             : bowlerHandLeftAdjust));
    const DeliveryFrameCollection first = playOut.SimulatePlay(single).frames;
    EXPECT_EQ(first.playersData[1].frames[0].position, static_cast<Vector3>(bowlerDeliverLeft));
    EXPECT_EQ(first.ballData.frames[0].position, bowlersHand);

    const DeliveryFrameCollection second = playOut.SimulatePlay(*watched.NextBall()).frames;
    EXPECT_EQ(second.ballData.frames[0].position, first.ballData.frames.back().position);
    // Slots in playersData go by role and not by player. After a single the former non-striker
    // fills slot 2, so his start is compared with his own end from the first ball, wherever he was
    // listed then.
    EXPECT_EQ(FixVector3(second.playersData[2].frames[0].position), EndOf(first, newStriker));
    for (const int role : {0, 1, 4, 12})
        EXPECT_EQ(Between(second.playersData[role].frames[0].position, EndOf(first, first.playersData[role].player)),
                  0);
}

TEST(PlayOut, OnlyTheFieldersWithoutARoleDrawAReactionTime)
{
    WatchedMatch watched(1);
    const BallState& ball = SkipTo(watched, SingleRun);
    // A copy, so the draws made on it do not move the match's own animation generator before the
    // play.
    FastRandom expected = watched.match->animationRandom();
    for (int fielder = 0; fielder < 9 - activeFielders; ++fielder)
        expected.NextLong();

    watched.StartPlayOut().SimulatePlay(ball);
    EXPECT_EQ(watched.match->animationRandom(), expected);
}

TEST(PlayOut, APlayThatCannotEndIsCutOffWithAWarningForEveryPlayer)
{
    WatchedMatch watched(1);
    const BallState& ball = *watched.NextBall();
    FieldPoses poses = FieldPoses::BeforePlay(*watched.match);
    // Raised this far, the fielder never gets back to his place, and the play waits for him until
    // the frame limit stops it.
    poses.fielders[3].position.y = 50;

    LogCapture log;
    EXPECT_EQ(DeliverySimData(poses).SimulatePlay(ball).frames.frameCount(), 2502);
    const auto warnings = log.Texts(LogType::Warning);
    // One warning for the limit and one for each of the 13 players.
    ASSERT_EQ(warnings.size(), 14u);
    EXPECT_EQ(warnings[0], "Max Frames Reached - 2500/2500");
    EXPECT_EQ(warnings[8], "Fielder [3] State - GoBackToPositionWait");
}

TEST(PlayOut, ABallWithoutFlightsIsRefused)
{
    WatchedMatch watched(1);
    DeliverySimData playOut = watched.StartPlayOut();
    // The same ball is refused twice: before it has been bowled, and again once its showing is
    // over.
    const BallState& ball = *watched.match->GetCurrentBall();
    EXPECT_THROW(playOut.SimulatePlay(ball), std::logic_error);
    watched.NextBall();
    FinishShowing(*watched.match);
    EXPECT_THROW(playOut.SimulatePlay(ball), std::logic_error);
}

TEST(Celebration, TheSideGathersWhereverTheBowlerGoes)
{
    const struct
    {
        CelebrationType type;
        float minRun, maxRun;
    } cases[] = {
        {CelebrationType::Static, 0, 0},
        {CelebrationType::ShortRun, 28, 62},
        {CelebrationType::LongRun, 120, 150},
        {CelebrationType::RunToPlayer, 10, 180},
    };
    WatchedMatch watched(1);
    const BallState& ball = SkipTo(watched, WicketBowled);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToIndex(c.type));
        // Built by hand rather than through SimulatePlay, which takes no celebration type. The
        // play has to run to its end first, because the celebration goes on from it.
        DeliveryPlay play(ball, FieldPoses::BeforePlay(*watched.match), watched.match->animationRandom());
        play.Run();
        const DeliveryFrameCollection celebration = SimCelebrationManager::Run(play, c.type);

        const FixVector3 bowlerEnd = EndOf(celebration, ball.GetBowler());
        const float run = Between(celebration.GetFrameCollection(*ball.GetBowler())->frames[0].position, bowlerEnd);
        EXPECT_GE(run, c.minRun);
        EXPECT_LE(run, c.maxRun + 0.5f);
        EXPECT_TRUE(celebration.ballData.keyFrames.empty());
        // The batters end as they began. Everyone on the fielding side comes within about 3 of the
        // bowler's final place at some point, and the bowler himself passes trivially.
        for (const auto& [player, frames] : celebration.playersData)
            if (player->team.IsBatting())
                EXPECT_EQ(frames.front(), frames.back());
            else
                EXPECT_LE(ClosestApproach(frames, bowlerEnd), 3.01f);
    }
}

TEST(Celebration, TheWicketThatWinsTheMatchSendsTheBowlerToTheRope)
{
    WatchedMatch watched(1);
    const BallState* ball = watched.NextBall();
    // Looks for a wicket in the second innings. The assertion ends the test if the match runs out
    // of balls first.
    while (ball->over().inning().index == 0 || ball->wickets == 0)
        ASSERT_TRUE(ball = watched.NextBall());

    const auto bowlersDistanceOut = [&](int wicketsDown) {
        // Overwrites the wickets already down and plays the same ball again. With eight down it is
        // the ninth and the bowler stays within 90 of the centre; with nine down it is the tenth,
        // which ends the match, and he runs out beyond 148.
        watched.match->GetTeam(true)->wickets = wicketsDown;
        const auto celebration = watched.StartPlayOut().SimulatePlay(*ball).celebrationFrames;
        return EndOf(*celebration, ball->GetBowler()).magnitude();
    };
    EXPECT_LT(bowlersDistanceOut(8), 90);
    EXPECT_GT(bowlersDistanceOut(9), 148);
}

}
}
