#pragma once

#include "model/team/PlayerProfile.h"

#include <variant>

// A player's country travels as one of the profile's tags: "Country_58", perhaps after a namespace.
namespace model
{

std::string MakeCountryTag(Country country);

/// The country of the last country tag that has a number. England when there is none, or no profile.
Country GetCountryEnum(const PlayerProfile* profile);

/// The country of the earliest location that the backend could place.
std::optional<CountryCode> GetCountryCode(const PlayerProfile* profile);

/// Whose flag stands beside a player's name: the country that they chose, or else the one that they play from.
using FlagCountry = std::variant<Country, CountryCode>;
std::optional<FlagCountry> GetFlagCountry(const PlayerProfile* profile);

/// Rewrites every country tag, each keeping its namespace, or adds one. False for a profile without a tag list,
/// which stays as it is.
bool SetCountryTag(PlayerProfile& profile, Country country);

}
