#include "engine/delivery/InningState.h"
#include "engine/match/PracticeMatch.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/match/MatchManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "model/text/Icons.h"
#include "ui/UiTest.h"
#include "ui/match/flow/MatchScoreText.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"

#include <fmt/format.h>

using namespace scene;
using namespace ui;
using engine::SimData;
using engine::SimTeam;

namespace
{

struct MatchWidgetsTest : UiTest
{
    std::shared_ptr<SimData> PlayedMatch(int64_t id = 7101, model::MatchMode mode = model::MatchMode::Quick)
    {
        std::shared_ptr<SimData> created;
        game().matchManager.CreateSimDataAsync(
            {.matchData = {.id = id, .x = "Vipers", .y = game().team().playfabID, .r = 0},
             .startTime = game().now() + std::chrono::hours(1),
             .loadType = game::MatchLoadType::CreateOnly,
             .matchMode = mode,
             .simulate = true,
             .opponent = std::make_shared<model::Team>(engine::MakeSide("Vipers", 55, int32_t(id)))},
            [&](std::shared_ptr<SimData> match) { created = std::move(match); });
        game().matchManager.TryPrepareSimDataForRun(*created);
        created->CompleteMatch();
        return created;
    }

    static std::string Text(const Node& root, std::string_view name) { return root.FindDeep(name).GetString("value"); }

    const model::CareerXPDatabaseEntry& TierRow() const
    {
        const auto* row = model::Databases::instance().careerXPDatabase().GetEntryByCareerLevel(
            game().careerXPManager.careerXPUserData().tierID);
        EXPECT_NE(row, nullptr);
        return *row;
    }
};

}

TEST_F(MatchWidgetsTest, TheMatchCompleteDialogShowsBothSidesTheMarginAndWhatTheResultPays)
{
    const std::shared_ptr<SimData> match = PlayedMatch();
    int continued = 0;
    auto& dialog = GetDialog<UIMatchCompleteDialogBox>();
    dialog.Show(match, true, [&] { ++continued; });
    Wait();
    const Node root = dialog.node;
    ASSERT_TRUE(dialog.IsShown());
    const bool won = match->HasPlayerWon();
    EXPECT_EQ(root.FindDeep("wonContainers").activeSelf(), won);
    EXPECT_EQ(root.FindDeep("lostContainers").activeSelf(), !won);
    EXPECT_FALSE(root.FindDeep("drawContainers").activeSelf());
    EXPECT_FALSE(root.FindDeep("showIfTutorialContainers").activeSelf());

    // Each side's score, overs and balls, and run rate, in the order of the match's sides.
    const std::vector<Node> results = root.FindDeep("resultLabels").Each();
    const std::vector<Node> overs = root.FindDeep("overLabels").Each();
    ASSERT_EQ(results.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        const SimTeam& side = *match->teams()[i];
        EXPECT_EQ(results[i].GetString("value"), side.GetMatchResult());
        EXPECT_EQ(overs[i].GetString("value"), MatchScoreText::OversAndBalls(side) + " ov.");
        EXPECT_THAT(overs[i].GetString("value"), testing::Not(testing::HasSubstr(".6")));
    }
    const MatchScoreText::Margin margin = MatchScoreText::ResultMargin(*match);
    EXPECT_EQ(Text(root, "resultDescription"), fmt::format("{} won by {} {}", match->GetWinner()->name(), margin.amount,
                                                           margin.isByRuns ? "runs" : "wickets"));

    // A quick match pays the tier's quick-match amounts, named by the result.
    const model::CareerXPDatabaseEntry& row = TierRow();
    const int money = won ? row.quickMatchSCWin : row.quickMatchSCLoss;
    const int xp = won ? row.quickMatchXPWin : row.quickMatchXPLoss;
    EXPECT_EQ(root.FindDeep("scContainer").activeSelf(), money > 0);
    EXPECT_EQ(Text(root, "scText"), won ? "Victory reward" : "Match reward");
    EXPECT_EQ(Text(root, "scAmount"), GameUtility::GetAutoScaledCurrencyString(money, GameUtility::CurrencyMode::Full,
                                                                               model::Currency::Money, true, true));
    EXPECT_EQ(root.FindDeep("xpContainer").activeSelf(), xp > 0);
    EXPECT_EQ(Text(root, "xpAmount"), GameUtility::GetXPChangeText(xp));
    Shoot("match-complete");

    // Continue runs the action once, however often it is pressed.
    Tap(root.FindDeep("continueButton"));
    Tap(root.FindDeep("continueButton"));
    Wait();
    EXPECT_EQ(continued, 1);
}

TEST_F(MatchWidgetsTest, AChaseIsWonByWicketsEvenOffTheLastBallAndTheSideBattingFirstWinsByRuns)
{
    const std::shared_ptr<SimData> match = PlayedMatch(7102);
    SimTeam& first = match->inningFirstHalf().battingTeam();
    SimTeam& second = match->inningSecondHalf().battingTeam();
    const struct
    {
        int firstRuns, secondRuns, secondWickets;
        std::string line;
    } cases[] = {
        // Whether or not the chase took every over, its margin is the wickets in hand.
        {150, 151, 3, second.name() + " won by 7 wickets"},
        {150, 120, 10, first.name() + " won by 30 runs"},
    };
    auto& dialog = GetDialog<UIMatchCompleteDialogBox>();
    for (const auto& c : cases)
    {
        first.runs = c.firstRuns;
        second.runs = c.secondRuns;
        second.wickets = c.secondWickets;
        dialog.Show(match, false, {});
        Wait();
        EXPECT_EQ(Text(dialog.node, "resultDescription"), c.line);
    }
}

TEST_F(MatchWidgetsTest, ALeagueMatchPaysTheDailyAmountsAndNoEventTokens)
{
    const std::shared_ptr<SimData> match = PlayedMatch(7103, model::MatchMode::Live);
    auto& dialog = GetDialog<UIMatchCompleteDialogBox>();
    dialog.Show(match, false, {});
    Wait();
    const model::CareerXPDatabaseEntry& row = TierRow();
    const int money = match->HasPlayerWon() ? row.dailyMatchSCWin : row.dailyMatchSCLoss;
    EXPECT_EQ(Text(dialog.node, "scAmount"),
              GameUtility::GetAutoScaledCurrencyString(money, GameUtility::CurrencyMode::Full, model::Currency::Money,
                                                       true, true));
    EXPECT_FALSE(dialog.node.FindDeep("eventStoreTokenContainer").activeSelf());
}
