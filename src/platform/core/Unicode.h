#pragma once

#include <string>
#include <string_view>

inline namespace platform
{

// Texts are UTF-8, but the game's length limits and its text hash count UTF-16 units.
// Whatever is not well formed becomes the replacement character.

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
size_t Utf16Length(std::string_view text);

/// The start of a text, of at most so many UTF-16 units and never ending in half a character.
std::string Utf16Prefix(std::string_view text, size_t units);

}
