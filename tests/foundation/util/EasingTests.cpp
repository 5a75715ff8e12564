/*
 * Holds each easing curve to sampled values of its formula, then checks progress outside 0 to 1
 * and unknown curves. The table stores shapes that run from about 0 to about 1. The loop scales
 * them to the range that it passes to EaseByType.
 */
#include "foundation/util/Easing.h"

#include <gtest/gtest.h>

using namespace EasingUtility;
using enum Easing;

TEST(Easing, EveryCurveFollowsItsFormula)
{
    const float progress[] = {0, 0.23f, 0.5f, 0.81f, 1};
    const struct
    {
        Easing curve;
        // The fraction of the way from start to end at each progress. OutInQuad at 0.23, for
        // example, is half of OutQuad at 0.46: (1 - 0.54 * 0.54) / 2 = 0.3542. The exponential and
        // elastic curves miss some ends slightly, and the elastic and back curves overshoot.
        double shape[5];
    } cases[] = {
        {Linear, {0, 0.23, 0.5, 0.81, 1}},
        {InQuad, {0, 0.0529, 0.25, 0.6561, 1}},
        {OutQuad, {0, 0.4071, 0.75, 0.9639, 1}},
        {InOutQuad, {0, 0.1058, 0.5, 0.9278, 1}},
        {OutInQuad, {0, 0.3542, 0.5, 0.6922, 1}},
        {InCubic, {0, 0.01217, 0.125, 0.53144, 1}},
        {OutCubic, {0, 0.54347, 0.875, 0.99314, 1}},
        {InOutCubic, {0, 0.04867, 0.5, 0.97256, 1}},
        {OutInCubic, {0, 0.42127, 0.5, 0.61916, 1}},
        {InQuart, {0, 0.0028, 0.0625, 0.43047, 1}},
        {OutQuart, {0, 0.64847, 0.9375, 0.9987, 1}},
        {InOutQuart, {0, 0.02239, 0.5, 0.98957, 1}},
        {OutInQuart, {0, 0.45748, 0.5, 0.57388, 1}},
        {InQuint, {0, 0.00064, 0.03125, 0.34868, 1}},
        {OutQuint, {0, 0.72932, 0.96875, 0.99975, 1}},
        {InOutQuint, {0, 0.0103, 0.5, 0.99604, 1}},
        {OutInQuint, {0, 0.47704, 0.5, 0.54581, 1}},
        {InSin, {0, 0.06456, 0.29289, 0.70596, 1}},
        {OutSin, {0, 0.35347, 0.70711, 0.95579, 1}},
        {InOutSin, {0, 0.12494, 0.5, 0.91354, 1}},
        {OutInSin, {0, 0.33506, 0.5, 0.70646, 1}},
        {InExp, {0.00098, 0.00481, 0.03125, 0.26794, 1}},
        {OutExp, {0, 0.79694, 0.96875, 0.99636, 0.99902}},
        {InOutExp, {0.00049, 0.01184, 0.5, 0.9932, 0.99951}},
        {OutInExp, {0, 0.47938, 0.50049, 0.5359, 1}},
        {InCirc, {0, 0.02681, 0.13397, 0.41357, 1}},
        {OutCirc, {0, 0.63804, 0.86603, 0.98178, 1}},
        {InOutCirc, {0, 0.05604, 0.5, 0.96249, 1}},
        {OutInCirc, {0, 0.42083, 0.5, 0.6077, 1}},
        {InElastic, {-0.00049, -0.00439, -0.01562, -0.17929, 1}},
        {OutElastic, {0, 0.97877, 1.01562, 1.00113, 1.00049}},
        {InOutElastic, {-0.00024, 0.00366, 0.5, 0.99379, 1.00024}},
        {OutInElastic, {0, 0.52017, 0.49976, 0.49625, 1}},
        {InBounce, {0, 0.04494, 0.23437, 0.72699, 1}},
        {OutBounce, {0, 0.40006, 0.76563, 0.93801, 1}},
        {InOutBounce, {0, 0.12489, 0.5, 0.89601, 1}},
        {OutInBounce, {0, 0.40261, 0.5, 0.52149, 1}},
        {InBack, {0, -0.05714, -0.0877, 0.31932, 1}},
        {OutBack, {0, 0.77551, 1.0877, 1.0429, 1}},
        {InOutBack, {0, -0.04855, 0.5, 1.04873, 1}},
        {OutInBack, {0, 0.53539, 0.5, 0.49489, 1}},
    };
    // The range runs downwards from 3 to 1, so start + (end - start) * shape is 3 - 2 * shape, and
    // InQuad at 0.5 gives 2.5. Shapes are rounded to five decimals; doubling that error gives up
    // to 1e-5, and the tolerance leaves as much again for float arithmetic.
    for (const auto& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseByType(c.curve, 3, 1, progress[i]), 3 - 2 * c.shape[i], 2e-5)
                << EnumName(c.curve) << " at " << progress[i];
}

TEST(Easing, ProgressIsHeldAtTheEndsUnlessAskedOtherwise)
{
    EXPECT_EQ(EaseByType(Linear, 10, 20, 1.5f), 20);
    EXPECT_EQ(EaseByType(Linear, 10, 20, -0.5f), 10);
    EXPECT_EQ(EaseByType(OutBounce, 10, 20, 7), 20);
    // Linear carries on past the end: 10 + 10 * 1.5 = 25.
    EXPECT_EQ(EaseUnclamped(Linear, 10, 20, 1.5f), 25);
}

TEST(Easing, AnUnknownCurveGivesZero)
{
    // The result is a plain 0, not the start value 10, so it can lie outside the range asked for.
    EXPECT_EQ(EaseByType(Easing{41}, 10, 20, 0.5f), 0);
    EXPECT_EQ(EaseByType(Easing{-1}, 10, 20, 0.5f), 0);
}
