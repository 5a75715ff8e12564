#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

inline namespace platform
{

/// Bytes that are damaged, or that would unpack to more than the limit.
class CompressionError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// Far above anything that the game stores, and low enough that a hostile archive cannot use up the memory.
constexpr size_t kUnpackedLimit = 64 << 20;

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view packed, size_t limit = kUnpackedLimit);

/// The first entry of a zip archive, or nothing when it has none. The entry's name is never used as a path.
std::optional<std::string> UnzipFirstEntry(std::string_view archive, size_t limit = kUnpackedLimit);

}
