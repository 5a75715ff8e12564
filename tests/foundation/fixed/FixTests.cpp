/*
 * Pins Fix, a signed number with 32 fraction bits held in 64, down to its last bit. Conversions
 * and arithmetic must round exactly as expected, including two cases where rounding by adding a
 * half goes astray, and must throw rather than wrap when a result is out of range. The functions
 * in plain recompute products and quotients the slow way, and a large random run compares Fix with
 * them.
 */
#include "foundation/fixed/Fix.h"
#include "foundation/fixed/FixJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <optional>
#include <random>

namespace
{

constexpr Fix Raw(int64_t raw)
{
    return Fix::FromRaw(raw);
}

static_assert(!std::is_convertible_v<float, Fix>, "x * 0.5f must not become x * 0");
// Doubles and 64-bit integers are refused even in an explicit conversion, so a raw value cannot be
// mistaken for a whole number.
static_assert(!std::is_constructible_v<Fix, double> && !std::is_constructible_v<Fix, int64_t>);

/// The arithmetic written out step by step, with none of the short cuts. Nothing stands for a result out of range.
namespace plain
{

// Expects x to be 0 or more. Only an exact half goes to the even neighbour, so 2.5 gives 2.
// Otherwise the addition of 0.5 is itself rounded by the double: 0.49999999999999994 becomes 1,
// and 2^52 + 1 becomes 2^52 + 2. Results depend on both, so they are kept.
double Round(double x)
{
    double whole = 0;
    if (std::modf(x, &whole) == 0.5)
        return std::fmod(whole, 2) == 0 ? whole : whole + 1;
    return std::floor(x + 0.5);
}

uint64_t Magnitude(int64_t raw)
{
    // Converting before negating gives the lowest value its magnitude of 2^63, which int64_t
    // cannot hold.
    return raw < 0 ? -static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
}

std::optional<int64_t> Signed(auto magnitude, int64_t a, int64_t b)
{
    // The limit is the same for both signs, so a result of exactly -2^63 also counts as out of
    // range.
    if (static_cast<double>(magnitude) >= 0x1p63)
        return std::nullopt;
    return (a < 0) != (b < 0) ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

std::optional<int64_t> Multiply(int64_t a, int64_t b)
{
    // The product of two raw values carries 2^32 twice, and one is divided out. 1.5 * Epsilon
    // gives 1.5 raw units, a tie that goes to 2.
    return Signed(Round(static_cast<double>(Magnitude(a)) * static_cast<double>(Magnitude(b)) / 0x1p32), a, b);
}

std::optional<int64_t> Divide(int64_t a, int64_t b)
{
    // A dividend below 1 can be shifted by 32 within 64 bits, so whole-number division truncates:
    // 0.5 / 3 is 715827882.67 and gives 715827882. Larger ones go through double and are rounded:
    // 2 / 3 is 2863311530.67 and gives 2863311531. The divisor must not be 0.
    if (Magnitude(a) < uint64_t{1} << 32)
        return Signed((Magnitude(a) << 32) / Magnitude(b), a, b);
    return Signed(Round(static_cast<double>(Magnitude(a)) * 0x1p32 / static_cast<double>(Magnitude(b))), a, b);
}

}

TEST(RoundHalfEven, SendsTiesToEvenButForTwoOddCases)
{
    const struct
    {
        double value;
        int64_t rounded;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {2.51, 3},
                 {0.49999999999999989, 0},
                 {0.49999999999999994, 1},
                 {0x1p52 + 1, (int64_t{1} << 52) + 2},
                 {0x1p52 + 2, (int64_t{1} << 52) + 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(RoundHalfEven(-c.value), -c.rounded) << c.value;
    }
}

TEST(Fix, ConvertsFromAFloatsExactValueAndFloorsToAnInt)
{
    // The float nearest 0.1 is slightly larger, hence 429496736 rather than about 429496730.
    EXPECT_EQ(Fix(0.1f).Raw(), 429496736);
    EXPECT_EQ(Fix(0.5f).Raw(), 2147483648);
    EXPECT_EQ(Fix(-0.5f).Raw(), -2147483648);
    EXPECT_EQ(Fix(0x1p-33f).Raw(), 0);
    EXPECT_EQ(Fix(3 * 0x1p-33f).Raw(), 2);
    EXPECT_EQ(Fix(-2147483648.0f), Fix::MinValue);
    EXPECT_THROW(Fix{2147483648.0f}, std::overflow_error);
    EXPECT_THROW(Fix{std::nanf("")}, std::overflow_error);

    // Conversion to int floors, so the smallest negative value becomes -1, not 0.
    EXPECT_EQ(static_cast<int>(Raw(-1)), -1);
    EXPECT_EQ(static_cast<int>(Raw(-2147483648)), -1);
    EXPECT_EQ(static_cast<int>(Raw(4294967295)), 0);
    EXPECT_EQ(static_cast<double>(Raw(4294967297)), 1.0000000002328306);
    EXPECT_EQ(static_cast<float>(Raw(4294967297)), 1.0f);
    EXPECT_EQ(Raw(-1).GetHashCode(), 0);
}

TEST(Fix, AFloatIsItsValueTimes2To32RoundedHalfToEven)
{
    // Every kind of float: random bits, which give every size, no numbers and the infinities; and values a raw unit's
    // half and quarter either side of a raw unit, where the rounding is decided.
    std::mt19937_64 random(11);
    const auto asRounded = [](float value) -> std::optional<int64_t> {
        try
        {
            return RoundHalfEven(static_cast<double>(value) * 0x1p32);
        }
        catch (const std::overflow_error&)
        {
            return std::nullopt;
        }
    };
    const auto converted = [](float value) -> std::optional<int64_t> {
        try
        {
            return Fix(value).Raw();
        }
        catch (const std::overflow_error&)
        {
            return std::nullopt;
        }
    };
    for (int i = 0; i < 500'000; ++i)
    {
        const auto bits = static_cast<uint32_t>(random());
        const float anyFloat = std::bit_cast<float>(bits);
        // Below 2^24 a float holds the whole number exactly. Scaled by 2^-32, 5 plus a half is 5.5
        // raw units, a tie that must go to 6.
        const auto unit = static_cast<float>(random() % (1 << 24)) * (i % 2 == 0 ? 1.0f : -1.0f);
        const float nearAUnit = std::ldexp(unit + (i % 3 == 0 ? 0.5f : 0.25f), -32 + static_cast<int>(random() % 40));
        for (const float value : {anyFloat, nearAUnit})
            ASSERT_EQ(converted(value), asRounded(value)) << bits << " " << value;
    }
    static_assert(Fix(0.45f).Raw() == 1932735232 && Fix(-0.45f).Raw() == -1932735232);
    static_assert(Fix(0x1p-33f).Raw() == 0 && Fix(3 * 0x1p-33f).Raw() == 2 && Fix(-0x1p-33f).Raw() == 0);
}

TEST(Fix, RefusesOverflowAndZeroDivisors)
{
    EXPECT_THROW(Fix::MaxValue + Fix::Epsilon, std::overflow_error);
    EXPECT_THROW(Fix::MinValue - Fix::Epsilon, std::overflow_error);
    EXPECT_THROW(Fix(50000) * 50000, std::overflow_error);
    EXPECT_THROW(Fix::one / Fix::Epsilon, std::overflow_error);
    // The dividend is below 1, so this takes the truncating way of dividing and must still notice
    // the overflow.
    EXPECT_THROW(Fix(0.75f) / Fix::Epsilon, std::overflow_error);
    EXPECT_THROW(Fix::one / 0, std::domain_error);
    EXPECT_THROW(Fix::one % 0, std::domain_error);

    EXPECT_EQ((Fix::MaxValue + -Fix::Epsilon).Raw(), INT64_MAX - 1);
    // The lowest value has no positive counterpart, so negating it gives it back without throwing.
    EXPECT_EQ(-Fix::MinValue, Fix::MinValue);
    EXPECT_EQ(Fix::zero / Fix::one, Fix::zero);
    // In raw units this is INT64_MIN % -1, which C++ leaves undefined, so it cannot simply be
    // passed to the built-in operator.
    EXPECT_EQ(Fix::MinValue % -Fix::Epsilon, 0);
}

TEST(Fix, MultiplicationRoundsTiesToEven)
{
    EXPECT_EQ(Fix::one * Fix::one, Fix::one);
    EXPECT_EQ(Fix(1.5f) * Fix(1.5f), Fix(2.25f));
    EXPECT_EQ(Fix::Epsilon * Fix::Epsilon, 0);
    EXPECT_EQ(Fix(0.5f) * Fix::Epsilon, 0);
    EXPECT_EQ(Fix(1.5f) * Fix::Epsilon, Raw(2));
    // Multiplying by -1 can change the magnitude: at 2^52 + 1 the rounding moves it up by one raw
    // unit.
    EXPECT_EQ(Raw((int64_t{1} << 52) + 1) * -1, Raw(-(int64_t{1} << 52) - 2));
}

TEST(Fix, DivisionTruncatesBelowOneAndRoundsAbove)
{
    EXPECT_EQ((Fix(0.5f) / 3).Raw(), 715827882);
    EXPECT_EQ((Fix(0.5f) / -3).Raw(), -715827882);
    EXPECT_EQ((Fix(2) / 3).Raw(), 2863311531);
    EXPECT_EQ((Fix(1) / 3).Raw(), 1431655765);
    // The remainder takes the sign of the dividend.
    EXPECT_EQ(Fix(-7) % 2, -1);
    EXPECT_EQ(Fix(7) % -2, 1);
}

TEST(Fix, TheQuickArithmeticHasTheBitsOfThePlainSteps)
{
    std::mt19937_64 random(7);
    // Operands of every size. Those with few bits set give ties, and products between 2^52 and 2^53. The ends of the
    // range and the neighbours of one come up now and then.
    constexpr int64_t kEdges[] = {0, 1, -1, INT64_MIN, INT64_MAX, 1LL << 32, -(1LL << 32), (1LL << 32) - 1};
    const auto operand = [&] {
        if (random() % 32 == 0)
            return kEdges[random() % std::size(kEdges)];
        // The shift varies the operand's size and keeps its sign; one draw in four then has some
        // low bits cleared.
        const int64_t raw = static_cast<int64_t>(random()) >> (random() % 64);
        return random() % 4 ? raw : raw & static_cast<int64_t>(~uint64_t{0} << (random() % 40));
    };

    int ties = 0, largeOddProducts = 0;
    for (int i = 0; i < 3'000'000; ++i)
    {
        const int64_t a = operand(), b = operand();
        const auto product = plain::Multiply(a, b);
        const auto quotient = b ? plain::Divide(a, b) : std::nullopt;
        // Results out of range are skipped here, so this loop does not check that they throw.
        if ((product && *product != (Raw(a) * Raw(b)).Raw()) || (quotient && *quotient != (Raw(a) / Raw(b)).Raw()))
            FAIL() << a << " and " << b;

        const double exact = std::abs(static_cast<double>(a) * static_cast<double>(b) * 0x1p-32);
        ties += exact - std::floor(exact) == 0.5;
        largeOddProducts += exact >= 0x1p52 && exact < 0x1p53 && std::fmod(exact, 2) == 1;
    }
    // These counts make sure that the rare cases really came up among the random operands.
    EXPECT_GT(ties, 1000);
    EXPECT_GT(largeOddProducts, 1000);
}

TEST(Fix, IsStoredWithoutLoss)
{
    // The largest value needs 63 bits, so storing it as a double, with 53, would change it.
    for (const Fix value : {Fix::MinValue, Fix::MaxValue, Fix(-0.1f)})
        EXPECT_EQ(Deserialise<Fix>(Serialise(value), JsonRules::KVOSerializationStrategy), value);
}

}
