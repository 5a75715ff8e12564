/*
 * Writes one side's innings block from the side and its match. Setup settles which match to read,
 * derives the side's role and whether it has faced a ball, and sets the labels and containers from
 * these; helpers then write the winner's line, the extras and the fall of wickets. Extras and
 * wickets are recounted from the match's balls on every call, so no tally is kept between calls.
 * Sides are compared by address throughout, so the side passed in must be the match's own object
 * and not a copy.
 */
#include "ui/match/flow/UITeamEntry.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"
#include "ui/widgets/UITeamData.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using engine::BallState;
using engine::Outcome;
using engine::OverState;
using engine::SimData;
using engine::SimTeam;
using Localisation::Localise;

constexpr TextId kWonByWickets = MainText(3107);
constexpr TextId kWonByRuns = MainText(3108);
constexpr TextId kAllOut = MainText(3110);
constexpr TextId kRunRate = MainText(3120);
constexpr TextId kBatting = MainText(1497);
constexpr TextId kBowling = MainText(1498);
constexpr TextId kOversInBraces = MainText(866);
constexpr TextId kExtrasBreakdown = MainText(867);
constexpr TextId kRunsThisOver = MainText(180);
constexpr int kAllOutWickets = 10;

/// The overs of every innings in which the side batted, in order.
std::vector<OverState*> OversBattedBy(const SimData& match, const SimTeam& side)
{
    return match.FindOverStates([&](const OverState& over) { return &over.inning().battingTeam() == &side; });
}

// Adds up runs, not deliveries: two wides worth 1 and 5 give 6. Balls whose visuals have not been
// shown are left out.
int CountExtras(const SimData& match, const SimTeam& side, Outcome kind)
{
    int runs = 0;
    for (const BallState* ball : match.FindBallStates([&](const BallState& ball) {
             return ball.outcome == kind && ball.visualsShown && &ball.over().inning().battingTeam() == &side;
         }))
        runs += ball->runs;
    return runs;
}

const SimData* CurrentMatch()
{
    return game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr;
}

}

void UIFallOfWicketEntry::Setup(const WicketEventData& event)
{
    scoreLabel.SetText(fmt::format("{0}-{1}", event.runs, event.wickets));
    // The ball is counted from one: over index 4 with displayIndex 2 reads "(4.3)".
    if (event.ballState)
        overLabel.SetText(fmt::format("({0}.{1})", event.ballState->over().index, event.ballState->displayIndex + 1));
}

// Keeps running totals over all the side's overs and records them at each ball that took a wicket.
// For balls of 4 runs, a wicket, 1 run and a wicket, the events read 4-1 and 5-2.
std::vector<UIFallOfWicketWidget::WicketEventData> UIFallOfWicketWidget::BuildWicketEvents(const SimData& match,
                                                                                           const SimTeam& side)
{
    std::vector<WicketEventData> events;
    int runs = 0;
    int wickets = 0;
    for (const OverState* over : OversBattedBy(match, side))
        for (const auto& ball : over->balls)
        {
            // An over can hold empty slots and balls still in play; neither counts yet.
            if (!ball || !ball->IsComplete())
                continue;
            // Added before the event is recorded, so that runs scored off the wicket ball are part
            // of its score.
            runs += ball->runs;
            wickets += ball->wickets;
            // The event borrows the ball from its over, so it must not outlive the match.
            if (ball->wickets > 0)
                events.push_back({.ballState = ball.get(), .runs = runs, .wickets = wickets});
        }
    return events;
}

void UIFallOfWicketWidget::Setup(const SimData& match, const SimTeam& side)
{
    const std::vector<WicketEventData> events = BuildWicketEvents(match, side);
    // The number of entries is fixed by the scene: spare ones are hidden, and wickets beyond the
    // last entry are not listed.
    for (int i = 0; i < entries.size(); ++i)
    {
        const bool isUsed = i < static_cast<int>(events.size());
        if (isUsed)
            entries[i]->Setup(events[i]);
        entries[i]->SetActive(isUsed);
    }
    container.SetActive(!events.empty());
}

int UITeamEntry::CountNoBalls(const SimData& match, const SimTeam& side)
{
    return CountExtras(match, side, Outcome::NoBall);
}

int UITeamEntry::CountWideBalls(const SimData& match, const SimTeam& side)
{
    return CountExtras(match, side, Outcome::Wide);
}

int UITeamEntry::CountLegByes(const SimData& match, const SimTeam& side)
{
    return CountExtras(match, side, Outcome::LegBye);
}

int UITeamEntry::CountByes(const SimData& match, const SimTeam& side)
{
    return CountExtras(match, side, Outcome::Bye);
}

void UITeamEntry::Setup(const SimTeam& side, const SimData* match)
{
    // The match given comes first, then the side's own, then the game's current one. If none is
    // found, the block keeps what it showed.
    if (!match)
        match = side.match() ? side.match() : CurrentMatch();
    if (!match)
        return;
    // Nobody bats once the match is over.
    const bool isBatting = side.IsBatting() && match->state() != engine::MatchState::Finished;
    // For a side that is not batting, this tells one still waiting to bat from one that has
    // batted.
    const bool isFirstInnings = match->currentInningIndex() == 0;
    if (teamData)
        teamData->Setup(side.team);
    // Stays up after the innings as long as there is a run or a wicket to show.
    scoreContainer.SetActive(isBatting || side.runs > 0 || side.wickets > 0);

    if (runsLerp)
        runsLerp->Set(side.runs);
    runsLabel.SetText(GameUtility::ConvertToNumberWithCommas(side.runs));
    runsLabels.SetText(GameUtility::ConvertToNumberWithCommas(side.runs));
    const std::string wickets = side.wickets >= kAllOutWickets ? Localise(kAllOut) : std::to_string(side.wickets);
    wicketsLabel.SetText(wickets);
    wicketsLabels.SetText(wickets);
    runsWicketSeparatorLabel.SetText(side.wickets >= match->format.wicketsPerInning ? "" : "-");
    inningStateLabel.SetText(Localise(isBatting ? kBatting : kBowling));

    battingContainers.SetActive(isBatting);
    bowlingContainers.SetActive(!isBatting);
    playerContainers.SetActive(side.isPlayerTeam);
    // Of this container and the next two exactly one is active: waiting in the first innings,
    // batting now, or not batting in a later innings.
    notBattedYetContainers.SetActive(!isBatting && isFirstInnings);
    currentlyBattingContainers.SetActive(isBatting);
    hasBattedContainers.SetActive(!isBatting && !isFirstInnings);

    // Overs as overs and balls, as the top bar writes them; a fraction of an over would read 4.8 for 4.5.
    const bool hasFacedABall = side.battingState && side.battingState->GetBallsPlayed(true) > 0;
    const std::string overs = MatchScoreText::OversAndBalls(side);
    const std::string runRate = FormatNumber(side.averageRunRatePerOver(), "0.##");
    // With overs of "4.5" in a 20-over match this reads "4.5 / 20 ov.".
    oversLabel.SetText(hasFacedABall ? fmt::format("{0} / {1} ov.", overs, match->format.oversPerInning) : "");
    oversEndLabel.SetText(hasFacedABall ? fmt::format("{0} / {1}", overs, match->format.oversPerInning) : "");
    runRateLabel.SetText(hasFacedABall ? Localise(kRunRate, {.stringValue1 = runRate}) : "");
    const std::string runRateFigure = hasFacedABall ? FormatNumber(side.averageRunRatePerOver(), "0.00") : "";
    runRateNumericLabel.SetText(runRateFigure);
    runRateNumericLabels.SetText(runRateFigure);
    for (UIFloatTextLerpHelper* lerp : runRateLerps)
    {
        if (hasFacedABall)
            lerp->SetValue(side.averageRunRatePerOver());
        else
            lerp->SetText({});
    }
    // Written whether or not a ball has been faced, unlike the labels above.
    oversBracesLabels.SetText(Localise(kOversInBraces, {.stringValue1 = overs}));

    SetupResultLine(*match, side);
    const OverState* currentOver = side.battingState ? side.battingState->GetCurrentOver() : nullptr;
    // With no over in progress the label keeps its last text.
    if (currentOver)
    {
        runsLastOver.SetText(Localise(kRunsThisOver, {.intValue1 = currentOver->GetTotalRuns()}));
    }
    SetupExtras(*match, side);
    scoresLabels.SetText(MatchScoreText::ScoreOf(side));
    for (UIFallOfWicketWidget* list : fallOfWickets)
        list->Setup(*match, side);
}

void UITeamEntry::SetupResultLine(const SimData& match, const SimTeam& side)
{
    // A match without a winner gives null, which equals neither side, so both lines stay hidden.
    const bool hasWon = match.GetWinner() == &side;
    wonContainer.SetActive(hasWon);
    if (!hasWon)
        return;
    // Asked for only after the winner is known, since the margin needs both innings. A side that
    // made 150 first and held the other to 120 gets the runs text with 30.
    const MatchMargin margin = GetMatchMargin(match);
    wonLabel.SetText(Localise(margin.byRuns ? kWonByRuns : kWonByWickets,
                              {.intValue1 = margin.margin, .stringValue1 = side.name()}));
}

void UITeamEntry::SetupExtras(const SimData& match, const SimTeam& side)
{
    // The total comes from the side as it stands, while the breakdown counts shown balls only, so
    // during live play the parts can trail the total.
    extrasLabels.SetText(std::to_string(side.extraRuns));
    // The order is tied to the placeholders of the text: no balls, wides, byes, leg byes. Swapping
    // two would mislabel them without any error.
    extrasDescLabels.SetText(Localise(kExtrasBreakdown, {.stringValue1 = std::to_string(CountNoBalls(match, side)),
                                                         .stringValue2 = std::to_string(CountWideBalls(match, side)),
                                                         .stringValue3 = std::to_string(CountByes(match, side)),
                                                         .stringValue4 = std::to_string(CountLegByes(match, side))}));
}

}
