#pragma once

#include "foundation/text/TextId.h"
#include "foundation/util/Enum.h"

// The words with which a delivery is described. Saved matches and design data store them, so none is renumbered.

namespace engine
{

ENUM(Outcome, None = -1, WicketBowled, WicketCaught, WicketLBW, WicketRunOut, WicketStumped, DotBall, SingleRun,
     DoubleRun, TripleRun, MultipleRuns, FourRunsBoundary, SixRunsBoundary, Bye, LegBye, NoBall, Wide, Count);

ENUM(BowlingType, None = -1, Bouncer, Inswinger, Knuckle_Ball, Leg_Cutter, Off_Cutter, Outswinger, Reverse_Swing,
     Slower_Ball, Yorker, Arm_Ball, Carrom_Ball, Doosra, Flipper, Googly, Leg_Break, Off_Break, Slider, Teesra,
     Topspinner, Count);

ENUM(BowlBounceLength, None, Short, Medium, Long, Crease);

ENUM(BattingShotType, None = -1, Edge, Glance, Pull, Hook, Sweep, ReverseSweep, Drive, Cut, UpperCut, Flick, Scoop,
     SwitchHit, RampShot, LateCut, OnDrive, LegGlance, StraightDrive, CoverDrive, ForwardDefence, Count);

/// The striker's mindset and the team's mentality taken together, from aggressive to defensive.
ENUM(AverageStance, Agg, AggBal, Bal, BalDef, Def, Count);
ENUM(WideOrNoBall, GoodBowl, BadBowl, Wide, NoBall);
/// Attacking, balanced or precise.
ENUM(ShotType, Att, Bal, Prec, Count);
ENUM(HitType, Clean, Standard, Mishit, NoHit, GoneWrong);

/// A field side is `Offside` or `Onside`; a stance side is `Front` or `Behind`.
ENUM(BallFieldDirection, None, Behind, Offside, Onside, Front);

// The verdicts on the way to an outcome. "Yes" comes first.
ENUM(LBWType, LBW, NoLBW);
ENUM(LegByeType, LegBye, NoLegBye);
ENUM(ByeType, Bye, NoBye);
ENUM(WicketType, Wicket, NoWicket);
ENUM(BallCaughtType, Caught, NoCaught);
ENUM(Stumped, Stump, Safe);
ENUM(RunOut, RunOut, Safe);

// As the commentator says them in mid-sentence. `None` and `Count` have no text.
std::optional<TextId> LocalisationIDOf(BowlingType type);
std::optional<TextId> LocalisationIDOf(BattingShotType type);

}
