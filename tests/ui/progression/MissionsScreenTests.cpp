/*
 * Sets up missions and counters on the backend career, brings the records to the game, and checks
 * how the missions screen orders, labels, claims and links its rows. Arrange is the way in for the
 * fixture's changes: OfferToday and Count both go through it, and they run before Open so that the
 * screen is built from the new records. Rows() then reads the current screen afresh, and Claim and
 * TapTab act on it as a player would. The two rules tests call the screen's static functions on
 * hand-made records and need no app.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/MissionManager.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveRecords.h"
#include "ui/UiTest.h"
#include "ui/progression/missions/MissionsScreen.h"

using namespace ui;
using namespace testing;
using backend::Career;
using model::MissionType;
using Counter = model::PlayerStatsEnum;
using State = UIMissionsScreenWidget::State;

namespace
{

// These are mission IDs, not amounts. The targets come from the mission database and appear in the
// progress texts expected below: 3 missions, 400 runs and 15 wickets.
constexpr int kClaimThreeMissions = 0;
constexpr int kScoreFourHundredRuns = 3;
constexpr int kTakeFifteenWickets = 5;
// From here on the IDs are steps of the starter mission, looked for in the Newcomer tab's branch
// list and not among the daily rows.
constexpr int kSwapStarter = 32;
constexpr int kChangeFieldSetup = 33;
constexpr int kCompleteMatchPreparation = 40;
constexpr int kAdjustBattingOrder = 42;
constexpr int kAdjustBowlingOrder = 43;

struct MissionsScreenTest : UiTest
{
    /// Changes the career on the backend, and brings the game the records, as a result would.
    void Arrange(const std::function<void(Career&)>& change)
    {
        backend::Server& server = run->backend.server();
        server.WithCareer(app().GetPlayerID(), change);
        // A second call, so the records are read from the career as the first call left it. Both
        // records are applied because a mission's progress needs the player's counters as well as
        // the mission lists.
        server.WithCareer(app().GetPlayerID(), [&](Career& career) {
            game().Apply(career.Read<model::PlayerUserData>());
            game().Apply(career.Read<model::MissionUserData>());
        });
    }
    // Replaces today's list outright, so missions offered earlier are gone. Rows in the same state
    // are expected in the order given here.
    void OfferToday(const std::vector<int>& ids)
    {
        Arrange([&](Career& career) { career.Edit<model::MissionUserData>().dailyMission.activeMissionIDs = ids; });
    }
    // Adds to the counter and does not set it: counting 100 and then 300 leaves 400 more than
    // before.
    void Count(Counter counter, int amount)
    {
        Arrange([&](Career& career) { career.stats().Add(counter, amount); });
    }

    MissionsScreen& Open()
    {
        GoTo(game::Screen::MissionsScreen);
        Wait();
        return dynamic_cast<MissionsScreen&>(*manager->currentScreen());
    }
    scene::Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    // The index is the numeric value of MissionsScreen::State, so the toggles have to stand in the
    // order of that enum.
    void TapTab(int index)
    {
        Tap(scene::Node(manager->currentScreen(), "missionToggles").Each().at(index));
        Wait();
    }

    /// The rows shown, in their order.
    std::vector<UIMissionsScreenWidget*> Rows(std::string_view list = "m_NonBranchedMissionList") const
    {
        std::vector<UIMissionsScreenWidget*> rows;
        for (const scene::Node& entry : scene::Node(manager->currentScreen(), list).children())
            if (auto* row = entry.GetBehaviour<UIMissionsScreenWidget>(); row && entry.activeSelf())
                rows.push_back(row);
        return rows;
    }
    std::vector<int> ShownIDs(std::string_view list = "m_NonBranchedMissionList") const
    {
        std::vector<int> ids;
        for (const UIMissionsScreenWidget* row : Rows(list))
            ids.push_back(row->missionID());
        return ids;
    }
    static std::string ProgressText(const UIMissionsScreenWidget& row)
    {
        return scene::Label(scene::Node(&row, "barText")).text();
    }
    // The claim is settled and the screen given time before this returns, so callers can read
    // money, calls and rows straight away. The row may have moved by then, which is why they fetch
    // Rows() again.
    void Claim(const UIMissionsScreenWidget& row)
    {
        Tap(scene::Node(&row, "claimButton"));
        run->Settle();
        Wait();
    }
    int money() const { return game().financesManager.money(); }
};

// Of the six, 2 and 4 are completed but not claimed, 3 and 6 are not completed, and 1 and 5 are
// claimed, which gives 2, 4, 3, 6, 1, 5. The second argument names 4 before 2, yet 2 comes first:
// the order within a group is that of the first list.
TEST(MissionsScreenRules, ClaimableComeFirstThenThoseInProgressThenThoseClaimedEachInTheRecordsOrder)
{
    model::MissionBase family;
    family.completedIDs = {1, 2, 4, 5};
    family.claimedIDs = {1, 5};
    EXPECT_THAT(MissionsScreen::InShowingOrder({1, 2, 3, 4, 5, 6}, {4, 2}, family), ElementsAre(2, 4, 3, 6, 1, 5));
}

// Mission 31 is the starter itself, and 32 and 33 are its steps. Claiming both steps is not enough
// to move on; the tab turns to the challenger missions once 31 is among the claimed IDs too.
TEST(MissionsScreenRules, TheNewcomerTabKeepsTheStarterUntilItsOwnRewardIsClaimed)
{
    model::MissionUserData missions;
    missions.starterMission.missionID = 31;
    missions.starterMission.missionIDs = {32, 33};
    EXPECT_EQ(MissionsScreen::TypeOf(MissionsScreen::State::Newcomer, missions), MissionType::Newcomer_Starter);
    missions.starterMission.completedIDs = {32, 33};
    missions.starterMission.claimedIDs = {32, 33};
    EXPECT_EQ(MissionsScreen::TypeOf(MissionsScreen::State::Newcomer, missions), MissionType::Newcomer_Starter);
    missions.starterMission.claimedIDs.push_back(31);
    EXPECT_EQ(MissionsScreen::TypeOf(MissionsScreen::State::Newcomer, missions), MissionType::Newcomer_Challenger);
    EXPECT_EQ(MissionsScreen::TypeOf(MissionsScreen::State::Weekly, missions), MissionType::Weekly);
}

TEST_F(MissionsScreenTest, TwoClaimableMissionsOfferClaimAllWhichPaysEachOnce)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns, kTakeFifteenWickets});
    Count(Counter::Runs, 400);
    Open();
    // The 400 runs make that mission claimable, so it moves ahead of the two in progress, which
    // keep the order they were offered in.
    EXPECT_THAT(ShownIDs(), ElementsAre(kScoreFourHundredRuns, kClaimThreeMissions, kTakeFifteenWickets));
    // One claimable mission has its own row button; the button for all appears with the second.
    EXPECT_FALSE(Find("m_ClaimAllButton").IsSeen());
    EXPECT_EQ(Rows().front()->state(), State::Collect);
    EXPECT_EQ(ProgressText(*Rows().front()), "400/400");
    EXPECT_EQ(ProgressText(*Rows().back()), "0/15");

    Count(Counter::Wickets, 15);
    // The screen is left and entered again, so the rows read next come from an opening that
    // follows the new count.
    GoTo(game::Screen::HomeScreen);
    Open();
    EXPECT_THAT(ShownIDs(), ElementsAre(kScoreFourHundredRuns, kTakeFifteenWickets, kClaimThreeMissions));
    ASSERT_TRUE(Find("m_ClaimAllButton").IsSeen());
    Shoot("missions-claimable");

    const int before = money();
    Tap(Find("m_ClaimAllButton"));
    run->Settle();
    Wait();
    // Two rewards of 500 each.
    EXPECT_EQ(money(), before + 1000);
    EXPECT_FALSE(Find("m_ClaimAllButton").IsSeen());
    // The two claimed go to the foot of the list, after the mission that counts them.
    EXPECT_THAT(ShownIDs(), ElementsAre(kClaimThreeMissions, kScoreFourHundredRuns, kTakeFifteenWickets));
    EXPECT_EQ(Rows()[1]->state(), State::Collected);
    EXPECT_EQ(Rows()[2]->state(), State::Collected);
    // The two claims themselves count towards this mission, so it stands at 2 of 3 and is now the
    // one row still in progress.
    EXPECT_EQ(ProgressText(*Rows()[0]), "2/3");
    Shoot("missions-claimed");
}

TEST_F(MissionsScreenTest, ARowClaimsItsOwnMissionOnceAndThenShowsItClaimed)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns});
    Count(Counter::Runs, 400);
    Open();
    const int before = money();
    Claim(*Rows().front());
    EXPECT_EQ(money(), before + 500);
    EXPECT_EQ(CallsOf("ClaimMissionReward"), 1);
    // A claimed mission sinks to the end, so the row just claimed is looked for at the back and
    // not where it was tapped.
    ASSERT_EQ(Rows().back()->missionID(), kScoreFourHundredRuns);
    EXPECT_EQ(Rows().back()->state(), State::Collected);
    EXPECT_FALSE(scene::Node(Rows().back(), "claimButton").IsSeen());
}

TEST_F(MissionsScreenTest, ACountPastItsTargetIsShownAtTheTarget)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns});
    Count(Counter::Runs, 250);
    // Eight against a target of 3 must read 3/3, while 250 of 400, still below its target, is
    // shown as it is.
    Count(Counter::MissionsCompleted, 8);
    Open();
    // Keyed by mission ID, because a completed mission changes its place in the list. A row that
    // is not shown would leave an empty text here and fail the comparison.
    std::map<int, std::string> shown;
    for (const UIMissionsScreenWidget* row : Rows())
        shown[row->missionID()] = ProgressText(*row);
    EXPECT_EQ(shown[kClaimThreeMissions], "3/3");
    EXPECT_EQ(shown[kScoreFourHundredRuns], "250/400");
}

TEST_F(MissionsScreenTest, AMissionInProgressLeadsToWhereItIsPlayedOnceThatCanBeUsed)
{
    OfferToday({kClaimThreeMissions, kTakeFifteenWickets});
    Open();
    ASSERT_THAT(ShownIDs(), ElementsAre(kClaimThreeMissions, kTakeFifteenWickets));
    // The mission that counts other missions is not played anywhere, so it has no button to lead
    // on.
    EXPECT_FALSE(scene::Node(Rows().front(), "navButton").IsSeen());
    // Quick matches wait for a league.
    ASSERT_FALSE(game().leagueManager.CheckHasLeague());
    EXPECT_FALSE(scene::Node(Rows().back(), "navButton").IsSeen());

    TapTab(static_cast<int>(MissionsScreen::State::Newcomer));
    const auto steps = Rows("m_BranchMissionList");
    const auto fielding = std::ranges::find(steps, kChangeFieldSetup, &UIMissionsScreenWidget::missionID);
    // Must stop the test here: the iterator is followed on the next line, and end() cannot be.
    ASSERT_NE(fielding, steps.end());
    Tap(scene::Node(*fielding, "navButton"));
    EXPECT_EQ(ui().currentScreen(), game::Screen::FieldingSelectionScreen);
}

TEST_F(MissionsScreenTest, AnOrderMissionOpensItsOwnOrderAndAPreparationMissionHomesPage)
{
    Open();
    TapTab(static_cast<int>(MissionsScreen::State::Newcomer));
    const auto steps = Rows("m_BranchMissionList");
    // Scrolled into view, as a player would.
    const auto Step = [&](int id) -> UIMissionsScreenWidget* {
        const auto step = std::ranges::find(steps, id, &UIMissionsScreenWidget::missionID);
        // An ASSERT returns without a value and cannot be used in a lambda that returns a pointer.
        // The failure is recorded here, null is returned, and the caller's ASSERT ends the test.
        EXPECT_NE(step, steps.end()) << id;
        if (step == steps.end())
            return nullptr;
        const scene::ScrollView scroll(Find("m_ScrollRect"));
        scroll.SetOffset(scroll.OffsetToShow((*step)->node));
        Wait();
        return *step;
    };
    for (const auto& [id, order] : {std::pair(kAdjustBattingOrder, model::PlayerOrder::Batting),
                                    std::pair(kAdjustBowlingOrder, model::PlayerOrder::Bowling)})
    {
        UIMissionsScreenWidget* step = Step(id);
        ASSERT_NE(step, nullptr);
        Tap(scene::Node(step, "navButton"));
        EXPECT_EQ(ui().currentScreen(), game::Screen::PlayerOrderScreen) << id;
        // Both order missions open the same screen, so the side asked for is what tells them
        // apart. The latest request is the one that belongs to this tap.
        const auto opened = ui().Requested<game::PlayerOrderTab>();
        ASSERT_FALSE(opened.empty()) << id;
        EXPECT_EQ(opened.back().side, order) << id;
    }

    // The match preparation is found on home's first page, whichever page home showed last.
    UIMissionsScreenWidget* preparation = Step(kCompleteMatchPreparation);
    ASSERT_NE(preparation, nullptr);
    Tap(scene::Node(preparation, "navButton"));
    EXPECT_EQ(ui().currentScreen(), game::Screen::HomeScreen);
    const auto home = ui().Requested<game::HomePage>();
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home.front().section, "Home");
}

TEST_F(MissionsScreenTest, AClaimedPackLeadsStraightToItsReveal)
{
    OfferToday({kClaimThreeMissions});
    // Three completed missions meet the target of 3. As it is the one mission offered, its row is
    // the front one.
    Count(Counter::MissionsCompleted, 3);
    Open();
    Claim(*Rows().front());
    EXPECT_EQ(ui().currentScreen(), game::Screen::PackRevealScreen);
    ASSERT_EQ(ui().Requested<game::PackReveal>().size(), 1u);
    EXPECT_EQ(ui().Requested<game::PackReveal>().front().packID, "silver");
    // The reveal must not replace the claim: the game's own record has to hold the mission as
    // claimed by the time the pack is shown.
    EXPECT_TRUE(game().missionManager.data().dailyMission.HasClaimed(kClaimThreeMissions));
}

TEST_F(MissionsScreenTest, TheNewcomerTabListsTheStarterStepsWithADoneStepAsOneOfOne)
{
    Open();
    TapTab(static_cast<int>(MissionsScreen::State::Newcomer));
    EXPECT_EQ(Find("m_BranchMissionMain").IsSeen(), true);
    EXPECT_FALSE(Find("timerContainer").IsSeen());
    const auto steps = Rows("m_BranchMissionList");
    ASSERT_FALSE(steps.empty());
    // A step has no count of its own to show, so it reads as 0 of 1 until it is done and 1 of 1
    // after.
    EXPECT_EQ(ProgressText(*steps.front()), "0/1");

    Arrange([](Career& career) {
        // The step is marked done directly in the record, without a counter. It is completed but
        // not claimed, so it is expected first in the list and ready to collect.
        career.Edit<model::MissionUserData>().starterMission.completedIDs.push_back(kSwapStarter);
    });
    GoTo(game::Screen::HomeScreen);
    // The screen reopens on the tab it was left on.
    Open();
    EXPECT_EQ(dynamic_cast<MissionsScreen&>(*manager->currentScreen()).state(), MissionsScreen::State::Newcomer);
    const auto again = Rows("m_BranchMissionList");
    ASSERT_EQ(again.front()->missionID(), kSwapStarter);
    EXPECT_EQ(again.front()->state(), State::Collect);
    EXPECT_EQ(ProgressText(*again.front()), "1/1");
    Shoot("missions-newcomer");
}

// Claims a mission first, so that there is something for the new day to clear. An empty claimed
// list at the end then shows that the record was really renewed.
TEST_F(MissionsScreenTest, TheCountdownReachingZeroBringsTheNextDaysMissions)
{
    OfferToday({kClaimThreeMissions, kScoreFourHundredRuns});
    Count(Counter::Runs, 400);
    Open();
    Claim(*Rows().front());
    ASSERT_FALSE(game().missionManager.data().dailyMission.claimedIDs.empty());

    // To twenty seconds before midnight, and on the missions screen across it.
    GoTo(game::Screen::HomeScreen);
    clock.Advance(std::chrono::hours(12) - std::chrono::seconds(20));
    Wait();
    Open();
    EXPECT_THAT(scene::Label(Find("timer")).text(), EndsWith("s"));
    // Outlasts the twenty seconds left, so the timer passes zero while the screen is open. A few
    // seconds into the new day it then reads 23 hours and some minutes.
    Wait(std::chrono::seconds(25));
    run->Settle();
    Wait();
    EXPECT_EQ(CallsOf("RefreshWeeklyQuickMatchRewardState"), 1);
    EXPECT_THAT(game().missionManager.data().dailyMission.claimedIDs, IsEmpty());
    for (const UIMissionsScreenWidget* row : Rows())
        EXPECT_EQ(row->state(), State::Normal);
    EXPECT_THAT(scene::Label(Find("timer")).text(), StartsWith("23h"));
}

}

TEST_F(MissionsScreenTest, EveryPackOfTheMissionsRewardsShowsItsWholeNameInEnglishAndGerman)
{
    std::vector<int> daily, weekly;
    // Gathers the enabled missions that pay a pack. The split is Daily or not, so packs of any
    // other mission type are put on the weekly list.
    for (const model::MissionDatabaseEntry& mission : model::Databases::instance().missionDatabase().database)
        if (mission.enabled && mission.reward.itemType == model::RewardItemType::Pack)
            (mission.type == MissionType::Daily ? daily : weekly).push_back(mission.id);
    ASSERT_FALSE(daily.empty());
    OfferToday(daily);
    Arrange([&](Career& career) { career.Edit<model::MissionUserData>().weeklyMission.activeMissionIDs = weekly; });

    for (GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SCOPED_TRACE(static_cast<int>(language));
        // Set before the screen is opened, so its texts are built in this language.
        SetLanguage(language);
        Open();
        std::vector<scene::Node> names;
        for (MissionsScreen::State tab :
             {MissionsScreen::State::Daily, MissionsScreen::State::Weekly, MissionsScreen::State::Newcomer})
        {
            TapTab(static_cast<int>(tab));
            Wait(std::chrono::seconds(1));
            const std::vector<scene::Node> shown = ShownNodesNamed(manager->currentScreen()->node, "packName");
            // Without this a tab that shows no pack names would pass, as the loop below would have
            // nothing to check.
            EXPECT_FALSE(shown.empty()) << "tab " << static_cast<int>(tab);
            for (const scene::Node& name : shown)
            {
                EXPECT_FALSE(name.GetString("value").empty());
                // The full name is printed on failure, which tells which pack is too long for its
                // label.
                EXPECT_FALSE(name.GetBool("truncated")) << name.GetString("value");
            }
        }
        Shoot(language == GameLanguage::German ? "missions-pack-rewards-de" : "missions-pack-rewards");
        // Leaves the screen, so the next language starts from a fresh opening.
        GoTo(game::Screen::HomeScreen);
    }
}
