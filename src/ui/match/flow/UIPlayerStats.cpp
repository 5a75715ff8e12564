/*
 * Writes one player of the simulation into the elements of a row. Setup is the entry for every
 * refresh: it redoes the identity only for a different player, then rewrites condition, card,
 * batting, bowling and match state each time. SetBallIndicators and SetWicketReason are called
 * separately. SetWicketReason writes the same dismissal label as Setup, so whichever runs last
 * decides what is seen.
 */
#include "ui/match/flow/UIPlayerStats.h"

#include "engine/delivery/BallState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "model/team/Team.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "presentation/graphics/UIFlags.h"
#include "presentation/match/SimManager.h"
#include "ui/widgets/MatchScoreText.h"
#include "ui/widgets/UIPortraitWidget.h"
#include "ui/widgets/UITeamData.h"

#include <cmath>
#include <fmt/format.h>

namespace ui
{

namespace
{

using engine::Outcome;
using engine::SimPlayerEventType;

constexpr std::string_view kNoFigure = "-";

}

void UIPlayerStats::Setup(const engine::SimPlayer& player, bool isActiveBatter)
{
    // Has to come before the assignment below, or no change would ever be noticed. Players are
    // compared by address, so whatever SetupIdentity writes, the captain's mark included, isn't
    // read again while the same object is shown.
    if (mCurrentPlayer != &player)
        SetupIdentity(player);
    mCurrentPlayer = &player;
    activeBatterContainer.SetActive(isActiveBatter);
    SetupDismissal(player, isActiveBatter);

    fitnessContainer.SetActive(true);
    // Fitness runs to 100 and the slider to 1, so 75 sets it to 0.75.
    fitnessSlider.SetNormalizedValue(player.fitness.fitness / 100);
    // Rounds to the nearest whole number instead of cutting off: 79.6 reads 80. In the default
    // rounding mode an exact half goes to the even neighbour, so 72.5 reads 72.
    fitnessLabel.SetText(std::to_string(static_cast<int>(std::nearbyint(player.fitness.fitness))));
    if (confidenceBar)
        confidenceBar->Setup(player);
    SetupCard(player);

    SetupBatting(player);
    SetupBowling(player);
    SetupMatchState(player);
}

// Without a SimManager this returns early and leaves the mentality, outcome and duck elements as
// they are.
void UIPlayerStats::SetupMatchState(const engine::SimPlayer& player)
{
    // What the player is doing in the match is shown only while one is played out.
    if (!presentation::SimManager::instance())
        return;
    mentalities.SetSprite(presentation::Art::MentalityIcon(player.strategy.currentData.mentality));
    const engine::Outcome reason = player.statistics.wicketReason;
    // Outcome::Count means that the player isn't out. The icon is looked up only for a real
    // dismissal and keeps its last sprite while the container is off.
    ballOutcomeContainers.SetActive(reason != Outcome::Count);
    if (reason != Outcome::Count)
        ballOutcomes.SetSprite(presentation::Art::OutcomeIcon(reason));
    const auto& events = player.statistics.events;
    const bool royal = events.HasEvent(SimPlayerEventType::RoyalDuck);
    const bool golden = events.HasEvent(SimPlayerEventType::GoldenDuck);
    ducks.SetActive(royal || golden || events.HasEvent(SimPlayerEventType::Duck));
    // The order of the tests decides when several events are set: royal goes before golden, and
    // golden before plain. A player with both GoldenDuck and Duck gets the golden gradient.
    const presentation::ColorGradient& gradient =
        presentation::UIColors::instance().GetDuckGradient(royal    ? SimPlayerEventType::RoyalDuck
                                                           : golden ? SimPlayerEventType::GoldenDuck
                                                                    : SimPlayerEventType::Duck);
    ducksGradients.SetGradient(gradient.top(), gradient.bottom());
}

void UIPlayerStats::SetupCard(const engine::SimPlayer& player)
{
    const model::Cricketer& card = *player.player;
    const model::Position position = player.data().position;
    // The index in the scene's list has to match the enum's value, since only the container at the
    // player's own position is switched on.
    for (int i = 0; i < mainStatContainer.size(); ++i)
        mainStatContainer[i].SetActive(i == static_cast<int>(position));
    mainStatLabel.SetText(
        fmt::format("{0} \n<size=150%> {1}", Localisation::Localise(position), card.GetOverallForUI()));
    // Bounded by the enum as well as by the labels, so a layout with spare labels never casts an
    // index to a stat that doesn't exist.
    for (int i = 0; i < statLabels.size() && i < static_cast<int>(model::Stat::Count); ++i)
    {
        const auto stat = static_cast<model::Stat>(i);
        statLabels[i].SetText(fmt::format("{0}: {1}", Localisation::Localise(stat), card.stats().GetStatForUI(stat)));
    }
    // The rating as the card's overall on the stat scale, which the card's own badge rounds up instead.
    mainStatNumericLabel.SetText(FormatNumber(card.GetOverall01() * model::CricketPlayerStats::GetStatScale(), "0"));
    traitIconActiveContainers.SetActive(false);
    if (traitContainer)
    {
        // The trait is dereferenced only after hasTrait; for a card without one the entry is
        // hidden and its old content stays.
        traitContainer->SetActive(card.hasTrait());
        if (card.hasTrait())
            traitContainer->Setup(*card.trait(), &player);
    }
    const auto& figures = player.statistics;
    matchesPlayed.SetText(std::to_string(figures.matchesPlayed));
    averageRuns.SetText(FormatNumber(figures.averageRuns(), "0.00"));
}

// Ball and pip share an index. If this player bowled the first three balls of the over so far,
// pips 0 to 2 are set up and the others are hidden. Balls beyond the last pip aren't shown.
void UIPlayerStats::SetBallIndicators(const engine::SimPlayer& player, const engine::OverState& over) const
{
    for (int i = 0; i < currentOverBallsBowled.size(); ++i)
    {
        // Pips that the over hasn't reached yet get null, which the test below treats like another
        // bowler's ball.
        const engine::BallState* ball = i < static_cast<int>(over.balls.size()) ? over.balls[i].get() : nullptr;
        const bool isHis = ball && ball->GetBowler() == &player;
        if (isHis)
            currentOverBallsBowled[i]->Setup(ball, ball->visualsShown);
        else
            currentOverBallsBowled[i]->SetActive(false);
    }
}

void UIPlayerStats::SetupIdentity(const engine::SimPlayer& player)
{
    maindHandLabel.SetText(player.data().handDominance == model::HandDominance::R ? "RH" : "LH");
    if (teamData)
        teamData->Setup(player.team.team);
    teamColors.SetColor(player.team.GetColor());
    teamColorBackings.SetColor(player.team.GetColor());
    const model::Cricketer& card = *player.player;
    if (cardColors)
        cardColors->Setup(card.data(), true);
    positionDescriptionLabel.SetText(card.data().GetPositionDescription());
    const model::Position role = card.data().position;
    positionSprite.SetSprite(role == model::Position::Bowler ? presentation::Art::BowlingIcon(card.data().bowlType)
                                                             : presentation::Art::PositionIcon(role));
    flag.SetSprite(presentation::UIFlags::GetFlag(card.visualData().country));
    // Renewed before the request, because the new callback is guarded by the lifetime current at
    // that moment; renewing afterwards would drop the new answer along with the old.
    mPortraitRequest.Renew();
    if (portrait)
        PortraitCache::LoadPortrait(card, mPortraitRequest.Guard([this](const std::string&, const scene::Sprite& head) {
            portrait.SetSprite(head);
        }));
    nameLabel.SetText(player.GetName(false));
    m_CaptainObject.SetActive(player.team.team.GetCaptainID() == player.uid());
}

// The two containers follow different figures: the status shows once a bowler's name is recorded,
// the type once there is a wicket reason. For the active batter both status texts are blank.
void UIPlayerStats::SetupDismissal(const engine::SimPlayer& player, bool isActiveBatter)
{
    const auto& figures = player.statistics;
    wicketLostStatusContainer.SetActive(!figures.bowlerWhenOut.empty());
    // A run out isn't credited to the bowler, so his name is left out while the reason still
    // shows.
    const bool isRunOut = figures.wicketReason == Outcome::WicketRunOut;
    wicketLostBowlerStatus.SetText(isActiveBatter || isRunOut ? "" : figures.bowlerWhenOut);
    wicketLostWicketStatus.SetText(isActiveBatter ? "" : figures.reasonOut);
    const bool isOut = figures.wicketReason != Outcome::Count;
    wicketLostTypeContainer.SetActive(isOut);
    if (isOut)
        wicketLostTypeLabel.SetText(MatchScoreText::DismissalName(figures.wicketReason));
}

// Reads the ball and not the player's statistics, and replaces what SetupDismissal put in the
// label. Null counts as no wicket.
void UIPlayerStats::SetWicketReason(const engine::BallState* ball)
{
    const bool tookWicket = ball && ball->wickets > 0;
    wicketLostTypeContainer.SetActive(tookWicket);
    if (tookWicket)
        wicketLostTypeLabel.SetText(MatchScoreText::DismissalName(ball->outcome));
}

void UIPlayerStats::SetupBatting(const engine::SimPlayer& player)
{
    const auto& figures = player.statistics;
    // A layout with a counting label gets the runs through it, and the plain label is then left
    // alone so that the two don't both write the figure.
    if (runsLerp)
        runsLerp->Set(figures.runs);
    else
        runs.SetText(std::to_string(figures.runs));
    for (UIRunsTextLerpHelper* lerp : runsLerps)
        lerp->Set(figures.runs);
    runsLabels.SetText(std::to_string(figures.runs));
    ballsPlayed.SetText(std::to_string(figures.ballsFaced));
    ballsPlayedLabels.SetText(std::to_string(figures.ballsFaced));
    // Runs per hundred balls: 45 off 30 gives 150.00. The dash avoids a division by zero before
    // the first ball, and the float factor keeps the division from dropping the fraction.
    strikeRateLabels.SetText(figures.ballsFaced == 0
                                 ? std::string(kNoFigure)
                                 : FormatNumber(100.0f * figures.runs / figures.ballsFaced, "0.00"));
    for (int i = 0; i < runsPerAmount.size(); ++i)
    {
        // Slots start at one run, so slot 0 counts the singles, slot 3 the fours and slot 5 the
        // sixes.
        const int strokes = figures.GetRuns(i + 1);
        runsPerAmount[i].SetText(strokes > 0 ? std::to_string(strokes) : std::string(kNoFigure));
    }
}

void UIPlayerStats::SetupBowling(const engine::SimPlayer& player)
{
    const auto& figures = player.statistics;
    ballsBowledLabels.SetText(std::to_string(figures.ballsBowled));
    if (runsAndWicketsLerp)
        runsAndWicketsLerp->SetValue1DashValue2(figures.runsConceded, figures.wicketsTaken);
    else
        runsAndWickets.SetText(fmt::format("{0}-{1}", figures.runsConceded, figures.wicketsTaken));
    runsAndWicketsLabels.SetText(fmt::format("{0}-{1}", figures.runsConceded, figures.wicketsTaken));
    runsGiven.SetText(std::to_string(figures.runsConceded));
    // Whole overs only, so 4 reads 4.0; the total below also takes in the legal balls of the
    // current over.
    oversBowled.SetText(FormatNumber(static_cast<float>(figures.oversBowled), "0.0"));
    oversTotalBowled.SetText(MatchScoreText::OversText(figures.oversBowled, figures.currentOverLegalBallsBowled,
                                                       MatchScoreText::WholeOvers::WithBalls));
    maidens.SetText(std::to_string(figures.maidenOvers));
    wicketsTaken.SetText(std::to_string(figures.wicketsTaken));
    // The history is keyed by the over's index, while slots simply count up: entries for overs 3
    // and 5 land in slots 0 and 1.
    int slot = 0;
    for (const auto& [overIndex, runs] : figures.runsConcededHistory)
    {
        if (slot >= figures.oversBowled || slot >= overBowledResults.size())
            break;
        // An over without an entry here took no wicket, so 7 runs in it read 7-0.
        const auto wickets = figures.wicketsTakenHistory.find(overIndex);
        overBowledResults[slot].SetText(
            fmt::format("{0}-{1}", runs, wickets == figures.wicketsTakenHistory.end() ? 0 : wickets->second));
        ++slot;
    }
    // Goes through all containers and not just the filled ones, so a row reused for a bowler with
    // fewer overs hides the surplus.
    for (int i = 0; i < bowledContainers.size(); ++i)
        bowledContainers[i].SetActive(i < figures.oversBowled);
    // Runs conceded per over: 28 from 4 overs gives 7.00. Before he has bowled there is nothing to
    // divide by, hence the dash.
    econ.SetText(figures.totalOversBowled <= 0 ? std::string(kNoFigure)
                                               : FormatNumber(figures.runsConceded / figures.totalOversBowled, "0.00"));
}

}
