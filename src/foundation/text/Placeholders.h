#pragma once

#include "foundation/text/StringVariableParser.h"

#include <optional>
#include <string>
#include <string_view>

inline namespace foundation
{

/// Gives the value of a placeholder's name as text, read with the caller's text variables, or nothing when its path
/// leads nowhere. Throws for a name that it does not know. The model supplies it; it is called on whichever thread
/// asks for a text.
using PlaceholderResolver = std::optional<std::string> (*)(std::string_view name,
                                                           const StringVariableParser& variables);

namespace LocalisationUtility
{

/// Returns the former resolver. While there is none, every name is unknown.
PlaceholderResolver SetPlaceholderResolver(PlaceholderResolver resolver);

/// What stands in a placeholder's place: its value, or its own name when it has none. Logs an error and gives
/// nothing when the name cannot be resolved.
std::optional<std::string> GetData(std::string_view name, const StringVariableParser& variables = {});

}

namespace Localisation
{

/// The text with each "{Name}" filled in. What is wrong shows in the text itself: a placeholder that fails becomes an
/// error marker, and a blank text becomes a marker with its entry's number.
std::string GetSpecialStringsData(int entryNumber, std::string_view text, const StringVariableParser& variables = {});

}

}
