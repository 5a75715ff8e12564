/*
 * Reads numbers, flags and enumeration members from text, giving nothing instead of throwing when
 * the text does not fit. The numeric readers share one template built on std::from_chars, which
 * ignores the locale. The enumeration reader tries a number first and names after that.
 */
#include "foundation/text/Parsing.h"

#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"

#include <algorithm>
#include <charconv>

inline namespace foundation
{
namespace
{

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so the plus is removed here. "+-5" keeps its
    // plus and so fails, where removing it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Requiring the end of the text turns down "12abc", and the error code covers empty and
    // out-of-range input.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return ToLowerCase(a) == ToLowerCase(b);
}

std::optional<int32_t> FindMember(const EnumTable& table, std::string_view name, LetterCase letterCase)
{
    // Some enumerations have members that differ only in case, so an exact match comes first.
    if (const auto exact = table.Find(name); exact || letterCase == LetterCase::Exact)
        return exact;
    for (const auto& member : table.members())
        if (EqualIgnoringCase(member.name, name))
            return member.value;
    return std::nullopt;
}

}

std::optional<int32_t> TryParseInt(std::string_view text)
{
    return TryParseNumber<int32_t>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text)
{
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    // Commas go before parsing, since from_chars would stop at the first one: "1,234.5" is read as
    // 1234.5.
    return TryParseNumber<float>(ReplaceAll(text, ",", ""));
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParseNumber<double>(ReplaceAll(text, ",", ""));
}

std::optional<bool> TryParseBool(std::string_view text)
{
    if (EqualIgnoringCase(Trim(text), "true"))
        return true;
    if (EqualIgnoringCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

std::optional<int32_t> TryParseEnum(const EnumTable& table, std::string_view text, LetterCase letterCase)
{
    // A number is taken as it is, without a check that some member has that value.
    if (const auto number = TryParseInt(text))
        return number;

    int32_t bits = 0;
    for (const std::string_view name : Split(text, ','))
    {
        const auto value = FindMember(table, Trim(name), letterCase);
        if (!value)
            return std::nullopt;
        // Members valued 1 and 4, joined by a comma, give 5. A single unknown name fails the whole
        // text.
        bits |= *value;
    }
    return bits;
}

void LogUnparsedEnum(std::string_view text)
{
    Debug::LogErrorFormat("Could not parse {0}.", text);
}

}
