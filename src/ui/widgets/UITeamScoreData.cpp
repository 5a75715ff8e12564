/*
 * Fills two score widgets from a match, a side's score block and the winner's banner. The block
 * first works out how the side stands in the current innings, switches its containers by that, and
 * then writes either the yet-to-bat labels or the side's own figures. The banner takes the winner
 * from the match and the margin from GetMatchMargin. Neither keeps a reference to the match, so a
 * later score shows only after another Setup.
 */
#include "ui/widgets/UITeamScoreData.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "model/team/Team.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"

namespace ui
{

namespace
{

using engine::MatchState;
using Localisation::Localise;

constexpr TextId kOvers = MainText(862);
constexpr TextId kRunRate = MainText(864);
constexpr TextId kWonByWickets = MainText(869);
constexpr TextId kWonByRuns = MainText(870);
constexpr TextId kYetToBatOvers = MainText(3105);
constexpr TextId kYetToBat = MainText(172);

}

void UITeamScoreData::Setup(const engine::SimData& match, const engine::SimTeam& side)
{
    const bool isInFirstInnings = match.currentInningIndex() == 0;
    // Sides are told apart by address, so `side` has to be the object that the match itself holds.
    // A copy would count as yet to bat throughout the first innings.
    const bool isYetToBat =
        isInFirstInnings && !match.innings.empty() && &match.GetCurrentInning().battingTeam() != &side;
    // The `>=` relies on the order of the MatchState values. The test for innings comes before
    // GetCurrentInning is asked for one.
    const bool isInPlay =
        match.state() >= MatchState::InningFirstHalf && match.state() != MatchState::Finished && !match.innings.empty();
    const bool isBatting = isInPlay && &match.GetCurrentInning().battingTeam() == &side;
    const bool isBowling = isInPlay && &match.GetCurrentInning().bowlingTeam() == &side;

    battedContainer.SetActive(!isYetToBat);
    yetToBatContainer.SetActive(isYetToBat);
    battingContainers.SetActive(isBatting);
    bowlingContainers.SetActive(isBowling);
    teamOvrLabel.SetText(FormatNumber(side.team.GetOverall(), "0.00"));

    if (isYetToBat)
    {
        yetBatOversLabel.SetText(Localise(kYetToBatOvers, {.intValue1 = 0}));
        yetBatScoreLabel.SetText("0-0");
        yetBatLabel.SetText(Localise(kYetToBat));
        return;
    }
    // Overs and balls from the legal balls, the same figure as the innings block and the top bar.
    oversLabel.SetText(Localise(kOvers, {.stringValue1 = MatchScoreText::OversAndBalls(side)}));
    scoreLabel.SetText(MatchScoreText::ScoreOf(side));
    runRateLabel.SetText(Localise(kRunRate, {.stringValue1 = FormatNumber(side.averageRunRatePerOver(), "0.##")}));
}

void UIMatchWinnerWidget::Setup(const engine::SimData& match)
{
    // Without a winner the banner keeps whatever it showed before.
    const engine::SimTeam* winner = match.GetWinner();
    if (!winner)
        return;
    winnerTeamLabel.SetText(winner->name());
    wonPlayerState.SetActive(winner->isPlayerTeam);
    lossPlayerState.SetActive(!winner->isPlayerTeam);
    // A margin of 12 with byRuns set puts "12" into the runs text; otherwise the same number goes
    // into the wickets text.
    const MatchMargin margin = GetMatchMargin(match);
    winnerLabel.SetText(
        Localise(margin.byRuns ? kWonByRuns : kWonByWickets, {.stringValue1 = std::to_string(margin.margin)}));
}

}
