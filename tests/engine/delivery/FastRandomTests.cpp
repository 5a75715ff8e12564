/*
 * Pins the generator's exact results: the state made from a seed, the outputs that follow, and how
 * each kind of draw turns one 64-bit output into a value.
 */
#include "engine/delivery/FastRandom.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine
{
namespace
{

TEST(FastRandom, SeedsGiveTheirKnownStreams)
{
    const struct
    {
        int seed;
        uint64_t s0, s1;
        std::vector<uint64_t> outputs;
    } cases[] = {
        {0, 0x6E789E6AA1B965F4, 0x06C45D188009454F, {0x64B08F6DCBD49096, 0x3554610F875ED3E5, 0x7789F1961DBEA210}},
        {42, 0xBDD732262FEB6E95, 0x28EFE333B266F103, {0xAF1F56FC41A4D2D2, 0xBD496F01EE605CEB, 0x8C8B2271E69FDBF6}},
        {-1, 0xE4D971771B652C20, 0xE99FF867DBF682C9, {}},
    };
    for (const auto& c : cases)
    {
        FastRandom random(c.seed);
        // The state is read before the first draw, since drawing changes it.
        EXPECT_EQ(random.s0(), c.s0);
        EXPECT_EQ(random.s1(), c.s1);
        for (const uint64_t output : c.outputs)
            EXPECT_EQ(random.NextLong(), output);
    }
}

TEST(FastRandom, EachDrawReadsItsOwnBitsOfAnOutput)
{
    // A fresh generator on each line makes every call read the same first output,
    // 0xAF1F56FC41A4D2D2.
    EXPECT_FALSE(FastRandom(42).CoinFlip());
    EXPECT_EQ(FastRandom(42).NextFloat01Exclusive(), 0.6840719f);
    EXPECT_EQ(FastRandom(42).NextFix01().Raw(), 0xAF1F56FC);
    // Bounds may come in either order. That output leaves 2 on division by 6, hence 1 + 2.
    EXPECT_EQ(FastRandom(42).RangeInt(6, 1), 3);
    EXPECT_EQ(FastRandom(42).RangeIntExclusive(7, 1), 3);
    // This span of 2^32 values overflows 32 bits.
    EXPECT_EQ(FastRandom(42).RangeInt(INT_MIN, INT_MAX), INT_MIN + 0x41A4D2D2);
    EXPECT_EQ(FastRandom(42).RangeFloat(4, 2), 2 + 2 * 0.6840719f);
    EXPECT_EQ(FastRandom(42).RangeFix(1.0f, -1.0f), Fix::FromRaw(0xAF1F56FC) * 2 - 1);
}

TEST(FastRandom, EqualBoundsTakeNoDraw)
{
    FastRandom random(42);
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    EXPECT_EQ(random.RangeIntExclusive(5, 5), 5);
    EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.RangeFloatInclusive(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.RangeFix(3, 3), 3);
    EXPECT_EQ(random.RangeFix(0.5f, 0.5f), Fix(0.5f));
    // One generator serves all the calls above, so a draw by any of them shows here.
    EXPECT_EQ(random, FastRandom(42));

    random.RangeFix(0.0f, 1e-20f);
    EXPECT_NE(random, FastRandom(42)) << "floats that differ draw, though they are one fixed-point number";
}

}
}
