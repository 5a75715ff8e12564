#pragma once

#include "foundation/util/Enum.h"

#include <stdexcept>

inline namespace foundation
{

// Each reads a whole text, whatever the device's locale, and allows white space around it.

/// Decimal digits after an optional sign.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
/// Allows a point, an exponent and commas between the digit groups.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in either case.
std::optional<bool> TryParseBool(std::string_view text);

enum class LetterCase
{
    Exact,
    Ignored,
};

/// A member's name, several joined by commas (which combines their bits), or any number.
std::optional<int32_t> TryParseEnum(const EnumTable& table, std::string_view text, LetterCase letterCase);

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact)
{
    const auto value = TryParseEnum(EnumTableOf<E>(), text, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

void LogUnparsedEnum(std::string_view text);

}

namespace GameUtility
{

template <NamedEnum E>
bool CanParseEnumFromValue(std::string_view text)
{
    return TryParseEnum<E>(text).has_value();
}

/// Logs an error and gives the member numbered 0 for a text that names none.
template <NamedEnum E>
E GetEnumFromValue(std::string_view text)
{
    const auto value = TryParseEnum<E>(text);
    if (!value)
        LogUnparsedEnum(text);
    return value.value_or(E{});
}

/// The text as a number, flag, text or enumeration member (named in either case). Throws when it is no such value.
template <class T>
T ConvertStringToObject(std::string_view text)
{
    std::optional<T> value;
    if constexpr (NamedEnum<T>)
        value = TryParseEnum<T>(text, LetterCase::Ignored);
    else if constexpr (std::is_same_v<T, bool>)
        value = TryParseBool(text);
    else if constexpr (std::is_same_v<T, int32_t>)
        value = TryParseInt(text);
    else if constexpr (std::is_same_v<T, int64_t>)
        value = TryParseLong(text);
    else if constexpr (std::is_same_v<T, float>)
        value = TryParseFloat(text);
    else if constexpr (std::is_same_v<T, double>)
        value = TryParseDouble(text);
    else
        value = T(text);
    if (!value)
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid value");
    return *value;
}

}
