/*
 * Keeps a country number inside a list of text tags: any tag containing "Country" counts, and the
 * number follows its first underscore.
 */
#include "foundation/text/CountryTag.h"

#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"

#include <algorithm>
#include <ranges>

inline namespace foundation
{
namespace
{

constexpr std::string_view kName = "Country";

bool IsCountryTag(const std::string& tag)
{
    return tag.find(kName) != tag.npos;
}

std::string WithNumber(std::string_view tag, int country)
{
    return std::string(tag.substr(0, tag.find('_'))) + "_" + std::to_string(country);
}

}

std::string CountryTag::Make(int country)
{
    return WithNumber(kName, country);
}

std::optional<int> CountryTag::Read(std::span<const std::string> tags)
{
    // Goes from the back and skips tags without a readable number: with "Country_58" then
    // "Country_x", the result is 58.
    for (const std::string& tag : tags | std::views::reverse | std::views::filter(IsCountryTag))
        if (const auto pieces = Split(tag, '_'); pieces.size() > 1)
            if (const auto country = TryParseInt(pieces[1]))
                return country;
    return std::nullopt;
}

void CountryTag::Write(std::vector<std::string>& tags, int country)
{
    // The bare name goes in first, so that the loop below numbers it like the others.
    if (std::ranges::none_of(tags, IsCountryTag))
        tags.emplace_back(kName);
    for (std::string& tag : tags)
        if (IsCountryTag(tag))
            tag = WithNumber(tag, country);
}

}
