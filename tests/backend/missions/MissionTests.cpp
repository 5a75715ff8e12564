/*
 * Checks how missions, weekly win rewards and level rewards are dealt, completed, claimed and
 * paid. Tests raise the career's counters directly, let the backend judge progress in a refresh or
 * a claim, and compare money, packs and claimed ids. Order matters throughout: a mission has to be
 * dealt or opened before the counting that is meant to complete it, and moving the clock can
 * replace the sets.
 */
#include "backend/TestBackend.h"
#include "backend/Tuning.h"
#include "backend/career/Rewards.h"
#include "backend/career/StarterSteps.h"
#include "foundation/util/Collections.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/design/DesignData.h"

#include <gmock/gmock.h>

#include <set>

namespace backend
{
namespace
{

using namespace contract;
using namespace model;
using namespace testing;
using std::chrono::days;
using Counter = PlayerStatsEnum;

constexpr int kClaimThreeMissions = 0;
constexpr int kScoreFourHundredRuns = 3;

// Every test starts with its own backend, and also fails at the end if that backend has logged an
// error.
class MissionTest : public Test
{
protected:
    void TearDown() override { EXPECT_THAT(backend.log.Errors(), IsEmpty()); }

    // Reads the missions through a backend call that also refreshes them, so a moved clock or
    // raised counter shows in the result.
    MissionUserData Missions() { return backend.Call<AzureFunction::RefreshWeeklyQuickMatchRewardState>(); }

    ClaimMissionRewardResult Claim(const std::vector<int>& ids, MissionType type)
    {
        return backend.Call<AzureFunction::ClaimMissionReward>({{}, Select(ids, [&](int id) {
                                                                    return MissionFunction{id, type};
                                                                })});
    }

    void Count(Counter counter, int amount)
    {
        backend.With([&](Career& career) { career.stats().Add(counter, amount); });
    }

    // Adds to every counter, MissionsCompleted included, which matters wherever that counter is
    // checked later.
    void CountEverything()
    {
        for (int counter = 0; counter < ToIndex(Counter::Count); ++counter)
            Count(static_cast<Counter>(counter), 100'000);
    }

    // Replaces today's dealt set, so a test can rely on known missions. It holds until the day
    // changes.
    void OfferToday(const std::vector<int>& ids)
    {
        backend.With([&](Career& career) { career.Edit<MissionUserData>().dailyMission.activeMissionIDs = ids; });
    }

    int Money() { return backend.Balance(Currency::Money); }

    TestBackend backend;
};

TEST_F(MissionTest, SetsAreDealtEachDayAndWeekAndEveryMissionInThemCanBeWon)
{
    const auto& rows = Databases::instance().missionDatabase().database;
    std::set<int> dealt;
    // Eight days change both the day and the week on every pass, so each of the 30 passes sees two
    // new sets.
    for (int day = 0; day < 30; ++day, backend.clock.Advance(days(8)))
    {
        const MissionUserData missions = Missions();
        // One mission comes on top of the tuned number in each set.
        ASSERT_THAT(missions.dailyMission.activeMissionIDs, SizeIs(1 + tuning::kDailyMissions));
        ASSERT_THAT(missions.weeklyMission.activeMissionIDs, SizeIs(1 + tuning::kWeeklyMissions));
        ASSERT_THAT(missions.dailyMission.completedIDs, IsEmpty());
        ASSERT_THAT(missions.weeklyMission.claimedIDs, IsEmpty());

        // Must follow the deal above: progress is made on missions that are already active.
        CountEverything();
        for (const auto& [type, set] : {std::pair(MissionType::Daily, missions.dailyMission),
                                        std::pair(MissionType::Weekly, missions.weeklyMission)})
        {
            const auto result = Claim(set.activeMissionIDs, type);
            ASSERT_EQ(result.missionUserData->GetMission(type)->claimedIDs, set.activeMissionIDs);
            dealt.insert(set.activeMissionIDs.begin(), set.activeMissionIDs.end());
        }
    }
    // Works both ways: an enabled daily or weekly mission must have turned up at least once, and a
    // disabled one or one of an earlier type must not have.
    for (const MissionDatabaseEntry& row : rows)
        EXPECT_EQ(dealt.contains(row.id), row.enabled && row.type >= MissionType::Daily) << row.id;
}

TEST_F(MissionTest, AClaimIsJudgedAndPaysOnce)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns});
    // One run short of the 400 needed. The wickets beside it must not help a mission about runs.
    Count(Counter::Runs, 399);
    Count(Counter::Wickets, 1000);
    const auto before = backend.Snapshot();
    constexpr int kNotOffered = 5;
    // Unfinished, not offered today and unknown ids in one request, then a type that is just the
    // end marker of the enum. None may change the career.
    Claim({kScoreFourHundredRuns, kNotOffered, 9999}, MissionType::Daily);
    Claim({kScoreFourHundredRuns}, MissionType::Count);
    EXPECT_EQ(backend.Snapshot(), before);

    Count(Counter::Runs, 1);
    EXPECT_THAT(Missions().dailyMission.completedIDs, ElementsAre(kScoreFourHundredRuns));
    const int money = Money();
    // The mission is finished by now, but it belongs to the daily set, so a claim under the weekly
    // type pays nothing.
    Claim({kScoreFourHundredRuns}, MissionType::Weekly);
    EXPECT_EQ(Money(), money);
    // The id comes twice in one request and once more in the next, yet 500 is paid a single time.
    Claim({kScoreFourHundredRuns, kScoreFourHundredRuns}, MissionType::Daily);
    const auto resent = Claim({kScoreFourHundredRuns}, MissionType::Daily);
    EXPECT_THAT(resent.missionUserData->dailyMission.claimedIDs, ElementsAre(kScoreFourHundredRuns));
    EXPECT_EQ(Money(), money + 500);
    EXPECT_EQ(backend.Stat(Counter::MissionsCompleted, StatType::WeeklyStats), 1);
}

TEST_F(MissionTest, ANewDayKeepsTheWeeksSetAndEndsYesterdaysClaims)
{
    OfferToday({kScoreFourHundredRuns});
    Count(Counter::Runs, 400);
    // The mission is complete but left unclaimed, so the next day's claim fails because the day is
    // over.
    const MissionUserData monday = Missions();
    const int money = Money();

    backend.clock.Advance(days(1));
    const auto result = Claim({kScoreFourHundredRuns}, MissionType::Daily);
    EXPECT_THAT(result.missionUserData->dailyMission.claimedIDs, IsEmpty());
    EXPECT_EQ(result.missionUserData->weeklyMission.activeMissionIDs, monday.weeklyMission.activeMissionIDs);
    EXPECT_EQ(Money(), money);
}

TEST_F(MissionTest, TheChallengerMissionOpensAndStartsCountingWhenTheStarterIsClaimed)
{
    const MissionUserData dealt = Missions();
    const auto& starter = dealt.starterMission;
    const auto& challenger = dealt.challengerMission;
    CountEverything();
    // Counters alone finish these seven steps. The others need CompleteStarterStep.
    EXPECT_THAT(Missions().starterMission.completedIDs, UnorderedElementsAre(35, 36, 37, 38, 39, 40, 41));
    Claim({starter.missionID}, MissionType::Newcomer_Starter);
    Claim(challenger.missionIDs, MissionType::Newcomer_Challenger);
    // Exactly what CountEverything added: neither early claim was counted as a completed mission.
    EXPECT_EQ(backend.Stat(Counter::MissionsCompleted), 100'000);

    for (const int step : starter.missionIDs)
        backend.With([&](Career& career) { CompleteStarterStep(career, static_cast<PlayerMissionCriteria>(step)); });
    // The steps are claimed first, then the mission's own id, which closes the starter and opens
    // the challenger.
    Claim(starter.missionIDs, MissionType::Newcomer_Starter);
    const auto result = Claim({starter.missionID}, MissionType::Newcomer_Starter);
    EXPECT_TRUE(result.missionUserData->starterMission.claimed());
    EXPECT_THAT(result.missionUserData->starterMission.completedIDs, SizeIs(starter.missionIDs.size()));
    EXPECT_THAT(result.packUserData->GetAvailablePacks(), Contains(Field(&UserPackEntry::packID, "gold")));
    // The counters already stand high, yet nothing is complete: the challenger counts from its
    // opening, so they must be raised again below.
    EXPECT_THAT(result.missionUserData->challengerMission.completedIDs, IsEmpty());

    CountEverything();
    Claim(challenger.missionIDs, MissionType::Newcomer_Challenger);
    Claim({challenger.missionID}, MissionType::Newcomer_Challenger);
    EXPECT_TRUE(Missions().challengerMission.claimed());
}

TEST_F(MissionTest, TheWeeksWinsEarnARewardThatWaitsAndIsPaidOnce)
{
    const auto design = DesignData::instance();
    // Fills in just the reward index and lets the mission data look up the matching step in the
    // design.
    const auto stepOf = [&](int index) {
        return *MissionUserData{.weeklyQuickMatchReward = index}.GetCurrentReward(*design, 10).entry;
    };
    const auto packsOf = [&](int index) { return Sum(stepOf(index).rewards, &RewardItemData::amount); };
    const auto packs = [&] { return backend.Read<PackUserData>().GetUnopenedPacks(); };
    const auto claim = [&] { return *backend.Call<AzureFunction::ClaimWeeklyQuickMatchReward>().missionUserData; };

    // One win short of step 1, so the week earns step 0. The claim that follows comes too early
    // and pays nothing.
    Count(Counter::QuickMatchWins, stepOf(1).wins - 1);
    EXPECT_EQ(claim().weeklyQuickMatchReward, 0);
    EXPECT_EQ(packs(), 0) << "The week has not ended";

    // A week without wins leaves it waiting.
    for (int week = 0; week < 2; ++week)
    {
        backend.clock.Advance(days(7));
        EXPECT_EQ(Missions().weeklyQuickMatchRewardState, WeeklyQuickMatchRewardState::Collect);
    }
    // Enough for step 1, but the waiting reward stays at index 0 until this week has ended too.
    Count(Counter::QuickMatchWins, stepOf(1).wins);
    EXPECT_EQ(Missions().weeklyQuickMatchReward, 0);

    backend.clock.Advance(days(7));
    EXPECT_EQ(Missions().weeklyQuickMatchReward, 1);
    // The unclaimed step 0 is paid out by itself when step 1 takes its place, so it is not lost.
    EXPECT_EQ(packs(), packsOf(0)) << "The older reward makes room";
    claim();
    const MissionUserData resent = claim();
    EXPECT_EQ(resent.weeklyQuickMatchRewardState, WeeklyQuickMatchRewardState::InProgress);
    // An index of -1 means that no reward is waiting. The second claim adds no packs.
    EXPECT_EQ(resent.weeklyQuickMatchReward, -1);
    EXPECT_EQ(packs(), packsOf(0) + packsOf(1));
}

TEST_F(MissionTest, EveryWeeklyRewardIsOneThatCanBeGrantedAndReported)
{
    const auto design = DesignData::instance();
    // Grants every reward of every tier in turn; an error logged for one of them would fail the
    // test in TearDown. None may edit the squad or the career XP.
    backend.With([&](Career& career) {
        for (const auto& tier : design->weeklyQuickMatchRewards)
            for (const auto& step : tier.rewards)
                for (const RewardItemData& reward : step.rewards)
                    Grant(career, reward, RewardSource::QuickMatchReward);
        EXPECT_FALSE(career.HasEdited<SquadUserData>() || career.HasEdited<CareerXPUserData>());
    });
}

TEST_F(MissionTest, ALevelsRewardIsPaidOnceItIsReachedAndOnlyOnce)
{
    const auto& levels = Databases::instance().careerXPDatabase().data;
    const auto claim = [&](int id) { return backend.Call<AzureFunction::RequestClaimCareerXPRewards>({{}, id}); };
    const int tokens = backend.Balance(Currency::Influence);
    // Row 0 holds the XP needed to reach level 1, while the reward for reaching it stands in row
    // 1.
    backend.With([&](Career& career) { GrantXP(career, levels[0].targetXP); });

    // A negative id, the starting level and a level not yet reached are all refused.
    for (const int id : {-1, 0, 2})
        EXPECT_FALSE(claim(id).financeResult) << id;
    claim(1);
    EXPECT_THAT(claim(1).careerXPUserData->claimed, ElementsAre(1));
    EXPECT_EQ(backend.Balance(Currency::Influence), tokens + levels[1].reward.amount);
}

}
}
