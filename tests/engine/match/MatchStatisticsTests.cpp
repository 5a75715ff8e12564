/*
 * Checks the figures drawn from play: the milestones noted for a player, the score that ranks his
 * performance, and the chance of winning at a given score. The milestone tests bowl fixed outcomes
 * and read the events left in each player's statistics, in the order they were noted. The other
 * two are tested on figures written out in tables, without a match.
 */
#include "PracticeMatch.h"
#include "engine/match/statistics/WinProbability.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using enum Outcome;
using Type = SimPlayerEventType;
using testing::ElementsAre;
using testing::IsEmpty;

struct MatchStatistics : testing::Test, PracticeSides
{};

// The types come in the order the events were stored, so the callers check the sequence as well as
// the kinds.
std::vector<SimPlayerEventType> MilestonesOf(const SimPlayer* player)
{
    std::vector<SimPlayerEventType> types;
    for (const SimPlayerEvent& event : player->statistics.events.all())
        types.push_back(event.eventType);
    return types;
}

TEST_F(MatchStatistics, EachKindOfDuckHasItsBall)
{
    const auto match = Begin(MatchFormatType::Tutorial);
    const SimPlayerList& batters = match->GetPlayerTeam().players;
    // The first batter is out to the first ball of the match, the third to the first he faces, and
    // the fourth to his second, after a dot ball. The fifth makes two runs before he is caught, so
    // his is no duck at all.
    Bowl(*match, {WicketBowled, WicketRunOut, DotBall, WicketLBW, DoubleRun, WicketCaught});
    EXPECT_THAT(MilestonesOf(batters[0]), ElementsAre(Type::RoyalDuck));
    EXPECT_THAT(MilestonesOf(batters[2]), ElementsAre(Type::GoldenDuck));
    EXPECT_THAT(MilestonesOf(batters[3]), ElementsAre(Type::Duck));
    EXPECT_THAT(MilestonesOf(batters[4]), IsEmpty());

    Bowl(*match, {DotBall}, 24);
    // This is the first ball of the second innings, and the duck is golden: the royal one belongs
    // to the start of the match.
    Bowl(*match, {WicketBowled});
    EXPECT_THAT(MilestonesOf(match->GetOpponentTeam().players[0]), ElementsAre(Type::GoldenDuck));
}

TEST_F(MatchStatistics, ARunOutAfterAHatTrickIsNotAnother)
{
    const auto match = Begin();
    // The bowler is noted beforehand, because the six balls complete his over.
    const SimPlayer* bowler = match->GetOpponentTeam().currentBowler;
    // The run out is not the bowler's wicket. It adds nothing to his count and breaks his run, so
    // he ends with five wickets and just two in a row.
    Bowl(*match, {WicketBowled, WicketCaught, WicketLBW, WicketRunOut, WicketBowled, WicketStumped});
    EXPECT_THAT(MilestonesOf(bowler), ElementsAre(Type::HatTrick, Type::FiveWicketHaul));
    EXPECT_EQ(match->statistics.playerOfTheMatch(), bowler);
    EXPECT_EQ(match->statistics.opponentTeamPOTM(), bowler);
    EXPECT_EQ(match->GetOpponentTeam().GetTopBowler(), bowler);
}

TEST_F(MatchStatistics, BattingMilestonesComeOnceAndAreAnnouncedOnlyToAViewer)
{
    for (const bool isSkipped : {false, true})
    {
        const auto match = Begin();
        match->runMode.skipMatch = isSkipped;
        const SimTeam& side = match->GetPlayerTeam();
        // The opener farms the strike: 31 an over.
        Bowl(*match, {SixRunsBoundary, SixRunsBoundary, SixRunsBoundary, SixRunsBoundary, SixRunsBoundary, SingleRun},
             4);

        EXPECT_THAT(MilestonesOf(side.players[0]), ElementsAre(Type::HalfCentury, Type::Partnership100, Type::Century));
        EXPECT_THAT(MilestonesOf(side.players[1]), ElementsAre(Type::Partnership100));
        EXPECT_FLOAT_EQ(SimStatisticsManager::CalculatePlayerScore(side.players[0]->statistics),
                        124 + 124 / 24.0f * 2 + 10 + 20);
        // Each call takes its events off the queue. The four milestones come out as two, one and
        // one, and then the queue is empty. In a skipped match they are still recorded for the
        // players but nothing is queued.
        for (const size_t waiting : {2, 1, 1, 0})
            EXPECT_EQ(match->GetAllQueuedPlayerEvents().size(), isSkipped ? 0 : waiting);
    }
}

TEST_F(MatchStatistics, BowlingScoresOnlyWithAWicket)
{
    // Two wickets at six an over are worth 50, and conceding four runs fewer raises that. Three
    // overs for two runs are worth nothing without a wicket. Half an over counts its wicket
    // although oversBowled is still 0, and fielding scores without any bowling.
    const std::pair<SimPlayerStatistics, float> cases[] = {
        {{.oversBowled = 4, .totalOversBowled = 4, .runsConceded = 24, .wicketsTaken = 2}, 50},
        {{.oversBowled = 4, .totalOversBowled = 4, .runsConceded = 20, .wicketsTaken = 2}, 60.666668f},
        {{.oversBowled = 0, .totalOversBowled = 0.5f, .runsConceded = 0, .wicketsTaken = 1}, 25},
        {{.oversBowled = 3, .totalOversBowled = 3, .runsConceded = 2}, 0},
        {{.catches = 1, .runOuts = 1, .stumpings = 1}, 45},
    };
    for (const auto& [figures, score] : cases)
        EXPECT_FLOAT_EQ(SimStatisticsManager::CalculatePlayerScore(figures), score);
}

ScoreLine Score(int runs, int wickets, int overs, int balls = 0)
{
    // Balls are sixths of an over in fixed point: 19 overs and 5 balls are 19 + 5 / 6. The sixth
    // is rounded once, before it is multiplied.
    return {runs, wickets, overs + Fix::one / 6 * balls};
}

TEST(WinProbability, FollowsTheScore)
{
    const struct
    {
        ScoreLine home, away;
        int homeChance;
        bool homeBatsFirst = true;
    } cases[] = {
        {{}, {}, 50},
        {Score(160, 5, 20), Score(80, 2, 10), 49},
        {Score(160, 5, 20), Score(150, 7, 18), 50},
        {Score(160, 5, 20), Score(150, 3, 18), 46},
        {Score(160, 5, 20), Score(20, 0, 2), 45},
        {Score(160, 5, 20), Score(155, 9, 19, 5), 52},
        {Score(120, 10, 16, 4), Score(121, 3, 13, 2), 32},
        {Score(200, 2, 20), Score(10, 6, 5), 99},
        {Score(200, 2, 20), {}, 51},
        {Score(160, 5, 20), Score(80, 2, 10), 50, false},
        // Strengths below zero.
        {Score(150, 3, 20), Score(12, 10, 2), 99},
        {Score(150, 3, 20), Score(5, 10, 1), 1},
        {Score(0, 10, 2), {}, 1},
    };
    // The comparison is exact, so the chances must be whole percentages that add up to 100. The
    // same scores with the away side batting first give 50 where they gave 49.
    for (const auto& c : cases)
        EXPECT_EQ(CalculateWinProbabilities(c.home, c.away, c.homeBatsFirst),
                  std::pair(Fix(c.homeChance), Fix(100 - c.homeChance)))
            << c.home.runs << " against " << c.away.runs;
}

TEST(WinProbability, StrengthsThatCancelOutAreAnEvenContest)
{
    // Two equal scores with all wickets lost and no runs must still be split evenly.
    EXPECT_EQ(CalculateWinProbabilities(Score(0, 10, 10), Score(0, 10, 10), true), std::pair(Fix(50), Fix(50)));
}

}
}
