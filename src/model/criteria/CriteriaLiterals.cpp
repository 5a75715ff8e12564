/*
 * Finds literals in criteria text and converts them. `MaskQuotedLiterals` hides quoted content
 * while an expression is split, `LiteralTextOf` tells a literal from a path, and `ReadLiteral`
 * gives the literal the type of what it is compared with.
 */
#include "model/criteria/CriteriaLiterals.h"

#include "foundation/text/Parsing.h"

namespace model
{
namespace
{

std::optional<CriteriaValue> TryReadLiteral(std::string_view text, CriteriaType type)
{
    using enum CriteriaType::Kind;
    // An empty text stands for nothing, so "Path!=''" asks whether the path gives a value.
    if (text.empty() && type.kind != Bool)
        return CriteriaValue();

    switch (type.kind)
    {
    case Integer:
        return TryParseInt(text);
    case Long:
        return TryParseLong(text);
    case Float:
        return TryParseFloat(text);
    case Bool:
        return TryParseBool(text);
    case Text:
        return std::string(text);
    case Enumeration:
        if (const auto member = TryParseEnum(*type.enumeration, text, LetterCase::Ignored))
            return CriteriaValue::Member{type.enumeration, *member};
        break;
    case Object:
        break;
    }
    return std::nullopt;
}

}

std::string MaskQuotedLiterals(std::string_view text)
{
    // Any letter serves, as long as it is none of the expression's own signs.
    constexpr char kBlank = 'x';
    // The copy keeps its length, so a position found in it also fits the original: `Name=='A&B'`
    // becomes `Name=='xxx'`.
    std::string masked(text);
    char openQuote = 0;
    for (char& c : masked)
        if (openQuote)
        {
            // Only the same sign closes a quote, so the apostrophe in "it's" is blanked like any
            // letter.
            if (c == openQuote)
                openQuote = 0;
            else
                c = kBlank;
        }
        else if (c == '"' || c == '\'')
            openQuote = c;
    return masked;
}

std::optional<std::string_view> LiteralTextOf(std::string_view operand)
{
    if (TryParseDouble(operand) || TryParseBool(operand))
        return operand;
    if (operand == "\"\"")
        throw CriteriaError("A quoted text is empty");
    // The size check keeps a lone quote sign from serving as both ends. The result is a view into
    // `operand` and lives no longer than its text.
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
