/*
 * Follows clubs through the play-offs and a cup that uses the same bracket. SeasonWith joins the
 * finished league to a bracket and sends the record through serialising, deserialising and
 * OnParse, so the questions meet data in the client's form. The sample results oppose each other:
 * the lower number wins in the league, the higher in the bracket. A place taken from the wrong
 * stage therefore shows up. The cup tests skip that journey and measure days from the cup's own
 * start.
 */
#include "foundation/json/Serialise.h"
#include "model/competitions/CupUserData.h"
#include "model/competitions/EnglishTexts.h"
#include "model/competitions/SampleSeason.h"

#include <gtest/gtest.h>

using namespace model;
using namespace std::chrono_literals;
using std::chrono::days;

namespace
{

/// The record as the client has it, after the journey from the backend.
LeagueUserData SeasonWith(std::optional<KnockoutData> playoffs)
{
    LeagueUserData stored = FinishedLeague();
    stored.careerLeagueData->playoffData = std::move(playoffs);
    auto record = Deserialise<LeagueUserData>(Serialise(stored), JsonRules::KVOSerializationStrategy);
    // The league part arrives with short team keys while the bracket already uses full names, so
    // this has to run before the two can be matched.
    record.OnParse();
    return record;
}

TEST(Playoffs, ASeasonsPlacingsFollowFromItsFixtures)
{
    // In the first bracket club3 wins, club1 loses the final, club0 the second qualifier and club2
    // the eliminator, which gives 2, 1, 3, 0. Clubs 4 to 7 repeat the pattern from place 4 on.
    const int playoffPositions[] = {2, 1, 3, 0, 6, 5, 7, 4, -1, -1};
    for (int club = 0; club < 10; ++club)
    {
        // Integer division picks the bracket that starts at 0, 4 or 8. The one from 8 would reach
        // club11, beyond the ten clubs of the league, and its clubs get the place -1.
        const LeagueUserData season = SeasonWith(Playoffs(club / 4 * 4, 4));
        EXPECT_EQ(season.GetLeagueEndPositions(Club(club)), (LeagueEndPositions{club, playoffPositions[club]})) << club;
        EXPECT_EQ(season.GetCurrentPointsZone(Club(club)), club == 0 ? PointZone::Champion : PointZone::None);
    }

    EXPECT_EQ(SeasonWith({}).GetLeagueEndPositions("club2"), (LeagueEndPositions{2, -1}));
    // A bracket in which nothing has been played gives no place yet, just like a missing one.
    EXPECT_EQ(SeasonWith(Playoffs(0, 0)).GetLeagueEndPositions("club2"), (LeagueEndPositions{2, -1}));
    EXPECT_EQ(LeagueUserData().GetLeagueEndPositions("club2"), LeagueEndPositions());
}

TEST(Playoffs, LosingTheFirstQualifierEarnsASecondChance)
{
    // Losing the first qualifier leads club0 to the second one, while losing the eliminator puts
    // club2 out. Once all four fixtures are played even the champion counts as out of the bracket,
    // as nothing is left to play.
    const struct
    {
        int fixturesPlayed;
        const char* club;
        PlayoffProgress next;
    } cases[] = {
        {0, "club0", PlayoffProgress::Qualifier1},     {0, "club2", PlayoffProgress::Eliminator1},
        {2, "club0", PlayoffProgress::Qualifier2},     {2, "club2", CareerLeagueData::kNotInBracket},
        {3, "club0", CareerLeagueData::kNotInBracket}, {3, "club1", PlayoffProgress::Final},
        {4, "club3", CareerLeagueData::kNotInBracket}, {0, "club8", CareerLeagueData::kNotInBracket},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.club << " after " << c.fixturesPlayed);
        const CareerLeagueData season = *SeasonWith(Playoffs(0, c.fixturesPlayed)).careerLeagueData;
        const bool isStillIn = c.next != CareerLeagueData::kNotInBracket;
        EXPECT_EQ(season.GetCurrentPlayoffProgress(c.club), c.next);
        EXPECT_EQ(season.IsInPlayoffs(c.club), isStillIn);
        EXPECT_EQ(season.GetNextMatchData(c.club).has_value(), isStillIn);
        EXPECT_EQ(season.GetPlayoffMatchData(c.next).has_value(), isStillIn);
    }
}

TEST(Playoffs, BecomeTheCurrentStageOnlyOnceTheWholeLeagueIsPlayed)
{
    CareerLeagueData season = *SeasonWith(Playoffs(0, 2)).careerLeagueData;
    // The two matches are the first and second qualifiers; the nine league matches are not
    // included.
    EXPECT_EQ(season.GetPlayerMatches("club0").size(), 2u);
    EXPECT_EQ(season.GetNextMatchStartTimeUTC("club0"), kSampleSeasonStart + days(10));
    // Round 8 is the last league round, so this answer comes from the league even though club0 has
    // already played a qualifier.
    EXPECT_EQ(season.GetPreviousMatch("club0")->r, 8);
    EXPECT_EQ(season.GetPreviousPlayoffMatchData(PlayoffProgress::Qualifier2, "club3")->GetOpponentID("club3"),
              "club2");

    // The last fixture is club3 against club4, so a single open result between other clubs is
    // enough to bring back the nine league matches of club0.
    season.leagueData->matchData.back().h.reset();
    EXPECT_EQ(season.GetPlayerMatches("club0").size(), 9u);

    season.playoffData.reset();
    EXPECT_EQ(season.GetCurrentPlayoffProgress("club0"), PlayoffProgress::Count);
}

TEST(Playoffs, TheResultNamesTheStageOfTheExit)
{
    const EnglishTexts texts;
    const CareerLeagueData season = *SeasonWith(Playoffs(0, 4)).careerLeagueData;
    EXPECT_EQ(season.GetPlayoffResult("club3"), "Champions");
    EXPECT_EQ(season.GetPlayoffResult("club0"), "Knocked out: Qualifier 2");
    EXPECT_EQ(season.GetPlayoffResult("club9"), "");
}

TEST(Playoffs, ATiedFinalGoesToTheHigherPlacing)
{
    const EnglishTexts texts;
    KnockoutData bracket = Playoffs(0, 4);
    bracket.matchData.back().h = MatchHistory{150, 150};
    for (int order = 0; order < 2; ++order)
    {
        // Swapping home and away shows that the side does not matter: club1 wins the tie in both
        // orders because it finished above club3 in the league.
        std::swap(bracket.matchData.back().x, bracket.matchData.back().y);
        const LeagueUserData season = SeasonWith(bracket);
        EXPECT_EQ(season.GetLeagueEndPositions("club1"), (LeagueEndPositions{1, 0}));
        EXPECT_EQ(season.GetLeagueEndPositions("club3"), (LeagueEndPositions{3, 1}));
        EXPECT_EQ(season.careerLeagueData->GetPlayoffResult("club1"), "Champions");
        EXPECT_EQ(season.careerLeagueData->GetPlayoffResult("club3"), "Knocked out: Final");
    }
}

TEST(Bracket, ClassifiesTeamsByRoundsShortOfTheTitle)
{
    KnockoutData bracket = Playoffs(0, 4);
    EXPECT_EQ(bracket.GetClassification("club3"), Classification::Champion);
    EXPECT_EQ(bracket.GetClassification("club1"), Classification::Round1);
    // The final is in round 2 and club2 went out in round 0, so it stands at 2 - 0 + 1 = 3.
    EXPECT_EQ(bracket.GetClassification("club2"), Classification::Round3);
    EXPECT_EQ(bracket.GetClassification("club9"), Classification::None);

    // Moving the final to round 9 would give 10 for club2, but the scale ends at Round6.
    bracket.matchData.back().r = 9;
    EXPECT_EQ(bracket.GetClassification("club2"), Classification::Round6);
    EXPECT_EQ(bracket.GetPlayoffRoundReached("club3"), 3);
}

TEST(Bracket, TakesANumberBeyondItsRoundsAsASlot)
{
    const KnockoutData bracket = Playoffs(0, 0);
    // There is a round 1, so the number means that round, on day 10, and not slot 1, which is on
    // day 9.
    EXPECT_EQ(bracket.GetMatchStartTimeUTC(1), kSampleSeasonStart + days(10));
    // The rounds end at 2, so 3 is read as the slot of the final, on day 11. There is no slot 4,
    // which gives an empty time.
    EXPECT_EQ(bracket.GetMatchStartTimeUTC(3), kSampleSeasonStart + days(11));
    EXPECT_EQ(bracket.GetMatchStartTimeUTC(4), DateTime());
}

CareerCupData CupAfter(int fixturesPlayed)
{
    CareerCupData cup;
    cup.startTimeUTC = ToTicks(kSampleSeasonStart);
    cup.knockoutData = Playoffs(0, fixturesPlayed);
    return cup;
}

TEST(Cup, PlaysARoundACalendarDay)
{
    const CareerCupData cup = CupAfter(2);
    const auto next = cup.GetNextPlayerMatchData("club0");
    // The season starts at 18:00, so this is 20:00 on the first day.
    const DateTime firstEvening = kSampleSeasonStart + 2h;

    EXPECT_EQ(CupAfter(0).GetNextRoundNumber("club0"), 0);
    EXPECT_EQ(cup.GetNextRoundNumber("club0"), 1);
    // Round 1 opens at the next midnight, 4 hours away, and ends a day later. The days are counted
    // from the start of the cup, not from the times in the bracket's rounds, which lie more than a
    // week later.
    EXPECT_EQ(cup.GetTimeSpanToMatchStart(next, "club0", firstEvening), 4h);
    EXPECT_EQ(cup.GetTimeSpanToMatchEnd(next, "club0", firstEvening), 28h);
    EXPECT_FALSE(cup.IsNextFixtureToday("club0", firstEvening));
    EXPECT_TRUE(cup.IsNextFixtureToday("club0", firstEvening + 4h));
    // While club0 is still in, the wait lasts until three days after the start, at 18:00. The
    // eliminated club2 waits only until midnight.
    EXPECT_EQ(cup.GetTimeToNewStart("club0", firstEvening), days(3) - 2h);
    EXPECT_EQ(cup.GetTimeToNewStart("club2", firstEvening), 4h);
}

TEST(Cup, ShowsUnseenResultsAndThenTheLastUntilItsRewardIsClaimed)
{
    CareerCupData cup = CupAfter(4);
    EXPECT_EQ(cup.GetChampion(), "club3");
    EXPECT_EQ(CupAfter(3).GetChampion(), "");

    // Only the results of rounds 0 and 1 are marked. With round 0 already revealed, one is left
    // for club3, and the unmarked final does not count as unseen.
    cup.knockoutData.matchData[1].h->g = cup.knockoutData.matchData[2].h->g = true;
    cup.revealedKnockoutRound = 1;
    EXPECT_EQ(cup.GetAllUnseenMatchResults("club3").size(), 1u);
    EXPECT_EQ(cup.GetUnseenMatchResults("club3")->r, 1);

    // Everything is revealed now, so the last result, the final in round 2, is shown until the
    // rewards are claimed.
    cup.revealedKnockoutRound = 3;
    EXPECT_EQ(cup.GetUnseenMatchResults("club3")->r, 2);
    cup.hasClaimedRewards = true;
    EXPECT_FALSE(cup.GetUnseenMatchResults("club3"));
}

}
