#include "model/criteria/CriteriaLiterals.h"

#include <algorithm>

namespace model
{
namespace
{

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<bool> ReadFlag(std::string_view text)
{
    if (EqualsIgnoringCase(text, "True"))
        return true;
    if (EqualsIgnoringCase(text, "False"))
        return false;
    return std::nullopt;
}

std::optional<CriteriaValue> ReadMember(std::string_view text, const EnumTable& enumeration)
{
    if (const auto number = ReadNumber<int32_t>(text))
        return CriteriaValue::Member{&enumeration, *number};
    for (const auto& member : enumeration.members())
        if (EqualsIgnoringCase(member.name, text))
            return CriteriaValue::Member{&enumeration, member.value};
    return std::nullopt;
}

std::optional<CriteriaValue> TryReadLiteral(std::string_view text, CriteriaType type)
{
    using enum CriteriaType::Kind;
    // An empty text stands for nothing, so "Path!=''" asks whether the path gives a value.
    if (text.empty() && type.kind != Bool)
        return CriteriaValue();

    switch (type.kind)
    {
    case Integer:
        return ReadNumber<int32_t>(text);
    case Long:
        return ReadNumber<int64_t>(text);
    case Float:
        return ReadNumber<float>(text);
    case Bool:
        return ReadFlag(text);
    case Text:
        return std::string(text);
    case Enumeration:
        return ReadMember(text, *type.enumeration);
    case Object:
        break;
    }
    return std::nullopt;
}

}

std::optional<std::string_view> LiteralTextOf(std::string_view operand)
{
    if (ReadNumber<double>(operand) || ReadFlag(operand))
        return operand;
    if (operand == "\"\"")
        throw CriteriaError("A quoted text is empty");
    for (const char quote : {'"', '\''})
        if (operand.size() >= 2 && operand.front() == quote && operand.back() == quote)
            return operand.substr(1, operand.size() - 2);
    return std::nullopt;
}

CriteriaValue ReadLiteral(std::string_view text, CriteriaType type)
{
    if (const auto value = TryReadLiteral(text, type))
        return *value;
    throw CriteriaError("'" + std::string(text) + "' is not of the type that it is compared with");
}

}
