#pragma once

#include "engine/delivery/BallState.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/SimData.h"

// How a ball is decided: a fixed chain of draws on the match generator. Their order is behaviour, and so is every draw
// whose value is dropped: a saved match is only a seed, and is played again from it.

namespace engine
{

struct DeliveryResult
{
    Outcome outcome = Outcome::None;
    /// The runs that were run, or 4 for a bye or leg bye that reached the rope. 0 for any other outcome.
    int runs = 0;

    bool operator==(const DeliveryResult&) const = default;
};

/// Decides a ball, and leaves in it who took part, how it was bowled and hit, and its flights.
DeliveryResult GetOutcome(BallState& ball);

/// What the rolls and the flights have settled about a ball. The result follows from these alone.
struct Verdicts
{
    WideOrNoBall bowlResult = WideOrNoBall::GoodBowl;
    /// `Wicket` is bowled.
    WicketType wicket = WicketType::NoWicket;
    LBWType lbw = LBWType::NoLBW;
    LegByeType legBye = LegByeType::NoLegBye;
    ByeType bye = ByeType::NoBye;
    BallCaughtType caught = BallCaughtType::NoCaught;
    Stumped stumped = Stumped::Safe;
    RunOut runOut = RunOut::Safe;
    bool reachedBoundary = false;
    int bounces = 0;
    int runs = 0;

    bool isIllegal() const { return bowlResult == WideOrNoBall::Wide || bowlResult == WideOrNoBall::NoBall; }
    bool isBowled() const { return wicket == WicketType::Wicket; }
    /// The ball is aimed at the batter's body.
    bool isBodyBall() const { return lbw == LBWType::LBW; }
    bool isLegBye() const { return legBye == LegByeType::LegBye; }
    bool isBye() const { return bye == ByeType::Bye; }
};

/// A ball while it is being decided: who is involved, and what the steps so far have handed on.
struct Delivery
{
    BallState& ball;
    SimData& match;
    FastRandom& random;
    const DesignSimBalanceData& balance;

    SimTeam& battingTeam;
    SimTeam& fieldingTeam;
    SimPlayer& striker;
    SimPlayer& nonStriker;
    SimPlayer& bowler;
    const model::BattingTactics& battingTactics;
    const model::BowlingTactics& bowlingTactics;
    const AverageStance averageStance;

    // The bowler's.
    const Fix technique;
    const Fix velocity;
    const Fix accuracy;
    const BowlerAverageStanceMod& stanceModifiers;

    ShotType shotType = ShotType::Bal;
    bool isFastBall = false;
    /// Where the shot goes when neither a gap nor a tactic draws it elsewhere, in degrees.
    Fix unforcedAngle;
    Verdicts verdicts;

    /// Throws `std::logic_error` when a side has nobody at the crease, or nobody to bowl.
    explicit Delivery(BallState& inBall);

    /// Both bounds can come up.
    int Roll(float min, float max);
    int RollPercent() { return Roll(0, 100); }
    Fix RollUpTo(Fix max) { return Roll(0, static_cast<float>(max)); }

    bool isStrikerRightHanded() const { return striker.data().handDominance == model::HandDominance::R; }
    FixVector3 strikePosition() const;
};

// The steps, in their order.

void ChooseShotType(Delivery& delivery);
/// The kind of ball, and whether it comes out well, badly, wide or as a no-ball.
void Bowl(Delivery& delivery);
/// How well the bat meets it, and where the batter would naturally send it.
void PlayAtBall(Delivery& delivery);
/// Bowled, leg before wicket, leg bye or bye: what the ball alone can settle.
void JudgeLine(Delivery& delivery);
/// Sets the field too.
void FlyBowledBall(Delivery& delivery);
/// The shot's length and direction are drawn for every ball, even one that is missed.
void PlayShot(Delivery& delivery);
/// Catch, stumping, throw and running.
void FieldBall(Delivery& delivery);
DeliveryResult GetResult(Verdicts verdicts, bool isFreeHit, HitType hitType);

/// How long a batter takes to run a length from rest, a whole run worked out step by step. It depends on his speed
/// alone, so each thread remembers the runs that it has worked out, one for each slot of a table chosen by the speed.
Fix GetSprintTime(Fix runSpeed);

}
