#pragma once

#include "foundation/fixed/Fix.h"
#include "platform/core/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class OverState;
class SimData;
class SimTeam;

/// One side's turn to bat. It ticks its current over, opens the next, and tells the match when it is done.
class InningState
{
public:
    /// One slot for each over of the format; null until that over starts.
    std::vector<std::unique_ptr<OverState>> overs;
    const int bowlingTeamIndex;
    /// In the match.
    const int index;

    InningState(SimData& match, int inIndex, int inBowlingTeamIndex);
    InningState(const InningState&) = delete;
    InningState& operator=(const InningState&) = delete;
    ~InningState();

    /// Sends the openers out, hands over the ball and opens the first over.
    void OnEnter();
    void OnUpdate();

    SimData& simData() const { return mSimData; }
    SimTeam& battingTeam() const { return mBattingTeam; }
    SimTeam& bowlingTeam() const { return mBowlingTeam; }
    /// -1 before the first over.
    int currentOverIndex() const { return mCurrentOverIndex; }
    /// Null before the first over, and while an over's first ball is being announced.
    OverState* GetCurrentOver() const { return GetOver(mCurrentOverIndex); }
    OverState* GetPreviousOver() const { return GetOver(mCurrentOverIndex - 1); }

    /// All out, out of overs or, while the second innings is being played, past the target.
    bool IsComplete() const;
    bool IsPowerPlayActive() const;
    /// The latest ball's. Throws `std::logic_error` before the first over.
    DateTime GetTime() const;

    // Of the balls that are complete.
    int GetBallsPlayed(bool countLegalBallsOnly) const;
    int GetWickets() const;
    /// Three balls into the second over is 1.5.
    float GetOversCompletion(bool countLegalBallsOnly) const;
    Fix GetOversCompletionAsFix(bool countLegalBallsOnly) const;
    /// "3.2" while the second ball of the fourth over is current, "20" after the last over, "0.0" before the first.
    std::string GetOversForUI() const;

private:
    void HandicapWeakerSide();
    void MoveToNextOver(DateTime time);
    void UpdateTeamsLastOverBalls();
    OverState* GetOver(int overIndex) const { return overIndex < 0 ? nullptr : overs.at(overIndex).get(); }
    const OverState* GetLastStartedOver() const;

    SimData& mSimData;
    SimTeam& mBattingTeam;
    SimTeam& mBowlingTeam;
    int mCurrentOverIndex = -1;
};

}
