#include "foundation/fixed/FixMath.h"
#include "foundation/fixed/FixVector.h"
#include "foundation/fixed/LazyRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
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
    const struct
    {
        Fix (*function)(Fix);
        Fix argument;
        int64_t raw;
    } cases[] = {
        {Sqrt, -1, 0},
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
        {Cos, 0, 4294967296},
        {Asin, Fix(0.5f), 2230938264},
        {Asin, 2, 6746518852},
        {Acos, Fix(0.5f), 4515580588},
        {Acos, 1, 2703342},
        {Acos, -2, 13495741046},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.function(c.argument).Raw(), c.raw) << "case " << &c - cases;
    EXPECT_NEAR(AsDouble(Sqrt(100)), 10.0030487806, 1e-10);
}

TEST(FixMath, TheShortCutsRoundRootsChangeNoResult)
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 300'000; ++i)
    {
        const int highestBit = i % 62;
        const Fix value = Fix::FromRaw(static_cast<int64_t>((random() | uint64_t{1} << 63) >> (63 - highestBit)));
        Fix root = Fix::FromRaw(int64_t{1} << (highestBit + 32) / 2);
        for (int step = 0; step < 2; ++step)
            root = (root + value / root + Fix::Epsilon) >> 1;
        ASSERT_EQ(Sqrt(value).Raw(), root.Raw()) << value.Raw();

        // From a tenth less to a tenth more, which spans both close calls and clear ones.
        const Fix ratio = Fix(900 + static_cast<int>(random() % 201)) / 1000;
        ASSERT_TRUE((LazyRoot(value) <=> LazyRoot(value * ratio)) == (root <=> Sqrt(value * ratio))) << value.Raw();
        ASSERT_TRUE((LazyRoot(value) <=> root * ratio) == (root <=> root * ratio)) << value.Raw();
    }
}

TEST(FixMath, SineFollowsTheTrueOneAllTheWayRound)
{
    for (int quarterDegrees = -1440; quarterDegrees <= 1440; ++quarterDegrees)
    {
        const Fix angle = PI * quarterDegrees / 720;
        ASSERT_NEAR(AsDouble(Sin(angle)), std::sin(AsDouble(angle)), 2e-9) << quarterDegrees;
    }
}

TEST(FixMath, Atan2CoversEveryQuadrant)
{
    EXPECT_EQ(Atan2(0, 0), 0);
    EXPECT_EQ(Atan2(-3, 0), -PI / 2);
    EXPECT_EQ(Atan2(0, 1).Raw(), 2703342);
    EXPECT_EQ(Atan2(1, 1).Raw(), 3374377128);
    EXPECT_EQ(Atan2(0, -1).Raw(), 13495741046);
    for (const int y : {-7, 2})
        for (const int x : {-3, 5})
            EXPECT_NEAR(AsDouble(Atan2(y, x)), std::atan2(y, x), 0.002);
}

TEST(FixMath, WrapsClampsAndInterpolates)
{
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

TEST(FixVector, LengthsCarryTheApproximateRoot)
{
    const FixVector3 v(3, 0, 4);
    EXPECT_NEAR(AsDouble(v.magnitude()), 5.00152, 1e-5);
    EXPECT_EQ(FixVector3::DistanceStraightLine({0, 5, 0}, {3, -7, 4}), Sqrt(25));
    EXPECT_NEAR(AsDouble(FixVector3::Normalize(v).x), 0.59982, 1e-5);
    EXPECT_NEAR(AsDouble(FixVector3::ClampMagnitude(v, 1).z), 0.79976, 1e-5);
    EXPECT_EQ(FixVector3::ClampMagnitude(v, 5), v);
    EXPECT_EQ(FixVector3::Normalize(FixVector3::zero), FixVector3::zero);
}

TEST(FixVector, AnglesAndProducts)
{
    using V = FixVector3;
    EXPECT_EQ(V::Cross(V::right, V::up), V::forward);
    EXPECT_EQ(V::Cross(V::up, V::right), V::back);
    EXPECT_NEAR(AsDouble(V::Angle(V::right, V::up)), 90.000001, 1e-6);
    EXPECT_NEAR(AsDouble(V::Angle(V::right, V::left)), 180.036, 1e-3);
    EXPECT_EQ(V::Angle(V::zero, V::up), 0);
    EXPECT_EQ(V::Lerp(V::left, {3, 2, 1}, 4), V(3, 2, 1));
    EXPECT_EQ(V(Fix(0.5f), -2, 0).ToString(), "(0.5, -2, 0)");
}

}
