/*
 * Pins down the constants and helpers of field geometry to exact fixed-point results. Random
 * helpers are checked for the areas they may reach and for the number of draws they take, since a
 * draw more or less shifts every later one from the same generator. The quick search for the
 * nearest fielding position is held against a plain one that measures each position, first on many
 * random places and then on places built to be as far from one position as from another.
 */
#include "engine/delivery/FastRandom.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/SimUtility.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

using namespace SimConstants;
using enum BallFieldDirection;

// Gives the state that a generator reaches after a number of plain draws. Comparing it with a used
// generator shows how many draws the tested calls have taken.
FastRandom AfterDraws(int seed, int draws)
{
    FastRandom random(seed);
    while (draws-- > 0)
        random.NextLong();
    return random;
}

TEST(SimConstants, InexactLengthsAreThoseOfTheirFloats)
{
    // Raw values have 32 fractional bits. The fraction ends in C000 because the constant passes
    // through a float: 24.8 worked out in full would end in CCCC. Writing the constant more
    // precisely would change these bits.
    EXPECT_EQ(bowlerEndStumps.x.Raw(), -0x18'CCCC'C000);
    EXPECT_EQ(batterStrikeLeft.x.Raw(), 0x14'E666'6000);
    EXPECT_EQ(stepTime.Raw(), 0x0888'8890);
}

TEST(SimConstants, AnglesOnAnEdgeBelongToTheFrontOrBehind)
{
    const struct
    {
        float angle;
        BallFieldDirection direction, side, stance;
    } cases[] = {{30, Front, Offside, Front},    {100, Offside, Offside, None}, {150, Behind, Offside, Behind},
                 {180, Behind, Offside, Behind}, {210, Behind, Onside, Behind}, {210.5f, Onside, Onside, None},
                 {330, Front, Onside, Front},    {-1, Front, Onside, Front}};
    // The edges at 30, 150, 210 and 330 belong to the front or behind, so 210 is behind and 210.5
    // is onside. The angle 180 is still offside. An angle below zero wraps round: -1 is judged
    // like 359.
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetBallFieldDirection(c.angle), c.direction) << c.angle;
        EXPECT_EQ(GetBallFieldSide(Fix(c.angle)), c.side) << c.angle;
        EXPECT_EQ(GetBallStanceSide(Fix(c.angle)), c.stance) << c.angle;
    }
}

TEST(SimConstants, RandomPlacesTakeTheirDrawsAndStayInTheirAreas)
{
    const DesignSimBalanceData& balance = DesignSimBalanceData::instance();
    for (int seed = 0; seed < 50; ++seed)
    {
        // The calls below share this generator, so their order matters: the two keepers take three
        // draws together, and the wide with the four angles six more.
        FastRandom random(seed);
        const FixVector3 standard =
            GetWicketKeeperPosition(true, true, model::WicketKeeperTactic::Standard, balance, random);
        EXPECT_TRUE(standard.x == 42 && standard.z <= 0) << standard;
        const FixVector3 close =
            GetWicketKeeperPosition(false, false, model::WicketKeeperTactic::Close, balance, random);
        EXPECT_TRUE(close.x >= Fix(25.5f) && close.x <= 27 && close.z >= 0) << close;
        ASSERT_EQ(random, AfterDraws(seed, 3));

        const FixVector3 wide = GetRandomWidePosition(random);
        // The side of the wide is settled by its first draw, the fourth from the seed. The coin is
        // flipped on a separate generator, so the one under test is not moved on.
        EXPECT_EQ(wide.z > 0, AfterDraws(seed, 3).CoinFlip());
        // The distance from the middle line lies between 5.5 and 9.5 on either side.
        EXPECT_LE(FixMath::Abs(FixMath::Abs(wide.z) - Fix(7.5f)), 2);

        for (const BallFieldDirection side : {Offside, Onside})
            EXPECT_EQ(GetBallFieldSide(GetRandomBallAngleForFieldSide(random, side)), side);
        for (const BallFieldDirection side : {Front, Behind})
            EXPECT_EQ(GetBallStanceSide(GetRandomBallAngleForStanceSide(random, side)), side);
        ASSERT_EQ(random, AfterDraws(seed, 9));
    }
}

TEST(SimConstants, PositionsAreMirroredForARightHander)
{
    // The same spot is named for both hands. The table is used as it stands for a left-hander,
    // while for a right-hander the x of its points is negated.
    EXPECT_EQ(GetNearestFieldingPosition(model::HandDominance::L, {76, 30}), model::FieldingPosition::SquareLeg);
    EXPECT_EQ(GetNearestFieldingPosition(model::HandDominance::R, {76, 30}), model::FieldingPosition::Point);
}

/// Every named position measured, as the nearest is defined.
model::FieldingPosition NearestByMeasuringEach(model::HandDominance hand, FixVector2 position, Fix radius)
{
    const auto& points = DesignSimBalanceData::instance().fieldPositionsPointsNormalized;
    auto nearest = model::FieldingPosition::Count;
    Fix nearestDistance = Fix::MaxValue;
    for (int index = 0; index < std::ssize(points); ++index)
    {
        const auto candidate = static_cast<model::FieldingPosition>(index);
        FixVector2 point = FixVector2(points[candidate]) * radius;
        if (hand == model::HandDominance::R)
            point.x = -point.x;
        // The comparison is strict, so of two positions at the same rounded distance the earlier
        // in the table is kept. The quick search has to settle ties in the same way.
        if (const Fix distance = FixVector2::Distance(point, position); distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

TEST(SimConstants, TheNearestPositionIsTheOneThatMeasuringEachFinds)
{
    const auto& points = DesignSimBalanceData::instance().fieldPositionsPointsNormalized;
    const auto size = static_cast<int>(points.size());
    FastRandom random(17);
    const auto at = [&](int index, Fix radius) { return FixVector2(points.at(index)) * radius; };
    for (int i = 0; i < 40'000; ++i)
    {
        const auto hand = i % 2 == 0 ? model::HandDominance::L : model::HandDominance::R;
        const Fix radius = i % 5 == 0 ? Fix(60) : fieldRadius;
        const int a = random.RangeInt(0, size - 1);
        const int b = random.RangeInt(0, size - 1);
        // Half-way between two positions, where the roots of nearly equal squares decide; on or near one; anywhere
        // on the field; and far beyond it.
        const Fix share = i % 4 == 0 ? Fix(0.5f) : random.NextFix01();
        FixVector2 position = {FixMath::Lerp(at(a, radius).x, at(b, radius).x, share),
                               FixMath::Lerp(at(a, radius).y, at(b, radius).y, share)};
        if (i % 4 == 1)
            position = at(a, radius);
        else if (i % 4 == 2)
            position = {random.RangeFix(-100, 100), random.RangeFix(-100, 100)};
        else if (i % 8 == 3)
            position = {random.RangeFix(-3000, 3000), random.RangeFix(-3000, 3000)};
        // The table is mirrored for a right-hander, so the place is mirrored too; otherwise one
        // meant to lie on a position would miss it.
        if (hand == model::HandDominance::R)
            position.x = -position.x;
        // Moves the place by a few raw units, so that exact ties and those just broken are both
        // met.
        position.x += Fix::FromRaw(random.RangeInt(-3, 3));
        ASSERT_EQ(GetNearestFieldingPosition(hand, position, radius), NearestByMeasuringEach(hand, position, radius))
            << i;
    }
}

TEST(SimConstants, TheNearestOfTwoAsNearAsEachOtherIsTheOneThatMeasuringEachFinds)
{
    // Places as far from two positions as each other, at lengths where a root is good to the raw unit: there the
    // later position's root can come out a unit below the earlier one's while its true root does not, so a root
    // passed over on a bound a unit too tight names the earlier position.
    const auto& points = DesignSimBalanceData::instance().fieldPositionsPointsNormalized;
    // With the left hand nothing is mirrored, so the positions in the list can be compared with
    // the place directly.
    const auto hand = model::HandDominance::L;
    std::vector<FixVector2> at;
    for (const Vector2& point : points)
        at.push_back(FixVector2(point) * fieldRadius);
    int closeCalls = 0;
    for (int a = 0; a < std::ssize(at); ++a)
        for (int b = a + 1; b < std::ssize(at); ++b)
            for (const double length : {8.0, 16.0, 32.0, 64.0, 128.0})
                for (const double side : {-1.0, 1.0})
                {
                    const double ax = static_cast<double>(at[a].x), ay = static_cast<double>(at[a].y);
                    const double bx = static_cast<double>(at[b].x), by = static_cast<double>(at[b].y);
                    const double half = std::hypot(bx - ax, by - ay) / 2;
                    // No place lies at this length from both positions when they are further apart
                    // than twice the length, and the root below would be that of a negative
                    // number.
                    if (half >= length)
                        continue;
                    // Steps from the midpoint at right angles to the line joining the two. For
                    // positions 9.6 apart and a length of 8, the height is the root of 64 - 23.04,
                    // or 6.4, and 6.4 / 9.6 is the share of the joining line to turn sideways.
                    const double out = std::sqrt(length * length - half * half) / (2 * half) * side;
                    const double cx = (ax + bx) / 2 - (by - ay) * out, cy = (ay + by) / 2 + (bx - ax) * out;
                    // The place is computed in doubles and cut to raw units, so a tie is seldom
                    // met exactly. Sliding x by up to twelve units either way goes over it.
                    for (int64_t offset = -12; offset <= 12; ++offset)
                    {
                        const FixVector2 position = {Fix::FromRaw(static_cast<int64_t>(cx * 0x1p32) + offset),
                                                     Fix::FromRaw(static_cast<int64_t>(cy * 0x1p32))};
                        const auto nearest = NearestByMeasuringEach(hand, position, fieldRadius);
                        ASSERT_EQ(GetNearestFieldingPosition(hand, position, fieldRadius), nearest)
                            << a << " " << b << " " << offset;
                        // Only a win for the later position can show the bound to be too tight, as
                        // the earlier one is named in any case of doubt.
                        if (ToIndex(nearest) != b)
                            continue;
                        Fix least = Fix::MaxValue;
                        for (int earlier = 0; earlier < b; ++earlier)
                            least = FixMath::Min(least, FixVector2::Distance(at[earlier], position));
                        const Fix dx = at[b].x - position.x, dy = at[b].y - position.y;
                        // Counts the places where the later root is exactly one unit below the
                        // best earlier one, although its square is large enough for a bound one
                        // unit tighter to have ruled it out.
                        closeCalls += FixVector2::Distance(at[b], position) == least - Fix::Epsilon &&
                                      FixMath::SqrtIsSurelyAtLeast(dx * dx + dy * dy, least - Fix::Epsilon);
                    }
                }
    // If no such place had come up, the comparisons above would say nothing about the bound.
    EXPECT_GT(closeCalls, 0);
}

TEST(SimUtility, TheBoundaryIsJudgedOnSquares)
{
    using namespace SimUtility;
    // The height of 40 is ignored, and a ball exactly at 152 is still in. One unit sideways puts
    // it out, as 152 squared plus 1 is more than 152 squared.
    EXPECT_FALSE(IsBallOutOfBounds({152, 40, 0}));
    EXPECT_TRUE(IsBallOutOfBounds({152, 0, 1}));
    // The 4 is a factor on the squared radius, so the limit is 2 * 152 = 304 and 305 is out. As a
    // factor on the radius itself it would have left the ball in.
    EXPECT_TRUE(IsBallOutOfBounds({305, 0, 0}, 4));
    // The result is the square of the share: 76 is half of 152, and half squared is 0.25.
    EXPECT_EQ(GetNormalizedPositionFromCenter({0, 0, 76}), Fix(0.25f));
    EXPECT_EQ(GetFieldPositionFromNormalized({0, Fix(0.75f)}, 100), FixVector3(50, 0, 100));
}

}
}
