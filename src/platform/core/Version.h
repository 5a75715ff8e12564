#pragma once

#include <string_view>

inline namespace platform
{

/// The version of this build, as "year.release.patch".
std::string_view ApplicationVersion();

}
