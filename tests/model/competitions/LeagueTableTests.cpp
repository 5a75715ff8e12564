/*
 * Pins down how a league table is built from its fixtures and how level teams are separated. Small
 * leagues are put together from Played and BareWin, and Order reduces the resulting table to a
 * string of ids, so that a ranking can be compared at a glance. The ranking goes by points, net
 * run rate, wickets, the meetings between the teams and last the player's own team. The final test
 * strips results from a finished season and follows one club through its rounds.
 */
#include "model/competitions/SampleSeason.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace model;

namespace
{

LeagueData LeagueOf(std::vector<MatchData> fixtures)
{
    LeagueData league;
    league.matchData = std::move(fixtures);
    return league;
}

/// The teams' one-letter ids from the top of the table down.
std::string Order(const LeagueData& league, std::string_view playerID = {}, std::optional<int> maxRound = {})
{
    std::string order;
    for (const LeagueStandingsEntry& line : league.BuildStandingsData(playerID, maxRound))
        order += line.playfabID;
    return order;
}

/// A win that moves neither side's net run rate, so that only points and meetings can tell them apart.
MatchData BareWin(std::string winner, std::string loser)
{
    // The winner is the away side, so its figures are the y fields of the history.
    MatchData fixture = Played(std::move(loser), 100, std::move(winner), 101);
    fixture.h->xNRR = fixture.h->yNRR = 0;
    return fixture;
}

TEST(LeagueTable, ALineAddsUpTheTeamsPlayedFixtures)
{
    LeagueData league = LeagueOf({Played("A", 160, "B", 120, 0),
                                  Played("C", 90, "A", 90, 1),
                                  Played("B", 140, "A", 130, 2),
                                  Played("A", 200, "C", 170, 3),
                                  {9, "A", "D", {}, 4}});
    // A is the away side of this draw. Its average becomes (5 + 9 + 5 + 5) / 4 = 6.
    league.matchData[1].h->yWT = 9;
    // Of two changes for the same team, the later one counts.
    league.playerPositionChanges = {{"A", PositionChange::Down}, {"A", PositionChange::Up}};

    const auto table = league.BuildStandingsData("");
    ASSERT_EQ(Order(league), "ABCD");
    const LeagueStandingsEntry& top = table.front();
    EXPECT_EQ(std::tie(top.matchesPlayed, top.wins, top.draws, top.losses, top.points), std::tuple(4, 2, 1, 1, 5));
    // Two wins and a draw give 5 points. The rates are 40 / 20 = 2, then 0, -10 / 20 = -0.5 and 30
    // / 20 = 1.5, averaged over four matches.
    EXPECT_FLOAT_EQ(top.netRunRate, (2 + 0 - 0.5f + 1.5f) / 4);
    EXPECT_FLOAT_EQ(top.averageWicketsTaken, 6);
    EXPECT_EQ(top.positionChange, PositionChange::Up);
    EXPECT_EQ(top.resultsList, (std::vector{MatchResult::Win, MatchResult::Draw, MatchResult::Lose, MatchResult::Win}));
    EXPECT_EQ(top.winDifferenceAgainstSpecificTeam, (std::map<std::string, int>{{"B", 0}, {"C", 1}}));
    // D has played nothing, and its average must be 0 instead of the result of a division by zero.
    EXPECT_EQ(table.back().netRunRate, 0);

    // The round limit is inclusive. After rounds 0 and 1, B has lost by a rate of -2 and falls
    // below D, which has not played.
    EXPECT_EQ(Order(league, "", 1), "ACDB");
    // With no round counted all teams are level, so the player's team C moves to the front.
    EXPECT_EQ(Order(league, "C", -1), "CABD");
}

TEST(LeagueTable, EachTieBreakCountsOnlyWhenThoseBeforeItAreLevel)
{
    // A and B have two points each, and B won when they met.
    LeagueData league = LeagueOf({BareWin("A", "C"), BareWin("B", "A"), BareWin("D", "B"), BareWin("D", "C")});
    // The changes below build on each other, each giving the verdict to a rule that ranks higher.
    // At first the meeting decides for B, even though A is the player's team.
    MatchHistory& winOfA = *league.matchData[0].h;
    EXPECT_EQ(Order(league, "A"), "DBAC");

    // A now averages (6 + 5) / 2 = 5.5 wickets against 5, which outweighs the lost meeting.
    winOfA.yWT = 6;
    EXPECT_EQ(Order(league, "B"), "DABC");

    // A slightly negative run rate outweighs the better wickets.
    winOfA.yNRR = -0.1f;
    EXPECT_EQ(Order(league, "A"), "DBAC");

    // Even a huge run rate does not lift A past the four points of D.
    winOfA.yNRR = 50;
    EXPECT_EQ(Order(league), "DABC");

    // Comparisons with NaN are false, which could upset a sort. Here such a rate ranks below B's
    // rate of 0, although A still leads on wickets.
    winOfA.yNRR = NAN;
    EXPECT_EQ(Order(league), "DBAC");
}

TEST(LeagueTable, ThePlayerLeadsTeamsThatNothingElseSeparates)
{
    const LeagueData aWinEach = LeagueOf({BareWin("A", "B"), BareWin("B", "A")});
    EXPECT_EQ(Order(aWinEach, "A"), "AB");
    EXPECT_EQ(Order(aWinEach, "B"), "BA");

    const LeagueData neverMet = LeagueOf({BareWin("A", "C"), BareWin("B", "D")});
    EXPECT_EQ(Order(neverMet, "B"), "BACD");
}

TEST(LeagueTable, TeamsThatBeatEachOtherInACircleAreAllPlaced)
{
    // C leads as the player's team although B beat it, and A then stands above B through their
    // meeting.
    EXPECT_EQ(Order(LeagueOf({BareWin("A", "B"), BareWin("B", "C"), BareWin("C", "A")}), "C"), "CAB");

    // Meetings that run in a circle give no strict weak ordering, which std::sort requires. With
    // 26 teams only completeness is checked: nobody may be lost or listed twice.
    std::vector<MatchData> circle;
    for (char team = 'A'; team <= 'Z'; ++team)
        circle.push_back(BareWin({team}, {team == 'Z' ? 'A' : static_cast<char>(team + 1)}));
    EXPECT_TRUE(std::ranges::is_permutation(Order(LeagueOf(circle), "M"), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
}

TEST(League, KnowsHowFarTheSeasonHasCome)
{
    LeagueData league = *FinishedLeague().careerLeagueData->leagueData;
    // The stored fixtures use short team keys. Parsing must come first, because the questions
    // below use names such as club9.
    league.OnParse();
    EXPECT_TRUE(league.IsFinished());
    EXPECT_EQ(league.GetMatchCountPerTeam(), 9);

    for (MatchData& fixture : league.matchData)
        if (fixture.r > 3)
            fixture.h.reset();
    EXPECT_FALSE(league.IsFinished());
    EXPECT_FALSE(league.IsFinished("club2"));
    // A team without fixtures has none left to play.
    EXPECT_TRUE(league.IsFinished("stranger"));
    EXPECT_EQ(league.GetCurrentPlayerRound("club9"), 3);
    // In the sample season club9 meets the club whose number equals the round, hence club3 in
    // round 3 and club7 in round 7. Its match with club1 is already played.
    EXPECT_EQ(league.GetPreviousPlayerMatch("club9")->GetOpponentID("club9"), "club3");
    EXPECT_EQ(league.GetNextPlayerMatchData("club9")->r, 4);
    EXPECT_EQ(league.GetNextPlayerMatchData("club9", "club7")->r, 7);
    EXPECT_FALSE(league.GetNextPlayerMatchData("club9", "club1"));
    EXPECT_EQ(league.GetMatchStartTimeUTC(4), kSampleSeasonStart + std::chrono::days(4));
    EXPECT_EQ(league.GetMatchStartTimeUTC(9), DateTime());

    // Even an empty history marks the fixture as played, so the next one is in round 5.
    league.FindFixture(*league.GetNextPlayerMatchData("club9"))->h.emplace();
    EXPECT_EQ(league.GetNextPlayerMatchData("club9")->r, 5);
}

}
