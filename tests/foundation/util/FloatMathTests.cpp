/*
 * Checks rounding, near-zero tests and the area of a circle's segment against worked values.
 */
#include "foundation/util/CircleCalculationsUtility.h"
#include "foundation/util/FloatMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>

TEST(FloatMath, RoundingGoesToEvenAndIsSafeForAnyNumber)
{
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2}, {2.5f, 2},       {-3.5f, -4},
                                           {2.51f, 3}, {NAN, 0},  {3e9f, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(FloatMath::RoundToInt(value), rounded) << value;
    // Narrowed to float this would be 0.5f and give 0, so the expected 1 shows that a double is
    // rounded by its own rule.
    EXPECT_EQ(FloatMath::RoundToInt(0.49999999999999994), 1);
}

TEST(FloatMath, NearlyZeroIsJudgedInDoublePrecision)
{
    // The float nearest 0.00001 is about 9.9999997e-6, just under the double 0.00001.
    EXPECT_TRUE(GameUtility::ApproximatelyZero(0.00001f));
    EXPECT_TRUE(GameUtility::ApproximatelyZero(-0.000009f));
    EXPECT_FALSE(GameUtility::ApproximatelyZero(0.00002f));
    EXPECT_FALSE(GameUtility::ApproximatelyZero(-0.00002f));
}

TEST(CircleCalculations, AChordCutsOffASegment)
{
    EXPECT_FLOAT_EQ(CircleCalculationsUtility::GetLensArea(1, 0), std::numbers::pi_v<float> / 2);
    // 4 * acos(1 / 2) - sqrt(3) = 4.18879 - 1.73205.
    EXPECT_NEAR(CircleCalculationsUtility::GetLensArea(2, 1), 2.45674, 1e-5);
    EXPECT_EQ(CircleCalculationsUtility::GetLensArea(1, 1), 0);
}
