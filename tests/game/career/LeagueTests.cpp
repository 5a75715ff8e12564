/*
 * Checks the search for overdue rounds on hand-built records, then takes a league career and the
 * quick match lobby through a game with its own server. Complete starts a manager's action and
 * drives the run until it answers. EditCareer changes the server's record behind the game's back,
 * and ReturnAfter relaunches the game so that it meets the change and the time that has passed.
 * Most league tests need Join first.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/store/Store.h"
#include "client/Client.h"
#include "contract/functions/MatchRecords.h"
#include "engine/match/SimData.h"
#include "game/GameTest.h"
#include "game/career/LeagueManager.h"
#include "game/career/OverdueRounds.h"
#include "game/career/QuickMatchManager.h"
#include "game/economy/FinancesManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using namespace model;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Round 0 starts here and each later round 24 hours after the one before, so elapsed times in the
// cases count from this moment.
const DateTime kFirstRound = MakeDateTime(2026, 3, 2, 20);

TEST(OverdueRounds, ALeagueRoundIsOverdueOnceItsDayIsOverUnlessItWasPlayed)
{
    LeagueData league;
    for (int round = 0; round < 3; ++round)
    {
        league.roundData.push_back({round, ToTicks(kFirstRound + round * 24h)});
        league.matchData.push_back({.x = "user", .y = "bot", .r = round});
    }
    // A league round falls overdue exactly 24 hours after its start, and the latest such round is
    // returned. At 71h round 1, begun at 24h, is 47 hours old while round 2 is 23 hours old, so
    // the answer is 1; one hour later it is 2.
    const std::pair<TimeSpan, std::optional<int>> cases[] = {{-1h, {}}, {23h, {}}, {24h, 0}, {71h, 1}, {72h, 2}};
    for (const auto& [elapsed, overdue] : cases)
        EXPECT_EQ(FindOverdueRound(league, "user", kFirstRound + elapsed), overdue);

    // A filled h marks the match as played. Round 0 still has no result here, yet nothing is
    // overdue: the search does not go back behind a played round.
    league.matchData[1].h.emplace();
    EXPECT_EQ(FindOverdueRound(league, "user", kFirstRound + 71h), std::nullopt);
}

TEST(OverdueRounds, TheUsersOwnFinalIsNeverOverdue)
{
    KnockoutData bracket;
    // Round 0 has two matches, so matchData[2] belongs to round 1 and matchData[3] is the final in
    // round 2. The sides stay empty, which keeps the user out of every match at first.
    for (const int round : {0, 0, 1, 2})
    {
        bracket.roundData.push_back({{round, ToTicks(kFirstRound + round * 24h)}});
        bracket.matchData.push_back({.r = round});
    }
    // Unlike a league round, a knockout round is not yet overdue at exactly 24 hours.
    EXPECT_EQ(FindOverdueRound(bracket, "user", kFirstRound + 24h), std::nullopt);
    EXPECT_EQ(FindOverdueRound(bracket, "user", kFirstRound + 25h), 0);
    EXPECT_EQ(FindOverdueRound(bracket, "user", kFirstRound + 99h), 2);
    // With the user in the final the search passes over it and settles on round 1. Once that has a
    // result there is nothing overdue, although round 0 was never played.
    bracket.matchData[3].x = "user";
    EXPECT_EQ(FindOverdueRound(bracket, "user", kFirstRound + 99h), 1);
    bracket.matchData[2].h.emplace();
    EXPECT_EQ(FindOverdueRound(bracket, "user", kFirstRound + 99h), std::nullopt);
}

class LeagueCareer : public GameTest
{
protected:
    LeagueManager& league() { return game().leagueManager; }
    QuickMatchManager& lobby() { return game().quickMatchManager; }
    std::string userID() { return game().team().playfabID; }

    /// Runs an action of a manager's until its completion, which must come once and leave nothing loading.
    void Complete(const std::function<void(std::function<void()>)>& action)
    {
        int completions = 0;
        action([&] { ++completions; });
        run->Settle();
        // An action may still be waiting when the run has settled, so the run is driven on until
        // the count moves. The count is a local that the completion refers to, so the answer has
        // to come before this function returns.
        ASSERT_TRUE(run->RunUntil([&] { return completions > 0; }));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(client::Client::instance().loadingDialog.IsHeld());
    }

    void Join()
    {
        Complete([&](auto done) { league().SetupLeague(done); });
    }

    void EditCareer(const std::function<void(backend::Career&)>& edit)
    {
        // The running game keeps its old copy, so a relaunch has to follow before the edit shows.
        run->backend.server().WithCareer(userID(), edit);
    }

    void ReturnAfter(TimeSpan absence)
    {
        // The game is shut before the clock moves, so it meets the whole absence at once on launch
        // instead of living through it.
        Exit();
        clock.Advance(absence);
        Launch().EnterGame();
    }

    void RequestOpponent(bool isSkipping)
    {
        // The lobby's callback takes two arguments that don't matter here; the wrapper drops them
        // to fit the plain completion that Complete counts.
        Complete([&](auto done) { lobby().RequestOpponent(true, isSkipping, [done](auto&, auto&) { done(); }); });
    }
};

TEST_F(LeagueCareer, AMissedMatchIsResolvedToTheResultThatTheDeviceWouldHavePlayed)
{
    EXPECT_FALSE(league().CheckHasLeague());
    Join();
    EXPECT_TRUE(league().CheckHasLeague());
    const MatchData fixture = league().GetNextCareerMatchData().value();
    EXPECT_TRUE(league().IsPlayerInLeague(fixture.GetOpponentID(userID())));
    // The clone is played to its end, which leaves the game's own schedule untouched. It has to be
    // taken before the relaunch, while the fixture is still to come.
    const auto onDevice = game().liveMatchManager.matchSchedule.TryGetSimData(fixture)->Clone();
    onDevice->CompleteMatch();

    ReturnAfter(40h);

    EXPECT_EQ(CallsOf("ResolveLeagueMatches"), 1);
    const MatchHistory stored = league().season()->GetPreviousMatch(userID()).value().h.value();
    // The user may be either side of the fixture, while teams()[0] holds his team. The comparison
    // with x picks his runs from the stored result, and the negated one on the next line picks the
    // opponent's.
    EXPECT_EQ(stored.GetRuns(fixture.x == userID()), onDevice->teams()[0]->runs);
    EXPECT_EQ(stored.GetRuns(fixture.x != userID()), onDevice->teams()[1]->runs);
    EXPECT_EQ(league().GetNextCareerMatchData()->r, 1);
}

TEST_F(LeagueCareer, ALongAbsenceRunsThroughThePlayoffsAndTheNextSeasonFollows)
{
    Join();
    // All but the user's last fixture are made up, and leave the user top, so that few matches need playing.
    EditCareer([](backend::Career& career) {
        for (MatchData& fixture : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
            if (fixture.r < 8 || !fixture.IsPlayerMatch(career.id()))
                fixture.h = MatchHistory{fixture.x == career.id(), fixture.y == career.id()};
    });
    ReturnAfter(14 * 24h);

    EXPECT_EQ(CallsOf("ResolveLeagueMatches"), 2);
    // The user's own final is never overdue, so if he has reached it, it still waits after any
    // absence and has to be ended here before the season can reach LeagueEnd. If he went out
    // earlier, the playoffs are over already.
    if (league().isInPlayoffsFinal())
    {
        const auto match = game().liveMatchManager.matchSchedule.TryGetSimData(*league().GetNextCareerMatchData());
        Complete([&](auto done) { game().matchManager.OnMatchEnd(match, done); });
    }
    ASSERT_EQ(league().leagueUserData()->Progress(), LeagueProgress::LeagueEnd);
    EXPECT_TRUE(league().isReadyToEndSeason());

    const int money = game().financesManager.money();
    Complete([&](auto done) { league().OnLeagueEnd(done); });
    EXPECT_GT(game().financesManager.money(), money);
    EXPECT_EQ(league().leagueUserData()->leagueWins, 1);
    // Fixtures without results against members of the present league show that the new season has
    // replaced the finished one.
    for (const MatchData& fixture : league().season()->GetPlayerMatches(userID()))
        EXPECT_TRUE(!fixture.h && league().IsPlayerInLeague(fixture.GetOpponentID(userID())));
}

TEST_F(LeagueCareer, ACareerThatHasLostALeagueRecordIsDamagedAndGetsNoNewLeague)
{
    for (const std::string_view record : {LeagueTeamData::kRecordName, LeagueUserData::kRecordName})
    {
        // The id comes from the running game's team, so it is kept in a local for the steps after
        // Exit.
        const std::string player = userID();
        const auto stored = run->backend.server().store().ReadEntry(player, record);
        run->backend.server().store().DeleteEntry(player, record);
        Exit();
        clock.Advance(1min);
        calls.clear();
        // EnterGame is left out because this launch is expected to stop at the damaged career.
        Launch();
        EXPECT_TRUE(run->RunUntil([&] { return ui().damagedCareer.has_value(); }, 10s)) << record;
        // A lost record must not pass for a career that has yet to get its first league, or a new
        // league would overwrite what is left.
        EXPECT_EQ(CallsOf("SetInitialLeagueData"), 0) << record;

        // Putting the record back makes the career whole again, so the next pass loses one record
        // and not two.
        run->backend.server().store().WriteEntry(player, record, *stored);
        ReturnAfter(1min);
        EXPECT_TRUE(league().isReady() && league().leagueTeamData() && league().season()) << record;
    }
}

TEST_F(LeagueCareer, TheLobbyOffersSkipsAndChargesForAQuickMatch)
{
    using enum QuickMatchManager::OpponentNeed;
    EXPECT_EQ(lobby().NeedsToRequestOpponent(), New);
    RequestOpponent(false);
    EXPECT_EQ(lobby().NeedsToRequestOpponent(), None);
    const std::string skipped = lobby().nextOpponentTeam->playfabID;

    Complete([&](auto done) { lobby().SkipOpponent(done); });
    EXPECT_GT(FromTicks(game().save().playerUserData->nextQuickmatchOpponentSkipUTC), game().now());
    RequestOpponent(true);
    EXPECT_NE(lobby().nextOpponentTeam->playfabID, skipped);
    EXPECT_EQ(lobby().nextOpponentTeam->startingEleven().size(), 11u);

    ReturnAfter(1min);
    // The pending fixture outlasts the launch, so the need is for the same opponent again and not
    // for a new one.
    EXPECT_EQ(lobby().NeedsToRequestOpponent(), Same);
    const int energy = game().financesManager.energy();
    std::vector<bool> answers;
    // The default fixture does not match the pending one and is refused free of charge. The
    // pending one starts, so both attempts together cost one energy.
    for (const QuickmatchData& fixture : {QuickmatchData(), *lobby().pendingFixture()})
    {
        lobby().TryStartQuickMatch(fixture, [&](bool success) { answers.push_back(success); });
        run->Settle();
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(game().financesManager.energy(), energy - 1);
    EXPECT_TRUE(game().save().quickMatchUserData->startedMatch);
}

TEST_F(LeagueCareer, TheSkippedAndTheNextLeagueOpponentHeadTheTenToIgnore)
{
    Join();
    QuickMatchUserData& record = *game().save().quickMatchUserData;
    // A current match beside eleven past ones, one without an opponent id, gives the list more
    // than it can hold.
    record.matchData = QuickmatchData{{.x = userID(), .y = "current"}};
    for (const char* opponent : {"a", "", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
        record.matchHistory.push_back({{.x = userID(), .y = opponent}});

    const std::string inLeague = league().GetNextCareerMatchData()->GetOpponentID(userID());
    // The ten are the current opponent, the next league opponent and then the history from its
    // front. The empty id takes up no place, so a to h fill the remaining eight and i and j fall
    // off the end.
    EXPECT_THAT(lobby().GetOpponentIdsToIgnore(true),
                ElementsAre("current", inLeague, "a", "b", "c", "d", "e", "f", "g", "h"));
    // With false the current opponent no longer leads the list.
    EXPECT_EQ(lobby().GetOpponentIdsToIgnore(false).front(), inLeague);
}

}
}
