/*
 * Works out places and angles on the field: where the keeper stands, where a wide goes, which side
 * an angle belongs to, and which named position is nearest to a point. Stands and arcs are fixed
 * here, while speeds, times, keeper variation and the named points come from
 * `DesignSimBalanceData`. Angles are in degrees, with the front arc around 0, the offside up to
 * 180 and the onside beyond it. Random choices draw from the caller's `FastRandom`, so changing
 * the number or order of draws changes what the same seed gives.
 */
#include "engine/match/SimConstants.h"

#include "engine/delivery/FastRandom.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "foundation/util/Collections.h"

namespace engine::SimConstants
{
namespace
{

using namespace model;
using enum BallFieldDirection;

// The keeper's stands: centre, mid and far.
constexpr std::array wicketKeeperFastBallLeft = {Point(42, 0, 0), Point(42, 0, 1.5f), Point(42, 0, 3)};
constexpr std::array wicketKeeperFastBallRight = {Point(42, 0, 0), Point(42, 0, -1.5f), Point(42, 0, -3)};
constexpr std::array wicketKeeperSlowBallLeft = {Point(28, 0, 0), Point(28, 0, 0.75f), Point(28, 0, 1.5f)};
constexpr std::array wicketKeeperSlowBallRight = {Point(28, 0, 0), Point(28, 0, -0.75f), Point(28, 0, -1.5f)};

// A wide lands between the min and the max of its side; the right is the left mirrored in z, at
// the same x.
constexpr FixVector3 wideTargetMinLeft{batterStrikeLeft.x, 0, Fix(5.5f)};
constexpr FixVector3 wideTargetMaxLeft{batterStrikeLeft.x, 0, Fix(9.5f)};
constexpr FixVector3 wideTargetMinRight{batterStrikeLeft.x, 0, Fix(-5.5f)};
constexpr FixVector3 wideTargetMaxRight{batterStrikeLeft.x, 0, Fix(-9.5f)};

// The arcs in front of and behind the wicket, in degrees. That in front runs through 0.
constexpr int kFrontFrom = 330;
constexpr int kFrontTo = 30;
constexpr int kBehindFrom = 150;
constexpr int kBehindTo = 210;

// The front arc wraps past 360, hence "or" where the arc behind needs "and": 340 and 20 are
// `Front`, 180 is `Behind`, 90 is `None`. The ends belong to the arcs. It takes `auto` to serve
// both float and `Fix` angles, and NaN fails every comparison and gives `None`.
BallFieldDirection StanceSideOf(auto degrees)
{
    if (degrees >= kFrontFrom || degrees <= kFrontTo)
        return Front;
    return degrees >= kBehindFrom && degrees <= kBehindTo ? Behind : None;
}

/// A named position's point on a field of the radius, as the batter sees it: a right-hander's is mirrored across the
/// pitch.
FixVector2 PointOnTheField(Vector2 normalized, Fix radius, bool isRightHanded)
{
    FixVector2 point = FixVector2(normalized) * radius;
    if (isRightHanded)
        point.x = -point.x;
    return point;
}

/// The named positions on a field of the usual radius, as the batter of either hand sees them, made once.
const std::vector<FixVector2>& PointsOnTheField(bool isRightHanded)
{
    // Filled in the order of the balance data, so an index here is the same `FieldingPosition` as
    // there. Being static, the lists do not follow a later change to that data.
    static const std::array<std::vector<FixVector2>, 2> bothHands = [] {
        std::array<std::vector<FixVector2>, 2> hands;
        for (const Vector2& normalized : DesignSimBalanceData::instance().fieldPositionsPointsNormalized)
            for (const bool rightHanded : {false, true})
                hands[rightHanded ? 1 : 0].push_back(PointOnTheField(normalized, fieldRadius, rightHanded));
        return hands;
    }();
    return bothHands[isRightHanded ? 1 : 0];
}

}

TimeSpan GetTimePerBall(MatchMode matchMode)
{
    return std::chrono::seconds(DesignSimBalanceData::instance().matchModeTimePerBallSeconds[matchMode]);
}

Fix GetAccceleration(PlayerType playerType)
{
    return Fix(DesignSimBalanceData::instance().player_speed_acceleration[playerType]);
}

Fix GetWalkSpeed(PlayerType playerType)
{
    return Fix(DesignSimBalanceData::instance().player_walk_speed[playerType]);
}

FixVector3 GetWicketKeeperPosition(bool bowlLeftSide, bool isFastBall, WicketKeeperTactic tactic,
                                   const DesignSimBalanceData& designData, FastRandom& random)
{
    // The keeper stands on the side away from the bowler.
    const auto& fastStands = bowlLeftSide ? wicketKeeperFastBallRight : wicketKeeperFastBallLeft;
    const auto& slowStands = bowlLeftSide ? wicketKeeperSlowBallRight : wicketKeeperSlowBallLeft;
    // The stand is drawn before the distance below; the other order would give other places from
    // the same seed.
    const FixVector3 stand = GetRandomElement(isFastBall ? fastStands : slowStands, random);

    const auto& nearest = isFastBall ? designData.wicketkeeper_tactic_fastball_variation_roll_distance_min
                                     : designData.wicketkeeper_tactic_slowball_variation_roll_distance_min;
    const auto& farthest = isFastBall ? designData.wicketkeeper_tactic_fastball_variation_roll_distance_max
                                      : designData.wicketkeeper_tactic_slowball_variation_roll_distance_max;
    // The tactic's variation moves him along x only, and his sideways stand is kept.
    return stand + FixVector3(random.RangeFix(Fix(nearest[tactic]), Fix(farthest[tactic])), 0, 0);
}

FixVector3 GetRandomWidePosition(FastRandom& random)
{
    const bool isLeft = random.CoinFlip();
    // 0 gives the near end and 1 the far one: at 0.5 the wide is at z 7.5 on the left, or -7.5 on
    // the right.
    const Fix width = random.NextFix01();
    return isLeft ? FixVector3::Lerp(wideTargetMinLeft, wideTargetMaxLeft, width)
                  : FixVector3::Lerp(wideTargetMinRight, wideTargetMaxRight, width);
}

BallFieldDirection GetBallFieldDirection(float ballAngleDegrees)
{
    const BallFieldDirection stanceSide = StanceSideOf(ballAngleDegrees);
    // Front and behind take precedence over the sides, which keep what is left: 90 is `Offside`,
    // 270 `Onside`. Without the check for NaN, it would fall through to `Offside`.
    if (stanceSide != None || std::isnan(ballAngleDegrees))
        return stanceSide;
    return ballAngleDegrees > kBehindTo ? Onside : Offside;
}

// Knows only the two halves, so 340 is `Onside` here, though `GetBallFieldDirection` calls it
// `Front`. Exactly 0 and 180 are `Offside`.
BallFieldDirection GetBallFieldSide(Fix ballAngleDegrees)
{
    return ballAngleDegrees < 0 || ballAngleDegrees > 180 ? Onside : Offside;
}

BallFieldDirection GetBallStanceSide(Fix ballAngleDegrees)
{
    return StanceSideOf(ballAngleDegrees);
}

// Any side but `Onside`, `None` included, draws from the offside half.
Fix GetRandomBallAngleForFieldSide(FastRandom& random, BallFieldDirection fieldSide)
{
    return fieldSide == Onside ? random.RangeFix(180, 360) : random.RangeFix(0, 180);
}

Fix GetRandomBallAngleForStanceSide(FastRandom& random, BallFieldDirection stanceSide)
{
    // Any stance but `Front` lands here, so a caller whose tactic gave `None` must not expect an
    // angle from the whole circle.
    if (stanceSide != Front)
        return random.RangeFix(kBehindFrom, kBehindTo);

    constexpr Fix kHalf{0.5f};
    const Fix roll = random.NextFix01();
    // One draw serves both parts of the arc around 0: a roll of 0.25 gives 15 degrees, and 0.75
    // gives 345. A roll of exactly 0.5 gives 30.
    return roll > kHalf ? FixMath::Lerp(kFrontFrom, 360, (roll - kHalf) * 2) : FixMath::Lerp(0, kFrontTo, roll * 2);
}

BallFieldDirection GetFieldSideFromTactic(SidePreferenceTactic tactic)
{
    return tactic == SidePreferenceTactic::Offside ? Offside : tactic == SidePreferenceTactic::Onside ? Onside : None;
}

BallFieldDirection GetFieldStanceFromTactic(BatterStanceTactic tactic)
{
    return tactic == BatterStanceTactic::Backfoot ? Behind : tactic == BatterStanceTactic::Frontfoot ? Front : None;
}

BallFieldDirection GetFieldStanceFromTactic(BowlLengthTactic tactic)
{
    return tactic == BowlLengthTactic::Short ? Front : tactic == BowlLengthTactic::Long ? Behind : None;
}

// Scans every named position as the batter sees it. On a tie the earlier one in the enumeration
// wins, and `Count` comes back when there are no points.
FieldingPosition GetNearestFieldingPosition(HandDominance batterHand, FixVector2 position, Fix radius)
{
    const auto& points = DesignSimBalanceData::instance().fieldPositionsPointsNormalized;
    const bool isRightHanded = batterHand == HandDominance::R;
    // The ready-made points hold for the usual radius only; for any other, each point is worked
    // out in the loop by the same function.
    const std::vector<FixVector2>* onTheField = radius == fieldRadius ? &PointsOnTheField(isRightHanded) : nullptr;
    FieldingPosition nearest = FieldingPosition::Count;
    Fix nearestDistance = Fix::MaxValue;
    for (int index = 0; index < std::ssize(points); ++index)
    {
        const auto candidate = static_cast<FieldingPosition>(index);
        const FixVector2 point =
            onTheField ? (*onTheField)[index] : PointOnTheField(points[candidate], radius, isRightHanded);

        // The distance's own square. Whose root is sure to be no nearer is passed over.
        const Fix dx = point.x - position.x;
        const Fix dy = point.y - position.y;
        const Fix squared = dx * dx + dy * dy;
        if (FixMath::SqrtIsSurelyAtLeast(squared, nearestDistance))
            continue;
        // The roots decide, not the squares: two squares that differ can round to the same root,
        // and then the earlier position must stay.
        if (const Fix distance = FixMath::Sqrt(squared); distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}
