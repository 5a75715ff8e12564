/*
 * Runs one side's innings over by over. `OnEnter` readies both sides, sets the handicap and opens
 * the first over; each update then ticks the current over and either closes the innings or opens
 * the next one. The overs hold the balls, while the runs and wickets that can end the innings
 * early are read from the two teams' totals.
 */
#include "engine/delivery/InningState.h"

#include "engine/match/OverState.h"
#include "engine/match/SimData.h"

#include <stdexcept>

namespace engine
{
namespace
{

constexpr int kPowerPlayOvers = 6;

/// The latest over with a complete ball gives its share, and each over before it counts as one. The ones are added
/// singly, because in floats that rounds differently from adding their number.
template <class Number>
Number SumCompletion(const InningState& inning, Number (OverState::*completionOf)(bool) const, bool countLegalBallsOnly)
{
    Number sum = 0;
    // Walks back from the current over. While the sum is 0, an over still gives its own share, so
    // a third over without a complete ball adds 0, the finished second over its full share of 1,
    // and the first over 1, which makes 2.
    for (int i = inning.currentOverIndex(); i >= 0; --i)
        if (const OverState* over = inning.overs[i].get())
            sum += sum == 0 ? (over->*completionOf)(countLegalBallsOnly) : Number(1);
    return sum;
}

}

InningState::InningState(SimData& match, int inIndex, int inBowlingTeamIndex)
    : overs(match.format.oversPerInning), bowlingTeamIndex(inBowlingTeamIndex), index(inIndex), mSimData(match),
      mBattingTeam(*match.teams().at(1 - inBowlingTeamIndex)), mBowlingTeam(*match.teams().at(inBowlingTeamIndex))
{}

// Defined here because `unique_ptr` needs the complete `OverState` to delete it, and the header
// only declares that class.
InningState::~InningState() = default;

void InningState::OnEnter()
{
    // The second innings carries on from the time of the first one's latest ball.
    const DateTime start =
        mSimData.state() == MatchState::InningFirstHalf ? mSimData.startTime : mSimData.inningFirstHalf().GetTime();
    mBattingTeam.SetupBatters();
    mBowlingTeam.SetupBowler();
    HandicapWeakerSide();
    MoveToNextOver(start + mSimData.GetTimePerBall());
}

// The side with the lower average gets the multiplier; equal averages leave both sides reset. The
// arguments stay in the order batting, bowling, whichever side receives them.
void InningState::HandicapWeakerSide()
{
    const float batting = mBattingTeam.GetTeamAverageOVR01();
    const float bowling = mBowlingTeam.GetTeamAverageOVR01();
    mBattingTeam.ResetPlayerStatsMultiplier();
    mBowlingTeam.ResetPlayerStatsMultiplier();
    if (batting < bowling)
        mBattingTeam.SetPlayerStatsMultiplierBasedOnTeamOVRDifference(batting, bowling);
    else if (bowling < batting)
        mBowlingTeam.SetPlayerStatsMultiplierBasedOnTeamOVRDifference(batting, bowling);
}

void InningState::MoveToNextOver(DateTime time)
{
    // Counts the over just finished, so the first call adds nothing. In a full innings of 20
    // overs, 19 are counted here and the last in `UpdateTeamsLastOverBalls`.
    if (mCurrentOverIndex >= 0)
        ++mBattingTeam.overs;
    // The index moves before the slot is filled, so anything that asks for the current over during
    // its construction gets null.
    ++mCurrentOverIndex;
    overs.at(mCurrentOverIndex) = std::make_unique<OverState>(*this, mCurrentOverIndex, time);

    // Indices 0 to 5 are the power play, so this is announced as the seventh over opens.
    if (mCurrentOverIndex == kPowerPlayOvers)
        mSimData.TriggerLiveCommentary(model::CommentaryGroupType::PowerplayEnd);
}

void InningState::OnUpdate()
{
    OverState& over = *overs.at(mCurrentOverIndex);
    over.OnUpdate();

    // Must come before the test of the over. The last over ends both, and opening another would
    // make `overs.at` throw.
    if (IsComplete())
    {
        UpdateTeamsLastOverBalls();
        mSimData.OnInningComplete();
        mSimData.OnCurrentInningComplete();
    }
    else if (over.IsComplete())
    {
        MoveToNextOver(GetTime() + mSimData.GetTimePerBall());
    }
}

// A broken-off over counts as a whole one in `overs`, and `lastOverBalls` tells how far it got:
// all out after three legal balls of the 15th over gives 15 and 3.
void InningState::UpdateTeamsLastOverBalls()
{
    ++mBattingTeam.overs;
    mBattingTeam.lastOverBalls = GetCurrentOver()->GetBallsPlayed(true);
}

bool InningState::IsComplete() const
{
    // Level scores do not end the chase; the batting side must be ahead.
    const bool isChaseWon = mSimData.state() == MatchState::InningSecondHalf && mBowlingTeam.runs < mBattingTeam.runs;
    const bool isAllOut = mBattingTeam.wickets >= mSimData.format.wicketsPerInning;
    // The last slot is null until that over starts. `back()` needs a format with at least one
    // over.
    return isChaseWon || isAllOut || (overs.back() && overs.back()->IsComplete());
}

bool InningState::IsPowerPlayActive() const
{
    return mCurrentOverIndex >= 0 && mCurrentOverIndex < kPowerPlayOvers;
}

const OverState* InningState::GetLastStartedOver() const
{
    const OverState* current = GetCurrentOver();
    return current ? current : GetPreviousOver();
}

DateTime InningState::GetTime() const
{
    const OverState* over = GetLastStartedOver();
    if (!over)
        throw std::logic_error("Requesting time from an innings that has not started.");
    return over->GetTime();
}

int InningState::GetBallsPlayed(bool countLegalBallsOnly) const
{
    int balls = 0;
    for (const auto& over : overs)
        balls += over ? over->GetBallsPlayed(countLegalBallsOnly) : 0;
    return balls;
}

int InningState::GetWickets() const
{
    int wickets = 0;
    for (const auto& over : overs)
        wickets += over ? over->GetTotalWickets() : 0;
    return wickets;
}

float InningState::GetOversCompletion(bool countLegalBallsOnly) const
{
    return SumCompletion(*this, &OverState::GetCompletion, countLegalBallsOnly);
}

Fix InningState::GetOversCompletionAsFix(bool countLegalBallsOnly) const
{
    return SumCompletion(*this, &OverState::GetCompletionAsFix, countLegalBallsOnly);
}

std::string InningState::GetOversForUI() const
{
    const OverState* over = GetLastStartedOver();
    if (!over)
        return "0.0";
    // Only the last over turns into a whole number. An earlier one that is complete still shows
    // its ball, such as "3.6" for display index 5.
    if (over == overs.back().get() && over->IsComplete())
        return std::to_string(over->index + 1);
    return std::to_string(over->index) + "." + std::to_string(over->GetBallDisplayIndex() + 1);
}

}
