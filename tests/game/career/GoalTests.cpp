/*
 * Plays out the career's goals: missions, season series, experience, achievements and badges, from
 * progress through the claim to what the player sees. Arrange is the usual way in: it changes the
 * career on the backend and then applies the records to the game, so both sides agree and the
 * managers react as they would to a real answer. Tests that write into the game's save directly do
 * so to make the two sides differ, or to reach a state that play would not give. Claims are sent
 * to the backend and take effect once the run has settled.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "foundation/util/Collections.h"
#include "game/GameTest.h"
#include "game/career/CareerXPManager.h"
#include "game/career/MissionManager.h"
#include "game/career/NotificationsManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/save/SaveRecords.h"

namespace game
{
namespace
{

using namespace model;
using namespace testing;
using backend::Career;
using backend::Fault;
using Counter = PlayerStatsEnum;

// The mission database's own IDs. The tests rely on the targets and rewards stored under them, so
// a change to that data can break the expectations below.
constexpr int kClaimThreeMissions = 0;
constexpr int kScoreFourHundredRuns = 3;
constexpr int kStarterMission = 31;

class GoalTest : public GameTest
{
protected:
    /// Changes the career on the backend, and brings the game the records, as a result would.
    void Arrange(const std::function<void(Career&)>& change)
    {
        backend::Server& server = run->backend.server();
        // The change is finished before the records are read back in a second visit. Stats are
        // applied ahead of missions and experience, so mission progress is judged on the new
        // counts.
        server.WithCareer(app().GetPlayerID(), change);
        server.WithCareer(app().GetPlayerID(), [&](Career& career) {
            game().Apply(career.Read<PlayerUserData>());
            game().Apply(career.Read<MissionUserData>());
            game().Apply(career.Read<CareerXPUserData>());
        });
    }

    void Count(Counter counter, int amount)
    {
        Arrange([&](Career& career) { career.stats().Add(counter, amount); });
    }

    // Replaces the day's missions, since the dealt ones could vary and complete by accident.
    void OfferToday(const std::vector<int>& ids)
    {
        Arrange([&](Career& career) { career.Edit<MissionUserData>().dailyMission.activeMissionIDs = ids; });
    }

    // Asks the device's game service, not the game, how far an achievement has come. The answer
    // arrives through a callback, so the run advances until it is there. An achievement missing
    // from the list counts as 0; -1 means that no answer came.
    double PlatformProgress(Achievement achievement)
    {
        std::optional<double> percent;
        run->device.games.LoadAchievements([&](const std::vector<device::Achievement>& list) {
            const auto found =
                std::ranges::find(list, AchievementManager::GetAchievementID(achievement), &device::Achievement::id);
            percent = found != list.end() ? found->percentCompleted : 0;
        });
        EXPECT_TRUE(run->RunUntil([&] { return percent.has_value(); }));
        return percent.value_or(-1);
    }

    // The requests pile up over a test, so a later check sees the earlier packs as well.
    std::vector<std::string> RevealedPacks()
    {
        return Select(ui().Requested<game::PackReveal>(), [](const auto& reveal) { return reveal.packID; });
    }

    /// The missions that banners have announced.
    std::vector<int> Announced()
    {
        std::vector<int> ids;
        for (const game::MissionComplete& banner : ui().Requested<game::MissionComplete>())
            ids.insert(ids.end(), banner.missionIDs.begin(), banner.missionIDs.end());
        return ids;
    }

    MissionManager& missions() { return game().missionManager; }
    NotificationsManager& badges() { return game().notificationsManager; }
};

TEST_F(GoalTest, AMissionIsAnnouncedBadgedAndPaidOnceThoughItsAnswerIsLost)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns});
    Count(Counter::Runs, 400);
    // The mission is already complete at 400, so this further run must not announce it a second
    // time.
    Count(Counter::Runs, 1);
    EXPECT_THAT(Announced(), ElementsAre(kScoreFourHundredRuns));
    EXPECT_EQ(badges().CheckClaimableMissionNotifications(), 1);
    EXPECT_TRUE(badges().HasNotification(Notification::DailyMissionClaimable));

    const int money = game().financesManager.money();
    // A call's name is noted before its fault is asked for, so the count is 1 during the first
    // claim, whose answer is lost, and 2 during the retry, which gets through. Any other call sent
    // between the two would lose its answer too.
    faults = [&](const std::string&) { return CallsOf("ClaimMissionReward") == 1 ? Fault::LoseAnswer() : Fault(); };
    int completions = 0;
    missions().ClaimMissionReward(kScoreFourHundredRuns, MissionType::Daily, [&] { ++completions; });
    EXPECT_TRUE(ui().isLoadingShown);
    run->Settle();

    // The backend gets the claim twice but pays 500 once, and the caller hears of one completion.
    EXPECT_EQ(CallsOf("ClaimMissionReward"), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game().financesManager.money(), money + 500);
    EXPECT_EQ(missions().GetCompleteMissionCount(), 0);
    EXPECT_EQ(ui().Count("RefreshMissionWidget"), 1);
    EXPECT_NEAR(PlatformProgress(Achievement::MissionStart), 20, 0.01);
}

TEST_F(GoalTest, ClaimingAllRevealsThePacksAfterItsCallback)
{
    // With nothing to claim, neither the callback nor the loading display may appear.
    missions().ClaimAllMissionsForType(MissionType::Daily, [] { ADD_FAILURE() << "There is nothing to claim"; });
    EXPECT_FALSE(ui().isLoadingShown);

    // No set holds two packs, so a weekly mission that pays one is dealt into the day's.
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns, 14});
    Count(Counter::Runs, 400);
    // Twenty completed missions satisfy both `kClaimThreeMissions` and mission 14, the source of
    // the two silver packs. The mission for runs pays money.
    Count(Counter::MissionsCompleted, 20);
    // The callback comes before the packs are requested, so a screen that it changes cannot cover
    // the reveal.
    missions().ClaimAllMissionsForType(MissionType::Daily, [&] { EXPECT_THAT(RevealedPacks(), IsEmpty()); });
    run->Settle();
    EXPECT_EQ(ui().currentScreen(), Screen::PackRevealScreen);
    EXPECT_THAT(RevealedPacks(), ElementsAre("silver", "silver"));

    // The starter mission itself becomes claimable once all of its parts have been claimed.
    Arrange([](Career& career) {
        NewcomerStarterMission& starter = career.Edit<MissionUserData>().starterMission;
        starter.claimedIDs = starter.missionIDs;
    });
    EXPECT_THAT(missions().GetCompleteMissionCount(MissionType::Newcomer_Starter), ElementsAre(kStarterMission));
    missions().ClaimAllMissionsForType(MissionType::Newcomer_Starter);
    run->Settle();
    // The two silver packs are those of the earlier claim; this one adds the gold.
    EXPECT_THAT(RevealedPacks(), ElementsAre("silver", "silver", "gold"));
}

TEST_F(GoalTest, PacksOfDifferentKindsAreEachRevealedAsTheirOwnKind)
{
    // No missions that can be claimed together pay different packs, so the claims are made up.
    const std::vector ids{kClaimThreeMissions, kScoreFourHundredRuns, kStarterMission};
    // Marks the missions as claimed in the save, so the reveal can be tried without sending a
    // claim.
    game().save().missionUserData->dailyMission.claimedIDs = ids;
    missions().RevealPacksOf(ids, MissionType::Daily);
    run->Settle();
    EXPECT_THAT(RevealedPacks(), ElementsAre("silver", "gold"));
}

TEST_F(GoalTest, AClaimThatTheBackendRefusesRevealsNothing)
{
    OfferToday({kClaimThreeMissions});
    // Only the game's copy of the stats is raised. The game takes the mission for complete and
    // sends the claim, while the backend still counts none and refuses.
    game().save().playerUserData->playerStats.GetStats(StatType::DailyStats)->AddStat(Counter::MissionsCompleted, 3);
    missions().ClaimAllMissionsForType(MissionType::Daily);
    run->Settle();
    // A refusal is an answer, so unlike a lost one it is not tried again.
    EXPECT_EQ(CallsOf("ClaimMissionReward"), 1);
    EXPECT_EQ(ui().currentScreen(), Screen::HomeScreen);
    EXPECT_EQ(missions().GetCompleteMissionCount(), 0);
}

TEST_F(GoalTest, TheWeeksRewardIsWaitingAfterAnAbsence)
{
    Count(Counter::QuickMatchWins, 1000);
    // The progress points at the step after the last one reached, so the reward due is one before
    // it.
    const int topStep = missions().GetCurrentProgress().index - 1;
    // Two weeks carry the game past the weekly reset: progress starts again at 0, but the reward
    // already earned can still be claimed.
    run->GoAwayFor(std::chrono::days(14));
    EXPECT_EQ(missions().GetCurrentReward().index, topStep);
    EXPECT_EQ(missions().GetCurrentProgress().index, 0);

    missions().ClaimWeeklyQuickMatchReward();
    run->Settle();
    EXPECT_EQ(game().save().packUserData->GetUnopenedPacks(), 2);
    // Without an entry there is no reward left, so it cannot be claimed twice.
    EXPECT_EQ(missions().GetCurrentReward().entry, nullptr);
}

TEST_F(GoalTest, ASeasonSeriesFollowsItsCriteriaAndAnnouncesOnlyItsHighestNewStage)
{
    constexpr auto kSeries = EOSMissionType::LeagueWins;
    const auto& stages = Databases::instance().eosMissionDatabase().GetHeaderMission(kSeries)->branches;
    // Taken before the wins, since other series may already have earned something. Only the
    // difference belongs to this one.
    const int earnings = missions().GetTotalPreEOSCurrencyEarnings();
    EXPECT_EQ(missions().GetEOSMissionCurrentStage(kSeries)->id, stages[0]);
    Count(Counter::LeagueWins, 1000);
    // After the final stage there is no current one, and callers get null.
    EXPECT_EQ(missions().GetEOSMissionCurrentStage(kSeries), nullptr);
    EXPECT_EQ(missions().GetTotalPreEOSCurrencyEarnings() - earnings,
              MissionManager::GetTotalAvailableEarningsForEOSMission(kSeries));

    MissionUserData record = missions().data();
    record.endOfSeasonMissions.resize(1);
    // Applied once without completed stages, to give the next record something to be compared
    // with.
    game().Apply(record);
    // Two stages complete in one step, and only the higher is announced.
    record.endOfSeasonMissions[0].missionInfo.completedIDs = {stages[0], stages[1]};
    game().Apply(record);
    EXPECT_THAT(ui().Requested<game::EOSMissionComplete>(),
                ElementsAre(Field(&game::EOSMissionComplete::stageIDs, ElementsAre(stages[1]))));
}

TEST_F(GoalTest, XPBurstsWithinALevelAndALevelsRewardUnlocksItsAchievement)
{
    const auto& levels = Databases::instance().careerXPDatabase().data;
    int updates = 0;
    const Connection connection = game().careerXPManager.OnXPUpdate.Connect([&] { ++updates; });
    Arrange([](Career& career) { GrantXP(career, 7); });
    // Applying unchanged experience must raise neither a burst nor an update.
    Arrange([](Career&) {});
    // A whole level's worth leaves the XP within the level as it was.
    Arrange([&](Career& career) { GrantXP(career, levels[0].targetXP); });
    EXPECT_THAT(ui().xpBursts, ElementsAre(7));
    // The first grant and the full level each count as an update, though only the first shows a
    // burst.
    EXPECT_EQ(updates, 2);
    // Tiers count down as levels go up, so one level gained leads to tier 9 and leaves tier 8 half
    // done.
    EXPECT_EQ(game().careerXPManager.GetCurrentTier(), 9);

    const int tokens = game().financesManager.influence();
    game().careerXPManager.RequestClaimTierRewards(1);
    run->Settle();
    EXPECT_EQ(game().financesManager.influence(), tokens + levels[1].reward.amount);
    EXPECT_EQ(PlatformProgress(Achievement::Tier9), 100);
    EXPECT_EQ(PlatformProgress(Achievement::Tier8), 50);

    // A new launch has to learn the unlocked achievements from the platform. Tier 8 is at 50
    // percent there, so it stays locked, and `Count` is no achievement at all.
    Launch().EnterGame();
    EXPECT_TRUE(game().achievementManager.IsAchievementUnlocked(Achievement::Tier9));
    EXPECT_FALSE(game().achievementManager.IsAchievementUnlocked(Achievement::Tier8));
    EXPECT_FALSE(game().achievementManager.IsAchievementUnlocked(Achievement::Count));

    // Stops one point short of the last level's total, so the next grant of 1 tests the exact
    // limit.
    Arrange(
        [&](Career& career) { GrantXP(career, levels.back().totalXP - career.Read<CareerXPUserData>().totalXP - 1); });
    EXPECT_FALSE(game().careerXPManager.IsMaxLevel());
    Arrange([](Career& career) { GrantXP(career, 1); });
    EXPECT_TRUE(game().careerXPManager.IsMaxLevel());
}

TEST_F(GoalTest, EveryAchievementCanBeJudgedButNotOffline)
{
    Count(Counter::PacksOpened, 1);
    // Progress judged offline is dropped, not kept for later: the platform still shows 0 after the
    // connection returns.
    run->device.system.isOnline = false;
    game().achievementManager.EvaluateCriteriaAchievements(AchievementArea::Packs);
    run->device.system.isOnline = true;
    EXPECT_EQ(PlatformProgress(Achievement::FirstCrack), 0);

    // `Count` stands for every area, so all achievements are judged in one call.
    game().achievementManager.EvaluateCriteriaAchievements(AchievementArea::Count);
    EXPECT_EQ(PlatformProgress(Achievement::FirstCrack), 100);
    EXPECT_THAT(PlatformProgress(Achievement::ThePinnacle), AllOf(Gt(0), Lt(100)));
}

TEST_F(GoalTest, BadgesAreCountedAfreshAtEachRefresh)
{
    int refreshes = 0;
    const Connection connection = badges().refreshNotifications.Connect([&] { ++refreshes; });
    TrainingJob done;
    done.timeStarted = done.timeCompleted = ToTicks(game().now() - std::chrono::hours(1));
    // The job in the middle was never started and must not count as completed, which leaves two.
    game().save().trainingUserData->trainingJobs = {done, TrainingJob(), done};
    game().save().auctionUserData->soldPlayers.resize(3);
    badges().RefreshNotifications();
    // The second refresh would double the counts if they were added to instead of worked out anew.
    badges().RefreshNotifications();

    // The last entry has a count of 0 and still shows its badge, so having a notification cannot
    // be read off the count.
    const std::pair<Notification, int> counts[] = {
        {Notification::TrainingCompleted, 2},  {Notification::SoldPlayers, 3},
        {Notification::LatestNews, 2},         {Notification::QuickMatchesAvailable, game().financesManager.energy()},
        {Notification::TutorialPackToOpen, 1}, {Notification::StoreFreeRewardsAdsAvailable, 0},
    };
    for (const auto& [kind, count] : counts)
    {
        EXPECT_TRUE(badges().HasNotification(kind)) << EnumName(kind);
        EXPECT_EQ(badges().GetNotificationCount(kind), count) << EnumName(kind);
    }
    EXPECT_EQ(refreshes, 2);

    game().save().auctionUserData->soldPlayers.clear();
    // This narrower refresh is enough to take the badge away once the sold players are gone.
    badges().RefreshTransferStatusNotifications();
    EXPECT_FALSE(badges().HasNotification(Notification::SoldPlayers));
}

TEST_F(GoalTest, AMissingMissionRecordDoesNotHoldUpTheStart)
{
    game().save().missionUserData.reset();
    // A second manager over the same game goes through its start without the record; it has to
    // become ready and put a new record into the save.
    MissionManager manager(game());
    manager.OnStart();
    EXPECT_TRUE(manager.isReady());
    EXPECT_TRUE(game().save().missionUserData);
    EXPECT_EQ(manager.GetCompleteMissionCount(), 0);
}

}
}
