/*
 * Plays career league seasons from joining to the rewards and on into the next season. The League
 * fixture joins a league of ten clubs, and its helpers read the season anew from the stored
 * record, so the checks see what the backend has kept. A season needs both time and results to
 * move on: Post waits for the next fixture before it posts, and FinishLeagueAt fills in the other
 * results and posts the last. SeasonEnd then takes several finishing places through the play-offs
 * along that same path.
 */
#include "backend/bots/Bots.h"
#include "backend/functions/league/Fixtures.h"
#include "backend/league/PostedMatch.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/team/Team.h"

#include <gmock/gmock.h>

#include <set>

namespace backend
{
namespace
{

using namespace contract;
using namespace model;
using namespace std::chrono_literals;
using std::chrono::days;

class League : public testing::Test
{
protected:
    // The members are initialised before this body runs, so `backend` is ready here although it is
    // declared further down.
    League() { Join(); }

    // The player's zone is sent as a count of ticks. It is 5 hours 30 minutes ahead of UTC, so an
    // evening start at 20:00 there is 14:30 UTC.
    void Join() { backend.Call<AzureFunction::RequestSetupCareerLeague>({{}, 9, TimeSpan(5h + 30min).count()}); }
    // Returns a copy of the stored season. Changing it has no effect on the career; tests that
    // alter a season do so through With and Edit.
    CareerLeagueData season() { return *backend.Read<LeagueUserData>().careerLeagueData; }
    // Throws when the player has no fixture left, so it must be called only while the season still
    // has one.
    MatchData next() { return season().GetNextMatchData(backend.playerID).value(); }

    /// Waits for the next fixture, and posts it twice, as if the first answer had been lost.
    void Post(int ownRuns, int opponentRuns)
    {
        // The wait is at least zero, because a fixture that has already started, such as the first
        // one, would otherwise turn the clock back.
        backend.clock.Advance(
            std::max(season().GetNextMatchStartTimeUTC(backend.playerID) - backend.now(), TimeSpan()));
        RequestOnMatchEnd request = PostOf(backend, next(), ownRuns, opponentRuns);
        // Read before the post, since the post itself can take the season from the league into the
        // play-offs.
        request.isPlayoff = season().IsInPlayoffs(backend.playerID);
        backend.Call<AzureFunction::OnMatchEnd>(request);
        const auto afterFirst = backend.Snapshot();
        // The second post is still answered with the league's record, but it must not pay, count
        // or tire anybody again.
        EXPECT_TRUE(backend.Call<AzureFunction::OnMatchEnd>(request).leagueUserData);
        EXPECT_EQ(backend.Snapshot(), afterFirst);
    }

    /// Makes up the league's results, without the engine, and posts the last, so that the player ends in this place.
    void FinishLeagueAt(int position)
    {
        // Builds the final table that is wanted: the player is taken out of the list of clubs and
        // put back at `position`, where 0 is the top.
        std::vector<std::string> order = season().leagueData->GetTeamIDs();
        std::erase(order, backend.playerID);
        order.insert(order.begin() + position, backend.playerID);
        // A club scores more runs the higher it stands in the wanted order: of ten clubs the first
        // makes 10 and the last 1. The higher club so wins each of its meetings with a lower one,
        // and the table comes out in this order.
        const auto runsOf = [&](const std::string& club) {
            return static_cast<int>(order.end() - std::ranges::find(order, club));
        };
        backend.With([&](Career& career) {
            for (MatchData& fixture : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
                if (fixture.r < 8 || !fixture.IsPlayerMatch(career.id()))
                    fixture.h = MatchHistory{runsOf(fixture.x), runsOf(fixture.y)};
        });
        // The last result goes through OnMatchEnd, so the backend itself finishes the league. Its
        // runs follow the same order as the others and cannot upset the table.
        Post(runsOf(backend.playerID), runsOf(next().GetOpponentID(backend.playerID)));
    }

    // These rules pay for results that no seed gives. `Replay` shows that a posted match is checked.
    TestBackend backend{TestBackend::Start::WithCareer, {.seed = 1, .replaysPostedMatches = false}};
    const CareerXPDatabaseEntry& firstLevel = Databases::instance().careerXPDatabase().data.front();
};

TEST_F(League, StartsOnJoiningAndThenPlaysEachEveningInThePlayersZone)
{
    const LeagueData league = *season().leagueData;
    EXPECT_EQ(league.GetMatchStartTimeUTC(0), backend.now());
    // Round 1 is the evening after joining, 20:00 in the player's zone. One round a day then puts
    // round 8 seven days later.
    EXPECT_EQ(league.GetMatchStartTimeUTC(1), MakeDateTime(2026, 3, 3, 14, 30));
    EXPECT_EQ(league.GetMatchStartTimeUTC(8), MakeDateTime(2026, 3, 10, 14, 30));

    const auto clubs = backend.Read<LeagueTeamData>().leagueTeams;
    ASSERT_EQ(clubs.size(), 9u);
    for (const CompetitionTeamData& club : clubs)
        EXPECT_EQ(Bots::Find(club.playfabID)->tier, firstLevel.tiers);

    const auto joined = backend.Snapshot();
    // Joining again must keep the league already drawn, with its clubs, fixtures and times.
    Join();
    EXPECT_EQ(backend.Snapshot(), joined);
}

TEST(LeagueEvening, AZoneTicksOutOfItsWholeMinutePlaysAtTheWholeHourAndSoDoesItsNextSeason)
{
    constexpr TimeSpan kTick{1};
    // The zones are off by one or three ticks on either side of a whole minute, both ahead of UTC
    // and behind it.
    for (const TimeSpan zone : {5h + 30min + kTick, 5h + 30min - 3 * kTick, -4h - kTick})
    {
        TestBackend backend;
        backend.Call<AzureFunction::RequestSetupCareerLeague>({{}, 9, zone.count()});
        const auto startOf = [&](int round) {
            return backend.Read<LeagueUserData>().careerLeagueData->leagueData->GetMatchStartTimeUTC(round);
        };
        // The zone is rounded to the nearest minute before it is subtracted. Ahead by 5 hours 30
        // minutes and one tick gives 14:30 UTC, and behind by 4 hours and one tick gives midnight
        // UTC at the end of 3 March.
        const DateTime evening = MakeDateTime(2026, 3, 3, 20) - std::chrono::round<std::chrono::minutes>(zone);
        EXPECT_EQ(startOf(1), evening) << zone.count();
        EXPECT_EQ(startOf(8), evening + days(7)) << zone.count();

        // A career stored with such a zone is drawn its next season at the whole hour.
        backend.With([&](Career& career) {
            // The progress is set by hand so that OnLeagueEnd draws the next season without nine
            // rounds having to be played.
            career.Edit<LeagueUserData>().careerLeagueData->progress = LeagueProgress::LeagueEnd;
        });
        backend.Call<AzureFunction::OnLeagueEnd>();
        // Round 0 is checked this time: in the first season it starts on joining, but a later
        // season begins at the evening hour.
        EXPECT_EQ(TimeOfDay(startOf(0) + std::chrono::round<std::chrono::minutes>(zone)), 20h) << zone.count();
    }
}

TEST_F(League, EveryClubHostsOrVisitsEveryOtherOnceALegAndPlaysAtMostOnceARound)
{
    // The pairs are clubs and legs. They cover an odd number of clubs, where somebody has to sit
    // out each round, and a league with return matches.
    for (const auto& [clubCount, legs] : {std::pair{10, 1}, {4, 2}, {5, 1}})
    {
        std::vector<std::string> clubs;
        for (int club = 0; club < clubCount; ++club)
            clubs.push_back(std::to_string(club));
        const LeagueData league = backend.With([&](Career& career) { return DrawLeague(career, clubs, legs, {}); });

        std::set<int64_t> ids;
        std::set<std::pair<std::string, std::string>> meetings;
        std::set<std::pair<int, std::string>> appearances;
        for (const MatchData& fixture : league.matchData)
        {
            ids.insert(fixture.id);
            // With one leg it does not matter who is at home, so the names are put in order and a
            // return match would collide with the first. With two legs home and away count as
            // different meetings.
            meetings.insert(legs == 1 && fixture.y < fixture.x ? std::pair(fixture.y, fixture.x)
                                                               : std::pair(fixture.x, fixture.y));
            appearances.insert({{fixture.r, fixture.x}, {fixture.r, fixture.y}});
        }
        // Ten clubs over one leg make 10 * 9 / 2 = 45 fixtures, and four clubs over two legs make
        // 12. Each fixture adds two appearances, so a club that played twice in a round would
        // shrink that set and break the equality.
        const size_t count = clubCount * (clubCount - 1) / 2 * legs;
        EXPECT_THAT((std::array{league.matchData.size(), ids.size(), meetings.size(), appearances.size() / 2}),
                    testing::Each(count));
    }
}

TEST_F(League, APostedMatchIsPaidCountedAndTiresTheSideAndCompletesItsRound)
{
    const std::string uid = backend.With([](Career& career) { return career.BuildTeam()->startingEleven()[0]->uid; });
    const int money = backend.Balance(Currency::Money);
    RequestOnMatchEnd request = PostOf(backend, next(), 150, 149);
    // One card belongs to the side and the other is no longer in the career. The posted figures
    // name both, so the checks below can tell what is kept for a card from what is kept for the
    // club.
    request.matchHistoryEntry->homeTeamPlayerData = {{.uid = uid, .runs = 70, .sixes = 3}, {.uid = "sold", .runs = 80}};

    const OnMatchEndResult result = backend.Call<AzureFunction::OnMatchEnd>(request);

    // The result carries the balance after the payment, not the amount paid.
    EXPECT_EQ(result.financeResult->moneyAmount, money + firstLevel.dailyMatchSCWin);
    EXPECT_EQ(result.careerXPResult->careerUserData->totalXP, firstLevel.dailyMatchXPWin);
    // Only the card that is both in the side and in the posted figures gets a fitness entry.
    EXPECT_THAT(Select(result.fitnessUserData->players, &PlayerFitnessData::uid), testing::ElementsAre(uid));
    EXPECT_EQ(result.cricketerHistoryUserData->GetCricketerHistoryStat(uid, HistoryStat::Runs), 70);
    EXPECT_EQ(result.cricketerHistoryUserData->GetCricketerHistoryStat("sold", HistoryStat::Runs), 0);
    using enum PlayerStatsEnum;
    // The best score of 80 is the sold card's: it still counts for the club's statistics, though
    // no history is kept for the card itself.
    for (const auto& [counter, value] : {std::pair{Wins, 1}, {Runs, 150}, {Wickets, 10}, {Sixes, 3}, {MostRuns, 80}})
        EXPECT_EQ(result.playerUserData->GetStat(StatType::LeagueStats, counter), value) << EnumName(counter);
    for (const MatchData& fixture : result.leagueUserData->careerLeagueData->leagueData->matchData)
    {
        // Posting the player's match settles the other matches of round 0 and none of a later
        // round.
        ASSERT_EQ(fixture.IsMatchComplete(), fixture.r == 0);
        EXPECT_TRUE(!fixture.h || (fixture.h->xO > 0 && fixture.h->yO > 0));
    }
    // After the first round every club has played once, and each fixture gave one side a win and the other a loss,
    // or both a draw.
    const auto table = result.leagueUserData->careerLeagueData->leagueData->BuildStandingsData(backend.playerID);
    ASSERT_EQ(table.size(), 10u);
    int wins = 0;
    int losses = 0;
    int points = 0;
    for (const LeagueStandingsEntry& line : table)
    {
        EXPECT_EQ(line.matchesPlayed, 1) << line.playfabID;
        wins += line.wins;
        losses += line.losses;
        points += line.points;
    }
    EXPECT_EQ(wins, losses);
    // A match gives out two points in all, whether to the winner or shared in a draw, and ten
    // clubs play five matches in a round.
    EXPECT_EQ(points, 2 * 5);
    EXPECT_EQ(table.front().wins, 1);
    EXPECT_EQ(table.back().wins, 0);
}

TEST_F(League, ScoresGoToTheirOwnersWhenThePlayerIsAwayAndATieIsADraw)
{
    // The other clubs' results are filled in beforehand, so the two posts have only the player's
    // own matches to settle.
    backend.With([](Career& career) {
        for (MatchData& fixture : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
            if (!fixture.IsPlayerMatch(career.id()))
                fixture.h = MatchHistory{1, 0};
    });
    const int money = backend.Balance(Currency::Money);
    Post(120, 120);
    EXPECT_EQ(backend.Balance(Currency::Money), money + firstLevel.dailyMatchSCDraw);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::Draws), 1);

    Post(100, 101);
    const MatchData away = *season().GetPreviousMatch(backend.playerID);
    // The check that follows needs the player as the visitor, so the test stops if the draw has it
    // otherwise.
    ASSERT_EQ(away.y, backend.playerID);
    // The home club's figures come first in the stored result, so the opponent's 101 stands before
    // the player's 100.
    EXPECT_EQ(std::tuple(away.h->x, away.h->y, away.h->xBF, away.h->xO, away.h->xWT),
              std::tuple(101, 100, false, 18.5f, 10.f));
    // The draw and the defeat both lengthen the run without a win, making 2. The unbeaten run
    // survives the draw, but the defeat sets it back to 0.
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::NoWinningStreak), 2);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::UnbeatenStreak), 0);
}

TEST_F(League, ASideBowledOutIsChargedItsFullOversInTheTable)
{
    // After four days rounds 0 to 3 have all started, so they can be settled together, the
    // player's four matches among them.
    backend.clock.Advance(days(4));
    backend.Call<AzureFunction::ResolveLeagueMatches>({{}, 3, -1});

    // By cricket's rule for the net run rate: a side bowled out faced all twenty overs of a league match.
    const auto rateOf = [](int runs, float overs, float wickets) {
        // A side out for 120 in 15 overs is rated 120 / 20 = 6 runs an over and not 8.
        return static_cast<float>(runs) / (wickets >= 10 ? 20 : overs);
    };
    const CareerLeagueData stored = season();
    int bowledOut = 0;
    float ownRates = 0;
    int ownMatches = 0;
    for (const MatchData& fixture : stored.leagueData->matchData)
    {
        if (!fixture.h)
            continue;
        const MatchHistory& result = *fixture.h;
        const float home = rateOf(result.x, result.xO, result.xWT) - rateOf(result.y, result.yO, result.yWT);
        EXPECT_NEAR(result.xNRR, home, 1e-4) << result.x << "-" << result.xWT << " v " << result.y << "-" << result.yWT;
        EXPECT_EQ(result.yNRR, -result.xNRR);
        // Counts the matches in which a side lost all ten wickets. If there were none, the rule
        // would not have been put to the test, and the check after the loop says so.
        bowledOut += std::max(result.xWT, result.yWT) >= 10;
        if (fixture.IsPlayerMatch(backend.playerID))
        {
            // The rate is asked for from the player's side of the match, since the visitor's is
            // the home club's with its sign turned.
            ownRates += result.GetNetRunRate(fixture.x == backend.playerID);
            ++ownMatches;
        }
    }
    EXPECT_GT(bowledOut, 0) << "no side was bowled out";
    ASSERT_EQ(ownMatches, 4);

    // The table keeps the mean of the club's rates in its matches.
    const auto table = stored.leagueData->BuildStandingsData(backend.playerID);
    EXPECT_FLOAT_EQ(std::ranges::find(table, backend.playerID, &LeagueStandingsEntry::playfabID)->netRunRate,
                    ownRates / 4);
}

TEST_F(League, NothingIsTakenEarlyOutOfTurnOrWithImpossibleFigures)
{
    // Giving the opening fixture a result makes the player's next match that of round 1, which
    // does not start until the following evening.
    backend.With([](Career& career) {
        career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData.front().h = MatchHistory{1, 0};
    });
    const auto before = backend.Snapshot();

    // In turn: a match that has not started, one from round 5 ahead of its turn, all rounds before
    // their time, and the end of an unfinished league. These four are answered without an error
    // and change nothing, while negative runs and an empty request get InvalidRequest.
    backend.Call<AzureFunction::OnMatchEnd>(PostOf(backend, next(), 2, 1));
    backend.Call<AzureFunction::OnMatchEnd>(
        PostOf(backend, *season().leagueData->GetFixtureMatch(5, backend.playerID), 2, 1));
    backend.Call<AzureFunction::ResolveLeagueMatches>({{}, 8, -1});
    backend.Call<AzureFunction::OnLeagueEnd>();
    EXPECT_EQ(backend.ErrorOf<AzureFunction::OnMatchEnd>(PostOf(backend, next(), -5, 1)),
              BackendErrorCode::InvalidRequest);
    EXPECT_EQ(backend.ErrorOf<AzureFunction::OnMatchEnd>(), BackendErrorCode::InvalidRequest);

    EXPECT_EQ(backend.Snapshot(), before);
}

TEST_F(League, AFinalReachedInThePlayersAbsenceWaitsAndOnlyRevealedResultsCountAsSeen)
{
    FinishLeagueAt(1);
    Post(2, 1);
    backend.clock.Advance(days(10));
    backend.Call<AzureFunction::ResolveLeagueMatches>({{}, -1, 2});
    // Ten days have gone by, yet the final is still waiting for the player, and its opponent is
    // already known.
    EXPECT_EQ(season().GetCurrentPlayoffProgress(backend.playerID), PlayoffProgress::Final);
    EXPECT_FALSE(next().GetOpponentID(backend.playerID).empty());

    backend.With([](Career& career) {
        for (MatchData& fixture : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
            fixture.h->g = true;
    });
    backend.Call<AzureFunction::RevealMatchResults>({{}, {{Competition::CareerLeague, 0, 0, 7}}});
    // The player has nine league matches, one in each round. The request reveals seven of them, so
    // two remain unseen.
    EXPECT_EQ(season().leagueData->GetUnseenMatchResults(backend.playerID, 0).size(), 2u);
}

// One course of a season's end, from the place in the league table through the play-offs to what
// the season brings.
struct Finish
{
    const char* name;
    int position;
    /// The player's winning margin in each play-off match.
    std::vector<int> margins;
    // The final place, counted from 0 as in the stored record. The rewards are looked up by a
    // place counted from 1, hence the `+ 1` in the test.
    int placing;
    /// Of the league, the championship and the open.
    std::array<int, 3> titles;
    // The leagueID of the following season, which is 1 for the champions and 0 in the other rows.
    int nextLeague;
};

class SeasonEnd : public League, public testing::WithParamInterface<Finish>
{};

TEST_P(SeasonEnd, PaysByPlacingOncePromotesAndBeginsTheNextSeason)
{
    const Finish& finish = GetParam();
    FinishLeagueAt(finish.position);
    for (const int margin : finish.margins)
    {
        // Each margin needs a play-off match to be posted to, so a row with too many of them stops
        // here, and one with too few stops at the check after the loop.
        ASSERT_EQ(season().progress, LeagueProgress::Playoff);
        Post(100 + margin, 100);
    }
    ASSERT_EQ(season().progress, LeagueProgress::LeagueEnd);

    // The tier, the items owed, the balance and the last match's ID are all taken before the
    // season closes, since closing pays the rewards and replaces the fixtures.
    const int tier = *backend.Read<CareerXPUserData>().GetPlayerTierFromLevel();
    const auto& items = Databases::instance().leagueRewardsDatabase().GetRewards(tier, finish.placing + 1)->items;
    // Adds up the items of one type, as a placing may hold several of them, and gives 0 where
    // there are none.
    const auto owed = [&](RewardItemType type) {
        return Sum(items, [&](const RewardItemData& item) { return item.itemType == type ? item.amount : 0; });
    };
    const int money = backend.Balance(Currency::Money);
    const int64_t lastID = season().leagueData->matchData.back().id;

    backend.Call<AzureFunction::OnLeagueEnd>();
    // The second call stands for a resent request. Its result is the one checked below, so a
    // reward paid twice would show in the balance and in the packs.
    const OnLeagueEndResult result = backend.Call<AzureFunction::OnLeagueEnd>();

    const LeagueUserData& record = *result.leagueUserData;
    const auto& packs = result.packUserData->packEntries;
    EXPECT_EQ(result.financeResult->moneyAmount, money + owed(RewardItemType::SC));
    // The list of packs may be absent when none was won, which counts as 0.
    EXPECT_EQ(packs ? std::ssize(*packs) : 0, owed(RewardItemType::Pack));
    EXPECT_EQ(record.previousLeaguePlacement, finish.placing);
    EXPECT_EQ((std::array{record.leagueWins, record.championshipWins, record.openWins}), finish.titles);
    EXPECT_EQ(record.careerLeagueData->leagueID, finish.nextLeague);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::GamesPlayed, StatType::LeagueStats), 0);
    // Match IDs run on from one season to the next, so a late post from the old season cannot be
    // taken for a new fixture.
    EXPECT_GT(next().id, lastID);
    // The last result was posted at an evening start, so exactly one day later is the evening hour
    // again.
    EXPECT_EQ(season().GetNextMatchStartTimeUTC(backend.playerID), backend.now() + days(1));
}

// A tie goes to the club placed higher in the league: first place wins a tied final, fourth place
// goes out on its tie, and fifth goes through on one. First place may also lose once and still
// become champion, as the margins -1, 1, 1 show. Ninth place has no play-off match, so its league
// place is final.
INSTANTIATE_TEST_SUITE_P(League, SeasonEnd,
                         testing::Values(Finish{"ChampionBySecondChance", 0, {-1, 1, 1}, 0, {1, 1, 0}, 1},
                                         Finish{"ChampionOnATiedFinal", 0, {1, 0}, 0, {1, 1, 0}, 1},
                                         Finish{"OutOnATieWithAHigherPlacing", 3, {0}, 3, {}, 0},
                                         Finish{"OpenWinnerThroughOnATie", 4, {0, 1}, 4, {0, 0, 1}, 0},
                                         Finish{"NoPlayoffs", 8, {}, 8, {}, 0}),
                         [](const auto& test) { return test.param.name; });

}
}
