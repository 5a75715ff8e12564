/*
 * Puts a season into the title data and league wins into the career, then checks the season end
 * screen's cards, its ladder of stages and the finished card on the notification slider.
 * StartSeason and WinLeagues have to run before Open, as the screen is read once it has opened.
 * Find, Entries and Text then read whichever screen is current. Stage indexes count from 0 in the
 * code, while the levels shown count from 1.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "client/Client.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveRecords.h"
#include "ui/UiTest.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"
#include "ui/progression/season/SeasonEndScreen.h"

using namespace ui;
using namespace testing;
using backend::Career;
using StageState = UISeasonEndRewardInfoWidget::State;

namespace
{

constexpr int kTeamRatingSeries = 0;

struct SeasonEndScreenTest : UiTest
{
    // Makes a thirty-day season with twenty days gone and ten to go, measured from the game's
    // clock and not the machine's.
    void StartSeason()
    {
        client::TitleDataManager& titles = app().client.titleDataManager;
        const auto before = titles.GetData<model::SeasonGlobalData>();
        // Starts from a copy of the data already there, so replacing activeSeason leaves its other
        // fields as they were. With no data yet, a default one is used.
        model::SeasonGlobalData seasons = before ? *before : model::SeasonGlobalData{};
        seasons.activeSeason = model::SeasonData{.uid = "spring",
                                                 .iteration = 3,
                                                 .startTimeUTC = ToTicks(game().now() - std::chrono::days(20)),
                                                 .endTimeUTC = ToTicks(game().now() + std::chrono::days(10))};
        titles.SetData(seasons);
    }
    void WinLeagues(int count)
    {
        backend::Server& server = run->backend.server();
        // The wins are added on the backend first, and a second call brings the player's record to
        // the game, which is what the screen reads.
        server.WithCareer(app().GetPlayerID(),
                          [&](Career& career) { career.stats().Add(model::PlayerStatsEnum::LeagueWins, count); });
        server.WithCareer(app().GetPlayerID(),
                          [&](Career& career) { game().Apply(career.Read<model::PlayerUserData>()); });
    }

    SeasonEndScreen& Open()
    {
        GoTo(game::Screen::SeasonEndScreen);
        Wait();
        return dynamic_cast<SeasonEndScreen&>(*manager->currentScreen());
    }
    scene::Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }

    // T is the widget looked for, so one function serves both the cards and the ladder's stages.
    // Children without that widget, or switched off, are skipped.
    template <class T>
    std::vector<T*> Entries(std::string_view list) const
    {
        std::vector<T*> entries;
        for (const scene::Node& entry : scene::Node(manager->currentScreen(), list).children())
            if (auto* widget = entry.GetBehaviour<T>(); widget && entry.activeSelf())
                entries.push_back(widget);
        return entries;
    }
    static std::string Text(const scene::Behaviour* owner, std::string_view name)
    {
        return scene::Label(scene::Node(owner, name)).text();
    }
};

// With two stages completed, indexes 0 and 1 are Complete, index 2 is Current, and 3 and 4 are
// Incomplete.
TEST(SeasonEndScreenRules, StagesBeforeTheCompletedCountAreDoneTheNextIsPlayedForAndTheRestWait)
{
    const StageState expected[] = {StageState::Complete, StageState::Complete, StageState::Current,
                                   StageState::Incomplete, StageState::Incomplete};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SeasonEndScreen::GetState(i, 2), expected[i]) << i;
}

TEST_F(SeasonEndScreenTest, BetweenSeasonsTheScreenSaysNoneIsRunning)
{
    // Confirms the starting state: without StartSeason there must be no active season, or the
    // checks below would mean nothing.
    ASSERT_FALSE(model::SeasonGlobalData::instance()->GetActiveSeason());
    Open();
    EXPECT_TRUE(Find("noSeasonContainer").IsSeen());
    EXPECT_FALSE(Find("m_MissionList").IsSeen());
    EXPECT_FALSE(Find("m_SeasonEndTimerText").IsSeen());
    Shoot("season-end-none");
}

TEST_F(SeasonEndScreenTest, InASeasonEachSeriesShowsItsStageAndItsLadder)
{
    StartSeason();
    WinLeagues(2);
    Open();
    EXPECT_FALSE(Find("noSeasonContainer").IsSeen());
    // The season ends ten days after StartSeason, and a moment has passed since, so the whole days
    // left are 9 and the hours 23.
    EXPECT_THAT(scene::Label(Find("m_SeasonEndTimerText")).text(), StartsWith("9d 23h"));
    const auto cards = Entries<UISeasonEndMissionWidget>("m_MissionList");
    // One card for each series, not for each stage; the stages appear in the ladder opened from a
    // card.
    ASSERT_EQ(cards.size(), model::Databases::instance().eosMissionDatabase().GetHeaderMissions().size());
    Shoot("season-end");

    // Two league wins of five: the card plays for the third.
    const auto wins = std::ranges::find_if(
        cards, [](const auto* card) { return card->mission()->type == model::EOSMissionType::LeagueWins; });
    ASSERT_NE(wins, cards.end());
    EXPECT_EQ(Text(*wins, "m_CurrentProgress"), "2");
    EXPECT_EQ(Text(*wins, "m_TargetProgress"), "3");
    EXPECT_EQ(Text(*wins, "m_CurrentMilestone"), "2");
    EXPECT_EQ(Text(*wins, "m_TotalMilestones"), "5");
    // 0 is a series still being played; the finished one on the slider below has 1.
    EXPECT_EQ((*wins)->state(), 0);

    // The squad's rating is no whole number, and counts by the points it has reached.
    const auto rating = std::ranges::find_if(
        cards, [](const auto* card) { return card->mission()->type == model::EOSMissionType::OVR; });
    ASSERT_NE(rating, cards.end());
    EXPECT_EQ(Text(*rating, "m_TargetProgress"), "55");
    // Digits alone: a rating with a decimal part would not match. The value itself is left open,
    // as it depends on the squad.
    EXPECT_THAT(Text(*rating, "m_CurrentProgress"), MatchesRegex("[0-9]+"));
    EXPECT_EQ(Text(*rating, "m_Description"), "Reach a team rating of 55");

    Tap(scene::Node(*wins, "m_ViewRewardsButton"));
    Wait();
    ASSERT_TRUE(Find("m_RewardDialogContainer").IsSeen());
    const auto stages = Entries<UISeasonEndRewardInfoWidget>("m_SubMissionList");
    ASSERT_EQ(stages.size(), 5u);
    const StageState expected[] = {StageState::Complete, StageState::Complete, StageState::Current,
                                   StageState::Incomplete, StageState::Incomplete};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stages[i]->state(), expected[i]) << i;
    // Two of three wins is 66.7 percent, shown rounded and not cut to 66.
    EXPECT_EQ(Text(stages[2], "m_SliderProgressText"), "67%");
    // Two wins against a first stage of one: shown against its target, the count stops at it.
    EXPECT_EQ(Text(stages[0], "m_GoalText"), "1");
    EXPECT_EQ(Text(stages[0], "m_ProgressText"), "1");
    EXPECT_EQ(Text(stages[1], "m_ProgressText"), "2");
    // The stage at index 3 is level 4, so the one to finish before it is level 3.
    EXPECT_EQ(Text(stages[3], "m_UnlockPreviousText"), "Complete level 3 first");
    EXPECT_EQ(Text(stages[4], "m_RankText"), "Level 5");
    Shoot("season-end-ladder");

    // The back key closes the ladder before it leaves.
    EXPECT_EQ(manager->OnBackButton(), game::NavigationResult::HandledByScreen);
    Wait();
    EXPECT_FALSE(Find("m_RewardDialogContainer").IsSeen());
}

TEST_F(SeasonEndScreenTest, AFinishedSeriesOnTheSliderShowsEveryStageAndTheirWholePay)
{
    auto& slider = manager->dialogBoxManager.GetDialog<NotificationSliderDialogBox>();
    // The slider is given the finished series' ID directly, so this needs neither a season nor any
    // wins.
    slider.ShowEOSMissionComplete({kTeamRatingSeries});
    Wait(std::chrono::milliseconds(300));
    const auto* card = slider.node.FindDeep("eosMissionEntry").GetBehaviour<UISeasonEndMissionWidget>();
    ASSERT_TRUE(card);
    EXPECT_EQ(Text(card, "m_CurrentProgress"), "5");
    EXPECT_EQ(Text(card, "m_TargetProgress"), "5");
    // The finished card sums the rewards of all the stages and shows the total in short form.
    EXPECT_THAT(Text(card, "m_RewardTexts"), EndsWith("1.5k"));
    EXPECT_EQ(card->state(), 1);
    // The card is the same widget as on the season screen, but here it does not offer the way to
    // the ladder.
    EXPECT_FALSE(scene::Node(card, "m_ViewRewardsButton").IsSeen());
}

}
