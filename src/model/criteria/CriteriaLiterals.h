#pragma once

#include "model/criteria/CriteriaEnum.h"
#include "model/criteria/CriteriaValue.h"

#include <charconv>
#include <cmath>

namespace model
{

/// The whole text as a finite number of this type, with or without a sign.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// The text of an operand that is a number, a flag or in quotes, without those. Nothing for any other operand.
std::optional<std::string_view> LiteralTextOf(std::string_view operand);

/// Flags and members are matched in any letter case. Throws `CriteriaError` when the text is not of the type.
CriteriaValue ReadLiteral(std::string_view text, CriteriaType type);

}
