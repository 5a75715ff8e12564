#pragma once

#include <string>
#include <string_view>

inline namespace foundation
{

/// A translation may offer variants by gender: "<gender^Subject=Male>his</gender><gender^Subject=Female>her</gender>".
namespace SpecialStringsGenderTable
{

/// The variant to show, or the whole text when it offers none. The game's people have no gender for a condition to
/// test, so each condition is warned of and the last variant wins.
std::string GetGenderText(std::string_view text);

}

}
