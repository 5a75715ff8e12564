#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/delivery/flight/BallTrajectoryData.h"
#include "platform/core/DateTime.h"

#include <optional>

namespace engine
{

class OverState;
class SimData;
class SimPlayer;

/// One delivery. Its first tick decides it once and for all, flights included. It is then shown, or skipped, and only
/// after that counted in the score.
class BallState
{
public:
    using Outcome = engine::Outcome;
    using BowlingType = engine::BowlingType;
    using BattingShotType = engine::BattingShotType;
    using HitType = engine::HitType;
    using BallFieldDirection = engine::BallFieldDirection;

    /// `None` until the ball is decided.
    Outcome outcome = Outcome::None;
    BowlingType bowlingType = BowlingType::None;
    /// Named after the ball's direction, also when the bat missed it.
    BattingShotType battingShotType = BattingShotType::None;
    HitType battingHitType = HitType::NoHit;
    bool visualsShown = false;
    bool outcomeApplied = false;
    /// Extras included.
    int runs = 0;
    int wickets = 0;
    int extraRuns = 0;
    /// The slot in its over.
    const int index;
    /// Counts from 0. The ball after a wide or a no-ball repeats the number.
    const int displayIndex;

    // Places among the players of their side; -1 until the ball is decided.
    int batterIndex = -1;
    int nonStrikerBatterIndex = -1;
    int bowlerIndex = -1;
    int wicketKeeperIndex = -1;
    /// Who takes or fetches the ball. It stays -1 for a leg before wicket.
    int fielderIndex = -1;

    /// The ball came off the batter's body or pads.
    bool reflectBall = false;
    const bool freeHit;
    /// How far out the ball ended, as the squared ratio to the field's radius.
    float ball_distance01 = -1;
    float ball_angleDegrees = 0;
    BallFieldDirection ball_fieldDirection = BallFieldDirection::None;

    std::optional<Bowling_BallTrajectoryData> bowl_ball_trajectory;
    std::optional<Batting_BallTrajectoryData> ball_trajectory;
    /// Only when a fielder throws.
    std::optional<Fielding_BallTrajectoryData> field_ball_trajectory;

    /// The commentary line for the ball-by-ball chart, or -1.
    int ball_by_ball_commentary_id = -1;
    /// It is shown even when the match is skipped.
    bool requiresHighlight = false;
    /// When the ball is due; once it has been watched, when it was.
    DateTime timeStamp;

    BallState(OverState& inOver, int inIndex, int inDisplayIndex, bool isFreeHit, DateTime inTimeStamp);
    BallState(const BallState&) = delete;
    BallState& operator=(const BallState&) = delete;

    /// Decides the ball if that is still to do. In a skipped match it counts as shown at once.
    void OnUpdate();
    /// Decides the ball and scores it. Does nothing to a ball that is decided.
    void CalculateOutcome();
    void MarkVisualsShown(DateTime now);
    /// Tells both sides, the over and the listeners. Only the first call does anything.
    void ApplyOutcome();
    /// Frees the paths and the players' data, which only the play-out needs.
    void ClearCalculationsData();

    /// A wide or a no-ball.
    bool IsIleggalBall() const;
    bool IsComplete() const { return outcome != Outcome::None && visualsShown; }

    OverState& over() const { return mOver; }
    SimData& GetSimData() const;

    // Each is null while its index is -1.
    SimPlayer* GetBatter() const;
    SimPlayer* GetNonStrikerBatter() const;
    SimPlayer* GetBowler() const;
    SimPlayer* GetWicketKeeper() const;
    SimPlayer* GetFielder() const;

private:
    void UpdateHighlightStatus();

    OverState& mOver;
};

}
