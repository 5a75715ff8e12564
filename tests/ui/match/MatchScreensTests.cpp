/*
 * Drives the screens around a match in a test window and checks what they show against the
 * engine's simulated match, the stored record and the game's state. The fixtures build on one
 * another: the base makes and plays matches and opens the result dialog, and those derived from it
 * start a quick match, open the lobby or open the pre-match screen. A test changes state or taps a
 * node, lets the run settle or wait so that answers and layout come through, and then finds nodes
 * by name and reads them. Game, window, language and fault hook are shared by all steps of a test,
 * so sweeps over sizes and languages end at 1280 by 720 in English.
 */
#include "backend/Fault.h"
#include "contract/functions/SharedResults.h"
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "foundation/text/NumberPattern.h"
#include "foundation/util/Random.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/MissionManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/economy/FinancesManager.h"
#include "game/match/MatchFixtures.h"
#include "game/match/MatchManager.h"
#include "game/states/GameStateManager.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/cards/Cricketer.h"
#include "model/competitions/CareerLeagueData.h"
#include "model/competitions/KnockoutData.h"
#include "model/competitions/LeagueData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/save/PlayerUserData.h"
#include "model/save/QuickMatchUserData.h"
#include "platform/core/Platform.h"
#include "presentation/graphics/UIColors.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/match/PracticeMatches.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/match/charts/UIRunrateWidget.h"
#include "ui/match/charts/UIWagonWheelWidget.h"
#include "ui/match/flow/MatchLoadingScreen.h"
#include "ui/match/flow/PostMatchScreens.h"
#include "ui/match/flow/PreMatchScreen.h"
#include "ui/match/flow/QuickMatchScreen.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/flow/UIPostMatchResultDialog.h"
#include "ui/match/flow/UITeamEntry.h"
#include "ui/store/StoreDialogs.h"
#include "ui/widgets/MatchScoreText.h"
#include "ui/widgets/UIHomeScreenStartingPrefWidget.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UITeamScoreData.h"

#include <fmt/format.h>
#include <regex>

using namespace scene;
using namespace ui;
using engine::SimData;
using engine::SimTeam;
using Section = UIPostMatchResultDialog::Section;

namespace
{

// A bench of match widgets that tests set up directly from a match, with no dialog around them.
// The strings tie each field to its name on the placed object, so they must match that object's
// names. Tests use index 0 and 1 of the two lists for the two sides, in the order of the match's
// teams.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    Many<UITeamScoreData> scores{this, "scores"};
    Many<UITeamEntry> entries{this, "entries"};
    One<UIMatchWinnerWidget> winner{this, "winner"};
    One<UIPlayerStats> playerStats{this, "playerStats"};
};

struct MatchScreensTest : UiTest
{
    MatchScreensTest() { dialogsInWindow = {typeid(game::MatchResult), typeid(game::MatchComplete)}; }

    /// A match of the user's club against a practice side, as the game makes it.
    std::shared_ptr<SimData> NewMatch(int64_t id = 7001, model::MatchMode mode = model::MatchMode::Quick)
    {
        return NewPracticeMatch(game(), id, mode);
    }

    // With no stop given, CompleteMatch plays on to the end. Tests that need a match in
    // mid-innings take NewMatch and pass a ball to stop at instead.
    std::shared_ptr<SimData> PlayedMatch(int64_t id = 7001, model::MatchMode mode = model::MatchMode::Quick)
    {
        std::shared_ptr<SimData> match = NewMatch(id, mode);
        match->CompleteMatch();
        return match;
    }

    // Waits after showing, so the caller can read texts and tap at once. Callers that show a
    // second match on the same dialog call Show themselves and must wait themselves.
    UIPostMatchResultDialog& ShowResult(const std::shared_ptr<SimData>& match, std::function<void()> onClose = {},
                                        Section section = Section::Overview)
    {
        auto& dialog = GetDialog<UIPostMatchResultDialog>();
        dialog.Show(match, std::move(onClose), section);
        Wait();
        return dialog;
    }

    // The name may be a path such as "overviewWidget/winnerTeamLabel", which picks one label where
    // several parts of a dialog use the same name.
    static std::string Text(const Node& root, std::string_view name) { return root.FindDeep(name).GetString("value"); }

    /// Overs and balls, counted afresh from the balls that have been seen.
    static std::string CountedOvers(const SimData& match, const SimTeam& side)
    {
        // Counts only completed legal balls, since an illegal one does not move the over on. With
        // six balls to the over, 27 legal balls give "4.3" and 24 give "4".
        int legal = 0;
        for (const engine::BallState* ball : match.FindBallStates([&](const engine::BallState& each) {
                 // The batting side is matched by address, so the side passed in must be the
                 // match's own object. A copy of the team would match no ball and count as "0".
                 return each.IsComplete() && !each.IsIleggalBall() && &each.over().inning().battingTeam() == &side;
             }))
        {
            (void)ball;
            ++legal;
        }
        const int per = match.format.ballsPerOver;
        // A full over is written without ".0", the form the widgets are expected to show.
        return legal % per == 0 ? std::to_string(legal / per)
                                : std::to_string(legal / per) + "." + std::to_string(legal % per);
    }
};

}

// Walks the dialog through its sections by the toggles, as a player would, and then jumps between
// some of them with GoToSection at other window sizes.
TEST_F(MatchScreensTest, TheResultReviewShowsTheFinishedMatchInEverySection)
{
    const std::shared_ptr<SimData> match = PlayedMatch();
    UIPostMatchResultDialog& dialog = ShowResult(match);
    const Node root = dialog.node;
    EXPECT_EQ(dialog.isWin(), match->HasPlayerWon());
    EXPECT_EQ(root.FindDeep("resultWonContainer").activeSelf(), match->HasPlayerWon());
    EXPECT_EQ(Text(root, "overviewWidget/winnerTeamLabel"), match->GetWinner()->name());
    EXPECT_GE(dialog.feedbackShown(), 1);
    Shoot("result-overview");

    // Names for the pictures, in the order of the Section values. The list is indexed by section
    // number here and in the German sweep, so a new or moved section needs the same change in this
    // list.
    const std::string sectionNames[] = {"overview",   "scorecard", "potm",      "runrate",
                                        "wagonwheel", "scoreworm", "ballbyball"};
    // Starts at 1 because section 0, the overview, is what ShowResult opened and has already been
    // pictured.
    for (int i = 1; i < static_cast<int>(Section::Count); ++i)
    {
        Tap(Node(&dialog, "toggles").Each().at(i));
        Wait();
        EXPECT_EQ(dialog.section(), static_cast<Section>(i));
        // Looks at every section on every step, so one left showing under the new one fails as
        // much as one that never opened.
        for (int j = 0; j < static_cast<int>(Section::Count); ++j)
            EXPECT_EQ(Node(&dialog, "sections").Each().at(j).activeSelf(), i == j) << i << " " << j;
        Shoot("result-" + sectionNames[i]);
    }

    // The ball-by-ball row rests on the first ball of the side shown and tells it above the bars.
    const Node balls = Node(&dialog, "ballbyballWidget");
    // Nothing has been tapped inside the ball-by-ball section yet, so these lines check where it
    // rests on opening: over 0, ball 1, written "0.1".
    EXPECT_TRUE(balls.FindDeep("handleContainer").activeSelf());
    EXPECT_EQ(Text(balls, "handleLabel"), "0.1");
    EXPECT_EQ(Text(balls, "eventHeaderPositionLabel"), "0.1");
    EXPECT_FALSE(Text(balls, "trackerScoreLabel").empty());
    EXPECT_FALSE(Text(balls, "eventTextLabel").empty());

    // The review at the shapes of players' screens, and in a long language.
    SetLanguage(GameLanguage::German);
    for (const Section section : {Section::Overview, Section::Scorecard, Section::Wagonwheel})
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            dialog.GoToSection(section);
            Wait();
            Shoot("result-de-" + sectionNames[static_cast<int>(section)] + "-" + std::to_string(width));
        }
    // Brings the window back from the last size of the sweep, 2340 by 1080, and the language back
    // from German.
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

TEST_F(MatchScreensTest, AMatchsResultGivesTheSameAdviceEachTimeItIsShownAsItsReplaysDoes)
{
    // A league match, watched to its end and then replayed, as a result not yet taken is when the game comes back.
    const std::shared_ptr<SimData> match = PlayedMatch(7001, model::MatchMode::Live);
    // Shows a match, gathers the advice lines and hides the dialog again. The draw number seeds
    // the game's shared random generator first, so each showing starts from a different random
    // state.
    const auto advice = [&](const std::shared_ptr<SimData>& shown, int draw) {
        // Whatever the game drew before.
        RandomUtility::rng() = Random(draw);
        UIPostMatchResultDialog& dialog = ShowResult(shown);
        std::vector<std::string> lines;
        // Only active widgets count. A widget switched off shows the player nothing, whatever text
        // it still holds.
        for (const Node& widget : Node(&dialog, "m_FeedbackWidgets").Each())
            if (widget.activeSelf())
                lines.push_back(Text(widget, "m_FeedbackText"));
        // Hidden and waited out before returning, so that the next call is a new showing and not a
        // change to a dialog still on screen.
        dialog.Hide();
        Wait();
        return lines;
    };

    const std::vector<std::string> first = advice(match, 1);
    // Two empty lists are equal, so without this check a dialog that gave no advice would pass all
    // the comparisons below.
    ASSERT_FALSE(first.empty());
    // Draws 2 to 8 reseed the generator while the match stays the same. Advice picked from the
    // shared generator could change from one draw to the next, while advice that rests on the
    // match alone cannot.
    for (int draw = 2; draw <= 8; ++draw)
        EXPECT_EQ(advice(match, draw), first) << draw;
    const std::shared_ptr<SimData> replay = game::MatchManager::CreateReplay(*match, match->matchData);
    replay->CompleteMatch();
    // The replay has to end in the same record as the match before their advice can be compared.
    // Otherwise a difference in advice could come from a different result.
    ASSERT_EQ(Serialise(engine::BuildMatchHistoryEntry(*replay)), Serialise(engine::BuildMatchHistoryEntry(*match)));
    EXPECT_EQ(advice(replay, 9), first);
}
// Compares the rows on screen with the engine's batting and bowling histories, then shows a
// shorter match in the same dialog to see that rows built for the longer one do not linger.
TEST_F(MatchScreensTest, TheScorecardListsEveryBatterAndEachBowlerOnceAndHidesRowsAShorterMatchLeaves)
{
    const std::shared_ptr<SimData> match = PlayedMatch();
    UIPostMatchResultDialog& dialog = ShowResult(match, {}, Section::Scorecard);
    // Counts the rows a player can see in one side's block. The row marked as a template is the
    // pattern for the others and is left out even when it is active.
    const auto shownRows = [&](int block, std::string_view grid) {
        const Node blockNode = Node(&dialog, "scorecardWidget").FindDeep("teamsData").Each().at(block);
        int shown = 0;
        // The condition is a bool, so each row adds 0 or 1 to the count.
        for (const Node& row : blockNode.FindDeep(grid).children())
            shown += row.activeSelf() && !row.Has("isTemplate");
        return shown;
    };
    for (int side = 0; side < 2; ++side)
    {
        const SimTeam& batting = *match->teams()[side];
        // 1 - side is the other team: the block of the side that bats lists the bowlers of its
        // opponents.
        const SimTeam& bowling = *match->teams()[1 - side];
        // The bowling history can name a bowler more than once, while the scorecard gives him one
        // row. The set folds the repeats before the sizes are compared.
        std::set<const engine::SimPlayer*> bowlers(bowling.bowlerHistory.begin(), bowling.bowlerHistory.end());
        EXPECT_EQ(shownRows(side, "battersGrid"), static_cast<int>(batting.battersHistory.size()));
        EXPECT_EQ(shownRows(side, "bowlersGrid"), static_cast<int>(bowlers.size()));
    }
    Shoot("result-scorecard-long");

    // A match stopped early has fewer batters: the rows of the longer one stay, hidden.
    const std::shared_ptr<SimData> short_ = NewMatch(7002);
    // Stops in the second innings, the first number of the position counting innings from 0.
    short_->CompleteMatch({.ball = engine::BallPosition{1, 0, 1}});
    // The match was stopped before its end, so its state is set by hand for the dialog, which
    // reviews finished matches.
    short_->SetState(engine::MatchState::Finished);
    // Shown over the earlier match without hiding the dialog or making a new one, so the grids
    // still hold the rows of the longer match when this one is set up.
    dialog.Show(short_, {}, Section::Scorecard);
    Wait();
    EXPECT_EQ(shownRows(0, "battersGrid"), static_cast<int>(short_->teams()[0]->battersHistory.size()));
}

// Plays one match forward in four stages and compares the overs in three places, the text helper
// and two widgets, with a count made from the balls themselves.
TEST_F(MatchScreensTest, OversAreOversAndBallsInEveryBlockAsTheInningsGoesOn)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = NewMatch();
    // After the point only 0 to 5 may stand, so "4.5" passes while "4.6", or a decimal fraction
    // such as "4.83", does not. Six balls make a new over.
    const std::regex oversAndBalls(R"(\d+(\.[0-5])?)");
    // The stops run forward through the match, since the same match is played on from one to the
    // next. They take in the middle of an over, a late ball, the turn of an over and the second
    // innings.
    for (const engine::BallPosition stop : {engine::BallPosition{0, 2, 1}, engine::BallPosition{0, 4, 5},
                                            engine::BallPosition{0, 7, 0}, engine::BallPosition{1, 3, 4}})
    {
        match->CompleteMatch({.ball = stop});
        for (int side = 0; side < 2; ++side)
        {
            const SimTeam& team = *match->teams()[side];
            bench.scores[side]->Setup(*match, team);
            bench.entries[side]->Setup(team, match.get());
            // A side that has not faced a ball has no overs to compare, which is the case for one
            // of the two during the first innings. Both widgets are still set up for it above, so
            // that path runs too.
            if (!team.battingState || team.battingState->GetBallsPlayed(true) == 0)
                continue;
            const std::string expected = CountedOvers(*match, team);
            EXPECT_TRUE(std::regex_match(MatchScoreText::OversAndBalls(team), oversAndBalls));
            EXPECT_EQ(MatchScoreText::OversAndBalls(team), expected);
            // Both widgets add the unit to the same figure. The team entry puts it in brackets, as
            // in "(2.1 ov.)", and the score block does not.
            EXPECT_EQ(Text(bench.entries[side]->node, "oversBracesLabels"), "(" + expected + " ov.)");
            EXPECT_EQ(Text(bench.scores[side]->node, "oversLabel"), expected + " ov.");
        }
    }
    Shoot("score-blocks-live");
}

// Overwrites the scores of a played match so that each kind of margin can be set exactly, and
// reads the winner banner after each change.
TEST_F(MatchScreensTest, TheMarginIsInRunsUnlessTheSideBattingSecondPassedTheTarget)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = PlayedMatch();
    // First and second are meant by batting order, not by position in teams(). The margin depends
    // on who chased, and either team may have batted first.
    SimTeam& first = match->inningFirstHalf().battingTeam();
    SimTeam& second = match->inningSecondHalf().battingTeam();
    const std::string secondName = second.name();
    const std::string firstName = first.name();
    const struct
    {
        int firstRuns, secondRuns, secondWickets;
        std::string winner, banner;
    } cases[] = {
        {150, 151, 3, secondName, "Won by 7 wickets"},
        {150, 120, 10, firstName, "Won by 30 runs"},
        // A chase won off the last ball is still a chase won.
        {150, 151, 9, secondName, "Won by 1 wickets"},
    };
    for (const auto& c : cases)
    {
        // Written straight into the match's teams, which the widget reads at Setup, so no innings
        // has to be played to reach these scores. In the first case 151 passes 150 with 3 wickets
        // down, and 10 - 3 leaves 7. In the second, 120 falls short, so the margin is 150 - 120 =
        // 30 runs.
        first.runs = c.firstRuns;
        second.runs = c.secondRuns;
        second.wickets = c.secondWickets;
        bench.winner->Setup(*match);
        EXPECT_EQ(Text(bench.winner->node, "winnerTeamLabel"), c.winner);
        EXPECT_EQ(Text(bench.winner->node, "winnerLabel"), c.banner);
    }

    // A tie goes to the player's club, by no runs.
    first.runs = second.runs = 140;
    // With 140 each, the side batting second has not passed the first, so the margin is in runs:
    // 140 - 140 = 0. The wickets left over from the last case must not appear in it.
    bench.winner->Setup(*match);
    EXPECT_EQ(Text(bench.winner->node, "winnerTeamLabel"), match->GetPlayerTeam().name());
    EXPECT_EQ(Text(bench.winner->node, "winnerLabel"), "Won by 0 runs");
    // The player's club can stand on either side of the match, so its index is looked up before
    // its entry widget is chosen.
    const int playerSide = match->teams()[0]->isPlayerTeam ? 0 : 1;
    bench.entries[playerSide]->Setup(match->GetPlayerTeam(), match.get());
    EXPECT_TRUE(bench.entries[playerSide]->node.FindDeep("wonContainer").activeSelf());
    EXPECT_EQ(Text(bench.entries[playerSide]->node, "wonLabel"), match->GetPlayerTeam().name() + " won by 0 runs");
}

// Works out runs, wickets and overs from the stored record alone and expects the overview, the
// scorecard and the match complete dialog to tell the same. Several match ids are used so that the
// agreement does not hang on one scoreline.
TEST_F(MatchScreensTest, TheResultTheMatchCompleteViewAndTheStoredRecordAgreeOnEverySide)
{
    for (const int64_t id : {7001, 7003, 7005, 7011})
    {
        const std::shared_ptr<SimData> match = PlayedMatch(id);
        const model::MatchHistoryEntry record = engine::BuildMatchHistoryEntry(*match);
        const int perOver = match->format.ballsPerOver;
        auto& complete = GetDialog<UIMatchCompleteDialogBox>();
        complete.Show(match, true, {});
        Wait();
        const std::vector<Node> completeOvers = complete.node.FindDeep("overLabels").Each();
        const std::vector<Node> completeResults = complete.node.FindDeep("resultLabels").Each();
        // The sizes are asserted and not just expected, because the loop over the two sides
        // indexes these lists directly.
        ASSERT_EQ(completeOvers.size(), 2u);
        UIPostMatchResultDialog& review = ShowResult(match);
        // These nodes are picked up while the overview is open and read after the dialog has moved
        // to the scorecard. A label keeps its value when its section is switched off.
        const std::vector<Node> overview = Node(&review, "overviewWidget").FindDeep("teamsScore").Each();
        review.GoToSection(Section::Scorecard);
        Wait();
        const std::vector<Node> scorecard = Node(&review, "scorecardWidget").FindDeep("teamsData").Each();
        ASSERT_EQ(overview.size(), 2u);
        ASSERT_EQ(scorecard.size(), 2u);
        for (int i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(fmt::format("match {} side {}", id, i));
            // What the record stores of the side, as a player reads it.
            const int runs = i == 0 ? record.homeRuns : record.awayRuns;
            const int wickets = i == 0 ? record.homeWickets : record.awayWickets;
            // The record keeps overs as a fraction, so it is turned back into balls. An innings of
            // 19 overs and 4 balls is about 19.667, times 6 is about 118, and 118 gives 19 overs
            // and 4 balls again. Rounding matters: a product that came out just under 118 would be
            // cut to 117 by a plain cast and lose a ball.
            const int legal = static_cast<int>(std::lround((i == 0 ? record.homeOvers : record.awayOvers) * perOver));
            const std::string overs = legal % perOver == 0 ? std::to_string(legal / perOver)
                                                           : fmt::format("{}.{}", legal / perOver, legal % perOver);
            // Ten wickets read as words and fewer as a number: 187 runs give "187 all out" or
            // "187-6".
            const std::string score =
                wickets >= 10 ? fmt::format("{} all out", runs) : fmt::format("{}-{}", runs, wickets);
            EXPECT_EQ(Text(overview[i], "scoreLabel"), score);
            EXPECT_EQ(Text(scorecard[i], "teamEntry/runsLabels"), std::to_string(runs));
            // At ten wickets this label holds words in place of a number, so the number is
            // compared only below that.
            if (wickets < 10)
            {
                EXPECT_EQ(Text(scorecard[i], "teamEntry/wicketsLabels"), std::to_string(wickets));
            }
            EXPECT_EQ(Text(overview[i], "oversLabel"), overs + " ov.");
            EXPECT_EQ(Text(scorecard[i], "teamEntry/oversBracesLabels"), "(" + overs + " ov.)");
            EXPECT_EQ(completeOvers[i].GetString("value"), overs + " ov.");
            // Only the runs at the front are compared here, as this label may go on after them.
            EXPECT_THAT(completeResults[i].GetString("value"), testing::StartsWith(std::to_string(runs)));
        }
        // A level score is the user's win in the record as on the screens.
        const bool won = record.GetResult(game().team().playfabID) == model::MatchHistoryEntry::Result::Win;
        EXPECT_EQ(review.isWin(), won) << id;
        EXPECT_EQ(complete.node.FindDeep("wonContainers").activeSelf(), won) << id;
        // Both dialogs are closed before the next match id, so each turn of the loop starts from a
        // new showing.
        complete.Hide();
        review.Hide();
        Wait();
    }
}

// Covers the step from nine wickets to ten, where the separator and the number give way to words.
// The team entry spreads the score over three labels and the score block writes it in one, so both
// are checked.
TEST_F(MatchScreensTest, ASideAllOutShowsItsRunsAloneAndNoSeparator)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = PlayedMatch();
    // The reference is not const on purpose: the wickets are changed on the match's own team, and
    // the widgets are set up again to read them.
    SimTeam& side = *match->teams()[0];
    for (const int wickets : {9, 10})
    {
        side.wickets = wickets;
        bench.entries[0]->Setup(side, match.get());
        bench.scores[0]->Setup(*match, side);
        const bool isAllOut = wickets == 10;
        // The words follow the runs, so they are written as the rest of a phrase.
        EXPECT_EQ(Text(bench.entries[0]->node, "wicketsLabels"), isAllOut ? "all out" : "9");
        EXPECT_EQ(Text(bench.entries[0]->node, "runsWicketSeparatorLabel"), isAllOut ? "" : "-");
        const std::string runs = std::to_string(side.runs);
        EXPECT_EQ(Text(bench.scores[0]->node, "scoreLabel"), isAllOut ? runs + " all out" : runs + "-9");
    }
    // German writes it in small letters after the runs as well.
    SetLanguage(GameLanguage::German);
    // The words are written at Setup, so the entry is set up again after the change of language.
    // The side still has ten wickets from the last turn of the loop.
    bench.entries[0]->Setup(side, match.get());
    EXPECT_EQ(Text(bench.entries[0]->node, "wicketsLabels"), "alle aus");
    SetLanguage(GameLanguage::English);
}

TEST_F(MatchScreensTest, TheSecondSideIsYetToBatUntilItsInningsBegins)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = NewMatch();
    // Stops in the first innings, when the side now bowling has not batted.
    match->CompleteMatch({.ball = engine::BallPosition{0, 1, 2}});
    const SimTeam& bowling = match->GetCurrentInning().bowlingTeam();
    // Finds the bowling side's place by address, so the test holds whichever team won the right to
    // bat first.
    const int index = match->teams()[0].get() == &bowling ? 0 : 1;
    bench.scores[index]->Setup(*match, bowling);
    EXPECT_TRUE(bench.scores[index]->node.FindDeep("yetToBatContainer").activeSelf());
    EXPECT_EQ(Text(bench.scores[index]->node, "yetBatScoreLabel"), "0-0");
    bench.entries[index]->Setup(bowling, match.get());
    // The rate stays empty rather than reading as zero, since the side has no overs to divide its
    // runs by.
    EXPECT_EQ(Text(bench.entries[index]->node, "runRateLabel"), "");
}

// Each chart is built from single balls or overs, so its parts have to add up to the team's total.
// A ball dropped or counted twice anywhere along the way shows up as a wrong sum.
TEST_F(MatchScreensTest, TheFallOfWicketsAndTheChartsAddUpToTheScore)
{
    const std::shared_ptr<SimData> match = PlayedMatch();
    for (int side = 0; side < 2; ++side)
    {
        const SimTeam& team = *match->teams()[side];
        const auto wickets = UIFallOfWicketWidget::BuildWicketEvents(*match, team);
        ASSERT_EQ(static_cast<int>(wickets.size()), team.wickets);
        if (!wickets.empty())
        {
            // Each event carries the wickets down at that moment, so the last one must stand at
            // the final count.
            EXPECT_EQ(wickets.back().wickets, team.wickets);
        }
    }
    UIPostMatchResultDialog& dialog = ShowResult(match, {}, Section::Runrate);
    const auto* runRate = Node(&dialog, "runrateWidget").GetBehaviour<UIRunrateWidget>();
    // Both sections are opened in turn before either chart's data is read below.
    dialog.GoToSection(Section::Scoreworm);
    const auto* worm = Node(&dialog, "scorewormWidget").GetBehaviour<UIScoreWormWidget>();
    // Both pointers are used without a further check, so the test stops here if either widget is
    // not found.
    ASSERT_TRUE(runRate && worm);
    for (const bool home : {true, false})
    {
        const SimTeam& team = *match->teams()[home ? 0 : 1];
        const auto& perOver = home ? runRate->homeGraph() : runRate->awayGraph();
        const auto& running = home ? worm->homeGraph() : worm->awayGraph();
        float runs = 0;
        int fallen = 0;
        for (const auto& point : perOver.points)
        {
            // This chart holds the runs and wickets of single overs and the worm holds the running
            // total. Overs of 8, 5 and 12 runs are 8, 5, 12 here and 8, 13, 25 on the worm, so one
            // is summed and the other is read at its last point.
            runs += point.y_value;
            fallen += point.extras;
        }
        // Comparing a float exactly works here because small whole numbers, and their sums, are
        // held in a float without rounding.
        EXPECT_EQ(runs, team.runs);
        EXPECT_EQ(fallen, team.wickets);
        ASSERT_FALSE(running.points.empty());
        EXPECT_EQ(running.points.back().y_value, team.runs);
        // Both charts must have the same number of points, or they would not line up over by over.
        EXPECT_EQ(running.points.size(), perOver.points.size());
    }

    dialog.GoToSection(Section::Ballbyball);
    auto* balls = Node(&dialog, "ballbyballWidget").GetBehaviour<UIBallByBallWidget>();
    ASSERT_TRUE(balls);
    for (const bool home : {true, false})
    {
        // Draws each side directly on the widget instead of tapping its home and away choice, and
        // then reads back the data kept for that side.
        balls->DrawChart(*match, home);
        const SimTeam& team = *match->teams()[home ? 0 : 1];
        const auto& groups = balls->data(home).groups;
        ASSERT_FALSE(groups.empty());
        const auto& last = groups.back().events.back();
        // Wickets stand before runs in this chart, as in "6/152", the other way round from the
        // score labels elsewhere.
        EXPECT_EQ(last.score, std::to_string(team.wickets) + "/" + std::to_string(team.runs));
        for (const auto& group : groups)
            for (const auto& event : group.events)
            {
                // Checked in both directions: a wicket ball must be headed "W", and nothing but a
                // wicket ball may be.
                EXPECT_EQ(event.header == "W", event.typeID == UIBallByBallWidget::kWicketBall);
                EXPECT_FALSE(event.text.empty());
            }
    }
}

TEST_F(MatchScreensTest, TheWagonWheelDrawsOnlyTheRunsPickedAndKeepsAnOptionToItsBatter)
{
    const std::shared_ptr<SimData> match = PlayedMatch();
    UIPostMatchResultDialog& dialog = ShowResult(match, {}, Section::Wagonwheel);
    auto* wheel = Node(&dialog, "wagonwheelWidget").GetBehaviour<UIWagonWheelWidget>();
    ASSERT_TRUE(wheel);
    const std::vector<Node> runToggles = Node(wheel, "runsToggles").Each();
    // Leaves the toggles at index 3 and 5 on and switches off the other four.
    for (int i = 0; i < 6; ++i)
        if (i != 3 && i != 5)
            Toggle(runToggles[i]).SetIsOn(false);
    Wait();
    // Each category follows the toggle with the same index, so the two lists have to keep the same
    // order.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wheel->categories()[i].hidden, i != 3 && i != 5) << i;
    const auto* chart = wheel->node.FindDeep("wagonWheelChart").GetBehaviour<KVOWagonWheelChart>();
    ASSERT_TRUE(chart);
    // The drawing area must be square, or the round field would be stretched and the shots would
    // point the wrong way.
    EXPECT_EQ(chart->area().width, chart->area().height);

    const SimTeam& side = *match->teams()[wheel->isHomeSelected() ? 0 : 1];
    const auto scorers = UIWagonWheelWidget::ScoringBatters(side);
    // The second scorer is picked below, so a match with fewer than two on this side cannot serve.
    ASSERT_GE(scorers.size(), 2u);
    // Entry 0 of the list filters by nobody, so the scorers start at 1 and entry 2 is scorers[1].
    Dropdown(wheel->node.FindDeep("dropdown/options")).SetValue(2);
    Wait();
    ASSERT_EQ(wheel->filterPlayer(), scorers[1]);
    // His figures stand once beside the closed list, which names him alone; the open list reads them on his row.
    const Node options = wheel->node.FindDeep("dropdown/options");
    // Runs, then balls faced in brackets, as in "45 (30)".
    const std::string figures =
        std::to_string(scorers[1]->statistics.runs) + " (" + std::to_string(scorers[1]->statistics.ballsFaced) + ")";
    // The closed list and the open list draw on different texts for the same entry: the name
    // alone, and a row that ends with his figures.
    EXPECT_EQ(options.GetStrings("shownOptions").at(2), scorers[1]->name());
    EXPECT_THAT(options.GetStrings("options").at(2), testing::EndsWith(figures));
    EXPECT_EQ(Text(wheel->node, "dropdown/runsLabel"), std::to_string(scorers[1]->statistics.runs));
    size_t shots = 0;
    // Hidden categories are summed as well. Four toggles are still off, but that only sets the
    // hidden flag and leaves the shots in place, so the sum covers every kind of run.
    for (const auto& category : wheel->categories())
        shots += category.data.size();
    // Every ball that went for runs while he was on strike, extras that ran off it included.
    const auto scoring = match->FindBallStates([&](const engine::BallState& ball) {
        // The same choice the wheel has to make, taken from the engine's balls: this batter on
        // strike, from 1 to 6 runs, and only balls whose visuals have been shown.
        return ball.visualsShown && ball.GetBatter() == scorers[1] && ball.runs >= 1 && ball.runs <= 6;
    });
    EXPECT_EQ(shots, scoring.size());
    // His own ones and fours are a lower bound. His other scoring shots, and extras run while he
    // was on strike, can only add to it.
    EXPECT_GE(shots, static_cast<size_t>(scorers[1]->statistics.GetRuns(1) + scorers[1]->statistics.GetRuns(4)));
    EXPECT_EQ(Text(wheel->node, "scoreLabel"), std::to_string(scorers[1]->statistics.runs) + " (" +
                                                   std::to_string(scorers[1]->statistics.ballsFaced) + ")");
    Shoot("result-wagonwheel-batter");

    // The next match shown starts again with its own side and batters.
    const std::shared_ptr<SimData> next = PlayedMatch(7003);
    // The dialog is shown again without being hidden, so the wheel pointer from above still refers
    // to the same widget.
    dialog.Show(next, {}, Section::Wagonwheel);
    Wait();
    // A filter carried over would point at a batter of the earlier match, who has no shots in this
    // one.
    EXPECT_EQ(wheel->filterPlayer(), nullptr);
    EXPECT_EQ(Dropdown(wheel->node.FindDeep("dropdown/options")).value(), 0);
}

// Counts how often the close action runs, first with a double tap and then after a second showing
// that hands in a new action.
TEST_F(MatchScreensTest, ClosingRunsTheCloseActionOncePerShow)
{
    // A league match, which asks for no review.
    const std::shared_ptr<SimData> match = PlayedMatch(7004, model::MatchMode::Live);
    int closed = 0;
    UIPostMatchResultDialog& dialog = ShowResult(match, [&] { ++closed; });
    const Node close = Node(&dialog, "closeButton");
    Tap(close);
    // A second tap before any wait, while the dialog may still be closing. The action must not run
    // twice for it.
    Tap(close);
    Wait();
    EXPECT_EQ(closed, 1);
    dialog.Show(
        match, [&] { ++closed; }, Section::Overview);
    Wait();
    // No wait comes between this tap and the check, so the action has to have run by the time the
    // tap returns.
    Tap(close);
    EXPECT_EQ(closed, 2);
}

// Needs no window or game, as the choice of qualities is a static function of the result and the
// two scores. The line lies at one and a half times the opponent's runs: 150 against 100 reaches
// it and gets praise alone, while 149 falls short and gets a neutral line as well.
TEST(MatchFeedback, AWinByHalfAsManyAgainIsPraisedAloneAndALossIsCriticised)
{
    using Quality = model::FeedbackQuality;
    const struct
    {
        bool won;
        int player, opponent;
        std::vector<Quality> wanted;
    } cases[] = {
        {true, 150, 100, {Quality::Good}},
        {true, 149, 100, {Quality::Good, Quality::Neutral}},
        {false, 100, 150, {Quality::Bad, Quality::Neutral}},
    };
    // Vectors are compared element by element, so the order of the qualities counts as well as
    // which ones are present.
    for (const auto& c : cases)
        EXPECT_EQ(UIPostMatchResultDialog::WantedQualities(c.won, c.player, c.opponent), c.wanted);
}

namespace
{

// Adds the way into the loading screen, through the lobby's requests or with a match the test has
// put in place itself.
struct MatchLoadingTest : MatchScreensTest
{
    /// A quick match as the lobby starts it, with the loading screen up.
    MatchLoadingScreen& StartQuickMatch()
    {
        game::QuickMatchManager& lobby = game().quickMatchManager;
        // The opponent comes with a backend answer, so the run has to settle before the pending
        // fixture is read on the next lines. Starting needs that fixture, and going to the match
        // needs the opponent team, so the order cannot change.
        lobby.RequestOpponent(true, false, [](auto&&...) {});
        run->Settle();
        // Taken as a copy, since it is used again after the start, whatever the lobby then does
        // with its own pending fixture.
        const model::QuickmatchData fixture = *lobby.pendingFixture();
        lobby.TryStartQuickMatch(fixture, [](bool) {});
        run->Settle();
        game().matchManager.GoToQuickMatch(lobby.nextOpponentTeam, fixture);
        return Enter();
    }

    MatchLoadingScreen& Enter()
    {
        GoTo(game::Screen::MatchLoadingScreen, false);
        // The cast is to a reference, so it throws if some other screen is current, and the test
        // fails here rather than further on.
        return dynamic_cast<MatchLoadingScreen&>(*manager->currentScreen());
    }

    // Looks in whichever screen is current at the time of the call. Nodes found before a change of
    // screen have to be looked up again.
    Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
};

}

TEST_F(MatchLoadingTest, AQuickMatchShowsBothClubsAndNoSkipAndATapRunsOnlyOnceWhenAsked)
{
    MatchLoadingScreen& screen = StartQuickMatch();
    EXPECT_EQ(Text(screen.node, "leagueRoundLabel"), "Quick Match");
    EXPECT_FALSE(Find("skipButton").activeSelf());
    EXPECT_TRUE(Find("loadMatchContainer").activeSelf());
    EXPECT_EQ(Find("homeTeamData").FindDeep("teamName").GetString("value"), game().team().name());
    EXPECT_EQ(Find("awayTeamData").FindDeep("teamName").GetString("value"), game().matchManager.GetAwayTeam()->name());
    Shoot("match-loading");

    // Until the screen asks for the tap, nothing takes one: a tap taken while the match is made ready would be lost.
    int taps = 0;
    // Asks about the whole hierarchy because the button may be active in itself while a parent
    // that is switched off keeps it from being seen or tapped.
    EXPECT_FALSE(Find("continueOnTapButton").activeInHierarchy());
    // Asking for the tap swaps the loading display for the tap prompt, and the first tap swaps it
    // back. That is why the two taps below count as one.
    screen.ActivateTapOnContinue([&] { ++taps; });
    EXPECT_TRUE(Find("continueOnTapContainer").activeSelf());
    EXPECT_TRUE(Find("continueOnTapButton").activeInHierarchy());
    Shoot("match-loading-tap");
    Tap(Find("continueOnTapButton"));
    Tap(Find("continueOnTapButton"));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Find("loadMatchContainer").activeSelf());
    EXPECT_FALSE(Find("continueOnTapButton").activeInHierarchy());
}

TEST_F(MatchLoadingTest, AReplayIsSkippedStraightToItsResultAndThenToTheFrontEnd)
{
    // The mode and the current match are set by hand, as there is no lobby start for a replay.
    // Both are in place before the screen is entered.
    game().matchMode = model::MatchMode::Live_Replay;
    const std::shared_ptr<SimData> match = NewMatch(7005, model::MatchMode::Live_Replay);
    game().currentMatch = match;
    Enter();
    // Forgets the screens shown on the way in, so the check for the loading screen at the end can
    // only be met by one shown after the skip.
    ui().shownScreens.clear();
    ASSERT_TRUE(Find("skipButton").activeSelf());
    Tap(Find("skipButton"));
    // Gives the skip time to play the match out and bring up its result.
    Wait(std::chrono::seconds(3));
    EXPECT_EQ(match->state(), engine::MatchState::Finished);
    auto& dialog = GetDialog<UIPostMatchResultDialog>();
    ASSERT_TRUE(dialog.IsShown());
    // The chain leads from the result dialog to the match complete dialog and then out to the
    // front end. It counts as running from the first until the last is left, and the checks below
    // follow it through both.
    game::PostMatchChain& chain = game().matchManager.postMatchChain;
    EXPECT_TRUE(chain.isRunning());
    // A second skip while the result is up starts nothing more.
    Tap(Find("skipButton"));
    Wait();
    // A start asked of the chain directly is refused too while it is running, and the count of
    // requests stays at one.
    EXPECT_FALSE(chain.Start(match, game::PostMatchChain::Ending::LeaveForFrontEnd));
    EXPECT_EQ(ui().CountRequests<game::MatchResult>(), 1);

    Tap(Node(&dialog, "closeButton"));
    Wait();
    auto& complete = GetDialog<UIMatchCompleteDialogBox>();
    ASSERT_TRUE(complete.IsShown());
    // Closing the result is only the first step. The chain must still be running, or nothing would
    // lead from the match complete dialog to the front end.
    EXPECT_TRUE(chain.isRunning());
    Tap(complete.node.FindDeep("continueButton"));
    Wait(std::chrono::seconds(2));
    EXPECT_FALSE(chain.isRunning());
    // A replay with no finished live match waiting for it is posted nowhere, as at the end of a watched replay.
    EXPECT_EQ(CallsOf("OnMatchEnd") + CallsOf("OnQuickMatchEnd"), 0);
    EXPECT_FALSE(complete.IsShown());
    EXPECT_THAT(ui().shownScreens, testing::Contains(game::Screen::LoadingScreen));
    EXPECT_EQ(game().gameStateManager.GetState(), model::GameStateType::FrontendState);
}

namespace
{

// Adds the quick match lobby to what the loading tests can already do.
struct QuickMatchLobbyTest : MatchLoadingTest
{
    // The run settles first, so the lobby's request for an opponent is answered, and the wait then
    // lets the screen show the answer.
    QuickMatchScreen& Open()
    {
        GoTo(game::Screen::QuickMatchScreen);
        run->Settle();
        Wait();
        return dynamic_cast<QuickMatchScreen&>(*manager->currentScreen());
    }
};

}

TEST_F(QuickMatchLobbyTest, TheOpponentComesWithPlayAndPlayingForEnergyGoesToTheMatch)
{
    QuickMatchScreen& screen = Open();
    // The first container is for the search and the second for the opponent found. Just one of the
    // two should show at a time.
    const std::vector<Node> states = Node(&screen, "stateContainers").Each();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].activeSelf());
    EXPECT_TRUE(states[1].activeSelf());
    // Asserted because the team is used through this pointer in the next check.
    ASSERT_TRUE(game().quickMatchManager.nextOpponentTeam);
    EXPECT_EQ(Find("opponentData").FindDeep("teamName").GetString("value"),
              game().quickMatchManager.nextOpponentTeam->name());
    // Play sits with the opponent it plays.
    EXPECT_TRUE(states[1].FindDeep("playButton"));
    Shoot("quick-match");
    SetLanguage(GameLanguage::German);
    window->Resize(1024, 768);
    Wait();
    Shoot("quick-match-de-1024");
    window->Resize(2340, 1080);
    Wait();
    Shoot("quick-match-de-2340");
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
    Wait();

    // Read before the press, so the cost is measured as a difference and does not depend on how
    // much energy the game starts with.
    const int energy = game().financesManager.energy();
    ASSERT_GE(energy, 1);
    Tap(Find("playButton"));
    // The second press comes before the backend has answered the first. It must neither send
    // another start nor cost more energy, hence one call and one point less below.
    Tap(Find("playButton"));
    EXPECT_TRUE(screen.isStarting());
    run->Settle();
    EXPECT_EQ(CallsOf("OnStartQuickMatch"), 1);
    EXPECT_EQ(game().financesManager.energy(), energy - 1);
    EXPECT_EQ(game().gameStateManager.GetState(), model::GameStateType::QuickMatchState);
}

/// The three key players under a club's card: each shown with its rating, inside the screen and clear of another
/// part of it.
void ExpectKeyPlayers(const Node& card, const Node& screen, const Node& clearOf, const std::string& when)
{
    // An assertion in a helper leaves only the helper, so a wrong number of players skips the
    // checks below but lets the calling test go on to its next size.
    const std::vector<Node> players = card.FindDeep("keyPlayers").Each();
    ASSERT_EQ(players.size(), 3u) << when;
    const scene::Rect room = screen.canvasRect(), other = clearOf.canvasRect();
    for (const Node& player : players)
    {
        const scene::Rect at = player.canvasRect();
        EXPECT_TRUE(player.IsSeen()) << when;
        EXPECT_FALSE(player.FindDeep("overallQualityLabels").GetString("value").empty()) << when;
        // All four edges have to lie within the screen, with an edge that just touches it allowed.
        EXPECT_TRUE(at.x >= room.x && at.y >= room.y && at.x + at.width <= room.x + room.width &&
                    at.y + at.height <= room.y + room.height)
            << when;
        // The condition inside is true when two rectangles overlap on both axes, so it must be
        // false. The comparisons are strict: a player that ends at 100 where the other part begins
        // at 100 counts as clear.
        EXPECT_FALSE(at.x < other.x + other.width && other.x < at.x + at.width && at.y < other.y + other.height &&
                     other.y < at.y + at.height)
            << when;
    }
}

TEST_F(QuickMatchLobbyTest, TheClubsKeyPlayersFillTheSideUnderItsCardInEveryWindow)
{
    QuickMatchScreen& screen = Open();
    // Looked up once for all sizes. The helper reads its place on the canvas on each call, after
    // the window has changed.
    const Node opponentSide = Node(&screen, "stateContainers").Each().at(1);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}})
    {
        window->Resize(width, height);
        Wait();
        ExpectKeyPlayers(Find("teamData"), screen.node, opponentSide, std::to_string(width));
    }
    window->Resize(1280, 720);
    Wait();
}

TEST_F(QuickMatchLobbyTest, TheTossChoicesOpenInsideTheWindowAndATapElsewhereClosesThem)
{
    Open();
    auto* preferences = Find("preferencesWidget").GetBehaviour<UIHomeScreenStartingPrefWidget>();
    ASSERT_NE(preferences, nullptr);
    // Three window shapes in English, and German in the narrowest one, where longer words have the
    // least room.
    for (const auto& [width, height, language] : {std::tuple{1280, 720, GameLanguage::English},
                                                  {1024, 768, GameLanguage::English},
                                                  {2340, 1080, GameLanguage::English},
                                                  {1024, 768, GameLanguage::German}})
    {
        SetLanguage(language);
        window->Resize(width, height);
        Wait();
        Tap(Find("m_PreferencesWidgetToggle"));
        Wait();
        ASSERT_TRUE(preferences->isOpen()) << width;
        // Read after the resize and the wait, since the canvas may change with the window.
        const scene::Rect canvas = manager->currentScreen()->node.canvasRect();
        for (const char* choice : {"battingToggle", "bowlingToggle", "headsToggle", "tailsToggle"})
        {
            const scene::Rect rect = preferences->node.FindDeep(choice).canvasRect();
            EXPECT_GE(rect.x, canvas.x) << choice << " " << width;
            EXPECT_LE(rect.x + rect.width, canvas.x + canvas.width) << choice << " " << width;
            // The opponent's card, with his ratings, stays in view.
            const scene::Rect opponent = Find("opponentData").canvasRect();
            // The choice has to lie wholly past one edge of the card or wholly before the other
            // along the height. Touching is allowed.
            EXPECT_TRUE(rect.y >= opponent.y + opponent.height || rect.y + rect.height <= opponent.y)
                << choice << " " << width;
        }
        Shoot(fmt::format("quick-match-toss-{}{}", width, language == GameLanguage::German ? "-de" : ""));
        // A tap on the empty left of the lobby puts the choices away.
        const scene::Point away{canvas.x + canvas.width * 0.2f, canvas.y + canvas.height * 0.7f};
        // Sent to the window as a bare press at a point, because there is no node to tap on the
        // empty part. Across, the point lies at a fifth of the canvas.
        scene::Window::instance().PointerDown(away);
        scene::Window::instance().PointerUp(away);
        Wait();
        EXPECT_FALSE(preferences->isOpen()) << width;
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

TEST_F(QuickMatchLobbyTest, ClimbingAWeeklyRewardStepSinceTheLastVisitIsCelebratedOnTheNext)
{
    // The first visit comes before the wins are added, so there is an earlier step for the second
    // visit to compare with. Without it there would be no climb to celebrate.
    Open();
    GoTo(game::Screen::HomeScreen);
    run->Settle();
    game()
        .save()
        .playerUserData->playerStats.GetStats(model::StatType::WeeklyStats)
        ->AddStat(model::PlayerStatsEnum::QuickMatchWins, 1000);
    // The wins must have carried the player past the first step, or the animation checked below
    // would have no reason to play.
    ASSERT_GT(game().missionManager.GetCurrentProgress().index, 0);
    GoTo(game::Screen::QuickMatchScreen);
    run->Settle();
    EXPECT_EQ(scene::Animator(Find("upgradeAnimator")).state(), "RankUpAnimationIdle_Upgrade");
}

TEST_F(QuickMatchLobbyTest, TheWeeksRewardShowsTheStepPlayedForWithTheWinsSoFarAndTheWinsItNeeds)
{
    // The win is counted before the lobby opens, so the widget shows it from the start.
    game()
        .save()
        .playerUserData->playerStats.GetStats(model::StatType::WeeklyStats)
        ->AddStat(model::PlayerStatsEnum::QuickMatchWins, 1);
    Open();
    const game::MissionManager::RewardStep step = game().missionManager.GetCurrentProgress();
    ASSERT_NE(step.entry, nullptr);
    // If a single win were enough, the step would already be complete and there would be no partly
    // filled bar to check.
    ASSERT_GT(step.entry->wins, 1);
    const Node reward = Find("quickMatchRewardWidget");
    // The index counts from 0 and the rank shown from 1, so index 0 reads as a label ending in
    // "1".
    EXPECT_THAT(reward.FindDeep("entry/rank").GetString("value"), testing::EndsWith(std::to_string(step.index + 1)));
    EXPECT_EQ(reward.FindDeep("entry/current").GetString("value"), "1");
    EXPECT_EQ(reward.FindDeep("entry/target").GetString("value"), std::to_string(step.entry->wins));
    // One win out of those needed: a step of 5 wins fills the bar to 0.2. The small tolerance
    // covers rounding in the slider.
    EXPECT_NEAR(scene::Slider(reward.FindDeep("entry/progressFill")).normalizedValue(),
                1.0f / static_cast<float>(step.entry->wins), 0.001f);
    Shoot("quick-match-weekly-step");
}

TEST_F(QuickMatchLobbyTest, WithoutEnergyTheLockedPlaySaysWhatIsShortAndStaysInTheLobby)
{
    game::FinancesManager& wallet = game().financesManager;
    // Builds a wallet answer that repeats every other amount as it stands and sets no energy.
    // Reading it brings energy to 0 and leaves the rest of the wallet as it was.
    contract::FinanceModifyResult empty;
    empty.moneyAmount = wallet.money();
    empty.influenceAmount = wallet.influence();
    empty.fansAmount = wallet.fans();
    empty.teabreakAmount = wallet.teabreak();
    empty.seasonalCurrencyAmount = wallet.seasonEndCurrency();
    empty.eventStoreTokenAmount = wallet.eventStoreToken();
    empty.success = true;
    wallet.ParseResult(empty);
    ASSERT_EQ(wallet.energy(), 0);
    Open();
    // The locked button stands in for play when energy is short, and unlike a disabled button it
    // can be tapped to learn why.
    const Node locked = Find("playButtonLockedStore");
    ASSERT_TRUE(locked.activeInHierarchy());
    Tap(locked);
    Wait();
    // The energy form of the short-of-funds dialog, over the lobby, which leads on to the store if the player wants.
    auto& dialog = GetDialog<ui::UIInsufficientFundsDialogBox>();
    ASSERT_TRUE(dialog.IsShown());
    // The dialog has a part for each currency, and only the one for energy may show.
    EXPECT_TRUE(Node(&dialog, "energyStoreContainer").activeSelf());
    EXPECT_FALSE(Node(&dialog, "moneyStoreContainer").activeSelf());
    EXPECT_FALSE(Node(&dialog, "influenceStoreContainer").activeSelf());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::QuickMatchScreen);
}

TEST_F(QuickMatchLobbyTest, AStartTheBackendRefusesLetsThePlayerPressAgain)
{
    QuickMatchScreen& screen = Open();
    // A fixture that is no longer the one on offer, as after a change on another device.
    game().save().quickMatchUserData->matchData->id += 1;
    // The press does reach the backend, as the single call below shows. The refusal must then
    // clear the starting flag, because a press made while it is set is ignored and the player
    // could not try again.
    Tap(Find("playButton"));
    run->Settle();
    EXPECT_EQ(CallsOf("OnStartQuickMatch"), 1);
    EXPECT_FALSE(screen.isStarting());
    EXPECT_NE(game().gameStateManager.GetState(), model::GameStateType::QuickMatchState);
}

namespace
{

/// Drops the member at `path` from a server function's result, as an answer that lost a part on its way would.
std::function<std::string(std::string)> WithoutMember(std::vector<std::string> path)
{
    // The path is copied into the returned function, which runs later, when the answer comes. It
    // must hold at least one name, since its last entry is read below.
    return [path](std::string answer) {
        // Searches the answer depth first for "FunctionResult", however deeply it is wrapped, and
        // gives back a pointer into the tree so that the member can be erased in place.
        const std::function<Json*(Json&)> findResult = [&](Json& json) -> Json* {
            if (!json.IsObject())
                return nullptr;
            for (auto& [name, member] : json.AsObject())
                if (Json* found = name == "FunctionResult" ? &member : findResult(member))
                    return found;
            return nullptr;
        };
        Json json = Json::Parse(answer);
        Json* owner = findResult(json);
        // Walks to the object that holds the last name on the path. For
        // quickMatchUserData.matchData it takes one step and stops at quickMatchUserData; for a
        // path of one name it takes none and stays at the result itself. A missing step makes the
        // owner null and ends the walk.
        for (size_t i = 0; owner && i + 1 < path.size(); ++i)
            owner = owner->IsObject() && owner->Find(path[i]) ? const_cast<Json*>(owner->Find(path[i])) : nullptr;
        // Fails the test if there is nothing to remove. An answer passed on whole would otherwise
        // look like a fault that the lobby coped with.
        if (!owner || !owner->IsObject() || !owner->Find(path.back()))
            ADD_FAILURE() << "The answer has no " << fmt::format("{}", fmt::join(path, "."));
        else
            std::erase_if(owner->AsObject(), [&](const auto& member) { return member.first == path.back(); });
        return json.Dump();
    };
}

}

TEST_F(QuickMatchLobbyTest, AnOfferThatReachesTheLobbyWithoutItsRecordsSaysSoAndLetsThePlayerAskAgain)
{
    // Each entry is a path to one part of the offer, tried in a turn of its own.
    const std::vector<std::string> lostParts[] = {
        {"quickMatchUserData"}, {"quickMatchUserData", "matchData"}, {"saveData"}};
    for (const auto& lost : lostParts)
    {
        const std::string name = fmt::format("{}", fmt::join(lost, "."));
        // Clears the fixture and the opponent left from the turn before, so the lobby has to ask
        // the backend again.
        if (auto& record = game().save().quickMatchUserData)
            record->matchData.reset();
        game().quickMatchManager.nextOpponentTeam.reset();
        bool isLost = false;
        // Damages only the first opponent request, so the retry gets a whole answer. The hook
        // holds references to this turn's locals and is therefore cleared before the turn ends.
        faults = [&](const std::string& call) {
            backend::Fault fault;
            // The exchange sets the flag and returns its old value, so the condition holds once.
            // The name is tested first, so other calls leave the flag alone.
            if (call == "RequestQuickMatchOpponent" && !std::exchange(isLost, true))
                fault.rewrite = WithoutMember(lost);
            return fault;
        };
        QuickMatchScreen& screen = Open();
        const std::vector<Node> states = Node(&screen, "stateContainers").Each();
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(states[0].activeSelf()) << name;
        EXPECT_FALSE(states[1].activeSelf()) << name;
        EXPECT_FALSE(Find("searchingLabel").activeSelf()) << name;
        ASSERT_TRUE(Find("searchFailedContainer").activeSelf()) << name;
        // The failed search looks the same whichever part was lost, so it is pictured in one turn
        // only.
        if (lost.size() == 1 && lost[0] == "quickMatchUserData")
        {
            Shoot("quick-match-no-opponent");
            SetLanguage(GameLanguage::German);
            for (const auto& [width, height] : {std::pair{1024, 768}, {2340, 1080}, {1280, 720}})
            {
                window->Resize(width, height);
                Wait();
                Shoot(fmt::format("quick-match-no-opponent-de-{}", width));
            }
            SetLanguage(GameLanguage::English);
            Wait();
        }

        Tap(Find("retrySearchButton"));
        run->Settle();
        Wait();
        // Confirms that the damaged answer was really handed out, and that the failure seen above
        // came from it.
        EXPECT_TRUE(isLost) << name;
        EXPECT_FALSE(states[0].activeSelf()) << name;
        EXPECT_TRUE(states[1].activeSelf()) << name;
        ASSERT_TRUE(game().quickMatchManager.nextOpponentTeam) << name;
        EXPECT_EQ(Find("opponentData").FindDeep("teamName").GetString("value"),
                  game().quickMatchManager.nextOpponentTeam->name())
            << name;
        faults = {};
        // Leaves the lobby, so that the next turn opens it afresh and sends a new request.
        GoTo(game::Screen::HomeScreen);
        run->Settle();
    }
}

TEST_F(QuickMatchLobbyTest, AnEmptyOfferAsksAgainOnceAPressLeavesByBackAndAnErrorAfterItIsShownAsEver)
{
    int answers = 0;
    // The first answer loses its record, the second is a backend error and the third comes through
    // whole, one for each stage of the test. The counter is a local held by reference, so the hook
    // is cleared at the end.
    faults = [&](const std::string& call) {
        backend::Fault fault;
        if (call != "RequestQuickMatchOpponent")
            return fault;
        if (++answers == 1)
            fault.rewrite = WithoutMember({"quickMatchUserData"});
        else if (answers == 2)
            fault = backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest);
        return fault;
    };
    Open();
    ASSERT_TRUE(Find("searchFailedContainer").activeSelf());
    // A player with no opponent must still be able to leave.
    EXPECT_TRUE(manager->navigation->IsBackButtonInteractable());

    // Two quick presses ask once; the error that answers is shown as any backend error is, and the lobby goes on
    // searching rather than saying that nobody was found.
    Tap(Find("retrySearchButton"));
    Tap(Find("retrySearchButton"));
    run->Settle();
    Wait();
    // One request from opening the lobby and one from the two presses together.
    EXPECT_EQ(CallsOf("RequestQuickMatchOpponent"), 2);
    EXPECT_THAT(ui().errors, testing::SizeIs(1));
    EXPECT_TRUE(Find("searchingLabel").activeSelf());
    EXPECT_FALSE(Find("searchFailedContainer").activeSelf());
    // The one error was expected and has been checked, so it is cleared before the test goes on.
    ForgetErrors();

    manager->OnBackButton();
    Wait();
    EXPECT_NE(manager->currentScreen()->ScreenType(), game::Screen::QuickMatchScreen);
    // Coming back asks again, and an answer with its records shows the opponent.
    Open();
    EXPECT_EQ(CallsOf("RequestQuickMatchOpponent"), 3);
    EXPECT_FALSE(Find("searchFailedContainer").activeSelf());
    ASSERT_TRUE(game().quickMatchManager.nextOpponentTeam);
    EXPECT_EQ(Find("opponentData").FindDeep("teamName").GetString("value"),
              game().quickMatchManager.nextOpponentTeam->name());
    faults = {};
}

TEST_F(QuickMatchLobbyTest, TheSwapComesBackByItselfWhenItsWaitIsOver)
{
    // Sets the wait to end one minute from the game's present time, before the lobby is opened.
    game().save().playerUserData->nextQuickmatchOpponentSkipUTC = ToTicks(game().now() + std::chrono::minutes(1));
    Open();
    EXPECT_FALSE(Find("skipButton").GetBool("interactable"));
    EXPECT_TRUE(Find("m_SkipButtonTimerText").activeSelf());
    // Ten seconds past the end of the wait, with nothing tapped or reopened in between, so the
    // screen has to notice the time by itself.
    Wait(std::chrono::seconds(70));
    EXPECT_TRUE(Find("skipButton").GetBool("interactable"));
    EXPECT_FALSE(Find("m_SkipButtonTimerText").activeSelf());
}

namespace
{

struct PreMatchTest : MatchScreensTest
{
    // The mode is handed over while the screen is being changed, so the screen has it before it
    // settles. A fixture given without a mode is not used.
    PreMatchScreen& Open(std::optional<PreMatchScreen::Mode> mode = {}, std::optional<model::MatchData> fixture = {})
    {
        manager->ChangeScreen<PreMatchScreen>(true, [&](PreMatchScreen& screen) {
            if (mode)
                screen.SetMode(*mode, fixture);
        });
        run->Settle();
        Wait();
        return dynamic_cast<PreMatchScreen&>(*manager->currentScreen());
    }

    Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    // The texts of one comparison row, the player's club first and the opponent second.
    static std::vector<std::string> Values(const Node& entry)
    {
        std::vector<std::string> texts;
        for (const Node& value : Node(entry.GetBehaviour<UICompareEntry>(), "values").Each())
            texts.push_back(value.GetString("value"));
        return texts;
    }
    // Tells, in the same order as the values, which side's marker is switched on.
    static std::vector<bool> Marks(const Node& entry)
    {
        std::vector<bool> marks;
        for (const Node& mark : Node(entry.GetBehaviour<UICompareEntry>(), "containers").Each())
            marks.push_back(mark.activeSelf());
        return marks;
    }
};

}

TEST_F(PreMatchTest, WithoutANextFixtureTheScreenSaysThereIsNoMatch)
{
    // States what the empty screen depends on: a game in which no league has been set up yet.
    ASSERT_FALSE(game().leagueManager.GetNextCareerMatchData());
    Open();
    EXPECT_TRUE(Find("emptyContainers").activeSelf());
    EXPECT_FALSE(Find("contentContainers").activeSelf());
    Shoot("pre-match-empty");
}

TEST_F(PreMatchTest, APlayoffFixtureKicksOffByThePlayoffScheduleNotTheLeagueRound)
{
    bool joined = false;
    // The league is ready only when this callback runs, so the test runs on until it has been
    // called before it touches the season.
    game().leagueManager.SetupLeague([&] { joined = true; });
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    // A reference into the save itself, so the results and the bracket written below are what the
    // game reads.
    model::CareerLeagueData& season = *game().save().leagueUserData->careerLeagueData;
    const std::string own = app().GetPlayerID();
    // The league is over; the player's semi-final is the next fixture, with the round number of the league's first
    // round but weeks after it.
    // The player's club won every match, and tops the table.
    for (model::MatchData& match : season.leagueData->matchData)
        match.h = model::MatchHistory{
            .x = 150, .y = match.y == own ? 160 : 140, .xBF = true, .xO = 20, .yO = 20, .xWT = 5, .yWT = 9};
    // Takes one club of the first listed match that is not the player's own: if the player is x
    // there, it is y, and otherwise x.
    const std::string other = season.leagueData->matchData.front().x == own ? season.leagueData->matchData.front().y
                                                                            : season.leagueData->matchData.front().x;
    model::KnockoutData bracket;
    model::MatchData semi{};
    semi.id = 100;
    semi.r = 0;
    semi.x = own;
    semi.y = other;
    bracket.matchData.push_back(semi);
    // At half past seven in the evening, local time, forty days on.
    const Clock& clock = Platform::instance().clock;
    // The kick-off is built in local time and then turned into UTC by taking off the present
    // offset, local minus UTC. In a zone two hours ahead, 19:30 local is stored as 17:30.
    const DateTime now = game().now();
    const DateTime playoffStart = StartOfDay(clock.ToLocal(now)) + std::chrono::days(40) + std::chrono::hours(19) +
                                  std::chrono::minutes(30) - (clock.ToLocal(now) - now);
    model::PlayoffRoundData slot;
    slot.round = 0;
    // Stored a tick short of its minute, as a season set up with a zone told a few ticks out keeps it: shown at 19:30.
    slot.startTimeUTC = ToTicks(playoffStart) - 1;
    slot.winnerIndex = -1;
    slot.loserIndex = -1;
    slot.isFinal = true;
    bracket.roundData.push_back(slot);
    // The bracket is copied into the season only once it is complete. Later changes to the local
    // one would not reach the game.
    season.playoffData = bracket;
    ASSERT_TRUE(game().leagueManager.isInPlayoffs());
    // The league round's own start must differ from the play-off's, or a screen that read the
    // wrong schedule would show the right date by chance.
    ASSERT_NE(season.leagueData->GetMatchStartTimeUTC(0), playoffStart);

    Open();
    // The day is taken from local time, because near midnight the date in UTC can be another one.
    const auto day = DateOf(clock.ToLocal(playoffStart));
    EXPECT_EQ(Find("startDate").GetString("value"),
              fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(day.day()), static_cast<unsigned>(day.month()),
                          static_cast<int>(day.year())));
    EXPECT_EQ(Find("startTime").GetString("value"), "19:30");
    EXPECT_TRUE(Find("playoffContainers").activeSelf());
    EXPECT_FALSE(Find("leagueContainers").activeSelf());
    // The top of the table plays for the league championship, named, marked and in that bracket's colour.
    ASSERT_EQ(season.GetPlayerPosition(own), 0);
    EXPECT_EQ(Find("playoffStateLabel").GetString("value"), "League championship");
    EXPECT_TRUE(Find("championshipContainers").activeSelf());
    EXPECT_FALSE(Find("openContainers").activeSelf());
    EXPECT_EQ(Find("playoffBacking").GetColor("color"),
              scene::Tint(presentation::UIColors::instance().GetColorForPlayoffState(0)));
    // If the colour were missing, both sides above could be the same blank tint. This check rules
    // that out.
    EXPECT_NE(Find("playoffBacking").GetColor("color"), scene::Tint{});
    // The kick-off shows beside the play-off stage.
    EXPECT_TRUE(Find("startDate").GetBool("visible"));
    EXPECT_TRUE(Find("startTime").GetBool("visible"));
    // Before its first play-off fixture, a club's last results are its league rounds, from the last one back.
    const int lastRound = season.leagueData->GetMaxRoundNumber();
    for (const auto& [pips, team] : {std::pair{"homeResult", own}, std::pair{"awayResult", other}})
    {
        const std::vector<Node> shown = Find(pips).Each();
        ASSERT_EQ(shown.size(), 5u);
        for (int i = 0; i < 5; ++i)
        {
            // Index 0 is the last round and each further one goes a round back, so the newest
            // result comes first.
            const auto fixture = season.leagueData->GetFixtureMatch(lastRound - i, team);
            ASSERT_TRUE(fixture);
            const std::vector<Node> marks = shown[i].FindDeep("stateContainers").Each();
            // Goes through all three markers, so that exactly the one for the result is lit and
            // the other two are not.
            for (int result = 0; result < 3; ++result)
                EXPECT_EQ(marks[result].activeSelf(), result == ToIndex(fixture->GetResult(team))) << pips << " " << i;
        }
    }
    Shoot("pre-match-playoff");
    SetLanguage(GameLanguage::German);
    window->Resize(1024, 768);
    Wait();
    Shoot("pre-match-playoff-de-1024");
    window->Resize(2340, 1080);
    Wait();
    Shoot("pre-match-playoff-de-2340");
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}

TEST_F(PreMatchTest, EachClubsLastLeagueResultsStandUnderItsCardNewestFirst)
{
    bool joined = false;
    game().leagueManager.SetupLeague([&] { joined = true; });
    ASSERT_TRUE(run->RunUntil([&] { return joined; }));
    // The first three rounds have been played, each with its own score, the hosts winning all but the second.
    model::CareerLeagueData& season = *game().save().leagueUserData->careerLeagueData;
    // The scores differ by round so that a row showing the wrong one is caught: 150 to 140 in
    // round 0, 151 to 160 in round 1 and 152 to 140 in round 2.
    for (model::MatchData& match : season.leagueData->matchData)
        if (match.r < 3)
            match.h = model::MatchHistory{
                .x = 150 + match.r, .y = match.r == 1 ? 160 : 140, .xBF = true, .xO = 20, .yO = 20, .xWT = 5, .yWT = 9};
    const std::optional<model::MatchData> next = game().leagueManager.GetNextCareerMatchData();
    ASSERT_TRUE(next);
    // At least two rounds must lie behind the next fixture, so that the order of the rows can be
    // seen.
    ASSERT_GE(next->r, 2);
    ASSERT_FALSE(game().leagueManager.isInPlayoffs());
    const model::LeagueData& league = *game().leagueManager.season()->leagueData;
    const std::string own = app().GetPlayerID();
    const std::string opponent = next->GetOpponentID(own);

    Open();
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        Wait();
        EXPECT_EQ(Find("fixtureEntry/roundLabel").GetString("value"), fmt::format("Round {}", next->r + 1));
        const Rect area = Find("contentContainers").canvasRect();
        for (const auto& [rows, pips, team] : {std::tuple{"homePreviousFixtures", "homeResult", own},
                                               std::tuple{"awayPreviousFixtures", "awayResult", opponent}})
        {
            const std::vector<Node> shown = Find(rows).Each();
            const std::vector<Node> marks = Find(pips).Each();
            ASSERT_EQ(shown.size(), 5u);
            ASSERT_EQ(marks.size(), 5u);
            for (int i = 0; i < 5; ++i)
            {
                // Every row has its place inside the screen, clear of the bars, with its pip on it.
                const Rect row = shown[i].canvasRect();
                // Places are checked before it is known whether the row has a result, so hidden
                // rows must keep their place as well.
                const Rect pip = marks[i].canvasRect();
                EXPECT_GE(row.x, area.x) << width;
                EXPECT_GE(row.y, area.y) << width;
                // Half a unit is allowed at the far edges for rounding in the layout.
                EXPECT_LE(row.x + row.width, area.x + area.width + 0.5f) << width << " " << rows << " " << i;
                EXPECT_LE(row.y + row.height, area.y + area.height + 0.5f) << width << " " << rows << " " << i;
                EXPECT_TRUE(row.Contains(pip.center())) << width << " " << pips << " " << i;
                // Counts back from the round before the next fixture. If that is round 3, the rows
                // stand for rounds 2, 1 and 0, and the last two come out as -1 and -2, which have
                // no match and must be hidden with all their markers off.
                const int round = next->r - 1 - i;
                const std::vector<Node> states = marks[i].FindDeep("stateContainers").Each();
                if (round < 0)
                {
                    EXPECT_FALSE(shown[i].activeSelf()) << rows << " " << i;
                    for (const Node& state : states)
                        EXPECT_FALSE(state.activeSelf()) << pips << " " << i;
                    continue;
                }
                const auto fixture = league.GetFixtureMatch(round, team);
                // The fixture must also have a stored result, since the score is read from it
                // below.
                ASSERT_TRUE(fixture && fixture->h) << rows << " " << i;
                EXPECT_TRUE(shown[i].activeSelf()) << rows << " " << i;
                EXPECT_EQ(shown[i].FindDeep("roundLabel").GetString("value"), fmt::format("Round {}", round + 1));
                // The club's own score stands first, whichever side hosted.
                const std::string score = fixture->x == team ? fixture->h->GetHomeScore() : fixture->h->GetAwayScore();
                EXPECT_EQ(shown[i].FindDeep("resultsLabel").GetString("value"), score) << rows << " " << i;
                for (int result = 0; result < 3; ++result)
                    EXPECT_EQ(states[result].activeSelf(), result == ToIndex(fixture->GetResult(team)))
                        << pips << " " << i;
            }
        }
        Shoot(fmt::format("pre-match-league-{}", width));
    }
    window->Resize(1280, 720);
}

TEST_F(PreMatchTest, AQuickMatchComparesTheFieldingOfBothClubs)
{
    game::QuickMatchManager& lobby = game().quickMatchManager;
    // Asks for an opponent but does not start the match, as the pre-match screen needs only the
    // fixture and the opposing team.
    lobby.RequestOpponent(true, false, [](auto&&...) {});
    run->Settle();
    const model::QuickmatchData fixture = *lobby.pendingFixture();
    PreMatchScreen& screen = Open(PreMatchScreen::Mode::QuickMatch, fixture);
    EXPECT_EQ(screen.mode(), PreMatchScreen::Mode::QuickMatch);
    EXPECT_FALSE(Find("emptyContainers").activeSelf());
    const std::vector<Node> groups = Node(&screen, "modeContainers").Each();
    // In quick match mode the first group is hidden and the second one shows.
    EXPECT_FALSE(groups.at(0).activeSelf());
    EXPECT_TRUE(groups.at(1).activeSelf());
    using Playstyle = model::Playstyle;
    const std::vector<std::string> normal = Values(Find("fieldingNormalplay"));
    ASSERT_EQ(normal.size(), 2u);
    // The row found as fieldingNormalplay carries the clubs' cohesion for Guardplay, written as a
    // percentage.
    EXPECT_EQ(normal[0], std::to_string(game().team().squadManager.GetCohesion(Playstyle::Guardplay)) + "%");
    EXPECT_EQ(normal[1], std::to_string(lobby.nextOpponentTeam->squadManager.GetCohesion(Playstyle::Guardplay)) + "%");
    const std::vector<bool> marks = Marks(Find("fieldingNormalplay"));
    // A marker shows when the two figures differ, and neither shows when they are level.
    EXPECT_EQ(marks[0] || marks[1], normal[0] != normal[1]);
    // Each club's key players stand under its card, clear of the comparison between them.
    run->Settle();
    // Gives the key players' cards time to fill and take their places before they are measured.
    Wait();
    ExpectKeyPlayers(Find("homeTeamData"), screen.node, Find("fieldingNormalplay"), "home");
    ExpectKeyPlayers(Find("awayTeamData"), screen.node, Find("fieldingNormalplay"), "away");
    Shoot("pre-match-quick");
}

TEST_F(MatchLoadingTest, ACompetitionFixturesResultShowsItsCompetitionsBadgeBesideThePlayersLeague)
{
    const model::CareerLeagueData* season = game().leagueManager.season();
    ASSERT_NE(season, nullptr);
    const model::MatchData fixture{.id = 9, .x = app().GetPlayerID(), .y = app().GetPlayerID()};
    // Opened through its request, with the fixture and competition handed over, so no match has to
    // be played first.
    manager->Open(game::PostMatchHistory{fixture, model::Competition::Cup, {}});
    run->RunFrames(3);
    ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::PostMatchHistoryScreen);
    const Node screen = manager->currentScreen()->node;
    EXPECT_EQ(Text(screen, "leagueData/tierNumberLabels"), std::to_string(UILeagueData::TierNumber(season->leagueID)));
    // A cup's badge numbers no tier.
    EXPECT_FALSE(screen.FindDeep("competitionsData/tierLabel").activeSelf());
    Shoot("post-match-history");
}

TEST_F(MatchLoadingTest, TheCoachReportTurnsFromThePlayersClubToTheOpponentAndBack)
{
    // The report takes its two clubs from the match under way, so one is started before the screen
    // is opened.
    StartQuickMatch();
    GoTo(game::Screen::PostMatchCoachReportScreen);
    auto& report = dynamic_cast<PostMatchCoachReportScreen&>(*manager->currentScreen());
    EXPECT_EQ(report.state(), PostMatchCoachReportScreen::State::PlayerTeam);
    EXPECT_EQ(Text(report.node, "teamName"), game().team().name());
    // The two clubs are the ends of the row: at the player's club there is nothing further left,
    // and at the opponent nothing further right.
    EXPECT_FALSE(Find("leftButton").GetBool("interactable"));
    Shoot("coach-report");

    Tap(Find("rightButton"));
    EXPECT_EQ(report.state(), PostMatchCoachReportScreen::State::OpponentTeam);
    EXPECT_EQ(Text(report.node, "teamName"), game().matchManager.GetAwayTeam()->name());
    EXPECT_FALSE(Find("rightButton").GetBool("interactable"));
    Tap(Find("leftButton"));
    EXPECT_EQ(report.state(), PostMatchCoachReportScreen::State::PlayerTeam);
}

TEST_F(MatchScreensTest, APlayersRowShowsEachOverHeBowledAndADashForWhatHeHasNotDone)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = PlayedMatch();
    // The bowler is required, while a player who has neither batted nor bowled may not exist in
    // this match. His part of the test is skipped in that case.
    const engine::SimPlayer* bowler = nullptr;
    const engine::SimPlayer* idle = nullptr;
    for (const engine::SimPlayer* player : match->teams()[0]->players)
    {
        // Takes the first player with two to four overs, enough for the sum over several slots to
        // mean something.
        if (!bowler && player->statistics.oversBowled >= 2 && player->statistics.oversBowled <= 4)
            bowler = player;
        if (!idle && player->statistics.ballsFaced == 0 && player->statistics.totalOversBowled == 0)
            idle = player;
    }
    ASSERT_TRUE(bowler);
    bench.playerStats->Setup(*bowler, false);
    const Node root = bench.playerStats->node;
    const std::vector<Node> slots = Node(bench.playerStats.get(), "bowledContainers").Each();
    int shownRuns = 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    {
        // The slots fill from the front: after 3 overs, slots 0, 1 and 2 show and the rest are
        // hidden.
        EXPECT_EQ(slots[i].activeSelf(), i < bowler->statistics.oversBowled) << i;
        // Only shown slots are read, since a hidden one need not hold a number and stoi throws on
        // text without one.
        if (i < bowler->statistics.oversBowled)
            shownRuns += std::stoi(slots[i].FindDeep("overBowledResults").GetString("value"));
    }
    // The runs of the single overs must add up to all he conceded, so none may be missing or shown
    // twice.
    EXPECT_EQ(shownRuns, bowler->statistics.runsConceded);

    if (idle)
    {
        // The same widget is set up again for another player, so the bowler's figures have to be
        // cleared out of it.
        bench.playerStats->Setup(*idle, false);
        // With no balls faced and none bowled these rates would divide by zero, so a dash stands
        // in their place.
        EXPECT_EQ(Text(root, "strikeRateLabels"), "-");
        EXPECT_EQ(Text(root, "econ"), "-");
        EXPECT_EQ(Text(root, "runsPerAmount"), "-");
    }
}

TEST_F(MatchScreensTest, APlayersRowNamesHisCountryAndTradeAndCountsUpToHisFigures)
{
    Bench& bench = Place<Bench>("MatchWidgetBench");
    const std::shared_ptr<SimData> match = PlayedMatch();
    const engine::SimPlayer* allRounder = nullptr;
    // Takes the first player who has both scored and bowled, so that both counting labels have
    // figures to reach.
    for (const engine::SimPlayer* player : match->teams()[0]->players)
        if (!allRounder && player->statistics.runs > 1 && player->statistics.ballsBowled > 0)
            allRounder = player;
    ASSERT_TRUE(allRounder);
    bench.playerStats->Setup(*allRounder, false);
    // The figures count up from the start of the setup. Two seconds lets them finish, where an
    // earlier read would catch a number on the way.
    Wait(std::chrono::seconds(2));
    const Node root = bench.playerStats->node;
    const auto& figures = allRounder->statistics;
    EXPECT_EQ(Text(root, "runsLerp"), std::to_string(figures.runs));
    EXPECT_EQ(Text(root, "runsAndWicketsLerp"),
              std::to_string(figures.runsConceded) + "-" + std::to_string(figures.wicketsTaken));
    const model::Cricketer& card = *allRounder->player;
    EXPECT_EQ(Text(root, "positionDescriptionLabel"), card.data().GetPositionDescription());
    EXPECT_FALSE(Text(root, "positionDescriptionLabel").empty());
    // The card keeps its overall rating as a fraction, so it is multiplied by the stat scale and
    // written as a whole number, as the row shows it.
    EXPECT_EQ(Text(root, "mainStatNumericLabel"),
              FormatNumber(card.GetOverall01() * model::CricketPlayerStats::GetStatScale(), "0"));
    EXPECT_FALSE(root.FindDeep("flag").GetString("sprite").empty());
}
