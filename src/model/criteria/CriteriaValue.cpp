/*
 * Converts and compares the values that criteria names and literals give. Equality is strict about
 * types except among numbers, while ordering turns both sides into numbers.
 */
#include "model/criteria/CriteriaValue.h"

#include "foundation/text/Parsing.h"

#include <fmt/format.h>

namespace model
{

double CriteriaValue::ToNumber() const
{
    const auto convert = []<class T>(const T& value) -> double {
        if constexpr (std::is_same_v<T, std::monostate>)
            return 0;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_same_v<T, Member>)
            return value.value;
        else if constexpr (std::is_same_v<T, std::string>)
            return Required(TryParseDouble(value), "number in the text");
        else
            throw CriteriaError("An object is not a number");
    };
    return std::visit(convert, mValue);
}

std::optional<int> CriteriaValue::ToInteger() const
{
    // Going through the text lets the string "12" count as 12, while a flag, written as "True",
    // gives no number.
    return TryParseInt(ToString());
}

std::optional<float> CriteriaValue::ToFloat() const
{
    return TryParseFloat(ToString());
}

std::string CriteriaValue::ToString() const
{
    const auto write = []<class T>(const T& value) -> std::string {
        // Has to come before the arithmetic case, since bool is an arithmetic type as well.
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return fmt::to_string(value);
        else if constexpr (std::is_same_v<T, Member>)
            return value.enumeration->NameOf(value.value);
        else
            return {};
    };
    return std::visit(write, mValue);
}

bool CriteriaValue::IsNumber() const
{
    // Flags are left out on purpose of equality: true does not equal the integer 1.
    return GetIf<int32_t>() || GetIf<int64_t>() || GetIf<float>() || GetIf<double>();
}

bool CriteriaValue::Equals(const CriteriaValue& other) const
{
    // A member counts as its number beside one: "Win" is typed as a result, but after a period it counts wins.
    const bool areNumbers =
        (IsNumber() && (other.IsNumber() || other.GetIf<Member>())) || (GetIf<Member>() && other.IsNumber());
    // An integer 3 and a double 3 differ as variants, so they have to be compared by value.
    if (areNumbers)
        return Compare(other) == 0;
    // Variants are equal only when they hold the same type and the same value. Two empty ones
    // would match too, hence the first test.
    return !IsNothing() && mValue == other.mValue;
}

std::partial_ordering CriteriaValue::Compare(const CriteriaValue& other) const
{
    // Throws for an object or a text that is not a number, so such values can be tested for
    // equality but not ordered.
    const double left = ToNumber();
    const double right = other.ToNumber();
    // Beside a float only a float's precision counts. Whole numbers stay exact, as times in milliseconds need.
    if (GetIf<float>() || other.GetIf<float>())
        return static_cast<float>(left) <=> static_cast<float>(right);
    // If either side is NaN the result is unordered, which makes `Equals` false.
    return left <=> right;
}

}
