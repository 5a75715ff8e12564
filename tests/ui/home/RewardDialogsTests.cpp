/*
 * Checks the reward dialogs in two ways. The rule tests call static functions without opening a
 * dialog: how league placements group into bands, how packs are listed and how full a tier's bar
 * is. The others open a dialog on the test career, let it settle and read the nodes it filled.
 * Where a test needs wins or a weekly reward state, it writes them into the save before Show, so
 * that the dialog opens on them.
 */
#include "ui/UiTest.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "ui/home/dialogs/UIQuickMatchRewardsDialogBox.h"
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"
#include "ui/home/dialogs/UITierRewardsDialogBox.h"

namespace
{

using ui::UIRewardsPerTierDialogBox;

struct RewardDialogsTest : UiTest
{
    template <class T>
    T& Dialog()
    {
        return manager->dialogBoxManager.GetDialog<T>();
    }
};

TEST(RewardDialogRules, LeagueBandsAreHeadedByTheirFirstPlace)
{
    const std::vector<model::LeagueRewardEntry> rewards = {
        {.placement = 1, .bandID = 0}, {.placement = 6, .bandID = 3}, {.placement = 7, .bandID = 3},
        {.placement = 8, .bandID = 3}, {.placement = 2, .bandID = 1},
    };
    const auto bands = ui::UIRewardsPerTierList::Bands(rewards);
    // Placements that share a bandID fold into one band, and the bands keep the order in which the
    // list first names them: 0, 3, 1. Band 3 is therefore the second, spanning places 6 to 8.
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[1].first->bandID, 3);
    EXPECT_EQ(bands[1].topPlacement, 6);
    EXPECT_EQ(bands[1].bottomPlacement, 8);
    EXPECT_EQ(ui::UIRewardsPerTierEntry::GetPositionText(6), Localisation::Localise(MainText(1862)));
    // The heading is chosen by the band's first place: 9 stands for a band of two places, joined
    // by a dash, and 11 heads no band, so its text is empty.
    EXPECT_EQ(ui::UIRewardsPerTierEntry::GetPositionText(9),
              GameUtility::FormatPosition(9) + " - " + GameUtility::FormatPosition(10));
    EXPECT_EQ(ui::UIRewardsPerTierEntry::GetPositionText(11), "");
}

TEST(RewardDialogRules, AClaimRevealsEachPackAsOftenAsItsAmount)
{
    const model::WeeklyQuickMatchRewardEntry step{
        .wins = 10, .rewards = {{model::RewardItemType::Pack, "gold", 2}, {model::RewardItemType::Pack, "silver", 1}}};
    // ElementsAre compares the order too: an amount of 2 for gold and 1 for silver becomes three
    // entries, in the order of the rewards.
    EXPECT_THAT(ui::UIQuickMatchRewardsDialogBox::PackList(step), testing::ElementsAre("gold", "gold", "silver"));
}

TEST(RewardDialogRules, TheLastTierShowsAFullBar)
{
    model::CareerXPUserData record{.tierID = 3, .currentLevelXP = 50};
    // The record is on tier 3, so tier 2 lies behind it and is full, while tier 4 lies ahead and
    // is empty; the 50 XP count for neither.
    EXPECT_FLOAT_EQ(ui::UITierRewardEntry::Progress(2, record), 1);
    EXPECT_FLOAT_EQ(ui::UITierRewardEntry::Progress(4, record), 0);
    // The last tier has no target to divide by.
    const int last = model::Databases::instance().careerXPDatabase().EntryCount() - 1;
    record.tierID = last;
    EXPECT_FLOAT_EQ(ui::UITierRewardEntry::Progress(last, record), 1);
}

TEST_F(RewardDialogsTest, TheWeeklyLadderListsEveryStepWhileNoRewardWaits)
{
    auto& weekly = Dialog<ui::UIQuickMatchRewardsDialogBox>();
    weekly.Show();
    Wait();
    EXPECT_FALSE(weekly.node.FindDeep("showIfHasRewardContainer").activeSelf());
    EXPECT_TRUE(weekly.node.FindDeep("hideIfHasRewardContainer").activeSelf());
    EXPECT_FALSE(weekly.node.FindDeep("rewardList").children().empty());
    Shoot("weekly-quick-match");

    Tap(weekly.node.FindDeep("showRewardButton"));
    Wait();
    auto& table = Dialog<UIRewardsPerTierDialogBox>();
    EXPECT_TRUE(table.IsShown());
    EXPECT_EQ(table.mMode, UIRewardsPerTierDialogBox::Mode::WeeklyQuickmatchReward);
    Shoot("rewards-per-tier-weekly");
}

TEST_F(RewardDialogsTest, AStepPastItsTargetShowsItsTargetReachedAndAFullBar)
{
    auto* weekly = game().save().playerUserData->playerStats.GetStats(model::StatType::WeeklyStats);
    ASSERT_NE(weekly, nullptr);
    // Four wins pass the smaller targets: a step with a target of 3 must read 3, where the raw
    // count would read 4, and one with a target of 10 reads 4.
    weekly->AddStat(model::PlayerStatsEnum::QuickMatchWins, 4);
    auto& dialog = Dialog<ui::UIQuickMatchRewardsDialogBox>();
    dialog.Show();
    Wait();
    int steps = 0;
    for (const scene::Node& step : dialog.node.FindDeep("rewardList").children())
    {
        if (!step.activeSelf() || !step.FindDeep("target"))
            continue;
        ++steps;
        const int target = std::stoi(step.FindDeep("target").GetString("value"));
        const int shown = std::stoi(step.FindDeep("current").GetString("value"));
        EXPECT_EQ(shown, std::min(4, target)) << step.GetPath();
        EXPECT_LE(step.FindDeep("progressFill").GetFloat("value"), 1.0f) << step.GetPath();
    }
    // Rows that are inactive or have no target are skipped above, so this count keeps the test
    // from passing on a ladder where nothing was compared.
    EXPECT_GE(steps, 2);
}

TEST_F(RewardDialogsTest, AStepReachedThisWeekIsNotTickedAsPaidBeforeItsRewardComes)
{
    using State = ui::UIQuickMatchRewardEntry::State;
    game()
        .save()
        .playerUserData->playerStats.GetStats(model::StatType::WeeklyStats)
        ->AddStat(model::PlayerStatsEnum::QuickMatchWins, 4);
    // The week goes on, and the record names the step reached: its reward is paid once the week ends.
    model::MissionUserData& missions = *game().save().missionUserData;
    // Steps count from zero here, so 1 names the second step. Four wins have reached it, which
    // makes the third, states[2], the one being played for.
    missions.weeklyQuickMatchReward = 1;
    missions.weeklyQuickMatchRewardState = model::WeeklyQuickMatchRewardState::InProgress;
    auto& dialog = Dialog<ui::UIQuickMatchRewardsDialogBox>();
    dialog.Show();
    Wait();
    std::vector<State> states;
    for (const scene::Node& step : dialog.node.FindDeep("rewardList").children())
        if (const auto* entry = step.GetBehaviour<ui::UIQuickMatchRewardEntry>(); entry && step.activeSelf())
            states.push_back(entry->state());
    ASSERT_GE(states.size(), 3u);
    EXPECT_THAT(states, testing::Not(testing::Contains(State::Completed)));
    EXPECT_EQ(states[2], State::InProgress);
    Shoot("weekly-quick-match-under-way");
}

TEST_F(RewardDialogsTest, TheHeadingNamesTheLevelThatHomeShowsAndAWaitingRewardStandsOnceBesideItsClaim)
{
    auto* weekly = game().save().playerUserData->playerStats.GetStats(model::StatType::WeeklyStats);
    ASSERT_NE(weekly, nullptr);
    // A single win reaches the first step, so during the week the heading is level 2, whether the
    // record names that step with 0 or names none with -1. Only the Collect state turns it back to
    // level 1.
    weekly->AddStat(model::PlayerStatsEnum::QuickMatchWins, 1);
    const auto level = [](int n) { return Localisation::Localise(MainText(1326), {.intValue1 = n}); };
    const struct
    {
        int waiting;
        model::WeeklyQuickMatchRewardState state;
        int heading;
    } cases[] = {
        // The first step is reached as the week goes on, and the record names it: the second is being played for,
        // as home says, and nothing waits until the week ends.
        {0, model::WeeklyQuickMatchRewardState::InProgress, 2},
        {-1, model::WeeklyQuickMatchRewardState::InProgress, 2},
        // The week has ended on the first step, whose reward waits to be claimed: home shows that one.
        {0, model::WeeklyQuickMatchRewardState::Collect, 1},
    };
    model::MissionUserData& missions = *game().save().missionUserData;
    auto& dialog = Dialog<ui::UIQuickMatchRewardsDialogBox>();
    for (const auto& c : cases)
    {
        missions.weeklyQuickMatchReward = c.waiting;
        missions.weeklyQuickMatchRewardState = c.state;
        dialog.Show();
        Wait();
        EXPECT_EQ(dialog.node.FindDeep("latestRank").GetString("value"), level(c.heading)) << c.waiting;
        const bool collect = c.state == model::WeeklyQuickMatchRewardState::Collect;
        EXPECT_EQ(dialog.node.FindDeep("showIfHasRewardContainer").activeSelf(), collect) << c.waiting;
        int cards = 0;
        // Counts the visible labels that read level 1. A waiting reward has a container of its
        // own, and the ladder must not list the same step again, so a total of 2 would mean that
        // it is shown twice.
        for (const scene::Node& rank : dialog.node.FindDeep("rank").Each())
            cards += rank.activeInHierarchy() && rank.GetString("value") == level(1);
        EXPECT_EQ(cards, 1) << c.waiting;
        dialog.Hide();
        Wait();
    }
}

TEST_F(RewardDialogsTest, TheTableOpensOnTheOwnTierAndMarksItAlone)
{
    auto& table = Dialog<UIRewardsPerTierDialogBox>();
    table.ShowMatchReward();
    Wait();
    EXPECT_TRUE(table.node.FindDeep("currentTierContainers").activeSelf());
    Shoot("rewards-per-tier-match");
    // Picking the tier after the player's own must take the mark away. The league table opened
    // next has to start on the own tier again, not on the one picked here.
    table.OnSelectTiers(UIRewardsPerTierDialogBox::GetCurrentTierForDropdownIndex() + 1);
    EXPECT_FALSE(table.node.FindDeep("currentTierContainers").activeSelf());
    table.ShowLeagueReward();
    Wait();
    EXPECT_TRUE(table.node.FindDeep("currentTierContainers").activeSelf());
    Shoot("rewards-per-tier-league");
}

TEST_F(RewardDialogsTest, EveryPackOfTheTablesShowsOnItsTile)
{
    auto& table = Dialog<UIRewardsPerTierDialogBox>();
    // Both members are called through pointers on the same dialog, with no Hide between them, so
    // the second table also has to replace the tiles of the first.
    for (const auto show :
         {&UIRewardsPerTierDialogBox::ShowLeagueReward, &UIRewardsPerTierDialogBox::ShowWeeklyQuickmatchReward})
    {
        (table.*show)();
        Wait();
        int packs = 0;
        for (const scene::Node& tile : table.node.FindDeep("tileReward").Each())
        {
            if (!tile.activeInHierarchy())
                continue;
            ++packs;
            EXPECT_TRUE(tile.FindDeep("m_PackContainers").activeSelf()) << tile.GetPath();
            EXPECT_FALSE(tile.FindDeep("m_RewardTexts").GetString("value").empty()) << tile.GetPath();
        }
        // Hidden tiles are skipped, so without this check a table that shows no tile at all would
        // pass.
        EXPECT_GT(packs, 0);
    }
}

TEST_F(RewardDialogsTest, TheCareerRoadShowsEveryTier)
{
    auto& road = Dialog<ui::UITierRewardsDialogBox>();
    road.Show();
    Wait();
    EXPECT_GT(road.node.FindDeep("rewardGrid").children().size(), 5u);
    Shoot("career-road");
    // A tier is reached or has a locked reward; the first, which has none, shows only that it is reached.
    int reached = 0;
    for (const scene::Node& row : road.node.FindDeep("rewardGrid").children())
    {
        if (!row.activeInHierarchy())
            continue;
        const bool done = row.FindDeep("completedContainers").activeInHierarchy();
        reached += done;
        EXPECT_FALSE(done && row.FindDeep("lockedContainers").activeInHierarchy()) << row.GetPath();
    }
    // A new career already stands on the first tier, so at least that row must be marked as
    // reached.
    EXPECT_GE(reached, 1);
}

}
