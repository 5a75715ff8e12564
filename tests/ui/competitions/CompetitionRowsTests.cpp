/*
 * Checks the small widgets that show a club's league figures: times, result pips, prizes,
 * preparation and lines of match history. The plain tests call static functions with given numbers
 * and need no running game. The others place a LeagueBench, which holds the widgets side by side,
 * call Setup on them and read their labels back. The widget with the season's standing needs the
 * league joined first, as it reads the league's saved data.
 */
#include "game/career/LeagueManager.h"
#include "ui/UiTest.h"
#include "ui/competitions/CompetitionRows.h"
#include "ui/competitions/LeagueBench.h"
#include "ui/widgets/HomeCompetitionWidgets.h"

using namespace std::chrono_literals;
using model::MatchResult;
using ui::UICareerLeagueWidget;
using ui::UIMatchPrepWidget;

namespace
{

using CompetitionWidgets = UiTest;

}

// The texts and their number slots come with the game, so this runs over a career.
TEST_F(CompetitionWidgets, TheTimeToAStartIsToldInTheLargestUnitThatItFillsRoundedUp)
{
    // A larger unit is used once the time is more than one of it, and the part left over counts as
    // a whole: 36 hours are 1.5 days and read "2 days", 80 seconds read "2 minutes". Exactly one
    // hour does not pass that mark and stays "60 minutes".
    const struct
    {
        TimeSpan time;
        std::string text;
    } cases[] = {
        {36h, "2 days"}, {90min, "2 hours"}, {50s, "50 seconds"}, {80s, "2 minutes"}, {1h, "60 minutes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::UILeagueQualificationEntry::TimeToStartText(c.time), c.text);
}

TEST(CompetitionRows, ThePipsShowTheLatestResultsAndEmptyOnesAfterThem)
{
    using enum MatchResult;
    const std::vector<MatchResult> three = {Win, Lose, Draw};
    // Count, the enumerator after the real results, stands for an empty pip, so three results on
    // five pips end in two of them.
    EXPECT_EQ(UICareerLeagueWidget::Pips(three, 5), (std::vector{Win, Lose, Draw, Count, Count}));
    const std::vector<MatchResult> seven = {Lose, Lose, Win, Win, Draw, Lose, Win};
    // With more results than pips the oldest go: the two losses at the front are dropped, and the
    // last five keep their order.
    EXPECT_EQ(UICareerLeagueWidget::Pips(seven, 5), (std::vector{Win, Win, Draw, Lose, Win}));
    EXPECT_TRUE(UICareerLeagueWidget::Pips(seven, 0).empty());
}

TEST(CompetitionRows, PreparednessIsShownAsAShareRoundedHalfToEvenOnAGaugeThatIsNeverEmpty)
{
    // 12.5 goes down to 12 and 13.5 goes up to 14, each to its even neighbour. Rounding halves up
    // would give 13 for the first.
    EXPECT_EQ(UIMatchPrepWidget::Percentage(0.125f), 12);
    EXPECT_EQ(UIMatchPrepWidget::Percentage(0.135f), 14);
    EXPECT_EQ(UIMatchPrepWidget::Percentage(1.0f), 100);
    // Zero is lifted to 0.05 so that a sliver of the gauge stays visible, while 0.4 passes through
    // unchanged.
    EXPECT_FLOAT_EQ(UIMatchPrepWidget::SliderValue(0), 0.05f);
    EXPECT_FLOAT_EQ(UIMatchPrepWidget::SliderValue(0.4f), 0.4f);
}

TEST_F(CompetitionWidgets, TheSeasonPrizesAndPreparationShowTheClubsOwnFigures)
{
    auto& bench = Place<LeagueBench>("LeagueBench");
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    // Joining is answered through the callback, so frames must run until the flag is set. The
    // league's user data is dereferenced right after this.
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));

    bench.season->Setup(*game().leagueManager.leagueUserData(), {});
    EXPECT_THAT(scene::Label(bench.season.get(), "positionLabel").text(), testing::MatchesRegex("[0-9]+(st|nd|rd|th)"));
    // The grid has one child that is not a pip, which is why one is taken off the count.
    EXPECT_EQ(scene::Node(bench.season.get(), "scoreResultGrid").children().size() - 1, 5u) << "one pip each";

    const scene::Label prizeText(bench.prize.get(), "rewardLabel");
    bench.prize->Setup(model::CompetitionItemType::CareerXP, "250");
    EXPECT_EQ(prizeText.text(), "+250");
    // The order matters: the text left by the prize before is what shows that an unknown pack
    // changes nothing.
    bench.prize->Setup(model::CompetitionItemType::PackID, "no_such_pack");
    EXPECT_EQ(prizeText.text(), "+250") << "a pack that the table lacks changes nothing";

    // The bonus of 0.05 is shown as "+5%", and the requirement of 60 out of 100 fills the slider
    // to 0.6.
    bench.bonus->Setup({.id = 1, .prepRequirement = 60, .performanceBonus = 0.05f});
    EXPECT_EQ(scene::Label(bench.bonus.get(), "m_BonusPercentageText").text(), "+5%");
    EXPECT_EQ(scene::Label(bench.bonus.get(), "m_QualityText").text(), "Good");
    EXPECT_FLOAT_EQ(scene::Slider(bench.bonus.get(), "m_FillSlider").normalizedValue(), 0.6f);

    bench.preparation->SetupUI();
    EXPECT_THAT(scene::Label(bench.preparation.get(), "m_OverallModifierNums").text(), testing::EndsWith("%"));
    const scene::Button info(bench.preparation.get(), "m_InfoButton");
    ASSERT_TRUE(info.activeSelf());
    info.Click();
    Wait();
    EXPECT_TRUE(manager->dialogBoxManager.GetDialog("UIMatchPreparationDialogBox")->IsShown());
    // Hidden again so that the dialog does not cover the widgets in the picture taken below.
    manager->dialogBoxManager.GetDialog("UIMatchPreparationDialogBox")->Hide();
    bench.weeklyReward->Setup();
    bench.qualification->Setup();
    Wait();
    Shoot("competition-widgets");
}

TEST_F(CompetitionWidgets, AHistoryLineNamesItsGameFromOneAndGivesTheHomeScoreFirst)
{
    auto& bench = Place<LeagueBench>("LeagueBench");
    model::MatchHistoryEntry entry;
    entry.homeTeamPlayfabID = "HOME1";
    entry.homeRuns = 187;
    entry.awayTeamPlayfabID = "AWAY2";
    entry.awayRuns = 9;
    // The index counts from zero and the label from one, so 2 reads "Game 3".
    bench.historyLine->Setup(entry, 2);
    EXPECT_TRUE(bench.historyLine->node.activeSelf());
    EXPECT_EQ(scene::Label(bench.historyLine.get(), "gameLabel").text(), "Game 3");
    EXPECT_EQ(scene::Label(bench.historyLine.get(), "scoreLabel").text(), "HOME1  187 - AWAY2  9");
    EXPECT_EQ(scene::Label(bench.historyLine.get(), "scorersLabel").text(), "Top scorers");

    const struct
    {
        MatchResult result;
        // The mark is the first letter of the enumerator's name. Even Count gets a letter, not a
        // blank.
        std::string letter;
    } marks[] = {
        {MatchResult::Win, "W"}, {MatchResult::Draw, "D"}, {MatchResult::Lose, "L"}, {MatchResult::Count, "C"}};
    for (const auto& mark : marks)
    {
        bench.resultMark->Setup(mark.result);
        EXPECT_EQ(scene::Label(bench.resultMark.get(), "label").text(), mark.letter);
    }
}
