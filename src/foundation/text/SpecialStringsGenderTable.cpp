/*
 * Picks what to show from a text whose gender variants each end in a closing tag. The text is cut
 * at those tags, each piece is split into conditions and wording, and the conditions are checked
 * for form but not for a match. Each well-formed piece replaces the one before. The pieces are
 * views into the caller's text, so the choice is copied on return.
 */
#include "foundation/text/SpecialStringsGenderTable.h"

#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"

#include <algorithm>
#include <optional>

inline namespace foundation
{
namespace
{

constexpr std::string_view kClosingTag = "</gender>";

struct Variant
{
    std::string_view conditions;
    std::string_view text;
};

// Without a caret the second search starts at npos and finds nothing, so one test covers both
// marks. "<gender^Subject=Male>his" has them at 7 and 20 and gives "Subject=Male" and "his".
std::optional<Variant> ReadVariant(std::string_view segment)
{
    const size_t caret = segment.find('^');
    const size_t bracket = segment.find('>', caret);
    if (bracket == segment.npos || bracket == caret + 1 || bracket + 1 == segment.size())
        return std::nullopt;
    return Variant{segment.substr(caret + 1, bracket - caret - 1), segment.substr(bracket + 1)};
}

/// False when a condition is not of the form "target=value". The form of all is checked before any is looked into.
bool CheckConditions(std::string_view conditions)
{
    const auto list = Split(conditions, ',');
    if (std::ranges::any_of(list, [](std::string_view condition) { return Split(condition, '=').size() < 2; }))
        return false;
    for (const std::string_view condition : list)
        Debug::LogWarningCat("Gender Issue: Could not find ", Trim(Split(condition, '=')[0]), " case reference");
    return true;
}

}

std::string SpecialStringsGenderTable::GetGenderText(std::string_view text)
{
    if (text.find(kClosingTag) == text.npos)
        return std::string(text);
    if (text.starts_with(kClosingTag))
        return "Error: index value cannot be negative.";

    std::string_view selected;
    for (size_t start = 0, end; (end = text.find(kClosingTag, start)) != text.npos; start = end + kClosingTag.size())
    {
        const auto variant = ReadVariant(text.substr(start, end - start));
        // A malformed piece ends the search but keeps the variant before it; if it is the first,
        // the result is empty.
        if (!variant)
            break;
        if (!CheckConditions(variant->conditions))
        {
            Debug::LogErrorFormat("Invalid gender tag format: {0} ", text);
            return "Error retrieving gender string";
        }
        selected = Trim(variant->text);
    }
    return std::string(selected);
}

}
