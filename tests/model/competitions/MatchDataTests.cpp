/*
 * Covers what a single match says about itself: who won, which seed it gives and how its score and
 * margin read. A posted entry and a league fixture judge a tie differently, so both are asked
 * about the same 140 runs each.
 */
#include "model/competitions/EnglishTexts.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/competitions/SampleSeason.h"

#include <gtest/gtest.h>

using namespace model;

namespace
{

TEST(MatchData, ATieIsPostedAsAWinAndStandsAsADraw)
{
    MatchHistoryEntry posted;
    posted.homeTeamPlayfabID = "home";
    posted.homeRuns = posted.awayRuns = 140;
    EXPECT_EQ(posted.GetResult("home"), MatchResult::Win);
    EXPECT_EQ(posted.GetResult("away"), MatchResult::Win);
    ++posted.homeRuns;
    // An id that is not the home team's is taken for the away side, which now trails by one run.
    EXPECT_EQ(posted.GetResult("anyone else"), MatchResult::Lose);

    const MatchData fixture = Played("home", 140, "away", 140);
    EXPECT_EQ(fixture.GetResult("home"), MatchResult::Draw);
    EXPECT_EQ(fixture.GetWinner(), "");
    // A level match has an empty winner, but one without a result throws.
    EXPECT_ANY_THROW(MatchData().GetWinner());
}

TEST(MatchData, TheSeedComesFromTheTwoIdsInEitherOrder)
{
    EXPECT_EQ(MatchData().GetSeed(), 2 * 371857150);
    EXPECT_EQ(Played("A1B2", 0, "C3D4", 0).GetSeed(), Played("C3D4", 0, "A1B2", 0).GetSeed());
    EXPECT_NE(Played("A1B2", 0, "C3D4", 0).GetSeed(), Played("A1B2", 0, "C3D5", 0).GetSeed());
}

TEST(MatchHistory, ReadsAsAScorerWouldWriteIt)
{
    EXPECT_FLOAT_EQ(MatchHistory::ConvertOversToLegalBallsFormat(20), 20);
    // The digit after the point counts balls, six to the over. Half an over is 3 balls, and 0.75
    // of an over is 4.5, written as 4.
    EXPECT_FLOAT_EQ(MatchHistory::ConvertOversToLegalBallsFormat(2.5f), 2.3f);
    EXPECT_FLOAT_EQ(MatchHistory::ConvertOversToLegalBallsFormat(2.75f), 2.4f);
    EXPECT_EQ(MatchHistory().GetAverageRunRate(true), 0);

    const EnglishTexts texts;
    MatchHistory result{.x = 150, .y = 154, .xBF = true, .xWT = 10, .yWT = 7};
    EXPECT_EQ(result.GetHomeScore(), "150-All Out");
    EXPECT_EQ(result.GetAwayScore(), "154-7");
    // The home side batted first, so the away side won while chasing, with 10 - 7 = 3 wickets
    // left. Had it batted first, the margin would be 154 - 150 = 4 runs.
    EXPECT_EQ(result.GetResultStatement(), "Won by 3 wicket(s)");
    result.xBF = false;
    EXPECT_EQ(result.GetResultStatement(), "Won by 4 run(s)");
}

}
