#pragma once

#include "foundation/fixed/Rounding.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>

inline namespace foundation
{

/// The match engine's number: 32 whole and 32 fractional bits. Every operation is defined to the last bit, so that a
/// match comes out the same on every device.
///
/// A result that does not fit throws `std::overflow_error`; a zero divisor throws `std::domain_error`.
class Fix
{
public:
    static constexpr int FRACTIONAL_BITS = 32;
    static constexpr int64_t FRACTION_RANGE = int64_t{1} << FRACTIONAL_BITS;
    static constexpr int64_t FRACTION_MASK = FRACTION_RANGE - 1;
    static constexpr int64_t INTEGER_MASK = ~FRACTION_MASK;

    static const Fix zero, one, two, three, MinValue, MaxValue, Epsilon;

    constexpr Fix() = default;
    /// A template, so that neither a float nor a raw value can slip in as a whole number.
    constexpr Fix(std::same_as<int> auto whole) : mRaw(whole * FRACTION_RANGE) {}
    /// From the float's exact value: 0.1f is a little more than a tenth. That value times 2^32 is rounded half to even,
    /// as `RoundHalfEven` rounds it: for a float's value neither of that function's odd cases can arise.
    constexpr explicit Fix(std::same_as<float> auto value)
        : mRaw(RoundShifted<-FRACTIONAL_BITS>(static_cast<double>(value)))
    {}

    static constexpr Fix FromRaw(int64_t raw)
    {
        Fix value;
        value.mRaw = raw;
        return value;
    }
    constexpr int64_t Raw() const { return mRaw; }

    /// The floor: -0.5 gives -1.
    constexpr explicit operator int() const { return static_cast<int>(mRaw >> FRACTIONAL_BITS); }
    constexpr explicit operator double() const { return static_cast<double>(mRaw) * 0x1p-32; }
    constexpr explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    std::string ToString() const;

    friend constexpr auto operator<=>(Fix, Fix) = default;

    friend constexpr Fix operator+(Fix a, Fix b)
    {
        int64_t sum = 0;
        if (__builtin_add_overflow(a.mRaw, b.mRaw, &sum))
            ThrowOverflow();
        return FromRaw(sum);
    }

    friend constexpr Fix operator-(Fix a, Fix b)
    {
        int64_t difference = 0;
        if (__builtin_sub_overflow(a.mRaw, b.mRaw, &difference))
            ThrowOverflow();
        return FromRaw(difference);
    }

    /// Wraps: the negation of `MinValue` is itself.
    constexpr Fix operator-() const { return FromRaw(static_cast<int64_t>(-static_cast<uint64_t>(mRaw))); }

    /// The product is formed in double precision, so it is exact only up to 53 significant bits.
    friend constexpr Fix operator*(Fix a, Fix b)
    {
        return FromRaw(RoundShifted<FRACTIONAL_BITS>(static_cast<double>(a.mRaw) * static_cast<double>(b.mRaw)));
    }

    /// A dividend below one in size is divided exactly and truncated; any other in double precision, and rounded.
    friend constexpr Fix operator/(Fix a, Fix b)
    {
        if (b.mRaw == 0)
            ThrowDivisionByZero();
        if (a.Magnitude() >= FRACTION_RANGE)
            return FromRaw(RoundShifted<-FRACTIONAL_BITS>(static_cast<double>(a.mRaw) / static_cast<double>(b.mRaw)));

        const auto quotient = static_cast<int64_t>((a.Magnitude() << FRACTIONAL_BITS) / b.Magnitude());
        if (quotient < 0)
            ThrowOverflow();
        return FromRaw((a.mRaw ^ b.mRaw) < 0 ? -quotient : quotient);
    }

    /// Has the sign of `a`.
    friend constexpr Fix operator%(Fix a, Fix b)
    {
        if (b.mRaw == 0)
            ThrowDivisionByZero();
        // The processor traps on the lowest value divided by -1.
        return FromRaw(b.mRaw == -1 ? 0 : a.mRaw % b.mRaw);
    }

    friend constexpr Fix operator>>(Fix a, int bits) { return FromRaw(a.mRaw >> (bits & 63)); }

    constexpr Fix& operator+=(Fix other) { return *this = *this + other; }
    constexpr Fix& operator-=(Fix other) { return *this = *this - other; }
    constexpr Fix& operator*=(Fix other) { return *this = *this * other; }
    constexpr Fix& operator/=(Fix other) { return *this = *this / other; }
    constexpr Fix& operator++() { return *this += 1; }
    constexpr Fix& operator--() { return *this -= 1; }

    /// The two halves of the raw value, folded.
    constexpr int32_t GetHashCode() const { return static_cast<int32_t>(mRaw ^ (mRaw >> FRACTIONAL_BITS)); }

private:
    [[noreturn]] static void ThrowOverflow();
    [[noreturn]] static void ThrowDivisionByZero();

    constexpr uint64_t Magnitude() const
    {
        return mRaw < 0 ? -static_cast<uint64_t>(mRaw) : static_cast<uint64_t>(mRaw);
    }

    /// `RoundHalfEven(value / 2^Shift)`, for the price of one addition: beside a large enough constant the bits below
    /// 2^Shift have no room, so the processor rounds them off and leaves the result in the sum's low bits. Large
    /// values take the long way. The double just below a half, the other odd case, cannot arise: a product of raw
    /// values is a whole number, a quotient that is rounded is at least two raw units, and a float's value over 2^-32
    /// has at most 24 significant bits, so that it is neither the double just below a half nor odd above 2^24.
    template <int Shift>
    static constexpr int64_t RoundShifted(double value)
    {
        constexpr double kUnit = std::bit_cast<double>(uint64_t{1023 + Shift} << 52);
        constexpr double kAligner = 0x1.8p52 * kUnit;
        constexpr auto sizeOf = [](double number) { return std::bit_cast<uint64_t>(number) << 1; };
        constexpr uint64_t kTooLarge = sizeOf(0x1p51 * kUnit);

        if (sizeOf(value) >= kTooLarge) [[unlikely]]
            return RoundOutOfLine(value / kUnit);
        return std::bit_cast<int64_t>(value + kAligner) - std::bit_cast<int64_t>(kAligner);
    }

    [[gnu::noinline, gnu::cold]] static constexpr int64_t RoundOutOfLine(double value) { return RoundHalfEven(value); }

    int64_t mRaw = 0;
};

inline constexpr Fix Fix::zero = 0;
inline constexpr Fix Fix::one = 1;
inline constexpr Fix Fix::two = 2;
inline constexpr Fix Fix::three = 3;
inline constexpr Fix Fix::MinValue = FromRaw(INT64_MIN);
inline constexpr Fix Fix::MaxValue = FromRaw(INT64_MAX);
inline constexpr Fix Fix::Epsilon = FromRaw(1);

std::ostream& operator<<(std::ostream& stream, Fix value);

}
