/*
 * Decides a delivery, records whether it has been shown, and books it to both sides. The first
 * update gets the result, splits it into runs, wickets and extras, and settles whether a highlight
 * is due; in a skipped match a ball without a highlight is marked as shown in that same tick.
 * `ApplyOutcome` is a separate, later step that hands the stored figures on, so it needs a decided
 * ball. Players are kept as indices and looked up in the batting or bowling side at each call.
 */
#include "engine/delivery/BallState.h"

#include "engine/delivery/InningState.h"
#include "engine/delivery/decision/Delivery.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimUtility.h"

namespace engine
{
namespace
{

// The budget of highlights must be above these.
constexpr float kWicketOrSixHighlightThreshold = 0.5f;
// Fours need a larger budget than wickets and sixes, so they are the first to lose their
// highlights as it runs down.
constexpr float kFourHighlightThreshold = 1;

struct Score
{
    int runs = 0;
    int wickets = 0;
    int extraRuns = 0;
};

// Extras are counted inside `runs` as well: four byes give runs 4 and extraRuns 4, so adding the
// two would count them twice. A wicket scores no runs, whatever `result.runs` holds.
Score ScoreOf(const DeliveryResult& result)
{
    using enum Outcome;
    switch (result.outcome)
    {
    case WicketBowled:
    case WicketCaught:
    case WicketLBW:
    case WicketRunOut:
    case WicketStumped:
        return {.wickets = 1};
    case FourRunsBoundary:
        return {.runs = 4};
    case SixRunsBoundary:
        return {.runs = 6};
    case Bye:
    case LegBye:
        return {.runs = result.runs, .extraRuns = result.runs};
    case NoBall:
    case Wide:
        // One run, whatever became of the ball.
        return {.runs = 1, .extraRuns = 1};
    default:
        return {.runs = result.runs};
    }
}

SimPlayer* PlayerAt(const SimTeam& side, int index)
{
    return index < 0 ? nullptr : side.players.at(index);
}

}

BallState::BallState(OverState& inOver, int inIndex, int inDisplayIndex, bool isFreeHit, DateTime inTimeStamp)
    : index(inIndex), displayIndex(inDisplayIndex), freeHit(isFreeHit), timeStamp(inTimeStamp), mOver(inOver)
{}

SimData& BallState::GetSimData() const
{
    return mOver.simData();
}

void BallState::OnUpdate()
{
    // The highlight is settled only here, together with the decision. A ball already decided
    // through `CalculateOutcome` gets no highlight from this tick.
    if (outcome == Outcome::None)
    {
        CalculateOutcome();
        UpdateHighlightStatus();
    }
    // Tested on each tick, not just the deciding one, so a ball decided before the skip began is
    // also marked as shown. A highlighted ball keeps its flight data and waits for
    // `MarkVisualsShown`.
    if (!requiresHighlight && GetSimData().runMode.skipMatch)
    {
        visualsShown = true;
        ClearCalculationsData();
    }
}

void BallState::CalculateOutcome()
{
    if (outcome != Outcome::None)
        return;

    const DeliveryResult result = GetOutcome(*this);
    const Score score = ScoreOf(result);
    outcome = result.outcome;
    runs = score.runs;
    wickets = score.wickets;
    extraRuns = score.extraRuns;
}

void BallState::UpdateHighlightStatus()
{
    SimData& match = GetSimData();
    // Leaving here also skips the coin flip for a four, so this switch changes which values later
    // draws get.
    if (!match.switches.showHighlights)
        return;

    if (outcome == Outcome::SixRunsBoundary || (wickets > 0 && outcome != Outcome::WicketStumped))
        requiresHighlight = match.HasHighlightAvailable(kWicketOrSixHighlightThreshold);
    else if (outcome == Outcome::FourRunsBoundary && match.random().CoinFlip())
        requiresHighlight = match.HasHighlightAvailable(kFourHighlightThreshold);
}

void BallState::MarkVisualsShown(DateTime now)
{
    timeStamp = now;
    visualsShown = true;
}

void BallState::ApplyOutcome()
{
    if (outcomeApplied)
        return;
    // Set before the calls below, so that a nested call from one of them returns at once instead
    // of scoring the ball twice.
    outcomeApplied = true;

    mOver.inning().battingTeam().ApplyBattingOutcome(*this, mOver);
    mOver.inning().bowlingTeam().ApplyBowlerOutcome(*this, mOver);
    // The over grows by one slot for each illegal ball, so two wides add two slots.
    if (IsIleggalBall())
        mOver.balls.emplace_back();
    SimPlayerEvents::TryGenerateEvents(*this);

    SimData& match = GetSimData();
    match.OnOutcomeApplied();
    match.TriggerLiveCommentary(model::CommentaryGroupType::DeliveryResult);
}

bool BallState::IsIleggalBall() const
{
    return SimUtility::IsIllegalBall(outcome);
}

// The optionals stay engaged: a flight still exists afterwards, and only its calculation data is
// cleared.
void BallState::ClearCalculationsData()
{
    if (bowl_ball_trajectory)
        bowl_ball_trajectory->ClearCalculationsData();
    if (ball_trajectory)
        ball_trajectory->ClearCalculationsData();
    if (field_ball_trajectory)
        field_ball_trajectory->ClearCalculationsData();
}

SimPlayer* BallState::GetBatter() const
{
    return PlayerAt(mOver.inning().battingTeam(), batterIndex);
}

SimPlayer* BallState::GetNonStrikerBatter() const
{
    return PlayerAt(mOver.inning().battingTeam(), nonStrikerBatterIndex);
}

SimPlayer* BallState::GetBowler() const
{
    return PlayerAt(mOver.inning().bowlingTeam(), bowlerIndex);
}

SimPlayer* BallState::GetWicketKeeper() const
{
    return PlayerAt(mOver.inning().bowlingTeam(), wicketKeeperIndex);
}

SimPlayer* BallState::GetFielder() const
{
    return PlayerAt(mOver.inning().bowlingTeam(), fielderIndex);
}

}
