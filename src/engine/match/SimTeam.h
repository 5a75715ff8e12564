#pragma once

#include "engine/match/SimPlayer.h"
#include "foundation/util/Color.h"

namespace model
{
class Team;
struct FieldingSetupDatabaseEntry;
}

namespace engine
{

class BallState;
class InningState;
class OverState;
class SimData;

using SimPlayerList = std::vector<SimPlayer*>;

/// One side during a match: its eleven, its score, who is at the crease and who has the ball.
class SimTeam
{
public:
    model::Team& team;
    const bool isPlayerTeam;
    SimTeamStrategy strategy;

    // Its own innings.
    /// The overs that have been left; the last is added when the innings ends.
    int overs = 0;
    /// Extras included.
    int runs = 0;
    int wickets = 0;
    int extraRuns = 0;
    int guardUses = 0;
    /// Wides and no-balls included.
    int balls = 0;
    /// The legal balls of the last over, set when the innings ends.
    int lastOverBalls = 0;
    /// Null before the toss.
    InningState* battingState = nullptr;
    bool wantsToBowlFirstInning = false;

    /// In batting order. A ball names its players by their places here.
    SimPlayerList players;
    SimPlayerList battersHistory;
    /// The bowler of every over.
    SimPlayerList bowlerHistory;
    // Null until the side has batted, or fielded.
    std::array<SimPlayer*, 2> currentBatters = {};
    SimPlayer* currentBowler = nullptr;
    SimPlayer* wicketKeeper = nullptr;

    /// Builds the eleven, which draws on the match generator. The club must outlive the side.
    SimTeam(model::Team& club, SimData& match);
    /// A side without a match or players, under which a card can be shown as a match would show it.
    explicit SimTeam(model::Team& club);
    SimTeam(const SimTeam&) = delete;
    SimTeam& operator=(const SimTeam&) = delete;

    /// Null for a side that is only for show.
    SimData* match() const { return mMatch; }
    std::string name() const;
    Color GetColor() const;
    float GetSquadOverall() const;
    float GetTeamAverageOVR01() const;
    bool IsBatting() const;

    // Before play

    /// Helps a new or unlucky user, or a side by its rating. May draw once.
    void TryApplyTeamBoosts();
    void SetupBatters();
    void SetupBowler();
    void ResetPlayerStatsMultiplier();
    /// For the weaker side. The two averages may come in either order.
    void SetPlayerStatsMultiplierBasedOnTeamOVRDifference(float a, float b);
    void OnInningStart();

    // During play

    void ApplyBattingOutcome(const BallState& ball, const OverState& over);
    void ApplyBowlerOutcome(const BallState& ball, const OverState& over);
    /// May draw, for a side that the computer runs.
    void OnBallComplete(bool isBatting);
    void OnOverComplete(int overIndex, bool inningComplete);
    void SelectNextBowler(SimPlayer& bowler);
    /// Takes the striker's place. Throws `std::logic_error` for one who has batted.
    void SelectNextBatter(SimPlayer& batter);

    // Who is where

    /// The striker.
    SimPlayer* currentBatter() const { return currentBatters[mCurrentBatterIndex]; }
    SimPlayer* otherBatter() const { return currentBatters[1 - mCurrentBatterIndex]; }
    int currentBatterIndex() const { return mCurrentBatterIndex; }
    /// The place in `players`, or -1.
    int IndexOf(const SimPlayer* player) const;
    /// The last player stands in when no keeper is picked.
    SimPlayer& GetWicketKeeper() const;
    /// Who may bowl that over: the one named for it, those named for later overs, then the rest.
    SimPlayerList GetEligibleBowlers(int overIndex) const;
    SimPlayerList GetBattersOrdered() const;
    /// Without the keeper.
    SimPlayerList GetBowlersOrdered() const;
    const model::FieldingSetupDatabaseEntry& GetFieldingLayout(bool isPowerPlay) const;
    /// Where the fielders of the layout in force stand, as the club may have moved them.
    const std::vector<model::FieldData>& GetFieldPlaces(bool isPowerPlay) const;
    /// Everybody but the bowler and the keeper, by the slots of the layout in force.
    SimPlayerList GetFieldersOrdered(bool isPowerPlayActive) const;

    // The scorecard

    /// "154-7 (120)" or "98 all out (101)", with the legal balls.
    std::string GetMatchResult() const;
    /// "19.4", or "20".
    std::string GetOversForUI() const;
    float averageRunRatePerOver() const;
    // Null without players.
    SimPlayer* GetTopBatter() const;
    SimPlayer* GetTopBowler() const;
    int GetTeamBoundaries() const;
    int CountPlayerEvents(SimPlayerEvent::Type type) const;

private:
    void AddPlayer(model::CricketerPtr card, int shirtNumber);
    void RecordDismissal(SimPlayer& batter, const BallState& ball);
    void UpdateAI();

    SimData* mMatch = nullptr;
    std::vector<std::unique_ptr<SimPlayer>> mEleven;
    int mNextBatterIndex = 0;
    int mCurrentBatterIndex = 0;
    /// The strike changes once the next batter has arrived.
    bool mSwapAfterPlayerSelection = false;
    /// Balls until the computer thinks again.
    int mAiTick = 0;
};

}
