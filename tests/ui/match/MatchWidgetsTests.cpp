/*
 * Builds practice matches, shows the match widgets on them and compares node texts and states with
 * values read from the same simulation. Most expectations are computed from the match, the career
 * tier or the squads, so few results are written out as fixed numbers. A test makes its match,
 * places or fetches the widget, fills it, waits for the window to settle and then finds nodes by
 * name. The second fixture also makes its match the game's current one, because the score card and
 * panels are opened without being handed a match. That step therefore has to come before they are
 * opened.
 */
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/PracticeMatch.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/match/MatchManager.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "ui/UiTest.h"
#include "ui/match/PracticeMatches.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/match/flow/UIMatchResultWidget.h"
#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/live/UIMatchScoreCard.h"
#include "ui/match/live/UIMatchScreenPanel.h"
#include "ui/match/live/UIWinRateWidget.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"

#include <fmt/format.h>

using namespace scene;
using namespace ui;
using engine::SimData;
using engine::SimTeam;

namespace
{

// Builds matches without assigning them to the game's current match. A test whose widget takes no
// match as an argument has to publish one first, as MatchUpTo does.
struct MatchWidgetsTest : UiTest
{
    // Calling CompleteMatch without a stop plays the match to its end, so winner, margin and
    // rewards can all be read from what is returned.
    std::shared_ptr<SimData> PlayedMatch(int64_t id = 7101, model::MatchMode mode = model::MatchMode::Quick)
    {
        std::shared_ptr<SimData> match = NewMatch(id, mode);
        match->CompleteMatch();
        return match;
    }

    std::shared_ptr<SimData> NewMatch(int64_t id, model::MatchMode mode = model::MatchMode::Quick)
    {
        return NewPracticeMatch(game(), id, mode);
    }

    static std::string Text(const Node& root, std::string_view name) { return root.FindDeep(name).GetString("value"); }

    // Finds the reward row through the tier that the user's XP data holds at the time of the call,
    // so expected payouts follow the game's state and the database.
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
    // All three Show calls below capture this one counter, so a final value of 1 also proves that
    // showing the dialog again did not run an earlier action.
    int continued = 0;
    auto& dialog = GetDialog<UIMatchCompleteDialogBox>();
    dialog.Show(match, true, [&] { ++continued; });
    Wait();
    const Node root = dialog.node;
    ASSERT_TRUE(dialog.IsShown());
    // This match needs a winner: the draw container is expected to be off, and GetWinner() is
    // dereferenced further down.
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
        const int balls = side.battingState->GetBallsPlayed(true);
        // A side on 150 for 7 after 120 balls reads "150-7 (120)". With the tenth wicket gone
        // after 113 balls it reads "150 all out (113)", without a wicket count.
        EXPECT_EQ(results[i].GetString("value"), side.wickets >= 10
                                                     ? fmt::format("{} all out ({})", side.runs, balls)
                                                     : fmt::format("{}-{} ({})", side.runs, side.wickets, balls));
        EXPECT_EQ(overs[i].GetString("value"), MatchScoreText::OversAndBalls(side) + " ov.");
        // Six balls make a full over, so 18 overs and 6 balls must appear as 19 and never as 18.6.
        EXPECT_THAT(overs[i].GetString("value"), testing::Not(testing::HasSubstr(".6")));
    }
    // The margin is a number plus a flag for its unit, so the same line can read as runs or as
    // wickets.
    const MatchMargin margin = GetMatchMargin(*match);
    EXPECT_EQ(Text(root, "resultDescription"), fmt::format("{} won by {} {}", match->GetWinner()->name(), margin.margin,
                                                           margin.byRuns ? "runs" : "wickets"));

    // A quick match pays the tier's quick-match amounts, named by the result.
    const model::CareerXPDatabaseEntry& row = TierRow();
    const int money = won ? row.quickMatchSCWin : row.quickMatchSCLoss;
    const int xp = won ? row.quickMatchXPWin : row.quickMatchXPLoss;
    // A reward container is on only for an amount above zero, so a tier that pays nothing for this
    // result hides it.
    EXPECT_EQ(root.FindDeep("scContainer").activeSelf(), money > 0);
    EXPECT_EQ(Text(root, "scText"), won ? "Victory reward" : "Match reward");
    EXPECT_EQ(Text(root, "scAmount"), GameUtility::GetAutoScaledCurrencyString(money, GameUtility::CurrencyMode::Full,
                                                                               model::Currency::Money, true, true));
    EXPECT_EQ(root.FindDeep("xpContainer").activeSelf(), xp > 0);
    EXPECT_EQ(Text(root, "xpAmount"), GameUtility::GetXPChangeText(xp));
    Shoot("match-complete");
    // In German a side that is all out is written so in German too.
    SimTeam& allOut = *match->teams()[1];
    // Ten wickets are forced on the second side whatever it really lost, so the all-out wording is
    // sure to appear. This may not fit the played result any more, so the margin line is not read
    // again after this point.
    allOut.wickets = 10;
    // The language changes before Show, so that the score line is put together in German.
    SetLanguage(GameLanguage::German);
    dialog.Show(match, true, [&] { ++continued; });
    // This uses the row nodes fetched before the second Show, and reads them without a Wait. Show
    // must therefore reuse the same rows and fill them at once.
    EXPECT_EQ(results[1].GetString("value"),
              fmt::format("{} alle aus ({})", allOut.runs, allOut.battingState->GetBallsPlayed(true)));
    // The German texts are captured at 4:3, at a wide 19.5:9 and at 16:9. The last size stays in
    // force for the taps below.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{1280, 720}})
    {
        window->Resize(width, height);
        Wait();
        Shoot(fmt::format("match-complete-de-{}x{}", width, height));
    }
    // Either wording is accepted because the user's side may have won or lost.
    EXPECT_THAT(Text(root, "scText"), testing::AnyOf("Siegprämie", "Spielprämie"));
    SetLanguage(GameLanguage::English);
    dialog.Show(match, true, [&] { ++continued; });
    Wait();

    // Continue runs the action once, however often it is pressed.
    Tap(root.FindDeep("continueButton"));
    // There is no Wait between the taps, so the second one arrives before the dialog has been
    // given time to settle after the first.
    Tap(root.FindDeep("continueButton"));
    Wait();
    EXPECT_EQ(continued, 1);
}

TEST_F(MatchWidgetsTest, AChaseIsWonByWicketsEvenOffTheLastBallAndTheSideBattingFirstWinsByRuns)
{
    // The match is played out first, and then only runs and wickets are overwritten. The dialog
    // has to work out the line from those numbers each time it is shown.
    const std::shared_ptr<SimData> match = PlayedMatch(7102);
    // The sides are taken from the innings and not from teams(), whose order does not tell who
    // batted first.
    SimTeam& first = match->inningFirstHalf().battingTeam();
    SimTeam& second = match->inningSecondHalf().battingTeam();
    const struct
    {
        // With 151 against 150 and 3 wickets down, the chasing side wins by 10 - 3 = 7 wickets.
        // With 120 against 150, the side that batted first wins by 150 - 120 = 30 runs.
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
        // The action is empty because nothing presses Continue in this test.
        dialog.Show(match, false, {});
        Wait();
        EXPECT_EQ(Text(dialog.node, "resultDescription"), c.line);
    }
}

TEST_F(MatchWidgetsTest, ALeagueMatchPaysTheDailyAmountsAndNoEventTokens)
{
    // The Live mode is what moves the payout from the quick-match columns of the tier row to the
    // daily ones.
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

namespace
{

struct ScoreCardTest : MatchWidgetsTest
{
    /// The game's current match, played up to a ball.
    std::shared_ptr<SimData> MatchUpTo(engine::BallPosition stop, int64_t id = 7111)
    {
        // In a stop position the first number is the innings, 0 for the first and 1 for the chase,
        // and the other two place the ball within it.
        std::shared_ptr<SimData> match = NewMatch(id);
        match->CompleteMatch({.ball = stop});
        // OpenCard and the panels' UpdateData take no match, so this assignment is what links them
        // to it. Call MatchUpTo before either.
        game().currentMatch = match;
        return match;
    }

    UIMatchScoreCard& OpenCard(bool hideToggleFirstInning = false)
    {
        UIMatchScoreCard& card = Place<UIMatchScoreCard>("UIMatchScoreCard");
        // Below the bars of the screen, which would take the taps.
        card.node.Set("x", 20);
        card.node.Set("y", 90);
        card.node.Set("width", 1240);
        card.node.Set("height", 540);
        // The flag is set before OnStart and Open, so it is in place by the time the card decides
        // which toggles to show.
        card.node.Set("hideToggleFirstInning", hideToggleFirstInning);
        card.OnStart();
        // OnStart has to leave the card hidden, and only Open brings it up.
        EXPECT_FALSE(card.node.activeSelf());
        card.Open();
        Wait();
        return card;
    }

    /// Overs and balls, from the count of legal balls.
    static std::string Overs(const engine::InningState& innings)
    {
        const int legal = innings.GetBallsPlayed(true);
        // 20 legal balls give "3.2" and 18 give "3", because a remainder of zero is left out along
        // with its point.
        return std::to_string(legal / 6) + (legal % 6 ? "." + std::to_string(legal % 6) : "");
    }

    // Keeps the active nodes of a list in their order. Lists can hold hidden rows too, so counts
    // and indexes in these tests go through this filter.
    static std::vector<Node> Shown(const Node& root, std::string_view name)
    {
        std::vector<Node> shown;
        for (const Node& each : root.FindDeep(name).Each())
            if (each.activeSelf())
                shown.push_back(each);
        return shown;
    }
};

}

TEST_F(ScoreCardTest, ShowsTheInningsUnderWayAndTheOtherSidesInningsByItsToggle)
{
    const std::shared_ptr<SimData> match = MatchUpTo({1, 3, 2});
    UIMatchScoreCard& card = OpenCard();
    const Node root = card.node;
    const SimTeam& first = match->inningFirstHalf().battingTeam();
    const SimTeam& second = match->inningSecondHalf().battingTeam();
    // Toggles follow the order of teams(), not the batting order. If teams()[0] bats second,
    // firstToggle is 1 and the chasing side's toggle is 1 - 1 = 0.
    const int firstToggle = match->teams()[0].get() == &first ? 0 : 1;
    const std::vector<Node> toggles = root.FindDeep("teamToggles").Each();
    ASSERT_EQ(toggles.size(), 2u);

    // The chase: its batters in the order they came in, each bowler once in the order they first bowled.
    EXPECT_EQ(card.inningID(), 1);
    EXPECT_TRUE(Toggle(toggles[1 - firstToggle]).isOn());
    EXPECT_EQ(Shown(root, "batters").size(), second.battersHistory.size());
    EXPECT_EQ(Text(Shown(root, "batters")[0], "nameLabel"), second.battersHistory[0]->GetName(false));
    std::vector<const engine::SimPlayer*> spells;
    // The chase is bowled by the side that batted first, so its history is the one to read. A
    // bowler returns there for each new spell of work: a history of A, B, A, B shrinks to A, B.
    for (const engine::SimPlayer* bowler : first.bowlerHistory)
        if (std::ranges::find(spells, bowler) == spells.end())
            spells.push_back(bowler);
    ASSERT_EQ(Shown(root, "bowlers").size(), spells.size());
    // Without a repeated bowler the check on single rows would prove nothing, so the stop must be
    // late enough for someone to have bowled twice.
    EXPECT_LT(spells.size(), first.bowlerHistory.size()) << "some bowled more than one over";
    for (size_t i = 0; i < spells.size(); ++i)
        EXPECT_EQ(Text(Shown(root, "bowlers")[i], "nameLabel"), spells[i]->GetName(false));
    // Overs and balls, never a fraction of an over.
    EXPECT_EQ(Text(root, "overLabels"), "Second innings, 20 overs\n" + Overs(match->inningSecondHalf()) + "/20");
    EXPECT_EQ(Text(root, "scoresLabels"), MatchScoreText::ScoreOf(second));
    Shoot("scorecard-chase");

    // The side that batted first shows the first innings.
    Tap(toggles[firstToggle]);
    Wait();
    EXPECT_EQ(card.inningID(), 0);
    EXPECT_EQ(Shown(root, "batters").size(), first.battersHistory.size());
    // Only the heading is compared here, since the closing overs depend on how the first innings
    // ended.
    EXPECT_THAT(Text(root, "overLabels"), testing::StartsWith("20 overs an innings\n"));
    EXPECT_EQ(Text(root, "scoresLabels"), MatchScoreText::ScoreOf(first));
}

TEST_F(ScoreCardTest, BeforeTheChaseTheToggleOfTheSideBattingSecondStaysHiddenWhereTheLayoutAsks)
{
    const std::shared_ptr<SimData> match = MatchUpTo({0, 4, 3});
    const int firstToggle = match->teams()[0].get() == &match->inningFirstHalf().battingTeam() ? 0 : 1;
    for (const bool hide : {true, false})
    {
        UIMatchScoreCard& card = OpenCard(hide);
        const std::vector<Node> toggles = card.node.FindDeep("teamToggles").Each();
        EXPECT_TRUE(toggles[firstToggle].activeSelf());
        // The toggle of the side yet to bat is hidden only if the layout sets the flag, while the
        // other toggle stays visible in both passes.
        EXPECT_EQ(toggles[1 - firstToggle].activeSelf(), !hide);
        EXPECT_EQ(card.inningID(), 0);
        EXPECT_EQ(Text(card.node, "overLabels"), "20 overs an innings\n" + Overs(match->inningFirstHalf()) + "/20");
        // The two at the crease are marked.
        int atCrease = 0;
        // The list also keeps batters who are already out, so this count fails if their marks are
        // not cleared.
        for (const Node& row : Shown(card.node, "batters"))
            atCrease += row.FindDeep("activeBatterContainer").activeSelf() ? 1 : 0;
        EXPECT_EQ(atCrease, 2);
    }
}

TEST_F(ScoreCardTest, TheBattingOrderNumbersFromOneAndMarksWhoIsInAndWhoIsOut)
{
    const std::shared_ptr<SimData> match = MatchUpTo({0, 6, 0});
    UIMatchScreenBattingOrderPanel& panel = Place<UIMatchScreenBattingOrderPanel>("UIMatchScreenBattingOrderPanel");
    panel.UpdateData();
    Wait();
    const SimTeam& side = match->GetPlayerTeam();
    // The squad's batting order includes players who have not come in yet, so there is a row for
    // everyone and not just for those who have batted.
    const model::CricketerList& order = side.team.squadManager.GetPlayerOrder(model::PlayerOrder::Batting);
    const std::vector<Node> rows = Shown(panel.node, "entries");
    ASSERT_EQ(rows.size(), order.size());
    // The two at the crease are in, before the next ball as well.
    ASSERT_TRUE(side.IsBatting()) << "the user's side bats first in this match";
    // Both batters belong to the side now batting, which is why the test first makes sure that the
    // user's side is in.
    const engine::SimPlayer* striker = side.currentBatter();
    const engine::SimPlayer* nonStriker = side.otherBatter();
    ASSERT_TRUE(striker && nonStriker);
    int outs = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // The order holds squad cricketers, while dismissals are recorded on the match's own
        // players, so each one is matched to its counterpart first.
        const engine::SimPlayer* player = UISimBattingOrderWidget::GetSimPlayer(*order[i], side.players);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(Text(rows[i], "orderLabel"), std::to_string(i + 1));
        EXPECT_EQ(Text(rows[i], "nameLabel"), player->GetName(false));
        // Outcome::Count serves as "no wicket", so any other reason means that the player is out.
        EXPECT_EQ(rows[i].FindDeep("outContainer").activeSelf(),
                  player->statistics.wicketReason != engine::Outcome::Count);
        EXPECT_EQ(rows[i].FindDeep("activeContainer").activeSelf(), player == striker || player == nonStriker) << i;
        outs += rows[i].FindDeep("outContainer").activeSelf() ? 1 : 0;
    }
    // The marked rows must add up to the wickets on the score, which ties the per-player records
    // to the team's total.
    EXPECT_EQ(outs, side.wickets);
}

TEST_F(ScoreCardTest, AMindsetOrATacticOptionChangesTheRunningMatchAloneAndASetUpRaisesNoChange)
{
    const std::shared_ptr<SimData> match = MatchUpTo({0, 2, 0});
    SimTeam& side = match->GetPlayerTeam();
    engine::SimPlayer& opener = *side.players[0];
    // The mindset is fixed before Setup so that the row has a known value to show and to keep.
    opener.strategy.targetData.mentality = model::Mindset::Defensive;

    // Showing a row whose toggle had another mindset raises a change with the player's own, which leaves it as it
    // was; showing it again raises none, and a toggle does.
    int changes = 0;
    UIMatchScreenBattingOrderPanel& order = Place<UIMatchScreenBattingOrderPanel>("UIMatchScreenBattingOrderPanel");
    Node row = order.node.FindDeep("entries");
    auto* entry = row.GetBehaviour<UISimBattingPlayerEntry>();
    ASSERT_NE(entry, nullptr);
    // The callback counts the change and passes it to the widget's own handler, so the mindset is
    // written the way the panel would write it.
    entry->Setup(opener, 1, false, [&](engine::SimPlayer& player, model::Mindset mindset) {
        ++changes;
        UISimBattingOrderWidget::OnMentalityChange(player, mindset);
    });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(opener.strategy.targetData.mentality, model::Mindset::Defensive);
    entry->Setup(opener, 1, false, [&](engine::SimPlayer& player, model::Mindset mindset) {
        ++changes;
        UISimBattingOrderWidget::OnMentalityChange(player, mindset);
    });
    EXPECT_EQ(changes, 1) << "the same mindset again";
    // The toggles are indexed by mindset. A total of 2 also shows that the callback from the first
    // Setup no longer runs beside the second one, which would have made it 3.
    Toggle(row.FindDeep("tacticPicker/mindsetToggle").Each()[ToIndex(model::Mindset::Aggressive)]).SetIsOn(true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(opener.strategy.targetData.mentality, model::Mindset::Aggressive);

    // A tactic's option goes to the selected set of this match; the club's sets keep theirs.
    ASSERT_TRUE(side.team.tacticsUserData() && side.team.tacticsUserData()->battingTacticData);
    // This is a copy, taken before the change, so it can show afterwards whether the club's sets
    // were touched.
    const model::BattingTactics clubs = *side.team.tacticsUserData()->battingTacticData;
    UIMatchScreenTacticsPanel& tactics = Place<UIMatchScreenBattingTacticsPanel>("UIMatchScreenTacticsPanel");
    tactics.UpdateData();
    auto* widget = tactics.node.FindDeep("tacticsWidget").GetBehaviour<UITacticsWidget>();
    ASSERT_NE(widget, nullptr);
    // A reference, so it sees the widget's change. The tactic below is copied instead, which keeps
    // its old option for choosing a different one.
    const model::BattingTactics& inMatch = *side.strategy.targetData.tactics.battingTacticData;
    const model::Tactic first = inMatch.tacticSaveSlots[inMatch.selectedSaveSlotIndex].tacticItems[0];
    // Picks an option that surely differs from the current one: 0 becomes 2, and 1 or 2 becomes 0.
    // Choosing the same option again would let the check pass without any change.
    const int other = first.selectedTacticIndex == 0 ? 2 : 0;
    widget->OnDataChanged(static_cast<model::TacticsEnum>(first.tacticEnum), other);
    EXPECT_EQ(inMatch.tacticSaveSlots[inMatch.selectedSaveSlotIndex].tacticItems[0].selectedTacticIndex, other);
    EXPECT_TRUE(side.team.tacticsUserData()->battingTacticData->EqualsData(clubs));
    // A tactic that the set does not hold is left alone.
    const model::BattingTactics before = inMatch;
    // Count is not a tactic that a set can hold, so the lookup finds nothing and the whole set
    // must equal the copy taken just before.
    widget->OnDataChanged(model::TacticsEnum::Count, 1);
    EXPECT_TRUE(side.strategy.targetData.tactics.battingTacticData->EqualsData(before));
}

TEST_F(MatchWidgetsTest, APlayersCardShowsHisRoleAndAnEmptyConfidenceBarInItsFirstColour)
{
    const std::shared_ptr<SimData> match = PlayedMatch(7121);
    UIPlayerStats& stats = Place<UIPlayerStats>("UIPlayerStatsCard");
    const engine::SimPlayer& player = *match->GetPlayerTeam().players[0];
    const Node bar = stats.node.FindDeep("confidenceBar");
    // The test supplies its own two colours before Setup, so it knows which one to expect: a fill
    // of 0 must take the first. The colour reads back as hex without the leading "#".
    bar.Set("colors", std::vector<std::string>{"#102030", "#405060"});
    stats.Setup(player, false);
    Wait();
    EXPECT_EQ(bar.FindDeep("filledImage").GetFloat("fillAmount"), 0.0f);
    const std::vector<Node> icons = bar.FindDeep("icons").Each();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0].activeSelf());
    EXPECT_FALSE(icons[1].activeSelf());
    EXPECT_EQ(bar.FindDeep("filledImage").GetColor("color").Hex(), "102030");
    EXPECT_FALSE(stats.node.FindDeep("positionSprite").GetString("sprite").empty());
}

TEST_F(MatchWidgetsTest, TheWinRateShowsANewRateOnlyOnceItHasMovedByMoreThanAPoint)
{
    UIWinRateWidget& widget = Place<UIWinRateWidget>("UIWinRateWidget");
    using Shown = std::pair<std::string, std::string>;
    // Finds the labels again on each call, so every comparison sees the text as it is at that
    // moment.
    const auto shown = [&] { return Shown{Text(widget.node, "playerWinRate"), Text(widget.node, "opponentWinRate")}; };
    widget.SetPlayerWinRate(0.62f);
    run->RunFrames(2);
    EXPECT_EQ(shown(), Shown("62%", "38%"));
    EXPECT_FLOAT_EQ(widget.node.FindDeep("slider").GetFloat("value"), 0.62f);
    // Within a point of what is shown, nothing moves.
    widget.SetPlayerWinRate(0.628f);
    // The step from 0.62 to 0.628 is 0.008, less than a point. A label that followed it would
    // round to 63%, so an unchanged 62% shows that the rate was held back.
    run->RunFrames(2);
    EXPECT_FLOAT_EQ(widget.shownWinRate(), 0.62f);
    EXPECT_EQ(shown().first, "62%");
    widget.SetPlayerWinRate(0.4f);
    run->RunFrames(2);
    // 0.4 is 22 points away from the rate still held, 0.62, so both labels move, and together they
    // make 100%.
    EXPECT_EQ(shown(), Shown("40%", "60%"));
}

TEST_F(MatchWidgetsTest, TheTwoClubsOfTheComingMatchShowTheirNamesAndTheQualityOfTheirSquads)
{
    const std::shared_ptr<SimData> match = NewMatch(7131);
    // The widget's Setup takes no match and finds its clubs through the match manager, so the
    // teams have to be set first. The match itself need not be played.
    game().matchManager.SetTeams(match);
    UIMatchResultWidget& widget = Place<UIMatchResultWidget>("UIMatchResultWidget");
    widget.Setup();
    Wait();
    const game::MatchManager& matches = game().matchManager;
    // Slot 0 is the home side and slot 1 the away side, the same order in which the widget lists
    // its names and fills.
    const model::Team* teams[] = {matches.GetHomeTeam(), matches.GetAwayTeam()};
    const std::vector<Node> names = widget.node.FindDeep("uiTeamData").Each();
    const std::vector<Node> fills = widget.node.FindDeep("qualityFills").Each();
    ASSERT_EQ(names.size(), 2u);
    for (int slot = 0; slot < 2; ++slot)
    {
        ASSERT_NE(teams[slot], nullptr);
        EXPECT_EQ(Text(names[slot], "teamName"), teams[slot]->name());
        const float quality = teams[slot]->GetSquadStats(false).GetAllStatsQuality01();
        // A quality above zero makes sure that a bar left empty cannot pass the comparison below.
        EXPECT_GT(quality, 0.0f);
        EXPECT_FLOAT_EQ(fills[slot].GetFloat("fillAmount"), quality);
    }
}
