#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace platform
{

class Folder;

/// The files that ship with the game: content/, beside the folder that holds the program.
const Folder& ContentFolder();

/// A shipped file's bytes, or nothing. The name may leave out a ".json" or ".csv" ending: "Data/ProfanityList".
std::optional<std::string> ReadResource(std::string_view name);

}
