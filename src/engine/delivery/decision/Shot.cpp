/*
 * Works out where a shot goes and gives the ball its flight. `PlayShot` draws a distance from the
 * batter's strength against the bowler, then an angle from the gaps in the field, the tactics or
 * the batter's natural direction. It writes both into the ball as floats, and the shot is aimed
 * from those. `FlyBattedBall` then keeps that shot or puts the bowled ball's own flight in its
 * place. The field and the bowled flight must already be in `bowl_ball_trajectory`, and the hit
 * type and `unforcedAngle` settled.
 */
#include "engine/delivery/decision/Delivery.h"
#include "engine/delivery/flight/BattedFlight.h"
#include "engine/delivery/flight/BowledFlight.h"
#include "engine/delivery/flight/ShotGeometry.h"
#include "foundation/util/Collections.h"

// How far the shot goes, in which direction and how high. A distance is a fraction of the way to the boundary.

namespace engine
{
namespace
{

using namespace SimConstants;

constexpr Fix kFullCircle = 360;
/// A shorter shot is drawn again, between the two percentages.
constexpr Fix kShortestShot{0.1f};
constexpr float kShortShotMinPercent = 10;
constexpr float kShortShotMaxPercent = 20;
constexpr float kUmpireMinSeconds = 1;
constexpr float kUmpireMaxSeconds = 3;

// The roll is a whole percentage, so fractions come in steps of a hundredth: 10 and 20 give 0.10,
// 0.11 and so on up to 0.20.
Fix RollFraction(Delivery& delivery, auto minPercent, auto maxPercent)
{
    return Fix(delivery.Roll(static_cast<float>(minPercent), static_cast<float>(maxPercent))) / 100;
}

// Distance

Fix DrawTimingBonus(Delivery& delivery)
{
    const DesignSimBalanceData& balance = delivery.balance;
    switch (delivery.ball.battingHitType)
    {
    case HitType::Clean:
        return RollFraction(delivery, balance.batter_HitVelocity_Clean_Random_MinValue,
                            balance.batter_HitVelocity_Clean_Random_MaxValue);
    case HitType::Standard:
        return RollFraction(delivery, balance.batter_HitVelocity_Standard_Random_MinValue,
                            balance.batter_HitVelocity_Standard_Random_MaxValue);
    case HitType::Mishit:
        return RollFraction(delivery, balance.batter_HitVelocity_Mishit_Random_MinValue,
                            balance.batter_HitVelocity_Mishit_Random_MaxValue);
    default:
        // A fixed value, without a roll. The hit type therefore changes how many numbers are taken
        // from the generator, and with it the draws that follow.
        return Fix(balance.batter_HitVelocity_Other_Value);
    }
}

/// The shares of the batter's strength that stay short of the boundary.
struct DistanceShares
{
    Fix close;
    Fix medium;
    Fix far;
};

DistanceShares GetDistanceShares(const Delivery& delivery, ShotType shotType)
{
    const DesignSimBalanceData& balance = delivery.balance;
    // The team's mentality scales the shares here, not the striker's own `averageStance`.
    const auto& mentality =
        balance.batter_mentality_shot_multipliers[delivery.battingTactics.GetTeamBattingMentality()];
    const auto scaled = [&](float close, float medium, float far) {
        return DistanceShares{Fix(close) * Fix(mentality.shot_close_modifier),
                              Fix(medium) * Fix(mentality.shot_medium_modifier),
                              Fix(far) * Fix(mentality.shot_far_modifier)};
    };
    switch (shotType)
    {
    case ShotType::Att:
        return scaled(balance.batter_HitRange_Att_Close_Modifier, balance.batter_HitRange_Att_Medium_Modifier,
                      balance.batter_HitRange_Att_Far_Modifier);
    case ShotType::Bal:
        return scaled(balance.batter_HitRange_Bal_Close_Modifier, balance.batter_HitRange_Bal_Medium_Modifier,
                      balance.batter_HitRange_Bal_Far_Modifier);
    default:
        return scaled(balance.batter_HitRange_Prec_Close_BowlerTechnique_Modifier,
                      balance.batter_HitRange_Prec_Medium_Modifier, balance.batter_HitRange_Prec_Far_Modifier);
    }
}

/// The higher the roll, the shorter the band that the distance is drawn from.
Fix DrawDistanceInBand(Delivery& delivery, ShotType shotType, Fix strength, Fix diceRoll)
{
    const DesignSimBalanceData& balance = delivery.balance;
    const DistanceShares shares = GetDistanceShares(delivery, shotType);
    // A precise shot's close band lies in the bowler's part of the range, and takes nothing from the batter's.
    const bool isPrecise = shotType == ShotType::Prec;
    // Suppose strength is 100 and the shares are 0.3, 0.3 and 0.2. For a shot that is not precise
    // the limits are then 70, 40 and 20: a roll of 85 is close, 50 medium, 30 far and 15 boundary.
    const Fix beyondClose = isPrecise ? Fix::one : 1 - shares.close;
    // For a precise shot with strength 100, technique 20 and a close share of 0.5, close starts
    // above 110. With a medium share of 0.3, rolls above 70 and up to 110 are medium.
    const Fix closeAbove = isPrecise ? strength + shares.close * delivery.technique : strength * beyondClose;

    // The tests run from the highest limit down, and each relies on the one before having failed.
    // A roll equal to a limit goes on to the longer band.
    if (closeAbove < diceRoll)
        return RollFraction(delivery, balance.batter_HitRange_Close_Min_Value, balance.batter_HitRange_Close_Max_Value);
    if (strength * (beyondClose - shares.medium) < diceRoll)
        return RollFraction(delivery, balance.batter_HitRange_Medium_Min_Value,
                            balance.batter_HitRange_Medium_Max_Value);
    if (strength * (beyondClose - shares.medium - shares.far) < diceRoll)
        return RollFraction(delivery, balance.batter_HitRange_Far_Min_Value, balance.batter_HitRange_Far_Max_Value);
    // Reached when the roll is at or below what the three shares leave over. If they use up the
    // whole strength, a roll of 0 is all that still gets here.
    return RollFraction(delivery, balance.batter_HitRange_Boundary_Min_Value,
                        balance.batter_HitRange_Boundary_Max_Value);
}

Fix DrawDistance(Delivery& delivery)
{
    const Fix speed = delivery.striker.stats.GetSimStat(model::Stat::Speed);
    const Fix power = delivery.striker.stats.GetSimStat(model::Stat::Power);
    const Fix timingBonus = DrawTimingBonus(delivery);
    // Speed counts once plainly and once more through the timing bonus, and the bowler's velocity
    // takes a percentage off the total. Speed 40, power 50, bonus 0.5 and velocity 50 give (20 +
    // 90) * 0.5 = 55.
    const Fix strength = (speed * timingBonus + (speed + power)) * (1 - delivery.velocity / 100);
    // Technique lifts the top of the roll, and high rolls are short shots, so a better bowler
    // shortens the distance. Strength 55 and technique 30 give a roll from 0 to 85.
    const Fix diceRoll = delivery.RollUpTo(FixMath::Floor(strength + delivery.technique));

    // All three are drawn, though only one is played.
    Fix chosen;
    // The three passes share one dice roll but each makes its own draw within a band. Leaving out
    // the shots that are not played, or changing their order, would shift the later draws of the
    // match.
    for (const ShotType shotType : {ShotType::Att, ShotType::Bal, ShotType::Prec})
    {
        const Fix distance = DrawDistanceInBand(delivery, shotType, strength, diceRoll);
        if (shotType == delivery.shotType)
            chosen = distance;
    }
    return chosen;
}

// Direction

/// The parts of the field into which the tactics push this ball.
struct Steering
{
    // An empty optional sets no limit, so with both empty any angle is allowed. With both set, an
    // angle has to satisfy the two together.
    std::optional<BallFieldDirection> side;
    std::optional<BallFieldDirection> stance;

    bool Allows(Fix angle) const
    {
        return (!side || GetBallFieldSide(angle) == side) && (!stance || GetBallStanceSide(angle) == stance);
    }
};

template <class Tactic>
bool DrawTakesHold(Delivery& delivery, Tactic tactic, float chance)
{
    // A balanced tactic stops at the first test and uses up no draw. Swapping the two conditions
    // would keep the answer but change the sequence of draws.
    return tactic != Tactic::Balanced && delivery.random.NextFix01() <= Fix(chance);
}

/// Where both sides' tactics take hold, the batter's counts.
Steering DrawSteering(Delivery& delivery)
{
    const DesignSimBalanceData& balance = delivery.balance;
    const auto shotSide = delivery.battingTactics.GetShotPreference();
    const auto bowlSide = delivery.bowlingTactics.GetBowlSidePreference();
    const auto stance = delivery.battingTactics.GetBatterStance();
    const auto length = delivery.bowlingTactics.GetBowlLength();

    // All four are settled before any is used. The bowler's tactic is still drawn when the
    // batter's has already taken hold, which keeps the number of draws independent of who wins.
    const bool isShotSideForced = DrawTakesHold(delivery, shotSide, balance.batter_shot_side_roll_chance);
    const bool isBowlSideForced = DrawTakesHold(delivery, bowlSide, balance.bowler_side_roll_chance);
    const bool isStanceForced = DrawTakesHold(delivery, stance, balance.batter_shot_stance_roll_chance);
    const bool isLengthForced = DrawTakesHold(delivery, length, balance.bowler_length_roll_chance);

    Steering steering;
    if (isShotSideForced || isBowlSideForced)
        steering.side = GetFieldSideFromTactic(isShotSideForced ? shotSide : bowlSide);
    if (isStanceForced || isLengthForced)
        steering.stance = isStanceForced ? GetFieldStanceFromTactic(stance) : GetFieldStanceFromTactic(length);
    return steering;
}

Fix PickGap(Delivery& delivery, const std::vector<Fix>& gaps, const Steering& steering)
{
    // Filtering works on a copy, so that the full list is still there if no gap suits the tactics.
    // `DrawAngle` calls this with at least one gap, so there is something to pick from.
    std::vector<Fix> wanted = gaps;
    std::erase_if(wanted, [&](Fix angle) { return !steering.Allows(angle); });
    return GetRandomElement(wanted.empty() ? gaps : wanted, delivery.random);
}

Fix DrawAngle(Delivery& delivery)
{
    const DesignSimBalanceData& balance = delivery.balance;
    const std::vector<Fix> gaps =
        GetAvailableHitAngles(delivery.isStrikerRightHanded() ? strikerBatsmanRight : strikerBatsmanLeft,
                              delivery.ball.bowl_ball_trajectory->fieldingPlayersData);
    // The two parts are simply added and not clamped: a sum of 1 or more finds a gap whenever
    // there is one, and a negative sum does not find any.
    const float gapChance =
        balance.batter_Hit_UseFreeAngle_Chance_For_HitTypes[delivery.ball.battingHitType] +
        balance.batter_mentality_freeangles_modifier[delivery.battingTactics.GetTeamBattingMentality()];
    const bool findsGap = delivery.random.NextFloat01() <= gapChance;
    // Drawn before the branches, even if the gap is missed or there is none, so the later draws do
    // not depend on which branch is taken.
    const Steering steering = DrawSteering(delivery);

    if (findsGap && !gaps.empty())
        return PickGap(delivery, gaps, steering);
    // Without a gap, a single direction has to be chosen, and the side comes before the stance.
    // The stance is then ignored, whereas `PickGap` looks for gaps that satisfy both.
    if (steering.side)
        return GetRandomBallAngleForFieldSide(delivery.random, *steering.side);
    if (steering.stance)
        return GetRandomBallAngleForStanceSide(delivery.random, *steering.stance);
    return delivery.unforcedAngle;
}

// `AimShot` reads the distance and angle stored here, so this has to run before it. The distance
// is provisional: `FlyBattedBall` overwrites it with the one that comes out of the flight.
void NoteShot(Delivery& delivery, Fix distance, Fix angle)
{
    BallState& ball = delivery.ball;
    // There and back, for the rounding.
    ball.ball_distance01 = static_cast<float>(distance * fieldRadius / fieldRadius);
    ball.ball_angleDegrees = static_cast<float>(angle);
    ball.ball_fieldDirection = GetBallFieldDirection(ball.ball_angleDegrees);
    ball.battingShotType = delivery.balance.GetBattingShotFromAngle(ball.ball_angleDegrees, delivery.random);
}

// Height

int DrawBounces(Delivery& delivery, Fix distance)
{
    const DesignSimBalanceData& balance = delivery.balance;
    FastRandom& random = delivery.random;
    // This is still the hit type from before `FlyBattedBall`, which may set it to `NoHit`. A ball
    // that bowls the batter can thus have its bounces drawn as if it were hit.
    switch (delivery.ball.battingHitType)
    {
    case HitType::Clean:
        return random.NextFloat01() < balance.batter_HitShot_Clean_Force_Bounce_Roll_Chance
                   ? balance.batter_HitShot_Clean_Bounces
                   : balance.batter_HitShot_Clean_Force_Bounces_Number;
    case HitType::Standard:
        // The distance matters for a standard hit alone: from the high-velocity value upwards, the
        // bounces come from a different range.
        if (balance.batter_HitShot_Standard_UseHighVelocityModifier &&
            distance >= Fix(balance.batter_HitShot_Standard_HighVelocity_Value))
            return random.RangeInt(balance.batter_HitShot_Standard_HighVelocity_BouncesMin,
                                   balance.batter_HitShot_Standard_HighVelocity_BouncesMax);
        return random.RangeInt(balance.batter_HitShot_Standard_BouncesMin, balance.batter_HitShot_Standard_BouncesMax);
    case HitType::Mishit:
        return random.RangeInt(balance.batter_HitShot_Mishit_BouncesMin, balance.batter_HitShot_Mishit_BouncesMax);
    case HitType::NoHit:
        return random.RangeInt(balance.batter_HitShot_NoHit_BouncesMin, balance.batter_HitShot_NoHit_BouncesMax);
    default:
        return random.RangeInt(balance.batter_HitShot_GoneWrong_BouncesMin,
                               balance.batter_HitShot_GoneWrong_BouncesMax);
    }
}

// Depends on the hit type and not on the distance. `AimShot` may still turn the height negative
// afterwards.
Fix DrawPeakHeight(Delivery& delivery)
{
    const DesignSimBalanceData& balance = delivery.balance;
    FastRandom& random = delivery.random;
    switch (delivery.ball.battingHitType)
    {
    case HitType::Clean:
        return random.RangeFix(balance.batter_HitShot_Clean_PeakHeight_Min,
                               balance.batter_HitShot_Clean_PeakHeight_Max);
    case HitType::Standard:
        return random.RangeFix(balance.batter_HitShot_Standard_PeakHeight_Min,
                               balance.batter_HitShot_Standard_PeakHeight_Max);
    case HitType::Mishit:
        return random.RangeFix(balance.batter_HitShot_Mishit_PeakHeight_Min,
                               balance.batter_HitShot_Mishit_PeakHeight_Max);
    case HitType::NoHit:
        return random.RangeFix(balance.batter_HitShot_NoHit_PeakHeight_Min,
                               balance.batter_HitShot_NoHit_PeakHeight_Max);
    default:
        return random.RangeFix(balance.batter_HitShot_GoneWrong_PeakHeight_Min,
                               balance.batter_HitShot_GoneWrong_PeakHeight_Max);
    }
}

Batting_BallTrajectoryData AimShot(Delivery& delivery, Fix distance)
{
    const BallState& ball = delivery.ball;
    Batting_BallTrajectoryData shot;
    shot.startPosition = delivery.strikePosition();
    // From the ball's floats, not from the exact values.
    shot.endPosition =
        CalculateNewPoint(shot.startPosition, Fix(ball.ball_distance01), Fix(ball.ball_angleDegrees), fieldRadius);
    // Bounces are drawn before the height, and both use the generator, so the two lines cannot
    // change places without changing replays.
    shot.bounces = DrawBounces(delivery, distance);
    shot.peakHeight = DrawPeakHeight(delivery);

    // A longer shot skips the draw below, because the length is tested first. Where the flip
    // applies, a peak of 3 becomes -1.5.
    const bool isShort = distance <= Fix(delivery.balance.batter_HitShot_Downwards_MaxVelocity);
    if (isShort && delivery.random.NextFloat01() > delivery.balance.batter_HitShot_Downwards_Chance)
        shot.peakHeight = -shot.peakHeight / 2;
    return shot;
}

/// A ball that misses the bat carries on as it was bowled, and the shot is thrown away.
void FlyBattedBall(Delivery& delivery, Batting_BallTrajectoryData shot)
{
    BallState& ball = delivery.ball;
    const Verdicts& verdicts = delivery.verdicts;
    Bowling_BallTrajectoryData& bowled = *ball.bowl_ball_trajectory;

    // Has to be settled first, since both the umpire's part and the change of hit type below build
    // on it.
    ball.reflectBall = verdicts.isLegBye() || verdicts.isBodyBall();
    const bool needsUmpire = ball.reflectBall || verdicts.isIllegal();
    // `FieldBall` and `GetResult` see this changed value. It rules out a catch, and it lets runs
    // on a free hit be counted as byes.
    if (needsUmpire || verdicts.isBowled())
        ball.battingHitType = HitType::NoHit;

    const bool isHit = ball.battingHitType != HitType::NoHit;
    // The bowled flight is trimmed only when the bat meets the ball. On a miss it is copied whole,
    // since the copy becomes the ball's further flight.
    if (isHit)
        TrimBowlingBallTrajectory(bowled);
    ball.ball_trajectory = isHit ? std::move(shot) : CloneBowlingBall(bowled, BallEnding::LeftOpen);
    ball.ball_distance01 = CalculateBattingBallData(*ball.ball_trajectory, bowled.fieldingPlayersData,
                                                    {.pitchType = delivery.match.pitchType,
                                                     .batterHand = delivery.striker.data().handDominance,
                                                     .isBye = verdicts.isBye(),
                                                     .calculateTrajectory = isHit,
                                                     .settleEveryone = false});
    // Written after `ball_trajectory` has been replaced, or the time would be lost with the old
    // one. A batter who is simply bowled gets no decision time and costs no draw.
    if (needsUmpire)
        ball.ball_trajectory->umpireDecisionTimeSec = delivery.random.RangeFix(kUmpireMinSeconds, kUmpireMaxSeconds);
}

}

void PlayShot(Delivery& delivery)
{
    Fix distance = DrawDistance(delivery);
    // Brings the angle into one turn: -30 becomes 330, and 370 becomes 10.
    const Fix angle = FixMath::Repeat(DrawAngle(delivery) + kFullCircle, kFullCircle);
    // The second roll comes after the angle has been drawn, and that order is part of the
    // sequence. A distance of 0.05 is replaced by one from 0.10 to 0.20, not raised to the limit.
    if (distance < kShortestShot)
        distance = RollFraction(delivery, kShortShotMinPercent, kShortShotMaxPercent);

    NoteShot(delivery, distance, angle);
    FlyBattedBall(delivery, AimShot(delivery, distance));
}

}
