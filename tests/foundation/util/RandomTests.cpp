/*
 * Holds the text hash and seeded generator to exact numbers, and the picking helpers to expected
 * odds. Shares reseeds the calling thread's generator, then turns 20,000 draws of 0, 1 or 2 into
 * fractions, which AreAbout compares within 0.015. The fixed seed makes the shares repeatable from
 * run to run.
 */
#include "foundation/util/Collections.h"
#include "foundation/util/TextHash.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <thread>

using testing::DoubleNear;
using testing::ElementsAre;

namespace
{

constexpr std::array kIndices{0, 1, 2};

/// How often each of three outcomes comes up.
std::array<double, 3> Shares(const std::function<int()>& draw)
{
    // A share of 0.5 over this many draws has a standard deviation of about 0.0035, so the
    // tolerance of 0.015 is over four of them.
    constexpr int kDraws = 20'000;
    RandomUtility::rng() = Random(1);
    std::array<double, 3> shares{};
    for (int i = 0; i < kDraws; ++i)
        shares.at(draw()) += 1.0 / kDraws;
    return shares;
}

auto AreAbout(double first, double second, double third)
{
    return ElementsAre(DoubleNear(first, 0.015), DoubleNear(second, 0.015), DoubleNear(third, 0.015));
}

}

TEST(TextHash, NeverChanges)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(TextHash(""), 371857150);
    EXPECT_EQ(TextHash("abc"), 1099313834);
    // The view is seven characters long, but the hash ends at the null after the third.
    EXPECT_EQ(TextHash("abc\0def"sv), TextHash("abc"));
    EXPECT_EQ(TextHash("é🏏"), -1805069984);
}

// Bots' names and looks are drawn from seeds, so a change here would rename every club.
TEST(Random, ASeedAlwaysGivesTheSameNumbers)
{
    Random random(0);
    // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor scales
    // them into [0, 1).
    EXPECT_EQ(random.NextDouble(), static_cast<double>(0xE220A8397B1DCDAF >> 11) * 0x1p-53);
    EXPECT_EQ(random.NextDouble(), static_cast<double>(0x6E789E6AA1B965F4 >> 11) * 0x1p-53);
}

TEST(Random, RoundedPicksGiveTheEndsHalfTheWeight)
{
    // Rounding a number from 0 to 2 gives 0 and 2 half a unit each and 1 a whole unit: 0.25, 0.5,
    // 0.25.
    EXPECT_THAT(Shares([] { return RandomUtility::GetRandomRange(0, 2); }), AreAbout(0.25, 0.5, 0.25));
    EXPECT_THAT(Shares([] { return GetRandomElement(kIndices); }), AreAbout(0.25, 0.5, 0.25));
    int seed = 0;
    EXPECT_THAT(Shares([&] { return GetRandomElement(kIndices, ++seed); }), AreAbout(0.25, 0.5, 0.25));
}

TEST(Random, PlainPicksAreEven)
{
    EXPECT_THAT(Shares([] { return RandomUtility::GetRandomElement(kIndices); }), AreAbout(0.333, 0.333, 0.333));
    // The upper end is excluded: a draw of -2 would become 3, and `shares.at` would throw.
    EXPECT_THAT(Shares([] { return RandomUtility::GetRandom(-5, -2) + 5; }), AreAbout(0.333, 0.333, 0.333));
    EXPECT_THAT(Shares([] { return RandomUtility::GetCoinFlip(); }), AreAbout(0.5, 0.5, 0));
    EXPECT_EQ(RandomUtility::GetRandom(5, 5), 5);
}

TEST(Random, AShuffleReachesEveryOrderAlike)
{
    Random random(2);
    std::map<std::array<int, 3>, int> counts;
    for (int i = 0; i < 6000; ++i)
    {
        auto order = kIndices;
        Shuffle(order, random);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(Random, SeedingTheSharedGeneratorFixesOneThreadAndNoOtherDisturbsIt)
{
    RandomUtility::rng() = Random(3);
    const double first = Random().NextDouble();

    RandomUtility::rng() = Random(3);
    // If threads shared a generator, this draw would use up the number that the next line expects.
    std::thread([] { RandomUtility::GetRandom01(); }).join();
    EXPECT_EQ(Random().NextDouble(), first);
    EXPECT_NE(Random().NextDouble(), first);
}

TEST(Random, AMatchTakesNoDrawToPickFromOneAndNobodyPicksFromNone)
{
    struct
    {
        // Returns the upper bound, so a pick from two gives 8 only if that bound is the last
        // index, 1.
        int RangeInt(int, int max) { return ++draws, max; }
        int draws = 0;
    } match;
    const std::vector<int> none, one{7}, two{7, 8};

    EXPECT_EQ(GetRandomElement(one, match), 7);
    EXPECT_EQ(match.draws, 0);
    EXPECT_EQ(GetRandomElement(two, match), 8);
    EXPECT_EQ(match.draws, 1);
    EXPECT_THROW(GetRandomElement(none, match), std::out_of_range);
    EXPECT_THROW(GetRandomElement(none), std::out_of_range);
    EXPECT_THROW(RandomUtility::GetRandomElement(none), std::out_of_range);
}
