#pragma once

#include <string>
#include <string_view>
#include <vector>

inline namespace foundation
{

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// With every occurrence of one text replaced by another.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lowers the letters A to Z, whatever the device's locale, and leaves all else.
std::string ToLowerCase(std::string_view text);

/// A blank before each capital that lacks one: "PlayerOrder" gives "Player Order", and "ABC" gives "A B C".
std::string AddSpacesToSentence(std::string_view text);

}

namespace GameUtility
{

/// A team's name in about three letters: "Eagles" gives "Eag", "River Hawks" "RHa" and "Green Hill Rovers" "GHR".
std::string CalculateShortName(std::string_view name);

/// An identifier as words: "HTMLParser" gives "HTML Parser", and "Level2" gives "Level 2".
std::string GetReverseCamelCaseString(std::string_view identifier);

}
