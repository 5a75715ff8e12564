#pragma once

#include <string_view>

inline namespace foundation
{

/// Whether the text is one plain e-mail address that the backend will keep as the player's contact: a name of
/// letters, digits, dots and the usual marks (or a quoted name of printable characters), an "@", and a host of two
/// labels or more. ASCII only, with nothing around it, at most 254 characters. The personal-data dialog asks the same,
/// so that a player is never let through to an error.
bool IsPlainEmailAddress(std::string_view address);

}
