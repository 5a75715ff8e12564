/*
 * Runs changes to the squad, tactics, training, fitness and match preparation through the game's
 * services and checks them against the server's career. Behind edits that career unseen, and
 * Deliver then hands a record to the game as a call's result would. Once makes one call fail, lag
 * or lose its answer, which shows whether a repeat counts twice. Done adds to completions, and
 * AwaitCompletions runs the game until that total is reached.
 */
#include "game/GameTest.h"

#include "backend/Server.h"
#include "backend/career/Preparation.h"
#include "backend/squad/SignCard.h"
#include "foundation/util/Collections.h"
#include "game/career/FitnessManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/SquadService.h"
#include "game/career/TacticsManager.h"
#include "game/career/TrainingManager.h"
#include "game/economy/FinancesManager.h"
#include "game/match/LiveMatchManager.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"

using namespace model;
using namespace testing;
using namespace std::chrono_literals;
using backend::Career;
using backend::Fault;

namespace
{

// The call that fetches card details, named here so that tests can disturb and count downloads.
constexpr const char* kDownload = "GetUserReadOnlyData";

class SquadTest : public GameTest
{
protected:
    SquadManager& squad() const { return game().team().squadManager; }
    game::SquadService& service() const { return game().squadService; }
    std::function<void()> Done()
    {
        // Requests can share this counter. It is not reset during a test, so each wait names the
        // running total and not the number of new answers.
        return [this] { ++completions; };
    }

    void Behind(const std::function<void(Career&)>& action)
    {
        run->backend.server().WithCareer(game().team().playfabID, action);
    }

    /// As if a result had brought the record.
    template <class T>
    void Deliver()
    {
        std::shared_ptr<T> record;
        // The record is fetched inside the server's callback but applied after it has returned, so
        // the game's reaction does not run within it.
        Behind([&](Career& career) { record = career.Share<T>(); });
        game().Apply(record);
    }

    std::string SignUnseen(Position position)
    {
        std::string uid;
        // The game gets the squad record alone and knows the uid, while the card itself has still
        // to be downloaded. Until then a lookup may find nothing.
        Behind([&](Career& career) { uid = SignCard(career, position); });
        Deliver<SquadUserData>();
        return uid;
    }

    CricketerPtr Sign(Position position)
    {
        const std::string uid = SignUnseen(position);
        // Settling lets the download finish, so that the lookup finds the new card.
        run->Settle();
        return squad().GetCricketer(uid);
    }

    void TireStarters(int matches)
    {
        // The matches follow one another at the same moment, with no time to recover between them.
        // The game hears of them once, after the last.
        Behind([&](Career& career) {
            for (int match = 0; match < matches; ++match)
                career.condition().AfterMatch(career.Read<SquadUserData>().starters, career.now());
        });
        Deliver<FitnessUserData>();
    }

    void Once(std::string call, Fault fault)
    {
        faults = [call, fault, isSpent = false](const std::string& name) mutable {
            // The name is compared first, so calls with other names do not use up the fault. The
            // exchange returns the old flag: false for the first match, which gets the fault, and
            // true for those after it, which pass.
            return name == call && !std::exchange(isSpent, true) ? fault : Fault();
        };
    }

    /// Long enough for a call to be sent again.
    void AwaitCompletions(int count)
    {
        // The total has to be met exactly. Settling afterwards lets late work finish before the
        // loading display is checked.
        ASSERT_TRUE(run->RunUntil([&] { return completions == count; }));
        run->Settle();
        EXPECT_FALSE(ui().isLoadingShown);
    }

    int completions = 0;
};

TEST_F(SquadTest, ChangesToTheSideAreStillThereAfterALaunch)
{
    // The swap below takes a bowler from the reserves, so the squad needs more bowlers than the
    // side fields.
    Sign(Position::Bowler);
    Sign(Position::AllRounder);
    service().ChangeFormation(
        1, Team::AutoSelectFormation(DesignData::instance()->formations[1], squad().cricketers()).players, Done());
    AwaitCompletions(1);

    // Without a pending swap nothing is sent and the callback is dropped, which is why the real
    // swap below brings the total to 2 and not 3.
    EXPECT_FALSE(service().ExecuteDirtySwaps(Done()));
    const CricketerPtr reserve = squad().GetReserves(Position::Bowler).at(0);
    squad().SwapPlayers(*reserve, *squad().GetStarters(Position::Bowler)[0]);
    // The server has made the swap but the game doesn't hear of it and sends the call again.
    // Carried out twice, the swap would undo itself.
    Once("RequestSwapPlayer", Fault::LoseAnswer());
    EXPECT_TRUE(service().ExecuteDirtySwaps(Done()));
    AwaitCompletions(2);

    // Reversed orders differ from what the game had, so finding them later proves that they were
    // stored.
    auto batting = UidsOf(squad().battingOrder());
    std::ranges::reverse(batting);
    FieldingUserData field = game().save().squadUserData->powerplayFieldingData.back();
    std::ranges::reverse(field.order);
    service().SelectCaptain(reserve->uid, Done());
    service().RequestSetPlayerOrder(batting, {}, {}, Done());
    service().RequestSetFieldingSetup(Playstyle::Powerplay, field.id, {field}, Done());
    service().RequestSetSquadPreferences({false, true}, Done());
    // Four requests are sent without waiting in between, which takes the total from 2 to 6.
    AwaitCompletions(6);

    // The first pass checks the running game and the second what a fresh launch reads back from
    // the server. The record is looked up anew in each pass, while reserve comes from before the
    // launch and serves just for its uid.
    for (const bool isRelaunched : {false, true})
    {
        if (isRelaunched)
            Launch().EnterGame();
        const SquadUserData& record = *game().save().squadUserData;
        EXPECT_THAT(squad().GetStarters(Position::AllRounder), SizeIs(2));
        EXPECT_TRUE(squad().IsPlayerInStarters(reserve->uid));
        EXPECT_EQ(record.captainID, reserve->uid);
        EXPECT_EQ(UidsOf(squad().battingOrder()), batting);
        EXPECT_EQ(*record.GetFieldingData(Playstyle::Powerplay), field);
        EXPECT_EQ(record.preferences, (SquadUserPreferences{false, true}));
        EXPECT_THAT(ui().blocks, IsEmpty());
    }
}

TEST_F(SquadTest, RefusedChangesAreTakenBack)
{
    const CricketerPtr bowler = Sign(Position::Bowler);
    // A full copy, so that the changes below can't alter what the record is compared with.
    const SquadUserData before = *game().save().squadUserData;

    // The swap puts a bowler in a batter's place, and the formation below is sent with starters
    // that were not chosen for it. The server refuses both, yet each request still completes, so
    // that no caller is left waiting.
    squad().SwapPlayers(*bowler, *squad().GetStarters(Position::Batter)[0]);
    service().ExecuteDirtySwaps(Done());
    AwaitCompletions(1);
    service().ChangeFormation(3, squad().starters(), Done());
    AwaitCompletions(2);

    EXPECT_THAT(ui().blocks, ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be saved")));
    EXPECT_EQ(game().save().squadUserData->starters, before.starters);
    EXPECT_EQ(UidsOf(squad().battingOrder()), before.battingOrder);
}

TEST_F(SquadTest, ASaleCompletesOnceTheCardHasLeftTheSquad)
{
    const std::string uid = Sign(Position::Batter)->uid;
    squad().AddNewPlayerStatus(uid);
    const size_t cards = squad().cricketers().size();
    const int money = game().financesManager.money();

    // The checks sit inside the completion because the order matters: by the time a caller is
    // told, the card and its mark as new must be gone already.
    service().ReleasePlayers({uid}, [&] {
        EXPECT_THAT(squad().cricketers(), SizeIs(cards - 1));
        EXPECT_FALSE(squad().IsNewPlayer(uid));
        ++completions;
    });
    AwaitCompletions(1);
    EXPECT_GT(game().financesManager.money(), money);
}

TEST_F(SquadTest, ADownloadAskedForDuringAnotherOrAfterAFailedOneStillHappens)
{
    // The delay keeps the first download open while the second card is signed. The five frames let
    // that download get under way, so it can't include the second card.
    Once(kDownload, Fault::Delay(2s));
    SignUnseen(Position::Batter);
    service().WhenRebuilt(Done());
    run->RunFrames(5);
    const std::string second = SignUnseen(Position::Batter);
    // The comparison adds 1 if the card is there and 0 if not. A callback that came after the
    // first download alone would leave the total short of 2.
    service().WhenRebuilt([&] { completions += squad().GetCricketer(second) != nullptr; });
    AwaitCompletions(2);
    EXPECT_EQ(CallsOf(kDownload), 2);

    // The failed download reports one error and is not repeated by itself. The next request of
    // another kind, here the choice of a captain, brings the third card along.
    Once(kDownload, Fault::Fail(contract::BackendErrorCode::InvalidRequest));
    const std::string third = SignUnseen(Position::Batter);
    run->Settle();
    EXPECT_THAT(ui().errors, SizeIs(1));
    ForgetErrors();
    service().SelectCaptain(squad().starters()[0]->uid, Done());
    AwaitCompletions(3);
    EXPECT_TRUE(squad().GetCricketer(third));
}

TEST_F(SquadTest, TacticsAreMadeAtTheStartWhenTheRecordIsEmptyAndGrowToFourSlots)
{
    // The record is emptied on the server, and the relaunch makes the game find it so and build a
    // default, whose average aggression is 1.
    Behind([](Career& career) { career.Edit<TacticsUserData>() = {}; });
    Launch().EnterGame();
    game::TacticsManager& tactics = game().tacticsManager;
    EXPECT_EQ(tactics.GetAverageAggression(), 1);

    Once("RequestNewTacticSlot", Fault::LoseAnswer());
    // Slot 0 exists from the start, so new slots count from 1. The lost answer hits the first of
    // them, which must still be made once and open its editor once. An empty name turns into
    // "Tactic" and the slot number.
    for (int slot = 1; slot < tactics.MAX_SAVE_SLOTS; ++slot)
    {
        tactics.OnNewTacticClicked(PlayerOrder::Batting, "", Done());
        AwaitCompletions(slot);
        EXPECT_EQ(tactics.GetActiveTacticSlot(PlayerOrder::Batting).tacticName, "Tactic " + std::to_string(slot));
        const auto edited = Select(ui().Requested<game::EditTacticSlot>(), &game::EditTacticSlot::slotIndex);
        EXPECT_EQ(std::ranges::count(edited, slot), 1);
    }
    // The loop has filled the slots up to MAX_SAVE_SLOTS - 1, so this click finds none free.
    tactics.OnNewTacticClicked(PlayerOrder::Batting, "Fifth", Done());

    TacticsUserData edited = tactics.data();
    edited.battingTacticData->SetTeamBattingMentality(AggressionTactic::Aggressive);
    tactics.UpdateTacticsData(edited, Done());
    AwaitCompletions(4);
    EXPECT_TRUE(tactics.data().EqualsData(edited));
}

TEST_F(SquadTest, TrainingShowsOnTheCardAndACallSentAgainCountsOnce)
{
    game::TrainingManager& training = game().trainingManager;
    const CricketerPtr card = FirstOrDefault(squad().starters(), [](const auto& each) { return !each->hasTrait(); });
    const int influence = game().financesManager.influence();
    // The card is not in training yet, so there is nothing to rush and no call goes out.
    training.RushTraining(card->uid, false, Done());
    EXPECT_EQ(CallsOf("RequestRushTraining"), 0);

    Once("RequestStartTraining", Fault::LoseAnswer());
    training.StartTraining(2, *card, TrainingLength::Short, Done());
    AwaitCompletions(1);
    EXPECT_TRUE(training.IsCricketerTraining(card.get()));

    // With true the rush counts a watched video. The call is sent twice, but the counter must
    // stand at 1.
    Once("RequestRushTraining", Fault::LoseAnswer());
    training.RushTraining(card->uid, true, Done());
    AwaitCompletions(2);
    EXPECT_EQ(training.data().trainingJobs[2].currentVideoWatch, 1);

    // With false the rush is paid for and ends the training. Influence falls by 4 over both
    // rushes, so the video cost none, and the card gains one focus.
    training.RushTraining(card->uid, false, Done());
    AwaitCompletions(3);
    EXPECT_EQ(game().financesManager.influence(), influence - 4);
    EXPECT_EQ(squad().GetCricketer(card->uid)->focus(), 1);
    EXPECT_EQ(squad().GetCricketer(card->uid)->fitnessNum(), 95);

    training.StartTraining(0, *card, TrainingLength::Short, Done());
    AwaitCompletions(4);
    // The second training is not rushed. The time away is long enough for a short one to run out,
    // so it can be completed for the second point of focus.
    run->GoAwayFor(121min);
    game().trainingManager.CompleteTraining(card->uid, Done());
    AwaitCompletions(5);
    EXPECT_EQ(squad().GetCricketer(card->uid)->focus(), 2);
}

TEST_F(SquadTest, ATeaBreakWhoseAnswerIsLostIsTakenOnce)
{
    // Two matches tire the card enough to leave room for the full ten points, which a fitter card
    // might not be able to take up.
    TireStarters(2);
    const CricketerPtr card = squad().starters()[0];
    const int fitness = card->fitnessNum(), teaBreaks = game().financesManager.teabreak();

    Once("RequestRecoverFitness", Fault::LoseAnswer());
    game().fitnessManager.RequestRecoverFitness(card->uid, false, Done());
    AwaitCompletions(1);
    // Both calls reached the server, yet the fitness rises by ten once and one tea break is spent.
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 2);
    EXPECT_EQ(card->fitnessNum(), fitness + 10);
    EXPECT_EQ(game().financesManager.teabreak(), teaBreaks - 1);
}

TEST_F(SquadTest, FitnessIsPolledOnceAtATimeAndAgainAWhileAfterAFailure)
{
    // A rested squad has nothing to recover, so no poll is due until a match has been played.
    EXPECT_FALSE(game().fitnessManager.ShouldRecoverTimers());
    TireStarters(1);
    const int fitness = squad().starters()[0]->fitnessNum();
    run->GoAwayFor(1h);
    game::FitnessManager& manager = game().fitnessManager;
    // Stands in for a screen that asks in every frame. It sends an update when the manager says
    // that one is due, and returns true once one has completed.
    const auto poll = [&] {
        if (manager.ShouldRecoverTimers())
            manager.UpdateSquadTimers(true, Done());
        return completions > 0;
    };

    Once("RequestUpdateFitnessTimers", Fault::Fail(contract::BackendErrorCode::InvalidRequest));
    ASSERT_TRUE(run->RunUntil([&] { return poll() || !ui().errors.empty(); }));
    // After the failure the poll goes on for five seconds without a second call. This pause keeps
    // a failing server from being asked in every frame.
    EXPECT_FALSE(run->RunUntil(poll, 5s));
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 1);
    EXPECT_FALSE(ui().isLoadingShown);
    ForgetErrors();

    EXPECT_TRUE(run->RunUntil(poll));
    // One call failed and one succeeded, although poll ran far more often, so no call was sent
    // while another was open. The hour away is worth one point of fitness.
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 2);
    EXPECT_EQ(squad().starters()[0]->fitnessNum(), fitness + 1);
}

// Adds the tasks that prepare a match to the squad fixture. Check and Mark settle the run
// themselves instead of waiting for a completion, because a report may rightly be withheld, and a
// wait for its answer would then fail.
class PreparationTest : public SquadTest
{
protected:
    using Category = MatchPrepCategory;
    static constexpr const char* kReport = "RequestMatchPrepMarkCategoryCompleted";

    game::MatchPreparationManager& preparation() const { return game().matchPreparationManager; }
    const MatchPreparationUserData& record() const { return *game().save().matchPrepUserData; }

    void Check(std::vector<Category> categories = {})
    {
        // An empty list does not mean that nothing is checked: with it the tests below see
        // FullFitness and PlayQuickMatches claimed.
        preparation().CheckCompletion(std::move(categories));
        run->Settle();
    }

    void Mark(Category category)
    {
        preparation().MarkMatchPrepAsCompleted(category, Done());
        run->Settle();
    }

    /// The first match begins on joining.
    void JoinLeague()
    {
        game().leagueManager.SetupLeague({});
        run->Settle();
    }

    void ComeBackAfter(TimeSpan absence)
    {
        // The time passes while the game is shut. Settling after the launch lets the calls that
        // follow from the absence finish before a test looks at the record.
        Exit();
        clock.Advance(absence);
        Launch().EnterGame();
        run->Settle();
    }
};

TEST_F(PreparationTest, NothingIsReportedWithoutALeagueOrDuringItsMatch)
{
    Check();
    Mark(Category::Scout);
    JoinLeague();
    ASSERT_TRUE(run->RunUntil([&] { return game().liveMatchManager.HasLiveMatch(); }));
    // Clearing limits the count of reports to those made during the live match. The completions
    // are not reset, so their zero also covers the mark made before joining.
    calls.clear();
    Check();
    Mark(Category::Scout);
    EXPECT_EQ(CallsOf(kReport), 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(preparation().GetPreparedness01(), 0);
}

TEST_F(PreparationTest, TasksAreJudgedTwiceCountOnceAndStartAfreshForTheNextFixture)
{
    JoinLeague();
    // Three hours take the career past its first match, during which nothing may be reported.
    ComeBackAfter(3h);
    Check();
    EXPECT_TRUE(preparation().IsCategoryClaimed(Category::FullFitness));
    const int reports = CallsOf(kReport);
    // A task that is already claimed is not reported a second time.
    Check();
    EXPECT_EQ(CallsOf(kReport), reports);

    // Neither of these can be marked by hand while its condition is unmet: no training has been
    // done, and the other tasks are still open.
    Mark(Category::Train);
    Mark(Category::MatchPrepCompleted);
    EXPECT_FALSE(preparation().IsCategoryClaimed(Category::Train));
    EXPECT_FALSE(record().matchPrepCompleted);

    // Drops the banners shown so far, so that the list below starts with WatchAd. The lost answer
    // makes that first report go out twice, and its banner must still appear once.
    ui().requests.clear();
    Once(kReport, Fault::LoseAnswer());
    for (const Category category : {Category::WatchAd, Category::Scout, Category::ReviewStrategies})
        Mark(category);
    // The matches are counted on the server and reach the game with the delivered record. The
    // check then finds the task done.
    Behind([](Career& career) { backend::EditPreparation(career).quickMatchesPlayed = 2; });
    Deliver<MatchPreparationUserData>();
    Check();
    // Training is the last open task. Its completion brings its own banner and then the one for
    // the whole preparation.
    game().trainingManager.StartTraining(0, *squad().starters()[0], TrainingLength::Long);
    run->Settle();
    game().trainingManager.RushTraining(squad().starters()[0]->uid, false);
    run->Settle();

    EXPECT_THAT(Select(ui().Requested<game::MatchPrepBanner>(), [](const auto& banner) { return banner.category; }),
                ElementsAre(Category::WatchAd, Category::Scout, Category::ReviewStrategies, Category::PlayQuickMatches,
                            Category::Train, Category::MatchPrepCompleted));
    EXPECT_FLOAT_EQ(preparation().GetPreparedness01(), 1);
    EXPECT_EQ(game().save().playerUserData->GetStat(StatType::AllTimeStats, PlayerStatsEnum::MatchPrepCompleted), 1);

    // Two days later another fixture is next. The record carries that fixture's round, and the
    // claims of the old one are gone.
    ComeBackAfter(48h);
    Check();
    EXPECT_EQ(record().matchIndex, game().leagueManager.GetNextCareerMatchData()->r);
    EXPECT_FALSE(record().matchPrepCompleted);
    EXPECT_FALSE(preparation().IsCategoryClaimed(Category::Train));
}

TEST_F(PreparationTest, AFailedCheckIsMadeAgainAfterAPause)
{
    JoinLeague();
    ComeBackAfter(3h);
    Behind([](Career& career) { backend::EditPreparation(career).quickMatchesPlayed = 2; });
    Deliver<MatchPreparationUserData>();

    Once(kReport, Fault::Fail(contract::BackendErrorCode::InvalidRequest));
    Check();
    ForgetErrors();
    // This check follows the failure at once and must not repeat the report, so the task stays
    // unclaimed. The preparedness above 0 shows that another task has counted all the same.
    Check();
    EXPECT_FALSE(preparation().IsCategoryClaimed(Category::PlayQuickMatches));
    EXPECT_GT(preparation().GetPreparedness01(), 0);

    // Eleven seconds in steps of half a second outlast the pause, after which the same check sends
    // the report again.
    run->RunFor(11s, 500ms);
    Check();
    EXPECT_TRUE(preparation().IsCategoryClaimed(Category::PlayQuickMatches));
}

}
