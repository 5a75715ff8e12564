#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

inline namespace foundation
{

/// A player's country travels as one of the profile's tags: "Country_58", perhaps after a namespace.
namespace CountryTag
{

std::string Make(int country);

/// The number in the last country tag that has one.
std::optional<int> Read(std::span<const std::string> tags);

/// Puts the number into every country tag, each keeping its namespace, or adds a tag when there is none.
void Write(std::vector<std::string>& tags, int country);

}

}
