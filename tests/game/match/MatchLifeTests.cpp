/*
 * Follows league and quick matches from start to stored result through pauses, closed games,
 * refused posts and damaged files. The fixtures run the game on a simulated clock against a test
 * backend, so hours pass at once and single calls can be refused. A match is often checked against
 * a second one: the test keeps its own pointer or a clone, plays that to the end apart from the
 * running game, and expects an equal scorecard or stored result. The order of save, Exit(), clock
 * advance and launch therefore matters.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "contract/functions/MatchRecords.h"
#include "game/career/LeagueManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/economy/FinancesManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchFixtures.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchSimulationState.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/TeamUserData.h"

using namespace std::chrono_literals;
using namespace model;

namespace game
{
namespace
{

using State = engine::MatchState;

class MatchLife : public MatchTest
{
protected:
    // The fatal assertion ends only this helper, so a test goes on to its next statement after a
    // timeout.
    void AwaitScreen(Screen screen)
    {
        ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == screen; })) << EnumName(ui().currentScreen());
    }

    /// Starts the game again, as far as its first screen.
    void Relaunch()
    {
        Launch().EnterGame();
        // Drops the calls made by the start itself. Tests that count those clear the list first
        // and call Launch() themselves.
        calls.clear();
    }

    // The refusal stays in force until `faults` is replaced, and calls by other names go through.
    // The name is captured by value because the function outlives this call.
    void Refuse(std::string call)
    {
        faults = [call](const std::string& name) {
            return name == call ? backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest) : backend::Fault();
        };
    }

    void AwaitErrorAndRelaunch()
    {
        ASSERT_TRUE(run->RunUntil([&] { return !ui().errors.empty(); }));
        ForgetErrors();
        // Lifted before the relaunch, or the post that is repeated afterwards would be refused
        // again.
        faults = {};
        Relaunch();
    }
};

class LeagueMatch : public MatchLife
{
protected:
    void SetUp() override
    {
        MatchLife::SetUp();
        game().leagueManager.SetupLeague({});
        run->Settle();
        run->RunFrames(2);
        ASSERT_TRUE(live().HasLiveMatch());
        // A copy, since the live match is gone once its result is posted and the tests still need
        // the fixture.
        fixture = liveMatch()->matchData;
    }

    LiveMatchManager& live() const { return game().liveMatchManager; }
    SimDataPtr liveMatch() const { return live().matchSchedule.liveMatch(); }
    const CareerLeagueData& season() const { return *game().leagueManager.season(); }
    const std::string& userID() const { return game().team().playfabID; }

    void Post(const SimDataPtr& match)
    {
        // Counted rather than flagged, so a callback that runs twice fails as well as one that
        // never runs.
        int completions = 0;
        matches().OnMatchEnd(match, [&] { ++completions; });
        run->Settle();
        run->RunFrames(3);
        EXPECT_EQ(completions, 1);
    }

    void ExpectStoredResultOf(const engine::SimData& match) const
    {
        const MatchData stored = season().GetPreviousMatch(userID()).value();
        ASSERT_TRUE(stored.EqualsBaseData(match.matchData));
        EXPECT_EQ(stored.h->GetRuns(stored.x == userID()), match.GetPlayerTeam().runs);
        EXPECT_EQ(stored.h->GetRuns(stored.x != userID()), match.GetOpponentTeam().runs);
    }

    MatchData fixture;
};

TEST_F(LeagueMatch, RunsByTheClockIsPostedAndMakesWayForTheNextRound)
{
    EXPECT_EQ(liveMatch()->GetTeam(true), &liveMatch()->GetPlayerTeam()) << "the user bats first in the first round";
    run->RunFor(5min, 30s);
    // Thirty balls in five minutes is about one ball in ten seconds; the tolerance of 6 allows 24
    // to 36 balls.
    EXPECT_NEAR(liveMatch()->GetPlayerTeam().balls, 30, 6);
    EXPECT_FALSE(live().HasCompleteMatch());

    run->RunFor(1h, 1min);
    const SimDataPtr match = liveMatch();
    ASSERT_EQ(match->state(), State::Finished);
    EXPECT_TRUE(live().HasCompleteMatch() && !live().HasLiveMatch());

    Post(match);
    ExpectStoredResultOf(*match);
    EXPECT_FALSE(HasSaveFile(fixture.id) || live().HasCompleteMatch() || liveMatch());
    EXPECT_TRUE(EvaluateCriteria(match->HasPlayerWon() ? "MatchResult=='Win'" : "MatchResult=='Lose'",
                                 game().criteriaContext()));

    const MatchData next = game().leagueManager.GetNextCareerMatchData().value();
    const DateTime start = season().GetNextMatchStartTimeUTC(userID());
    EXPECT_EQ(live().matchSimAppNotifications.nextMatchStartTime(), start);
    EXPECT_EQ(live().matchSimAppNotifications.nextMatchOpponentTeam()->playfabID, next.GetOpponentID(userID()));

    // The time spent on other screens counts too.
    ui().ChangeScreen(Screen::SquadScreen);
    // One frame jumps to five seconds before the start. Four more seconds leave the match one
    // second short of it, and the next two carry the clock one second past it.
    run->RunFrames(1, start - game().now() - 5s);
    ui().ChangeScreen(Screen::HomeScreen);
    run->RunFor(4s);
    EXPECT_FALSE(live().HasLiveMatch());
    run->RunFor(2s);
    ASSERT_TRUE(live().HasLiveMatch());
    EXPECT_EQ(liveMatch()->matchData.id, next.id);
}

TEST_F(LeagueMatch, OrdersSurviveTheFrontEndAndClosingTheGame)
{
    ASSERT_TRUE(matches().GoToLiveMatch(fixture));
    AwaitScreen(Screen::MatchScreen);
    const SimDataPtr watched = game().currentMatch;
    const engine::BallPosition onShow = watched->currentPosition();
    run->RunFor(30s, 1s);
    EXPECT_EQ(watched->currentPosition(), onShow) << "only the playback moves a watched match on";
    matches().TryPrepareSimDataForRun(*watched);
    EXPECT_TRUE(HasSaveFile(fixture.id));
    AttackFrom(*watched, 2);

    // Within the cooldown of the save at set-up.
    app().OnApplicationPause(true);
    EXPECT_EQ(matches().saveFileManager.TryLoadSaveFile(fixture.id)->data.position(), watched->currentPosition());
    app().OnApplicationPause(false);
    // No save is asked for after these orders, yet the relaunch below has to find their position
    // in the file.
    AttackFrom(*watched, 5);

    Relaunch();
    EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
    // Reaching the front end spares the file, which a killed process would come back to.
    const auto kept = matches().saveFileManager.TryLoadSaveFile(fixture.id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data.position(), watched->currentPosition());
    Relaunch();
    EXPECT_EQ(liveMatch()->currentPosition(), watched->currentPosition());
    // `watched` belongs to the first launch and no longer to the running game, so it can serve as
    // the reference for the match rebuilt from the file.
    watched->CompleteMatch();
    live().matchSchedule.TryUpdateLiveMatch(false);
    EXPECT_EQ(ScorecardOf(*liveMatch()), ScorecardOf(*watched));
}

TEST_F(LeagueMatch, AClubRenamedWhileItsLeagueMatchRunsUnwatchedIsShownUnderTheNewName)
{
    // Home shows the league's match, which runs by the clock without being watched.
    ASSERT_EQ(game().currentMatch, nullptr);
    run->RunFor(2min, 30s);
    // The name is changed on a copy, so the running match can learn of it only through Apply().
    auto renamed = std::make_shared<TeamUserData>(*game().team().teamUserData());
    renamed->name = "Oak Hill Rovers";
    game().Apply(renamed);
    EXPECT_EQ(liveMatch()->GetPlayerTeam().name(), "Oak Hill Rovers");
}

struct Departure
{
    /// The match is skipped to its end before the game is closed.
    bool isSkipped;
    // How far the clock moves between closing the game and the next launch.
    TimeSpan absence;
};

/// However long the absence, a match that was watched and given orders is counted as the device plays it on from its
/// file, and what the device shows is what the league stores.
class WatchedLeagueMatch : public LeagueMatch, public testing::WithParamInterface<Departure>
{};

TEST_P(WatchedLeagueMatch, LeftWithOrdersIsCountedAsTheDevicePlaysItOn)
{
    ASSERT_TRUE(matches().GoToLiveMatch(fixture));
    AwaitScreen(Screen::MatchScreen);
    const SimDataPtr watched = game().currentMatch;
    matches().TryPrepareSimDataForRun(*watched);
    AttackFrom(*watched, 2);
    // Without orders in the file the backend would settle the match, which is the case that
    // SettledByTheBackend covers.
    ASSERT_FALSE(watched->orders.orders.empty());
    if (GetParam().isSkipped)
    {
        bool isSkipped = false;
        matches().SkipMatch_Start(watched, SkipMatchMode::Full, false, {}, [&] { isSkipped = true; });
        ASSERT_TRUE(run->RunUntil([&] { return isSkipped; }));
    }
    app().OnApplicationPause(true);
    Exit();
    // Done after the game is closed, so this reference result cannot get into the file that the
    // next launch reads.
    watched->CompleteMatch();

    clock.Advance(GetParam().absence);
    // The calls of the start are counted: the backend is never asked to settle the match.
    calls.clear();
    Launch().EnterGame();
    // The start may leave the finished match to be shown and posted, or may already have brought
    // the stored result; both endings are accepted.
    ASSERT_TRUE(run->RunUntil([&] { return live().HasCompleteMatch() || season().GetPreviousMatch(userID()); }));
    if (live().HasCompleteMatch())
    {
        const SimDataPtr shown = live().matchSchedule.TryGetSimData(*live().completeLiveMatch);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(ScorecardOf(*shown) == ScorecardOf(*watched)) << "the device shows another match";
        Post(shown);
    }
    EXPECT_EQ(CallsOf("ResolveLeagueMatches"), 0);
    ExpectStoredResultOf(*watched);
    // The wickets are compared here because ExpectStoredResultOf() checks no more than the fixture
    // and the runs.
    const MatchHistory stored = season().GetPreviousMatch(userID())->h.value();
    const MatchHistoryEntry played = engine::BuildMatchHistoryEntry(*watched);
    EXPECT_EQ(stored.xWT, played.homeWickets);
    EXPECT_EQ(stored.yWT, played.awayWickets);
}

// Within the match's day, and past the start of the next round, when the round is overdue.
INSTANTIATE_TEST_SUITE_P(Absences, WatchedLeagueMatch,
                         testing::Values(Departure{false, 2h}, Departure{false, 40h}, Departure{true, 40h}));

/// The two ways by which the backend settles a watched match: its file holds no orders, as after a skip without any,
/// or it holds orders and can no longer be read.
class SettledByTheBackend : public LeagueMatch, public testing::WithParamInterface<bool>
{};

// Either way the league stores one result, the device shows that one, and the device plays the fixture no more.
TEST_P(SettledByTheBackend, AWatchedMatchHasOneResult)
{
    const bool isFileDamaged = GetParam();
    ASSERT_TRUE(matches().GoToLiveMatch(fixture));
    AwaitScreen(Screen::MatchScreen);
    const SimDataPtr watched = game().currentMatch;
    matches().TryPrepareSimDataForRun(*watched);
    // Orders are given only in the damaged case. The other match is skipped without any, so its
    // intact file holds none.
    if (isFileDamaged)
        AttackFrom(*watched, 2);
    else
    {
        bool isSkipped = false;
        matches().SkipMatch_Start(watched, SkipMatchMode::Full, false, {}, [&] { isSkipped = true; });
        ASSERT_TRUE(run->RunUntil([&] { return isSkipped; }));
    }
    app().OnApplicationPause(true);
    Exit();
    if (isFileDamaged)
    {
        // Cut after Exit(), so that closing the game cannot write a whole file over it. The first
        // 1000 characters are kept.
        const std::string name = SimSaveFileManager::FileNameOf(fixture.id);
        folder.Write(name, folder.Read(name).value().substr(0, 1000));
    }

    // Past the start of the next round, when the round is overdue.
    clock.Advance(40h);
    calls.clear();
    Launch().EnterGame();
    run->Settle();
    EXPECT_EQ(CallsOf("ResolveLeagueMatches"), 1);
    const auto& fixtures = season().leagueData->matchData;
    const auto stored =
        std::ranges::find_if(fixtures, [&](const MatchData& one) { return one.EqualsBaseData(fixture); });
    ASSERT_TRUE(stored != fixtures.end() && stored->h);
    // With a damaged file the orders are lost to the backend, so its result need not equal the
    // match as the device had it.
    if (!isFileDamaged)
    {
        watched->CompleteMatch();
        EXPECT_EQ(stored->h->GetRuns(stored->x == userID()), watched->GetPlayerTeam().runs);
        EXPECT_EQ(stored->h->GetRuns(stored->x != userID()), watched->GetOpponentTeam().runs);
    }
    EXPECT_FALSE(live().completeLiveMatch && live().completeLiveMatch->EqualsBaseData(fixture))
        << "the device holds another result of the fixture";
    EXPECT_EQ(CallsOf("OnMatchEnd"), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SettledByTheBackend, testing::Values(false, true));

TEST_F(LeagueMatch, AMissedMatchIsSettledWithTheSideThatItBeganWith)
{
    // The orders change on the squad screen while the match runs unwatched: the match goes on as it began.
    run->RunFor(2min, 10s);
    TurnOrdersRound();
    // By now the backend has the reversed orders, so settling with its current ones could give
    // another match. The clone keeps those that the match began with.
    const auto onDevice = liveMatch()->Clone();
    Exit();
    onDevice->CompleteMatch();

    clock.Advance(40h);
    calls.clear();
    Launch().EnterGame();
    EXPECT_EQ(CallsOf("ResolveLeagueMatches"), 1);
    ExpectStoredResultOf(*onDevice);
}

TEST_F(LeagueMatch, AFailedPostKeepsTheFileAndTheMatchIsReplayedAndPostedAgain)
{
    const SimDataPtr played = liveMatch();
    AttackFrom(*played, 2);
    played->CompleteMatch();
    Refuse("OnMatchEnd");
    // The callback must not run, because the backend has not stored the result.
    matches().OnMatchEnd(played, [] { ADD_FAILURE() << "The post was refused"; });
    EXPECT_TRUE(played->matchData.IsMatchComplete());
    // The match is marked complete by now, but its file must outlast this clean-up: it is what the
    // replay is built from after the relaunch.
    matches().RemoveSpentSaveFiles();
    AwaitErrorAndRelaunch();

    EXPECT_TRUE(HasSaveFile(fixture.id));
    ASSERT_EQ(game().gameStateManager.GetState(), MatchSimulationState::kState);
    const SimDataPtr replay = game().currentMatch;
    ASSERT_TRUE(replay->isReplayMatch());
    // Completing the replay has to repeat the attack begun at over index 2, which it can know only
    // from the file.
    matches().TryPrepareSimDataForRun(*replay);
    replay->CompleteMatch();
    EXPECT_EQ(ScorecardOf(*replay), ScorecardOf(*played));

    Post(replay);
    ExpectStoredResultOf(*played);
    // The file is looked for after closing, which must not write it anew.
    Exit();
    EXPECT_FALSE(HasSaveFile(fixture.id));
}

TEST_F(LeagueMatch, ADamagedSaveFileIsRefusedAndTheCareerGoesOn)
{
    // Closed first, or the running game could write a whole file over the damaged one.
    Exit();
    const std::string name = SimSaveFileManager::FileNameOf(fixture.id);
    folder.Write(name, folder.Read(name).value().substr(0, 1000));
    folder.Write(SimSaveFileManager::FileNameOf(-5), "of no match");
    Relaunch();

    EXPECT_TRUE(log.Contains("Error reading file "));
    EXPECT_FALSE(HasSaveFile(-5));
    ASSERT_TRUE(live().HasLiveMatch());
    const SimDataPtr match = liveMatch();
    match->CompleteMatch();
    Post(match);
    ExpectStoredResultOf(*match);
}

TEST_F(LeagueMatch, TheFirstPlayoffMatchStartsAtThePlayoffsTimeAndIsPostedToTheBracket)
{
    // The user has won every round but the last, which is about to be played.
    const int lastRound = season().leagueData->GetMaxRoundNumber();
    const DateTime lastStart = season().GetMatchStartTimeUTC(lastRound, false);
    // Results go into the backend's own copy of the career: for every match of the earlier rounds
    // and, in the last round, for those without the user. The user's last match stays open to be
    // played.
    run->backend.server().WithCareer(userID(), [&](backend::Career& career) {
        for (MatchData& played : career.Edit<LeagueUserData>().careerLeagueData->leagueData->matchData)
            if (played.r < lastRound || !played.IsPlayerMatch(career.id()))
                played.h = MatchHistory{played.x == career.id(), played.y == career.id()};
    });
    Exit();
    // One second past the start of the last round, so the relaunch finds that match running.
    clock.Advance(lastStart + 1s - clock.UtcNow());
    Relaunch();
    liveMatch()->CompleteMatch();
    Post(liveMatch());
    ASSERT_TRUE(game().leagueManager.isInPlayoffs());
    EXPECT_EQ(liveMatch(), nullptr);

    const DateTime start = season().GetMatchStartTimeUTC(0, true);
    // A single frame lands one minute after the start. At about ten seconds a ball that is some
    // six balls, so the match may be in over 0 or 1, and its start time must be the scheduled one,
    // not the frame's.
    run->RunFrames(1, start + 1min - game().now());
    run->RunFrames(2);
    ASSERT_TRUE(live().HasLiveMatch());
    const SimDataPtr match = liveMatch();
    EXPECT_EQ(match->startTime, start);
    EXPECT_LE(match->currentOverIndex(), 1);

    match->CompleteMatch();
    Post(match);
    const MatchData stored = season().playoffData->GetPreviousPlayerMatch(userID()).value();
    EXPECT_EQ(stored.h->GetRuns(stored.x == userID()), match->GetPlayerTeam().runs);
}

TEST_F(LeagueMatch, AnAnswerWithoutALeagueRecordCompletes)
{
    int completions = 0;
    // An empty answer must still run the callback, or whoever waits on it would wait for good.
    matches().ParseOnMatchEndResult({}, [&] { ++completions; });
    run->RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(LeagueMatch, ARebuildThatIsAskedForDuringOrByAnotherCompletesOnce)
{
    std::string order;
    // No callback runs inside the call itself. The second request joins the rebuild already asked
    // for, and the one made from within a callback comes after those already waiting: first,
    // joined, nested.
    live().ReCalculateMatches(
        [&] {
            order += "first ";
            live().ReCalculateMatches([&] { order += "nested "; }, true);
        },
        true);
    live().ReCalculateMatches([&] { order += "joined "; }, true);
    EXPECT_EQ(order, "");
    run->RunFrames(5);
    EXPECT_EQ(order, "first joined nested ");
}

TEST_F(LeagueMatch, CriteriaNameTheNextOpponentAndTheMatchInHand)
{
    const auto holds = [&](const std::string& criteria) {
        return EvaluateCriteria(criteria, game().criteriaContext());
    };
    const SimDataPtr match = liveMatch();
    ASSERT_TRUE(matches().GoToLiveMatch(fixture));
    AwaitScreen(Screen::MatchScreen);
    // Played up to the fourth over so that there is a score to compare.
    match->CompleteMatch({.ball = engine::BallPosition{0, 3, 0}});

    EXPECT_TRUE(holds("HomeTeam_Name==PlayerTeam_Name"));
    EXPECT_TRUE(holds("AwayTeam_Name==NextOpponentTeam_Name"));
    EXPECT_FALSE(holds("AwayTeam_Name==PlayerTeam_Name"));
    EXPECT_TRUE(holds("HomeTeam_Runs==" + std::to_string(match->GetPlayerTeam().runs)));
}

class QuickMatch : public MatchLife
{
protected:
    void SetUp() override
    {
        MatchLife::SetUp();
        QuickMatchManager& lobby = game().quickMatchManager;
        lobby.RequestOpponent(true, false, [](auto&&...) {});
        run->Settle();
        fixture = *lobby.pendingFixture();
        // Read before the start, which costs energy, so that a refund can be checked against it.
        energyBefore = Energy();
        lobby.TryStartQuickMatch(fixture, [](bool hasStarted) { EXPECT_TRUE(hasStarted); });
        run->Settle();
        ASSERT_LT(Energy(), energyBefore);

        matches().GoToQuickMatch(lobby.nextOpponentTeam, fixture);
        AwaitScreen(Screen::MatchScreen);
        match = game().currentMatch;
        matches().TryPrepareSimDataForRun(*match);
    }

    int Energy() const { return game().financesManager.energy(); }

    void ExpectRefunded()
    {
        EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
        EXPECT_EQ(Energy(), energyBefore);
        EXPECT_FALSE(game().save().quickMatchUserData->startedMatch);
        EXPECT_FALSE(HasSaveFile(fixture.id));
    }

    QuickmatchData fixture;
    SimDataPtr match;
    int energyBefore = 0;
};

TEST_F(QuickMatch, IsResumedAfterAFailedPostAndThenCounted)
{
    AttackFrom(*match, 1);
    match->CompleteMatch();
    Refuse("OnQuickMatchEnd");
    // The refused post leaves the match complete but uncounted, so the relaunch has to open the
    // finished match again for a second post.
    matches().OnQuickMatchEnd(match, {});
    AwaitErrorAndRelaunch();

    AwaitScreen(Screen::MatchScreen);
    EXPECT_EQ(ScorecardOf(*game().currentMatch), ScorecardOf(*match));
    matches().OnQuickMatchEnd(game().currentMatch, [&] { game().gameStateManager.OnContinueButton(); });
    AwaitScreen(Screen::QuickMatchScreen);
    EXPECT_EQ(game().save().quickMatchUserData->totalMatches, 1);
    Exit();
    EXPECT_FALSE(HasSaveFile(fixture.id));
}

/// Changes a batting tactic, the powerplay's field and every batter's mindset of the user's side, as the match
/// screen's panels do.
void ChangeTacticsFieldAndBatting(engine::SimData& match)
{
    engine::SimTeam& side = match.GetPlayerTeam();
    engine::SimTeamStrategyData& target = side.strategy.targetData;
    PlayerOrderTacticDataContainer& batting = target.tactics.battingTacticData.value();
    Tactic& first = batting.tacticSaveSlots.at(batting.selectedSaveSlotIndex).tacticItems.at(0);
    // The remainder wraps the last option round to the first, so the new index is valid and
    // differs as long as there is more than one option.
    first.selectedTacticIndex = (first.selectedTacticIndex + 1) % Tactic::kOptionCount;

    const int layouts = Databases::instance().fieldingSetupDatabase().GetEntryCount(Playstyle::Powerplay);
    target.activePowerplay = (target.activePowerplay + 1) % layouts;
    // Built after the index has moved, since the default field belongs to the new layout; its
    // order is then reversed so that it differs from that default too.
    target.powerPlayFieldingData =
        FieldingUserData::CreateDefault(Playstyle::Powerplay, target.activePowerplay, side.team);
    std::ranges::reverse(target.powerPlayFieldingData->order);

    for (engine::SimPlayer* player : side.players)
        player->strategy.targetData.mentality = Mindset::Aggressive;
}

TEST_F(QuickMatch, ChangedDuringPlayResumedAndSkippedIsPaidOnce)
{
    const CareerXPDatabaseEntry& level = Databases::instance().careerXPDatabase().data.front();
    const int money = game().financesManager.money();
    match->CompleteMatch({.ball = engine::BallPosition{0, 1, 0}});
    // The changes come after a whole over has been played, so the file has to keep both what they
    // are and when they were made.
    ChangeTacticsFieldAndBatting(*match);
    match->CompleteMatch({.ball = engine::BallPosition{0, 2, 3}});
    ASSERT_FALSE(match->orders.orders.empty());
    matches().TrySaveMatch(*match);

    Relaunch();
    AwaitScreen(Screen::MatchScreen);
    const SimDataPtr resumed = game().currentMatch;
    ASSERT_EQ(resumed->currentPosition(), match->currentPosition());
    bool isSkipped = false;
    matches().SkipMatch_Start(resumed, SkipMatchMode::Full, false, {}, [&] { isSkipped = true; });
    ASSERT_TRUE(run->RunUntil([&] { return isSkipped; }));
    // The match of the first launch plays on with the changes still in memory and is the reference
    // for the one resumed from the file.
    match->CompleteMatch();
    ASSERT_EQ(ScorecardOf(*resumed), ScorecardOf(*match));

    matches().OnQuickMatchEnd(resumed, [&] { game().gameStateManager.OnContinueButton(); });
    AwaitScreen(Screen::QuickMatchScreen);
    const bool hasWon = resumed->HasPlayerWon();
    EXPECT_EQ(game().financesManager.money(), money + (hasWon ? level.quickMatchSCWin : level.quickMatchSCLoss));
    EXPECT_EQ(game().save().quickMatchUserData->totalMatches, 1);
}

/// What the top bar shows of the side batting: runs, wickets and legal balls.
std::tuple<int, int, int> ShownScoreOf(const engine::SimData& match)
{
    const engine::InningState& innings = match.GetCurrentInning();
    return {innings.battingTeam().runs, innings.battingTeam().wickets, innings.GetBallsPlayed(true)};
}

TEST_F(QuickMatch, PausedWhileAnOversLastBallIsHeldResumesWithThatBallCounted)
{
    // Cloned before the first ball and played without a break, as the reference for the
    // interrupted match.
    const std::unique_ptr<engine::SimData> unbroken = match->Clone();
    // As the match screen plays it: each ball is decided, acted out and counted, and the match waits on it while its
    // pause and banners are up, for the over's last one the longest.
    const engine::OverState& first = *match->GetCurrentOver();
    while (!first.IsComplete())
    {
        engine::BallState& ball = *match->GetCurrentBall();
        match->OnUpdate();
        // OnUpdate() may move on to another ball; the reference then names the old one, which must
        // not be counted again.
        if (&ball != match->GetCurrentBall())
            continue;
        ASSERT_NE(ball.outcome, engine::Outcome::None);
        ball.MarkVisualsShown(game().now());
        ball.ApplyOutcome();
    }
    // All the over's legal balls are counted, yet the match still stands in over 0, which is the
    // moment to be saved.
    ASSERT_EQ(match->currentOverIndex(), 0);
    const auto shown = ShownScoreOf(*match);
    ASSERT_EQ(std::get<2>(shown), match->format.ballsPerOver);

    app().OnApplicationPause(true);
    Relaunch();
    AwaitScreen(Screen::MatchScreen);
    const SimDataPtr resumed = game().currentMatch;
    ASSERT_NE(resumed, match);
    EXPECT_EQ(ShownScoreOf(*resumed), shown);
    // The held ball is not bowled again: the match goes on with the first ball of the next over.
    EXPECT_EQ(resumed->currentPosition(), (engine::BallPosition{0, 1, 0}));

    resumed->CompleteMatch();
    unbroken->CompleteMatch();
    EXPECT_EQ(ScorecardOf(*resumed), ScorecardOf(*unbroken));
}

TEST_F(QuickMatch, IsResumedThreeTimesAndThenRefunded)
{
    AttackFrom(*match, 1);
    // Nothing is played between the launches, so each of the three comes back to the same ball.
    // The fourth launch gives up and refunds.
    for (int attempt = 1; attempt <= 3; ++attempt)
    {
        Relaunch();
        ASSERT_NE(game().currentMatch, nullptr) << attempt;
        EXPECT_EQ(game().currentMatch->currentPosition(), match->currentPosition());
    }
    Relaunch();
    ExpectRefunded();
    EXPECT_EQ(run->platform.preferences.GetInt("MatchReconnectAttempts"), 0);
}

TEST_F(QuickMatch, IsRefundedWhenItsFileIsDamaged)
{
    Exit();
    // Written after Exit(), as closing could otherwise replace it with a readable file.
    folder.Write(SimSaveFileManager::FileNameOf(fixture.id), "\x05{oops");
    Relaunch();
    ExpectRefunded();
}

}
}
