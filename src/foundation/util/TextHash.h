#pragma once

#include <cstdint>
#include <string_view>

inline namespace foundation
{

/// A hash of a text that is the same on every device and in every run. Match seeds, generated names and bots' looks
/// come from it, so it can never change.
int32_t TextHash(std::string_view text);

}
