/*
 * Keeps a player's chosen country in a profile tag, made of a prefix, an underscore and the
 * country's index, and reads it back for the flag. A choice found there goes before the country
 * code of the profile's locations.
 */
#include "model/text/ProfileCountry.h"

#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"

#include <algorithm>

namespace model
{
namespace
{

constexpr std::string_view kTagName = "Country";

bool IsCountryTag(const PlayerProfile::Tag& tag)
{
    // The name may stand anywhere in the value, so a tag with other text around it counts too.
    return tag.TagValue.find(kTagName) != std::string::npos;
}

std::string WithCountry(std::string_view tag, Country country)
{
    // Keeps the text before the first underscore: "Country_3" becomes "Country_7" for index 7.
    // Without an underscore the whole tag is kept, which is how MakeCountryTag gets its prefix.
    return std::string(tag.substr(0, tag.find('_'))) + "_" + std::to_string(ToIndex(country));
}

}

std::string MakeCountryTag(Country country)
{
    return WithCountry(kTagName, country);
}

Country GetCountryEnum(const PlayerProfile* profile)
{
    Country country = Country::England;
    if (!profile || !profile->Tags)
        return country;
    // The last country tag with a readable number wins, and the others are passed over.
    for (const auto& tag : *profile->Tags)
        if (const auto pieces = Split(tag.TagValue, '_'); IsCountryTag(tag) && pieces.size() > 1)
            if (const auto number = TryParseInt(pieces[1]))
                country = Country{*number};
    return country;
}

std::optional<CountryCode> GetCountryCode(const PlayerProfile* profile)
{
    if (profile && profile->Locations)
        for (const auto& location : *profile->Locations)
            if (location.CountryCode)
                return location.CountryCode;
    return std::nullopt;
}

std::optional<FlagCountry> GetFlagCountry(const PlayerProfile* profile)
{
    // Without the test for tags, the England that GetCountryEnum returns by default would hide the
    // location.
    if (profile && profile->Tags)
        if (const Country chosen = GetCountryEnum(profile); chosen != Country::Count)
            return chosen;
    return GetCountryCode(profile);
}

bool SetCountryTag(PlayerProfile& profile, Country country)
{
    // False tells the caller that there is no list to hold the choice.
    if (!profile.Tags)
        return false;
    if (std::ranges::none_of(*profile.Tags, IsCountryTag))
        profile.Tags->push_back({MakeCountryTag(country)});
    else
        for (auto& tag : *profile.Tags)
            if (IsCountryTag(tag))
                tag.TagValue = WithCountry(tag.TagValue, country);
    return true;
}

}
