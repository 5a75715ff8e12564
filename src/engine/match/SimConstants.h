#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/match/MatchVocabulary.h"
#include "foundation/fixed/FixVector.h"
#include "model/cards/CricketVocabulary.h"
#include "model/design/MatchMode.h"
#include "model/team/TacticTypes.h"
#include "platform/core/DateTime.h"

#include <array>

namespace engine
{

class FastRandom;
struct DesignSimBalanceData;

/// The ground's geometry and the values that no designer tunes. How many overs and wickets there are is not here:
/// that is the format of each match.
///
/// The origin is the middle of the pitch. x runs along it, from the bowler's end to the striker's; y is height; z runs
/// across it, and "left" is positive. Shot angles are degrees: 0 is straight back past the bowler, 90 along +z,
/// 180 behind the striker.
namespace SimConstants
{

constexpr FixVector3 Point(float x, float y, float z)
{
    return FixVector3(Vector3{x, y, z});
}

inline constexpr FixVector3 gravity = Point(0, -9.81f, 0);
/// The step of flights and play-outs, in seconds.
inline constexpr float frameDeltaTime = 0.033333335f;
inline constexpr Fix stepTime{frameDeltaTime};
inline constexpr int inningsPerTeam = 1;

// Field and pitch.
inline constexpr Fix fieldRadius = 152;
inline constexpr Fix pitchFullLength{56.6f};
inline constexpr Fix pitchStumpsLength{49.6f};
inline constexpr Fix pitchWidth = 12;
inline constexpr FixVector3 pitchCenter;
inline constexpr FixVector3 bowlerEndStumps{-pitchStumpsLength / 2, 0, 0};
inline constexpr FixVector3 strikerEndStumps{pitchStumpsLength / 2, 0, 0};
inline constexpr std::array stumps = {bowlerEndStumps, strikerEndStumps};
/// Width, height and depth.
inline constexpr FixVector3 stumpsSize = Point(1.6f, 4.4f, 0.24f);
inline constexpr FixVector3 playerSize = Point(3, 10.5f, 3);

// Batters.
inline constexpr FixVector3 strikerBatsmanLeft = Point(20.9f, 0, 1);
inline constexpr FixVector3 strikerBatsmanRight = Point(20.9f, 0, -1);
inline constexpr FixVector3 batterStrikeLeft = strikerBatsmanLeft + FixVector3::up;
inline constexpr FixVector3 batterStrikeRight = strikerBatsmanRight + FixVector3::up;
inline constexpr FixVector3 batterStrikerEndRunLeft = Point(22, 0, 5.3f);
inline constexpr FixVector3 batterStrikerEndRunRight = Point(22, 0, -5.3f);
inline constexpr FixVector3 batterBowlerEndRunLeft = Point(-22, 0, 5.3f);
inline constexpr FixVector3 batterBowlerEndRunRight = Point(-22, 0, -5.3f);
inline constexpr Fix batterRunTime{0.3f};

// The bowler.
inline constexpr FixVector3 bowlerDeliverLeft = Point(-24.6f, 0, 2.2f);
inline constexpr FixVector3 bowlerDeliverRight = Point(-24.6f, 0, -2.2f);
inline constexpr FixVector3 bowlerHandLeftAdjust = Point(0, 0, 1.75f);
inline constexpr FixVector3 bowlerHandRightAdjust = Point(0.1f, 0, -1.75f);
inline constexpr FixVector3 fastBowlerRunStartMin = Point(-100, 0, -2.2f);
inline constexpr FixVector3 slowBowlerRunStartMin = Point(-64, 0, -2.2f);
inline constexpr Fix slowballStopDistance = 5;
inline constexpr Fix fastballStopDistance = 10;
inline constexpr Fix bowlerSwingSpeedDegrees = 145;
inline constexpr Fix bowlerArmSwingRadius{3.5f};

/// Just behind the striker's stumps, where the keeper takes throws.
inline constexpr FixVector3 wicketKeeperCloseIn = Point(29, 0, 0);

// Movement.
inline constexpr Fix player_deceleration_radius = 2;
inline constexpr Fix player_deceleration_max_speed = 25;
inline constexpr Fix player_deceleration_min_rate{0.05f};
inline constexpr Fix player_deceleration_max_rate{0.2f};

// Fielding.
inline constexpr Fix ball_speed_threshold{0.01f};
inline constexpr Fix walkinDistance = 5;
/// The one who intercepts and the one who backs up.
inline constexpr int activeFielders = 2;
inline constexpr Fix reactionTimeMinMS = 150;
inline constexpr Fix reactionTimeMaxMS = 250;
inline constexpr Fix catchRadiusMin = 2;
inline constexpr Fix catchMaxHeight = 3;
inline constexpr Fix chaseBallInactiveRadius = 20;
inline constexpr Fix chaseBallRadius = 150;
inline constexpr Fix maxBowlerFieldingDistance = 5;
inline constexpr Fix maxWicketKeeperFieldingDistance = 10;
inline constexpr Fix fieldMinRange = 5;
inline constexpr Fix fieldMaxRange = 10;
inline constexpr Fix fieldRangeMultiplier = 1;
inline constexpr Fix fielderThrowTime{0.5f};

TimeSpan GetTimePerBall(model::MatchMode matchMode);
Fix GetAccceleration(PlayerType playerType);
Fix GetWalkSpeed(PlayerType playerType);

/// Draws one of three stands, then how far the tactic moves it from the stumps (no draw for a fixed distance).
FixVector3 GetWicketKeeperPosition(bool bowlLeftSide, bool isFastBall, model::WicketKeeperTactic tactic,
                                   const DesignSimBalanceData& designData, FastRandom& random);
/// Draws the side, then how wide.
FixVector3 GetRandomWidePosition(FastRandom& random);

BallFieldDirection GetBallFieldDirection(float ballAngleDegrees);
/// `Offside` or `Onside`.
BallFieldDirection GetBallFieldSide(Fix ballAngleDegrees);
/// `Front`, `Behind` or `None`.
BallFieldDirection GetBallStanceSide(Fix ballAngleDegrees);

// One draw each.
Fix GetRandomBallAngleForFieldSide(FastRandom& random, BallFieldDirection fieldSide);
Fix GetRandomBallAngleForStanceSide(FastRandom& random, BallFieldDirection stanceSide);

// Where a tactic sends the ball; `None` for the balanced one.
BallFieldDirection GetFieldSideFromTactic(model::SidePreferenceTactic tactic);
BallFieldDirection GetFieldStanceFromTactic(model::BatterStanceTactic tactic);
BallFieldDirection GetFieldStanceFromTactic(model::BowlLengthTactic tactic);

/// The named position nearest to a point, which is given as (z, x).
model::FieldingPosition GetNearestFieldingPosition(model::HandDominance batterHand, FixVector2 position,
                                                   Fix radius = fieldRadius);

}

}
