#pragma once

#include <optional>
#include <string_view>
#include <vector>

inline namespace platform
{

/// The version of this build, as "year.release.patch".
std::string_view ApplicationVersion();
/// The revision of the sources that this build was made from; empty when the build was not told one.
std::string_view SourceRevision();

/// A version's numbers, which compare as versions do. Nothing for a text that is not numbers between dots.
std::optional<std::vector<int>> ParseVersion(std::string_view version);

}
