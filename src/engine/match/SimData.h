#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/delivery/FastRandom.h"
#include "engine/match/Commentator.h"
#include "engine/match/MatchSetup.h"
#include "engine/match/SimTeam.h"
#include "engine/match/statistics/SimStatisticsManager.h"
#include "platform/core/Signal.h"

namespace engine
{

class BallState;
class CoinTossState;
class InningState;
class OverState;

/// Where a skipped match is to stop. With neither set it runs to its end.
struct StopAt
{
    /// Before the first ball that is not due earlier than this.
    std::optional<DateTime> time = {};
    /// Before this ball is decided.
    std::optional<BallPosition> ball = {};
};

/// One match. It is a pure function of its setup and its two teams, of which it keeps copies, and it shares nothing
/// that changes with any other match: each may run on a thread of its own.
///
///     SimData match({.matchData = fixture, .seed = fixture.GetSeed()}, home, away);
///     match.CompleteMatch();
///
/// To watch one, enter `CoinFlip` and call `OnUpdate` whenever no ball is on show. A tick decides the current ball, and
/// the first tick after it has been marked as shown moves on. Half time lasts until `InningSecondHalf` is entered.
/// To resume one, build it from `GetSetup` and the same teams, and complete it up to the ball that it had reached.
class SimData
{
public:
    using MatchState = engine::MatchState;

    static constexpr int teamCount = 2;

    /// With the ball's index in its over, once both sides have taken the ball in.
    Signal<int> OnBallCompleted;
    /// With the ball's index. For the first ball of an over, that over is not yet in its innings.
    Signal<int> OnNewBallStart;
    /// With the over's index; also when the innings ends within the over.
    Signal<int> OnOverCompleted;
    /// Raised by the match screen, never by the engine.
    Signal<int> OnNewOverStart;
    /// Raised before the new state's work is done.
    Signal<MatchState> OnStateChanged;
    /// The openers are in and the first ball is waiting.
    Signal<> OnInningStarted;
    /// The score has just changed, or not: once for every ball.
    Signal<> OnOutcomeApplied;
    Signal<> OnCurrentOverComplete;
    /// The state has already moved on.
    Signal<> OnCurrentInningComplete;

    model::MatchData matchData;
    const model::MatchMode matchMode;
    const MatchFormat& format;
    const MatchSwitches switches;
    bool isWet;
    PitchType pitchType;
    DateTime startTime;
    RunMode runMode;

    /// May be null.
    std::unique_ptr<Commentator> commentary;
    SimStatisticsManager statistics{*this};
    SimOrdersManager orders;
    /// Empty until the toss.
    std::vector<std::unique_ptr<InningState>> innings;

    /// Builds both sides, which draws on the match generator, and waits in `None`.
    SimData(MatchSetup setup, const model::Team& home, const model::Team& away);
    SimData(const SimData&) = delete;
    SimData& operator=(const SimData&) = delete;
    ~SimData();

    /// With the orders given so far.
    MatchSetup GetSetup() const;
    /// The same match, back before the toss, and without listeners or commentary.
    std::unique_ptr<SimData> Clone(std::optional<model::MatchData> fixture = {},
                                   std::optional<model::MatchMode> mode = {}) const;

    // Running

    MatchState state() const { return mState; }
    /// `CoinFlip` tosses and goes straight on to the first innings.
    void SetState(MatchState target);
    /// One tick. It does nothing outside an innings.
    void OnUpdate();
    /// Plays on without showing anything, through the toss and half time. `skipMatch` is raised meanwhile.
    void CompleteMatch(const StopAt& stop = {});
    /// One tick of the same, for a skip that is spread over frames. False when there is nothing left to do.
    bool CompleteMatchStep(const StopAt& stop = {});

    // What the overs, innings and balls report

    void OnOverComplete();
    void OnInningComplete();
    /// Asks the commentator, if there is one, whatever the run mode.
    void TriggerCommentary(model::CommentaryGroupType group);
    /// The same, only while `liveCommentary` is on.
    void TriggerLiveCommentary(model::CommentaryGroupType group);
    /// Spends one highlight when the budget is above the threshold.
    bool HasHighlightAvailable(float threshold);

    // Chance

    int32_t seed() const { return mSeed; }
    /// Decides the match. Nothing that merely shows it may draw on this.
    FastRandom& random() { return mRandom; }
    const FastRandom& random() const { return mRandom; }
    FastRandom& animationRandom() { return mAnimationRandom; }
    CoinTossState& coinToss() const { return *mCoinToss; }

    // The sides

    /// Home, then away.
    const std::array<std::unique_ptr<SimTeam>, teamCount>& teams() const { return mTeams; }
    /// The side that bats, or bowls, in the current innings. Null before the toss.
    SimTeam* GetTeam(bool batting) const;
    /// Null when the computer runs both sides.
    SimTeam* FindPlayerTeam() const;
    /// Throws `std::logic_error` when the computer runs both sides.
    SimTeam& GetPlayerTeam() const;
    /// The first side that is not the user's.
    SimTeam& GetOpponentTeam() const;
    SimTeam& GetOpponentTeam(const SimTeam& team) const;
    SimTeam* GetTeamWithPlayfabID(std::string_view id) const;
    /// Null for a card that is not one of this match's own.
    SimPlayer* TryGetPlayer(const model::Cricketer& card) const;
    bool AllTeamsReady() const;

    // The result

    /// Null until the match is over. A tie goes to the user, or else to the side that batted first.
    SimTeam* GetWinner() const;
    SimTeam* GetLoser() const;
    bool HasPlayerWon() const;
    /// The wickets that the user has lost, less the opponent's.
    int GetWicketsDifference() const;

    // Progress. The innings, and what is counted in them, throw `std::out_of_range` before the toss.

    InningState& inningFirstHalf() const { return *innings.at(0); }
    InningState& inningSecondHalf() const { return *innings.at(1); }
    InningState& GetCurrentInning() const { return *innings.at(currentInningIndex()); }
    /// Null while there is none.
    OverState* GetCurrentOver() const;
    BallState* GetCurrentBall() const;
    // Each is 0 while there is none.
    int currentInningIndex() const { return mState >= MatchState::InningSecondHalf ? 1 : 0; }
    int currentOverIndex() const;
    int currentBallIndex() const;
    BallPosition currentPosition() const { return {currentInningIndex(), currentOverIndex(), currentBallIndex()}; }
    /// Whole overs only.
    int GetRemainingOvers() const;
    /// Of the current over.
    int GetRemainingBalls() const;

    /// When the current ball is due, or was shown.
    DateTime GetTime() const;
    TimeSpan GetTimePerBall() const;

    bool isLiveMatch() const { return matchMode == model::MatchMode::Live; }
    bool isReplayMatch() const { return matchMode == model::MatchMode::Live_Replay; }
    bool isQuickMatch() const { return matchMode == model::MatchMode::Quick; }

    // Looking back, in the order of play. The ball that is waiting or on show is included.

    std::vector<OverState*> FindOverStates(const std::function<bool(const OverState&)>& predicate) const;
    std::vector<BallState*> FindBallStates(const std::function<bool(const BallState&)>& predicate) const;
    int GetPlayerFours(const SimPlayer& player) const;
    int GetPlayerSixes(const SimPlayer& player) const;
    int GetPlayerBoundaries(const SimPlayer& player) const;
    /// The best over that this side has bowled.
    int GetMaxWicketsPerOver(std::string_view teamId) const;
    /// Takes each player's oldest milestone that has not been announced.
    std::vector<SimPlayerEvent> GetAllQueuedPlayerEvents();

private:
    void InitializeTeams(bool forceStartBatting);
    void TossAndCreateInnings();
    void OnNewInnings();
    void EarnHighlights();
    bool IsInInnings() const;
    bool HasReached(const StopAt& stop) const;
    int CountOutcomes(const SimPlayer& batter, Outcome outcome) const;

    int32_t mSeed;
    FastRandom mRandom;
    FastRandom mAnimationRandom;
    MatchState mState = MatchState::None;
    std::array<std::unique_ptr<model::Team>, teamCount> mClubs;
    std::array<std::unique_ptr<SimTeam>, teamCount> mTeams;
    std::unique_ptr<CoinTossState> mCoinToss;
    float mHighlightsAvailable = 0;
    int mRemainingBalls = 0;
};

}
