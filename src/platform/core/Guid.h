#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace platform
{

// A GUID is held as its lower-case text, with hyphens.

constexpr std::string_view kEmptyGuid = "00000000-0000-0000-0000-000000000000";

/// From the system's random source, so it also serves as a secret.
std::string NewGuid();

/// The same name always gives the same GUID, so it is no secret.
std::string GuidFromName(std::string_view name);

/// The GUID that a text spells in either case, or nothing.
std::optional<std::string> ParseGuid(std::string_view text);

}
