#pragma once

#include <string>
#include <string_view>

inline namespace platform
{

// Digests are raw bytes; `ToHex` and `ToBase64` make text of them.

std::string HmacSha1(std::string_view key, std::string_view message);
std::string Sha256(std::string_view message);

/// Lower case.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);

}
