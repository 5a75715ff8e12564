/*
 * Pins the fixed-point functions to exact raw results, where 4294967296 raw units make 1. Many
 * expected values differ from the true mathematics on purpose: roots come from two approximation
 * steps and arctangents from a fixed series of turns, and vector lengths and angles inherit both
 * errors. The faster routines are compared with slower reference calculations written out here,
 * over random values and range edges. The generators have fixed seeds, so a failure can be
 * repeated.
 */
#include "foundation/fixed/FixMath.h"
#include "foundation/fixed/FixVector.h"
#include "foundation/fixed/LazyRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace
{

using namespace FixMath;

double AsDouble(Fix value)
{
    return static_cast<double>(value);
}

TEST(FixMath, ConstantsHaveTheirBits)
{
    EXPECT_EQ(TWO_PI.Raw(), 26986075410);
    EXPECT_EQ(Rad2Deg.Raw(), 246083502080);
    EXPECT_EQ(Deg2Rad.Raw(), 74961321);
}

TEST(FixMath, FunctionsKeepTheirApproximations)
{
    // The root of 2 is expected as 1.41667, not 1.41421, because the approximation stops after two
    // steps. A negative argument has the root 0, and Asin and Acos treat arguments beyond 1 or -1
    // as 1 or -1. Acos(1) is 2703342 raw, about 0.0006, rather than 0.
    const struct
    {
        Fix (*function)(Fix);
        Fix argument;
        int64_t raw;
    } cases[] = {
        {Sqrt, -1, 0},
        {Sqrt, 0, 0},
        {Sqrt, 1, 4294967296},
        {Sqrt, 4, 8589934592},
        {Sqrt, Fix(0.25f), 2147483648},
        {Sqrt, 2, 6084537003},
        {Sqrt, Fix(399) / 100, 8792224109},
        {Sqrt, Fix::Epsilon, 65536},
        {Sin, Fix(0.5f), 2059112275},
        {Sin, Fix::FromRaw(2248839617), 2147483647},
        {Sin, PI >> 1, 4294967296},
        {Sin, 10, -2336549761},
        {Sin, -10, 2336549761},
        {Sin, -TWO_PI, 0},
        {Sin, TWO_PI, 0},
        {Sin, 0, 0},
        {Cos, 0, 4294967296},
        {Asin, Fix(0.5f), 2230938264},
        {Asin, 1, 6746518852},
        {Asin, 2, 6746518852},
        {Acos, Fix(0.5f), 4515580588},
        {Acos, 1, 2703342},
        {Acos, -1, 13495741046},
        {Acos, -2, 13495741046},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.function(c.argument).Raw(), c.raw) << "case " << &c - cases;
    // The first guess for 100 is 8; the two steps give 10.25 and then 10.00305.
    EXPECT_NEAR(AsDouble(Sqrt(100)), 10.0030487806, 1e-10);
}

TEST(FixMath, TheShortCutsRoundRootsChangeNoResult)
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 300'000; ++i)
    {
        // Keeping the value below raw 2^62 leaves room to multiply it by a ratio of up to 1.1
        // without overflow.
        const int highestBit = i % 62;
        // The forced top bit lands on highestBit after the shift, so all sizes are drawn equally
        // often. A highestBit of 33 shifts by 30 and gives a value from 2 up to 4.
        const Fix value = Fix::FromRaw(static_cast<int64_t>((random() | uint64_t{1} << 63) >> (63 - highestBit)));
        // The first guess is a power of two with about half the value's bits. The extra 32 is
        // there because a raw root is the square root of raw * 2^32. For the value 2, highestBit
        // is 33 and the guess is raw 2^32, which is 1.
        Fix root = Fix::FromRaw(int64_t{1} << (highestBit + 32) / 2);
        // Each step averages the guess with value / guess, and Epsilon rounds an odd sum up before
        // it is halved. For the value 2 the guess goes from 1 to 1.5 to 1.41667.
        for (int step = 0; step < 2; ++step)
            root = (root + value / root + Fix::Epsilon) >> 1;
        ASSERT_EQ(Sqrt(value).Raw(), root.Raw()) << value.Raw();

        // From a tenth less to a tenth more, which spans both close calls and clear ones.
        const Fix ratio = Fix(900 + static_cast<int>(random() % 201)) / 1000;
        // A lazy comparison must agree with comparing the approximated roots, not the true ones,
        // even where the approximation puts two close values in the wrong order.
        ASSERT_TRUE((LazyRoot(value) <=> LazyRoot(value * ratio)) == (root <=> Sqrt(value * ratio))) << value.Raw();
        ASSERT_TRUE((LazyRoot(value) <=> root * ratio) == (root <=> root * ratio)) << value.Raw();
    }
}

// SqrtIsSurelyAtLeast may answer false when it cannot tell, but a true answer must hold for the
// approximated root that Sqrt returns.
TEST(FixMath, TellsARootAtLeastAValueOnlyWhereItIs)
{
    std::mt19937_64 random(5);
    int told = 0;
    for (int i = 0; i < 300'000; ++i)
    {
        const int highestBit = i % 63;
        const Fix value = Fix::FromRaw(static_cast<int64_t>((random() | uint64_t{1} << 63) >> (63 - highestBit)));
        const Fix root = Sqrt(value);
        // Around the root itself, and around the true root, where the roots of nearby values cross.
        const auto trueRoot = static_cast<int64_t>(std::sqrt(static_cast<long double>(value.Raw()) * 0x1p32L));
        for (const int64_t around : {root.Raw(), trueRoot})
            for (int64_t offset = -3; offset <= 3; ++offset)
            {
                const Fix least = Fix::FromRaw(around + offset);
                if (SqrtIsSurelyAtLeast(value, least))
                {
                    ++told;
                    ASSERT_GE(root, least) << value.Raw() << " " << least.Raw();
                }
            }
        // The root is never more than 2.5% high, so a tenth below it is sure.
        ASSERT_TRUE(SqrtIsSurelyAtLeast(value, Fix::FromRaw(root.Raw() / 10 * 9))) << value.Raw();
    }
    // Each value is asked about 14 times. Requiring more than three sure answers per value on
    // average keeps a function that nearly always says false from passing.
    EXPECT_GT(told, 300'000 * 3);

    const Fix edges[] = {Fix::MinValue, -1, 0, Fix::Epsilon, 1, 4, Fix::FromRaw(int64_t{1} << 62), Fix::MaxValue};
    for (const Fix value : edges)
        for (const Fix least : edges)
        {
            // The test for a positive value comes first, so a negative number never reaches
            // std::sqrt.
            const bool isTrueRootAtLeast =
                value > 0 && std::sqrt(static_cast<long double>(value.Raw()) * 0x1p32L) >= least.Raw();
            // At these edges the answer must be exact, not just cautious. A bound of 0 or less is
            // met by every value, even a negative one, as its root is 0.
            ASSERT_EQ(SqrtIsSurelyAtLeast(value, least), least <= 0 || isTrueRootAtLeast)
                << value.Raw() << " " << least.Raw();
            if (SqrtIsSurelyAtLeast(value, least))
            {
                ASSERT_GE(Sqrt(value), least) << value.Raw() << " " << least.Raw();
            }
        }
}

/// The sine table from its rule: the platform's sine of each quarter degree, truncated to raw units.
Fix QuarterSine(int index)
{
    return Fix::FromRaw(static_cast<int64_t>(std::sin(index / 360.0 * 1.5707963267948966) * 4294967296.0));
}

TEST(FixMath, SineReadsItsTableOfQuarterDegreesBetweenTheRows)
{
    // These rows check the reference itself before it judges Sin. Row 120 is 30 degrees, where the
    // platform's sine falls just short of one half, so truncation gives 2147483647 and rounding
    // would give 2147483648.
    const std::pair<int, int64_t> tellingRows[] = {{0, 0},
                                                   {1, 18740270},
                                                   {60, 1111619334},
                                                   {119, 2131233655},
                                                   {120, 2147483647},
                                                   {121, 2163692755},
                                                   {180, 3037000499},
                                                   {240, 3719550786},
                                                   {359, 4294926411},
                                                   {360, 4294967296}};
    for (const auto& [index, raw] : tellingRows)
        ASSERT_EQ(QuarterSine(index).Raw(), raw) << index;

    // Several angles in every quarter degree, so that every row of the stored table is read.
    const Fix quarterTurn = PI >> 1;
    std::mt19937_64 random(5);
    for (int i = 0; i < 36'000; ++i)
    {
        // The + 1 lets the quarter turn itself be drawn.
        const Fix angle = Fix::FromRaw(static_cast<int64_t>(random() % (quarterTurn.Raw() + 1)));
        const Fix position = angle / quarterTurn * 360;
        const int row = static_cast<int>(position);
        // Between rows the sine is a straight line: position 120.5 gives the midpoint of rows 120
        // and 121. At 360 there is no next row to blend with.
        const Fix expected = row >= 360
                                 ? QuarterSine(360)
                                 : QuarterSine(row) + (QuarterSine(row + 1) - QuarterSine(row)) * (position - row);
        ASSERT_EQ(Sin(angle), expected) << angle.Raw();
    }
    // A random draw would hardly ever hit the exact end of the table, so it is asked for
    // separately.
    EXPECT_EQ(Sin(quarterTurn), QuarterSine(360));
}

TEST(FixMath, SineFollowsTheTrueOneAllTheWayRound)
{
    for (int quarterDegrees = -1440; quarterDegrees <= 1440; ++quarterDegrees)
    {
        // 720 quarter degrees make PI, so the loop runs from -360 to 360 degrees. The angles fall
        // on table rows but for rounding, which is why 2e-9 is enough; between rows the straight
        // line can be off by about 2.4e-6.
        const Fix angle = PI * quarterDegrees / 720;
        ASSERT_NEAR(AsDouble(Sin(angle)), std::sin(AsDouble(angle)), 2e-9) << quarterDegrees;
    }
}

TEST(FixMath, Atan2CoversEveryQuadrant)
{
    EXPECT_EQ(Atan2(0, 0), 0);
    EXPECT_EQ(Atan2(-3, 0), -PI / 2);
    EXPECT_EQ(Atan2(Fix::Epsilon, 0), PI / 2);
    // An angle of 0 does not come out as 0. Every step must turn one way or the other, and with y
    // at 0 the first turns downwards; the later ones win that back only approximately, leaving
    // 2703342 raw.
    EXPECT_EQ(Atan2(0, 1).Raw(), 2703342);
    EXPECT_EQ(Atan2(1, 1).Raw(), 3374377128);
    EXPECT_EQ(Atan2(0, -1).Raw(), 13495741046);
    for (const int y : {-7, 2})
        for (const int x : {-3, 5})
            EXPECT_NEAR(AsDouble(Atan2(y, x)), std::atan2(y, x), 0.002);

    // Each step subtracts where it says so: the lowest value's negation is itself, so adding it would not overflow.
    EXPECT_THROW(Atan2(Fix::MinValue, Fix::MaxValue), std::overflow_error);
    EXPECT_THROW(Atan2(Fix::MaxValue, Fix::MinValue), std::overflow_error);
}

/// The arctangent as it was first written: every step checked for overflow, and its direction taken by a branch.
Fix CheckedAtan2(Fix y, Fix x)
{
    constexpr int64_t kTurns[] = {3373259426, 1992616712, 1054143571, 534038892, 268550621, 134184343,
                                  67117556,   33560284,   16780187,   8390094,   4195043,   2097521,
                                  1048761,    524380,     262190,     131095,    65548,     32774,
                                  16387,      8194,       4097,       2048,      1024,      512};
    // Turns the point (px, py) towards the x axis in ever smaller steps and adds up the turns in
    // angle. The point's length changes on the way, which does no harm since only the angle is
    // returned.
    const auto addAngleOf = [&](Fix px, Fix py, Fix angle) {
        for (int step = 0; step < std::ssize(kTurns); ++step)
        {
            // Both shifts are taken before px or py changes, since each coordinate is updated from
            // the other's old value.
            const Fix shiftX = py >> step;
            const Fix shiftY = px >> step;
            if (py > 0)
            {
                px += shiftX;
                py -= shiftY;
                angle += Fix::FromRaw(kTurns[step]);
            }
            else
            {
                px -= shiftX;
                py += shiftY;
                angle -= Fix::FromRaw(kTurns[step]);
            }
        }
        return angle;
    };
    const Fix quarterTurn = PI >> 1;
    // With x at 0 the answer depends on the sign of y alone, and the origin gives 0.
    if (x == 0)
        return Sign(y) * quarterTurn;
    if (x > 0)
        return addAngleOf(x, y, 0);
    // For a negative x the point is first turned by a quarter, so that the steps start from a px
    // of 0 or more, and the quarter is put back through the starting angle. For y = 2, x = -3 the
    // steps see (2, 3), about 56.3 degrees, and 90 more make 146.3.
    return y < 0 ? addAngleOf(-y, x, -quarterTurn) : addAngleOf(y, -x, quarterTurn);
}

TEST(FixMath, Atan2StepsWithoutChecksAsTheCheckedStepsDo)
{
    // Raw values of every size up to the largest, either sign, and the edges of the unchecked range.
    std::mt19937_64 random(11);
    const auto draw = [&] {
        const int highestBit = static_cast<int>(random() % 63);
        const auto raw = static_cast<int64_t>((random() | uint64_t{1} << 62) >> (62 - highestBit));
        return Fix::FromRaw(random() % 2 ? -raw : raw);
    };
    const int64_t limit = int64_t{1} << 60;
    const Fix edges[] = {0,
                         Fix::Epsilon,
                         -Fix::Epsilon,
                         Fix::FromRaw(limit - 1),
                         Fix::FromRaw(-limit + 1),
                         Fix::FromRaw(limit),
                         Fix::FromRaw(-limit),
                         Fix::MaxValue,
                         Fix::MinValue + Fix::Epsilon};
    // Where the checked steps overflow, expected stays empty and Atan2 must throw as well. A
    // failed assertion leaves only this lambda, so the loops below carry on.
    const auto expectSame = [](Fix y, Fix x) {
        std::optional<Fix> expected;
        try
        {
            expected = CheckedAtan2(y, x);
        }
        catch (const std::overflow_error&)
        {}
        if (expected)
            ASSERT_EQ(Atan2(y, x).Raw(), expected->Raw()) << y.Raw() << ", " << x.Raw();
        else
            ASSERT_THROW(Atan2(y, x), std::overflow_error) << y.Raw() << ", " << x.Raw();
    };
    for (const Fix y : edges)
        for (const Fix x : edges)
            expectSame(y, x);
    for (int i = 0; i < 200000; ++i)
        expectSame(draw(), draw());
    for (int i = 0; i < 20000; ++i)
    {
        // Despite its name this counts tenths of a degree: 900 gives PI * 900 / 1800, a quarter
        // turn.
        const int64_t degrees = static_cast<int64_t>(random() % 3600);
        const Fix length = Fix::FromRaw(static_cast<int64_t>(random() % (uint64_t{1} << 50)));
        expectSame(length * Sin(PI * Fix(static_cast<int>(degrees)) / 1800),
                   length * Cos(PI * Fix(static_cast<int>(degrees)) / 1800));
    }
}

TEST(FixMath, WrapsClampsAndInterpolates)
{
    // Wrapping takes -0.5 to 1.5, and the length itself to 0. InverseLerp over an empty range
    // gives 0 instead of dividing by zero, Lerp holds its result within the two ends, and Min of
    // an empty list is 0.
    EXPECT_EQ(Repeat(Fix(7.5f), 2), Fix(1.5f));
    EXPECT_EQ(Repeat(Fix(-0.5f), 2), Fix(1.5f));
    EXPECT_EQ(Repeat(2, 2), 0);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(InverseLerp(0, 3, 1).Raw(), 1431655765);
    EXPECT_EQ(Lerp(1, 3, 2), 3);
    EXPECT_EQ(Lerp(1, 3, -1), 1);
    EXPECT_EQ(Clamp(3, 5, 1), 5);
    EXPECT_EQ(Ceiling(Fix(1.25f)), 2);
    EXPECT_EQ(Ceiling(Fix(-1.25f)), -1);
    EXPECT_EQ(Floor(Fix(-1.25f)), -2);
    EXPECT_EQ(Min(std::vector<Fix>{}), 0);
    EXPECT_EQ(Max(std::vector<Fix>{-4, -2, -3}), -2);
}

TEST(FixVector, LengthsAndAnglesCarryTheApproximations)
{
    using V = FixVector3;
    const V v(3, 0, 4);
    // The squared length 25 has the first guess 4, then 5.125, then 5.00152, so a normalised 3 is
    // 0.59982, not 0.6. Clamping to length 1 differs from Normalize by one raw unit, so neither
    // can replace the other. The 0.036 degrees between equal vectors is Acos(1) in degrees.
    const struct
    {
        Fix value;
        int64_t raw;
        double approximately;
    } cases[] = {
        {v.magnitude(), 21481383686, 5.00152},
        {V::DistanceStraightLine({0, 5, 0}, {3, -7, 4}), 21481383686, 5.00152},
        {V::Normalize(v).x, 2576194952, 0.59982},
        {V::Normalize(v).z, 3434926603, 0.79976},
        {V::ClampMagnitude(v, 1).x, 2576194953, 0.59982},
        {V::ClampMagnitude(v, 1).z, 3434926604, 0.79976},
        {V::Angle(V::right, V::up), 386547061137, 90.000001},
        {V::Angle(V::right, V::right), 154890089, 0.036},
        {V::Angle(V::right, V::left), 773249012363, 180.036},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value.Raw(), c.raw) << "case " << &c - cases;
        EXPECT_NEAR(AsDouble(c.value), c.approximately, 1e-4) << "case " << &c - cases;
    }
    // A zero vector has no direction, and both calls must answer without dividing by its length.
    EXPECT_EQ(V::Angle(V::zero, V::up), 0);
    EXPECT_EQ(V::Normalize(V::zero), V::zero);
}

TEST(FixVector, ClampingAndBlendingKeepWhatNeedsNoChange)
{
    using V = FixVector3;
    const V v(3, 0, 4);
    // The approximated length, 5.00152, is over the limit of 5, yet the vector must come back
    // unchanged.
    EXPECT_EQ(V::ClampMagnitude(v, 5), v);
    EXPECT_EQ(V::ClampMagnitude(V(Fix(0.1f), -2, 1), 5), V(Fix(0.1f), -2, 1));
    EXPECT_EQ(V::Lerp(V::left, {3, 2, 1}, -1), V::left);
    EXPECT_EQ(V::Lerp(V::left, {3, 2, 1}, 4), V(3, 2, 1));
    EXPECT_EQ(static_cast<Vector3>(V(Fix::FromRaw(4294967297), 0, 0)), (Vector3{1, 0, 0}));
}

TEST(FixVector, CrossProductsFollowTheAxesAndTextShowsTheValues)
{
    using V = FixVector3;
    EXPECT_EQ(V::Cross(V::right, V::up), V::forward);
    EXPECT_EQ(V::Cross(V::up, V::right), V::back);
    EXPECT_EQ(V(Fix(0.5f), -2, 0).ToString(), "(0.5, -2, 0)");
}

}
